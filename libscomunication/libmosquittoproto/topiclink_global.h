/*
 * Exports the marked symbols where TOPICLINK_LIBRARY is defined, imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(TOPICLINK_LIBRARY)
#define TOPICLINK_EXPORT Q_DECL_EXPORT
#else
#define TOPICLINK_EXPORT Q_DECL_IMPORT
#endif
