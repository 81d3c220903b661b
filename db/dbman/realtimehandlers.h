#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class DbMan;

namespace database::persistent::objects::drivers {
class ps_drivers_clock_t;
}

// The core's reports that change the program's copy without a request of
// its own: scenes and their running and recording state, the clock driver,
// the bus interfaces and bus states, the installation's client devices and
// the realtime notifications. Every report is read first and applied only
// when it reads; a replaced object a view may hold goes with deleteLater.
class DbManRealtime
{
public:
    explicit DbManRealtime(DbMan* owner);

    void onProcessScenaryChanged(const QString& key, const QJsonObject& json);
    void onProcessRtScenaryStatusChanged(const QString& key, bool value);
    void onProcessRtScenarySmartbuttonStatusChanged(const QString& key, const QString& value);
    void onProcessDriverClockChanged(const QJsonObject& json);
    void setDriverClock(database::persistent::objects::drivers::ps_drivers_clock_t* clock);
    void onProcessRtDriverKnxInterfacesChanged(const QJsonArray& json);
    void onProcessRtDriverBaosInterfacesChanged(const QJsonArray& json);
    void onProcessRtDriverKnxStatusChanged(const QJsonObject& json);
    void onProcessRtDriverBaosStatusChanged(const QJsonObject& json);
    void onProcessRtUsersChanged(const QJsonObject& json);
    void onProcessRtUserNotificationsChanged(const QJsonObject& json);
    void onProcessRtSystemNotificationsChanged(const QJsonObject& json);

private:
    // json read as T; false (logged) when it does not read.
    template <typename T> bool read(const QJsonValue& json, T& value, const char* handler) const;

    DbMan* m_owner;
};
