/*
 * Switches the marked classes between export, when building, and import.
 */
#pragma once

#include <QtGlobal>

#if defined(BROKERCFG_LIBRARY)
#define BROKERCFG_EXPORT Q_DECL_EXPORT
#else
#define BROKERCFG_EXPORT Q_DECL_IMPORT
#endif
