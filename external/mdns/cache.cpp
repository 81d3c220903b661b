#include "cache.h"

namespace mdns {

namespace {
// A record announced with the cache-flush bit replaces what others said about
// the same name and type more than a second ago (a host that moved).
constexpr qint64 FlushGraceMs = 1000;
} // namespace

Cache::Cache(QObject* parent) : QObject(parent)
{
    m_clock.start();
}

void Cache::addRecord(const Record& record)
{
    expire();
    const qint64 now = m_clock.elapsed();
    const QByteArray identity = record.identity();
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        const Entry& entry = m_entries.at(i);
        const bool same = entry.identity == identity;
        const bool flushed = record.cacheFlush && entry.record.type == record.type
            && sameName(entry.record.name, record.name) && now - entry.received > FlushGraceMs;
        if (same || flushed)
            m_entries.removeAt(i);
    }
    if (record.ttl == 0 || m_entries.size() >= MaxRecords)
        return;
    m_entries.append({ record, identity, now, now + qint64(record.ttl) * 1000 });
}

QList<Record> Cache::lookup(const QByteArray& name, quint16 type) const
{
    const qint64 now = m_clock.elapsed();
    QList<Record> found;
    for (const Entry& entry : m_entries) {
        if (entry.expires > now && entry.record.type == type && sameName(entry.record.name, name))
            found.append(entry.record);
    }
    return found;
}

void Cache::expire()
{
    const qint64 now = m_clock.elapsed();
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).expires <= now)
            m_entries.removeAt(i);
    }
}

} // namespace mdns
