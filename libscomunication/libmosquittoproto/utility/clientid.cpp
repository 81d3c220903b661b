/*
 * Builds MQTT client ids by filtering a name character by character and joining the result to a
 * service type; an exception yields an empty string.
 */
#include "clientid.h"

#include "exceptionguard_p.h"

namespace comunication {
namespace utility {

namespace {

bool isKeptInClientName(QChar c)
{
    // Compared as ASCII ranges, because QChar::isLetter and isDigit would also accept letters and
    // digits of other scripts.
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
}

} // namespace

QString cleanClientName(const QString& name)
{
    return detail::guarded(QStringLiteral("cleanClientName"), QString(), [&] {
        QString cleaned;
        cleaned.reserve(name.size());
        for (const QChar c : name) {
            if (isKeptInClientName(c))
                cleaned.append(c);
        }
        return cleaned;
    });
}

QString composeClientId(const QString& serviceType, const QString& name)
{
    return detail::guarded(QStringLiteral("composeClientId"), QString(),
        [&] { return serviceType + QLatin1Char('@') + cleanClientName(name); });
}

} // namespace utility
} // namespace comunication
