#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class DbMan;

// The manager's side of the link with the network manager, which lives on a
// thread of its own and is not linked: every request and change goes
// through connections made by signature (queued and unique), and the few
// direct reads are calls by name into the network manager's thread, each
// bounded by the manager's response time-out.
class DbManNetLink
{
public:
    explicit DbManNetLink(DbMan* owner);

    QObject* netman() const { return m_netman; }
    // Takes over a new network manager: the two realtime-user connections
    // that live as long as the manager move to it; the connections of a
    // connected link are made again on the new one. False, with the missing
    // members named in the log, when the two sides do not match the link's
    // tables: a link that could never be made is a fault of the program.
    bool setNetman(QObject* netman);

    void connectNetMan();
    void disconnectNetMan();

    // Queued and unique connection by signature ("name(Type,Type)"); false,
    // with a warning, when either end lacks its member.
    static bool connectQueued(QObject* sender, const char* signal, QObject* receiver, const char* slot);
    static void disconnectQueued(QObject* sender, const char* signal, QObject* receiver, const char* slot);

    // Direct reads, answered on the network manager's thread. False (and the
    // defaults) when there is no network manager, it lacks the call, or it
    // did not answer within the time-out.
    bool rtInstallationCloud(QPair<bool, QString>& cloud) const;
    bool rtSmartbuttonState(QPair<QString, QString>& state) const;
    bool rtNotifications(QPair<QJsonObject, QJsonObject>& notifications) const;
    QObject* persistentConsistency() const;

private:
    bool tablesMatch() const;
    void connectLifelong();
    void disconnectLifelong();

    DbMan* m_owner;
    QPointer<QObject> m_netman;
    QPointer<QObject> m_consistency;
};
