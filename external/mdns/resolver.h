#pragma once

// Resolves a host name ("panel-1.local.") to its addresses: asks for its A
// and AAAA records and reports every address once, in the order heard.

#include "message.h"

#include <QObject>
#include <QSet>
#include <QTimer>

namespace mdns {

class Cache;
class Server;

class MDNS_EXPORT Resolver : public QObject
{
    Q_OBJECT

public:
    // Starts at once. `server` (and `cache`, when given) must outlive it.
    Resolver(Server* server, const QByteArray& hostName, Cache* cache = nullptr, QObject* parent = nullptr);

signals:
    void resolved(const QHostAddress& address);

private:
    void onMessage(const Message& message);
    void sendQuery();
    void report(const Record& record);

    Server* m_server;
    Cache* m_cache;
    QByteArray m_hostName;
    QTimer m_queryTimer;
    int m_queryInterval = 1000;
    QSet<QString> m_reported;
};

} // namespace mdns
