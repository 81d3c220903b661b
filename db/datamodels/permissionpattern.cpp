#include "permissionpattern.h"

namespace {

constexpr int kPermissionDigits = 16;
constexpr int kPermissionMask = 0xFFFF;

} // namespace

QString PermissionPattern::regExpString(int permission)
{
    const QString digits = QString::number(permission & kPermissionMask, 2)
                               .rightJustified(kPermissionDigits, QLatin1Char('0'));
    QString expression = QStringLiteral("^");
    for (const QChar digit : digits)
        expression += digit == QLatin1Char('1') ? QStringLiteral("[0-1]") : QStringLiteral("0");
    expression += QLatin1Char('$');
    return expression;
}
