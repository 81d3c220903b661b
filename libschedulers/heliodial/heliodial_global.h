/*
 * Exports the marked classes while the library is built, imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(HELIODIAL_LIBRARY)
#define HELIODIAL_EXPORT Q_DECL_EXPORT
#else
#define HELIODIAL_EXPORT Q_DECL_IMPORT
#endif
