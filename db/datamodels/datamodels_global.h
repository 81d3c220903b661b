#pragma once

#include <QtGlobal>

#if defined(DATAMODELS_LIBRARY)
#define DATAMODELS_EXPORT Q_DECL_EXPORT
#else
#define DATAMODELS_EXPORT Q_DECL_IMPORT
#endif
