#pragma once

// NetMan's requests of the GUI: each becomes one request operation of the
// engine on NetMan's copy, whose packet goes to the core (client mode) or is
// answered by the engine itself (offline, demo). Requests that need the core
// are dropped silently while it is not online; the demo answers two requests
// itself and refuses those of users, installation and cloud.

#include <QJsonObject>
#include <QString>

class NetMan;

class NetRequests
{
public:
    explicit NetRequests(NetMan& netman) : m(netman) { }

    // In client mode, whether the core is online (offline mode: always).
    bool online() const;
    // In demo mode, logs the refusal of request and answers true.
    bool refusedInDemo(const QString& request, const QString& function) const;

    void setElement(const QString& key, const QJsonObject& json);
    void setItem(const QString& key, const QJsonObject& json);
    void setUser(const QString& key, const QJsonObject& json);
    void setScheduler(const QString& key, const QJsonObject& json);
    void setScenary(const QString& key, const QJsonObject& json);
    void setRule(const QString& key, const QJsonObject& json);
    void setNotification(const QString& key, const QJsonObject& json);
    void setDriverKnx(const QString& key, const QJsonObject& json);
    void setDriverBaos(const QString& key, const QJsonObject& json);
    void setItems(const QJsonObject& json);
    void setUsers(const QJsonObject& json);
    void setPageStack(const QJsonObject& json);
    void setOptions(const QJsonObject& json);
    void setStorage(const QString& prefix, const QJsonObject& json);
    void setGeneral(const QJsonObject& json);
    void setSmartbuttons(const QJsonObject& json);
    void setPresenceSimulation(const QJsonObject& json);
    void setDriverClock(const QJsonObject& json);
    void setDb(QJsonObject json);
    void datapointCmd(const QString& key, const QString& value);
    void scenaryTrigger(const QString& key, bool run);
    void smartbuttonScenario(const QString& state, const QString& id);
    void presenceAction(uint day, uint hour, uint minute, const QString& item, const QString& value);
    void presenceDeleteAction(uint day, uint hour, uint minute, const QString& item);
    void presenceDeleteHour(uint day, uint hour);
    void presenceDeleteDay(uint day);
    void presenceDelete();
    void notificationsEnabled(bool enabled);
    void clearNotifications(bool user, bool system);
    void notificationRead(const QString& key, bool read, bool system);
    void getItem(const QString& key);
    void getRtPresenceSimulation();
    void getPresenceSimulationData();
    void getRtSystemDateTime();

private:
    NetMan& m;
};
