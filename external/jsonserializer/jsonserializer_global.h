/*
 * Marks symbols as exported while the library is built, imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(JSONSERIALIZER_LIBRARY)
#define JSONSERIALIZER_EXPORT Q_DECL_EXPORT
#else
#define JSONSERIALIZER_EXPORT Q_DECL_IMPORT
#endif
