/*
 * Switches STORES_EXPORT between exporting and importing, depending on STORES_LIBRARY.
 */
#pragma once

#include <QtGlobal>

#if defined(STORES_LIBRARY)
#define STORES_EXPORT Q_DECL_EXPORT
#else
#define STORES_EXPORT Q_DECL_IMPORT
#endif
