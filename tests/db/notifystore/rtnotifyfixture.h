#pragma once

#include <database/realtime/objects/rt_object_notify.h>

#include <QDateTime>
#include <QStringList>

// Realtime notification lists written as short texts: "1:u,2:r" holds an
// unread notification under key "1" and a read one under "2"; a third field
// "bad" gives the notification a date that is not of the core's form. Each
// notification's date is 2024-05-01 08:<key mod 60>:00.
inline QDateTime fixtureDate(const QString& key)
{
    return QDateTime(QDate(2024, 5, 1), QTime(8, key.toInt() % 60));
}

inline rt_notify_map rtList(const QString& spec, QObject* parent)
{
    rt_notify_map map;
    for (const QString& entry : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(QLatin1Char(':'));
        auto* notification = new database::realtime::objects::rt_object_notify_t(parent);
        const QString key = fields.value(0);
        notification->setName(QStringLiteral("Notification %1").arg(key));
        notification->setRead(fields.value(1) == QLatin1String("r"));
        notification->setDatetime(fields.value(2) == QLatin1String("bad")
                ? QStringLiteral("2024-05-01 08:00:00")
                : fixtureDate(key).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
        map.insert(key, notification);
    }
    return map;
}
