/*
 * Exports the classes while the library is built, imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(SCENARIOMODELS_LIBRARY)
#define SCENARIOMODELS_EXPORT Q_DECL_EXPORT
#else
#define SCENARIOMODELS_EXPORT Q_DECL_IMPORT
#endif
