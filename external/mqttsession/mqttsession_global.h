/*
 * Exports marked symbols when the library is built, otherwise imports them.
 */
#pragma once

#include <QtGlobal>

#if defined(MQTTSESSION_LIBRARY)
#define MQTTSESSION_EXPORT Q_DECL_EXPORT
#else
#define MQTTSESSION_EXPORT Q_DECL_IMPORT
#endif
