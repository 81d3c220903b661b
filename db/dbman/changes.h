#pragma once

#include <QJsonObject>
#include <QStringList>

class DbMan;

// Applies the core's changes, as the network manager reports them, to the
// stores; and waits, bounded, for the answers of requests whose outcome a
// caller must see before it goes on.
class DbManChanges
{
public:
    explicit DbManChanges(DbMan* owner);

    // The object the serializer reads from json, or null (logged) when it
    // refuses it: a change that cannot be read changes nothing.
    template <typename T>
    T* read(const QJsonObject& json, const char* handler) const;

    void onProcessItemChanged(const QString& key, const QJsonObject& json);
    void onProcessDriverKnxChanged(const QString& key, const QJsonObject& json);
    void onProcessDriverBaosChanged(const QString& key, const QJsonObject& json);
    void onProcessUserChanged(const QString& key, const QJsonObject& json);
    void onProcessSchedulerChanged(const QString& key, const QJsonObject& json);
    void onProcessRuleChanged(const QString& key, const QJsonObject& json);
    void onProcessNotificationChanged(const QString& key, const QJsonObject& json);
    void onProcessOptionsChanged(const QJsonObject& json);
    void onProcessPresenceSimulationDataChanged(const QJsonObject& json);
    void onProcessRtDriverKnxChanged(const QJsonObject& json);
    void onProcessRtDriverBaosChanged(const QJsonObject& json);
    void onProcessRtUserChanged(const QString& key, const QJsonObject& json);
    void onProcessPresenceSimulationError(int code, QString message);

    enum class PendingList { Removal, Arrival };
    // Sends one request per key through send and waits until the core has
    // answered every one of them, at most the manager's response time-out.
    bool sendAndWait(QStringList keys, PendingList list, void (DbMan::*send)(QString));

private:
    DbMan* m_owner;
};
