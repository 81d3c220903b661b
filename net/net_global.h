/*
 * Exports NET_EXPORT symbols when NET_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(NET_LIBRARY)
#define NET_EXPORT Q_DECL_EXPORT
#else
#define NET_EXPORT Q_DECL_IMPORT
#endif
