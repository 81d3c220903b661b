#pragma once

// A timeline of the start: one line per phase with the milliseconds since the
// process began, behind the logging category "tavodesk.startup", which is off
// unless asked for (QT_LOGGING_RULES="tavodesk.startup.debug=true").

#include "appcore_global.h"

#include <QLoggingCategory>

APPCORE_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace startuptrace {

// Milliseconds since the process was started, as the kernel counts it.
APPCORE_EXPORT double sinceProcessStart();
// Logs `phase` with its time when the category is on.
APPCORE_EXPORT void mark(const char* phase);

} // namespace startuptrace
