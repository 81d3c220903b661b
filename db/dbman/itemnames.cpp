/*
 * Builds item names out of plain strings, turning dots inside room and element names into
 * underscores before the separating dot is added.
 */
#include "itemnames.h"

namespace dbman {
namespace {
QString dotsToUnderscores(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('_'));
}
} // namespace

QString itemRoomPrefix(const QString& roomName)
{
    return dotsToUnderscores(roomName) + QLatin1Char('.');
}

QString functionItemName(const QString& roomPrefix, const QString& elementName, const QString& functionName)
{
    // This arg() overload fills all three places in one pass, so a "%1" inside a name stays
    // literal.
    return QStringLiteral("%1%2 - %3").arg(roomPrefix, dotsToUnderscores(elementName), functionName);
}

QString functionItemNamePrefix(const QString& roomPrefix, const QString& elementName)
{
    return QStringLiteral("%1%2 -").arg(roomPrefix, dotsToUnderscores(elementName));
}

} // namespace dbman
