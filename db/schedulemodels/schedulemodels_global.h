/*
 * Exports the marked classes when the library is built, imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(SCHEDULEMODELS_LIBRARY)
#define SCHEDULEMODELS_EXPORT Q_DECL_EXPORT
#else
#define SCHEDULEMODELS_EXPORT Q_DECL_IMPORT
#endif
