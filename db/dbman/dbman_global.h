/*
 * Makes DBMAN_EXPORT export symbols when DBMAN_LIBRARY is defined, otherwise import them.
 */
#pragma once

#include <QtGlobal>

#if defined(DBMAN_LIBRARY)
#define DBMAN_EXPORT Q_DECL_EXPORT
#else
#define DBMAN_EXPORT Q_DECL_IMPORT
#endif
