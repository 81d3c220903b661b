/*
 * Marks symbols for export inside the library, for import elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(NIMBREL_LIBRARY)
#define NIMBREL_EXPORT Q_DECL_EXPORT
#else
#define NIMBREL_EXPORT Q_DECL_IMPORT
#endif
