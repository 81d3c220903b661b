#pragma once

#include <QtGlobal>

#if defined(ETSIMPORT_LIBRARY)
#define ETSIMPORT_EXPORT Q_DECL_EXPORT
#else
#define ETSIMPORT_EXPORT Q_DECL_IMPORT
#endif
