/*
 * Switches the export macro between exporting and importing library symbols.
 */
#pragma once

#include <QtGlobal>

#ifndef CONVERTERS_EXPORT
#if defined(CONVERTERS_LIBRARY)
#define CONVERTERS_EXPORT Q_DECL_EXPORT
#else
#define CONVERTERS_EXPORT Q_DECL_IMPORT
#endif
#endif
