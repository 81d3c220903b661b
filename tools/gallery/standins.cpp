#include "standins.h"

QString ElementStoreStandIn::getLocalizedOnOffStatus(bool on, int kind) const
{
    switch (kind) {
    case 2:
        return on ? QStringLiteral("Present") : QStringLiteral("Away");
    case 3:
    case 6:
    case 8:
    case 15:
        return on ? QStringLiteral("Open") : QStringLiteral("Closed");
    case 4:
    case 7:
        return on ? QStringLiteral("Locked") : QStringLiteral("Unlocked");
    case 5:
        return on ? QStringLiteral("Alarm") : QStringLiteral("Normal");
    case 16:
        return on ? QStringLiteral("Day") : QStringLiteral("Night");
    case 17:
        return on ? QStringLiteral("Down") : QStringLiteral("Up");
    case 200:
        return on ? QStringLiteral("Colour") : QStringLiteral("White");
    default:
        return on ? QStringLiteral("On") : QStringLiteral("Off");
    }
}

DbManStandIn::DbManStandIn(QObject* parent) : QObject(parent), m_elementStore(new ElementStoreStandIn(this))
{ }
