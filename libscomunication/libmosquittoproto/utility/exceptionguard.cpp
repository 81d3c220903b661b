#include "exceptionguard_p.h"

#include <logs/classlogs.h>

namespace comunication {
namespace detail {

void logException(const QString& function, const std::exception& exception) noexcept
{
    try {
        TLOGF(::utility::logs::LOG_EXCEPTION, function,
            QStringLiteral("Handling exception: ") + QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        // Nothing is left to report with once logging itself fails.
    }
}

void logGenericException(const QString& function) noexcept
{
    try {
        TLOGF(::utility::logs::LOG_EXCEPTION, function, QStringLiteral("Handling generic exception."));
    } catch (...) { }
}

} // namespace detail
} // namespace comunication
