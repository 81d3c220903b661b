/*
 * Makes MDNS_EXPORT export symbols when MDNS_LIBRARY is defined, and import them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(MDNS_LIBRARY)
#define MDNS_EXPORT Q_DECL_EXPORT
#else
#define MDNS_EXPORT Q_DECL_IMPORT
#endif
