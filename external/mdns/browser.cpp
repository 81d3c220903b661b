/*
 * Turns incoming DNS answers into reported services. A repeating PTR query brings responses to
 * onMessage, which stores their records in the cache, queues new instance names and calls
 * evaluate. That pass tries to build a service from the cache for each queued name and asks the
 * network for what is still lacking. The settle timer runs the same pass when no message arrives,
 * so an instance with partial data is still reported.
 */
#include "browser.h"

#include "server.h"

namespace mdns {

namespace {
// Queries repeat at growing intervals, from one second up to an hour.
constexpr int MaxQueryIntervalMs = 3600 * 1000;
// An instance whose records are missing is asked for them at most this often.
constexpr qint64 AskAgainMs = 1000;
} // namespace

// The type needs its trailing dot, because parsed names carry one and sameName ignores nothing but
// case.
Browser::Browser(Server* server, const QByteArray& type, Cache* cache, QObject* parent)
    : QObject(parent), m_server(server), m_cache(cache), m_type(type)
{
    m_clock.start();
    connect(server, &Server::messageReceived, this, &Browser::onMessage);
    m_queryTimer.setSingleShot(true);
    connect(&m_queryTimer, &QTimer::timeout, this, &Browser::sendBrowseQuery);
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &Browser::evaluate);
    // Through the event loop, so whoever made us can connect first.
    QTimer::singleShot(0, this, &Browser::sendBrowseQuery);
}

void Browser::sendBrowseQuery()
{
    m_server->sendMessage(makeQuery({ { m_type, TypePtr, false } }));
    m_queryTimer.start(m_queryInterval);
    // The waits run 1000, 2000, 4000 ms and so on; after 2048000 the next doubling would pass the
    // cap, so it becomes 3600000.
    m_queryInterval = qMin(m_queryInterval * 2, MaxQueryIntervalMs);
}

void Browser::onMessage(const Message& message)
{
    if (!message.isResponse())
        return;
    // All records go into the cache before any PTR is looked at, so the SRV, TXT and address
    // records of the same packet count whatever their order.
    for (const Record& record : message.records)
        m_cache->addRecord(record);
    for (const Record& record : message.records) {
        if (record.type != TypePtr || record.ttl == 0 || !sameName(record.name, m_type))
            continue;
        const QByteArray key = record.target.toLower();
        if (m_known.contains(key) || m_known.size() >= MaxInstances)
            continue;
        m_known.insert(key);
        m_pending.append({ record.target, m_clock.elapsed(), -1 });
    }
    // Runs even without a new PTR, since the response may hold the record a queued instance was
    // waiting for.
    evaluate();
}

void Browser::evaluate()
{
    const qint64 now = m_clock.elapsed();
    qint64 nextSettle = -1;
    // Walks backwards so that removeAt leaves the indexes still to be visited unchanged.
    for (int i = m_pending.size() - 1; i >= 0; --i) {
        if (tryReport(&m_pending[i], now)) {
            m_pending.removeAt(i);
            continue;
        }
        const qint64 settleAt = m_pending.at(i).firstSeen + m_settleMs;
        // Deadlines already past are left out, or the timer would fire again and again without
        // delay. First seen at 2000 with 500 ms to settle, checked at 2100, gives a wait of 400.
        if (settleAt > now && (nextSettle < 0 || settleAt < nextSettle))
            nextSettle = settleAt;
    }
    if (nextSettle >= 0)
        m_settleTimer.start(int(nextSettle - now));
}

bool Browser::tryReport(Pending* pending, qint64 now)
{
    const QList<Record> srvs = m_cache->lookup(pending->name, TypeSrv);
    const QList<Record> txts = m_cache->lookup(pending->name, TypeTxt);
    QList<QHostAddress> addresses;
    bool hasIpv4 = false;
    if (!srvs.isEmpty()) {
        for (const Record& record : m_cache->lookup(srvs.first().target, TypeA)) {
            addresses.append(record.address);
            hasIpv4 = true;
        }
        for (const Record& record : m_cache->lookup(srvs.first().target, TypeAaaa))
            addresses.append(record.address);
    }

    const bool complete = !srvs.isEmpty() && !txts.isEmpty() && hasIpv4;
    const bool settled = now - pending->firstSeen >= m_settleMs;
    // Addresses are collected only through an SRV record, so both conditions guarantee that
    // srvs.first() exists.
    if (complete || (settled && !addresses.isEmpty())) {
        Service service;
        service.name = pending->name;
        service.type = m_type;
        service.hostName = srvs.first().target;
        service.port = srvs.first().port;
        if (!txts.isEmpty())
            service.attributes = txts.first().attributes;
        service.addresses = addresses;
        emit serviceAdded(service);
        return true;
    }

    // A lastAsked of -1 means never asked, so the first attempt sends its questions at once.
    if (pending->lastAsked >= 0 && now - pending->lastAsked < AskAgainMs)
        return false;
    pending->lastAsked = now;
    QList<Question> questions;
    if (srvs.isEmpty())
        questions.append({ pending->name, TypeSrv, false });
    if (txts.isEmpty())
        questions.append({ pending->name, TypeTxt, false });
    // The host name comes from the SRV record, so addresses can be asked for only once that is
    // known.
    if (!srvs.isEmpty() && !hasIpv4) {
        questions.append({ srvs.first().target, TypeA, false });
        questions.append({ srvs.first().target, TypeAaaa, false });
    }
    m_server->sendMessage(makeQuery(questions));
    return false;
}

} // namespace mdns
