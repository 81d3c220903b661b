/*
 * Finds the addresses of one host and emits each distinct one once. Cached addresses are reported
 * first, then A and AAAA queries go out at growing intervals, and matching answers arrive through
 * onMessage. Queries continue after an address has been found.
 */
#include "resolver.h"

#include "cache.h"
#include "server.h"

namespace mdns {

namespace {
constexpr int MaxQueryIntervalMs = 3600 * 1000;
} // namespace

Resolver::Resolver(Server* server, const QByteArray& hostName, Cache* cache, QObject* parent)
    : QObject(parent), m_server(server), m_cache(cache), m_hostName(hostName)
{
    connect(server, &Server::messageReceived, this, &Resolver::onMessage);
    m_queryTimer.setSingleShot(true);
    connect(&m_queryTimer, &QTimer::timeout, this, &Resolver::sendQuery);
    // Waits for the event loop so that the creator can connect to resolved before cached addresses
    // are emitted.
    QTimer::singleShot(0, this, [this]() {
        if (m_cache) {
            for (quint16 type : { TypeA, TypeAaaa }) {
                for (const Record& record : m_cache->lookup(m_hostName, type))
                    report(record);
            }
        }
        sendQuery();
    });
}

void Resolver::sendQuery()
{
    m_server->sendMessage(makeQuery({ { m_hostName, TypeA, false }, { m_hostName, TypeAaaa, false } }));
    m_queryTimer.start(m_queryInterval);
    m_queryInterval = qMin(m_queryInterval * 2, MaxQueryIntervalMs);
}

void Resolver::onMessage(const Message& message)
{
    if (!message.isResponse())
        return;
    for (const Record& record : message.records) {
        // The cache may be null. It gets goodbyes too, because they remove its entries.
        if (m_cache)
            m_cache->addRecord(record);
        if ((record.type == TypeA || record.type == TypeAaaa) && record.ttl > 0
            && sameName(record.name, m_hostName))
            report(record);
    }
}

void Resolver::report(const Record& record)
{
    const QString text = record.address.toString();
    if (m_reported.contains(text))
        return;
    // Recorded before the signal, so a slot that leads back here cannot cause a second report.
    m_reported.insert(text);
    emit resolved(record.address);
}

} // namespace mdns
