/*
 * Exports the marked symbols when LOGS_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(LOGS_LIBRARY)
#define LOGS_EXPORT Q_DECL_EXPORT
#else
#define LOGS_EXPORT Q_DECL_IMPORT
#endif
