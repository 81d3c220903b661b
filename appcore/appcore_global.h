/*
 * Exports marked symbols when APPCORE_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(APPCORE_LIBRARY)
#define APPCORE_EXPORT Q_DECL_EXPORT
#else
#define APPCORE_EXPORT Q_DECL_IMPORT
#endif
