#pragma once

// Finds the services of one type: asks for its PTR records, then for each
// instance's SRV and TXT records and the A and AAAA records of its host, and
// reports each instance once when it is known well enough to be reached.

#include "cache.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

namespace mdns {

class Server;

struct MDNS_EXPORT Service
{
    QByteArray name; // the instance, "Hall._TAVOLIN._tcp.local."
    QByteArray type; // "_TAVOLIN._tcp.local."
    QByteArray hostName; // "panel-1.local."
    quint16 port = 0;
    QMap<QByteArray, QByteArray> attributes; // TXT, keys in lower case
    QList<QHostAddress> addresses; // IPv4 first
};

class MDNS_EXPORT Browser : public QObject
{
    Q_OBJECT

public:
    // A service with no number this high is not what a panel announces, and
    // a flood of instances must not grow our lists without end.
    static constexpr int MaxInstances = 256;

    // Starts browsing at once. `server` and `cache` must outlive the browser.
    Browser(Server* server, const QByteArray& type, Cache* cache, QObject* parent = nullptr);

    // How long an instance may lack its TXT record or its IPv4 address before
    // it is reported with what it has (at least a host, port and address).
    void setSettleTime(int ms) { m_settleMs = ms; }

signals:
    void serviceAdded(const Service& service);

private:
    struct Pending
    {
        QByteArray name;
        qint64 firstSeen = 0;
        qint64 lastAsked = -1;
    };

    void onMessage(const Message& message);
    void sendBrowseQuery();
    void evaluate();
    bool tryReport(Pending* pending, qint64 now);

    Server* m_server;
    Cache* m_cache;
    QByteArray m_type;
    QTimer m_queryTimer;
    QTimer m_settleTimer;
    int m_queryInterval = 1000;
    int m_settleMs = 500;
    QElapsedTimer m_clock;
    QList<Pending> m_pending;
    QSet<QByteArray> m_known; // instance names in lower case, reported or pending
};

} // namespace mdns
