#pragma once

#include "converters_global.h"

namespace converters {

// Lets the database manager make and register terminal converters. Runs by
// itself when this library loads; the program calls it as well, since a
// library the program names no symbol of is dropped at link time.
CONVERTERS_EXPORT void installTerminalConverters();

} // namespace converters
