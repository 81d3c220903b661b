#pragma once

// Internal to topiclink. No exception may leave a public operation of the
// library: the engine runs on a worker thread driven by queued signals, where
// an escaping exception would end the program. Every public operation runs its
// body through guarded(), which logs the exception under the operation's name
// and hands back the operation's neutral value (-1, false, "", {}).

#include <QString>

#include <exception>
#include <utility>

namespace comunication {
namespace detail {

// "Handling exception: " + what(), at level Exception.
void logException(const QString& function, const std::exception& exception) noexcept;
// "Handling generic exception.", at level Exception.
void logGenericException(const QString& function) noexcept;

template <typename Result, typename Body>
Result guarded(const QString& function, Result neutral, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& exception) {
        logException(function, exception);
    } catch (...) {
        logGenericException(function);
    }
    return neutral;
}

template <typename Body> void guarded(const QString& function, Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& exception) {
        logException(function, exception);
    } catch (...) {
        logGenericException(function);
    }
}

} // namespace detail
} // namespace comunication
