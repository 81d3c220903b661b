#pragma once

// NetMan's intake of the core's status messages: the version check on the
// whole persistent database, the stripping of sender and destination from
// the topic, the engine's update, and the user's choice after connecting
// with changes made in offline programming (download them or discard them).

#include <QJsonObject>
#include <QString>

class NetMan;

class NetStatusIntake
{
public:
    explicit NetStatusIntake(NetMan& netman) : m(netman) { }

    void persistentStatus(QJsonObject packet);
    void realtimeStatus(QJsonObject packet);
    void presenceSimulationStatus(QJsonObject packet);
    bool checkVersions(const QJsonObject& packet);
    void downloadOfflineProg();
    void dischargeOfflineProg();
    void downloadTimedOut();

    // topic without the levels that are the sender's or the destination's id;
    // the last level (the place itself) is never taken.
    static QString stripSenderAndDestination(
        const QString& topic, const QString& sender, const QString& destination);

private:
    // Reads topic, sender and destination and writes the stripped topic back.
    static void stripTopic(QJsonObject& packet, const QString& function);

    NetMan& m;
};
