/*
 * Marks symbols for export while THEME_LIBRARY is defined, otherwise for import.
 */
#pragma once

#include <QtGlobal>

#if defined(THEME_LIBRARY)
#define THEME_EXPORT Q_DECL_EXPORT
#else
#define THEME_EXPORT Q_DECL_IMPORT
#endif
