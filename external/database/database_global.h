/*
 * Exports marked classes when DATABASE_LIBRARY is defined, and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(DATABASE_LIBRARY)
#define DATABASE_EXPORT Q_DECL_EXPORT
#else
#define DATABASE_EXPORT Q_DECL_IMPORT
#endif
