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
    // A persistent request that did not reach the core; ends a download of
    // offline changes that it carried.
    void requestFailed(const QJsonObject& request, const QString& reason);
    // A core that goes away with a download unanswered may come back
    // without it: the download counts as not accepted.
    void connectStatusChanged();

    // topic without the levels that are the sender's or the destination's id;
    // the last level (the place itself) is never taken.
    static QString stripSenderAndDestination(
        const QString& topic, const QString& sender, const QString& destination);

private:
    // Ends a download that the core did not accept; the question comes back
    // while the core is online to answer it.
    void downloadNotAccepted(const QString& reason);
    // Reads topic, sender and destination and writes the stripped topic back.
    static void stripTopic(QJsonObject& packet, const QString& function);

    NetMan& m;
};
