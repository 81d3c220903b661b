#pragma once

// The records heard on the network, each until its time to live runs out or
// its owner says goodbye (a time to live of 0).

#include "message.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

namespace mdns {

class MDNS_EXPORT Cache : public QObject
{
    Q_OBJECT

public:
    // A busy network must not make the cache grow without end; records past
    // this many are dropped until older ones expire.
    static constexpr int MaxRecords = 4096;

    explicit Cache(QObject* parent = nullptr);

    void addRecord(const Record& record);
    // The live records of `name` (case-insensitive) and `type`, oldest first.
    QList<Record> lookup(const QByteArray& name, quint16 type) const;
    int size() const { return m_entries.size(); }

private:
    struct Entry
    {
        Record record;
        QByteArray identity;
        qint64 received = 0; // ms on m_clock
        qint64 expires = 0;
    };

    void expire();

    QElapsedTimer m_clock;
    QList<Entry> m_entries;
};

} // namespace mdns
