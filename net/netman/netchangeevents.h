#pragma once

// NetMan's change events: every change signal of the engine's databases
// becomes a process… signal with plain values for the GUI thread, read from
// the engine's current objects; outgoing request packets become onPublish;
// the engine's errors are logged (those of the presence simulation passed
// on); the consistency checks' progress is logged with its timing.

#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QTime>

class NetMan;

class NetChangeEvents
{
public:
    explicit NetChangeEvents(NetMan& netman) : m(netman) { }

    // Keyed objects of the persistent database (an empty object: gone).
    void item(const QString& key);
    void element(const QString& key);
    void notification(const QString& key);
    void rule(const QString& key);
    void scheduler(const QString& key);
    void scenary(const QString& key);
    void driverKnxBus(const QString& key);
    void driverBaosBus(const QString& key);
    void user(const QString& key);

    // Sections of the persistent database.
    void items(const QJsonObject& packet);
    void users(const QJsonObject& packet);
    void pageStack(const QJsonObject& packet);
    void options(const QJsonObject& packet);
    void general(const QJsonObject& packet);
    void driversKnx(const QJsonObject& packet);
    void driversBaos(const QJsonObject& packet);
    void driversClock(const QJsonObject& packet);
    void notifyEnabled(const QJsonObject& packet);
    void driversKnxEnabled();
    void driversBaosEnabled();
    void presenceSimulation();
    void smartButton();
    void storage(const QJsonObject& packet);
    void persistentDatabase();

    // The realtime database.
    void realtimeItem(const QString& key);
    void realtimeScenary(const QString& key);
    void userNotifications();
    void systemNotifications();
    void notificationKey(const QString& key, bool system, const QString& function);
    void smartButtonState();
    void systemDateTime();
    void realtimePresenceSimulation();
    void realtimeDatabase();
    void presenceSimulationData();

    void error(const QString& slot);
    void presenceSimulationError(const QString& slot, int code, const QString& message);
    void consistencyStep(
        bool persistent, int step, int numberOfSteps, const QString& field, const QString& message);

    // GUI ready: the value of every realtime item for the tiles.
    void sendAllItemValues();
    QPair<QJsonObject, QJsonObject> notifications() const;
    // The realtime system notifications without the panel's notice that a
    // migration is done ("6001"), which users need not see.
    QJsonObject filteredSystemNotifications() const;

private:
    struct StepClock
    {
        QTime start;
        float total = 0;
    };

    NetMan& m;
    StepClock m_persistentSteps;
    StepClock m_realtimeSteps;
};
