#pragma once

// DNS messages as multicast DNS uses them: the records a browser and a
// resolver need (A, AAAA, PTR, SRV, TXT), read from and written to the wire.
//
// Names are kept in presentation form with a trailing dot ("panel.local.");
// a "." or "\" inside a label is escaped with "\", so an instance name like
// "Hall 1.2" survives the trip. Names compare case-insensitively (ASCII).

#include "mdns_global.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMetaType>

namespace mdns {

enum RecordType : quint16
{
    TypeA = 1,
    TypePtr = 12,
    TypeTxt = 16,
    TypeAaaa = 28,
    TypeSrv = 33,
    TypeAny = 255,
};

constexpr quint16 ClassIn = 1;
constexpr quint16 Port = 5353;
// The largest message we read or write, headers of IP and UDP included in the
// limit that mDNS sets; anything longer is dropped unread.
constexpr int MaxMessageSize = 9000;

struct MDNS_EXPORT Question
{
    QByteArray name;
    quint16 type = 0;
    bool unicastResponse = false;
};

struct MDNS_EXPORT Record
{
    QByteArray name;
    quint16 type = 0;
    bool cacheFlush = false;
    quint32 ttl = 0;

    // PTR: the name pointed to; SRV: the host that offers the service.
    QByteArray target;
    // SRV
    quint16 priority = 0;
    quint16 weight = 0;
    quint16 port = 0;
    // A and AAAA
    QHostAddress address;
    // TXT: keys in lower case; a key given without "=" has an empty value.
    QMap<QByteArray, QByteArray> attributes;
    // Any other type: the record data as it came.
    QByteArray data;

    // Name, type and data in a form where equal records give equal keys, so
    // the same record heard twice is stored once.
    QByteArray identity() const;
};

struct MDNS_EXPORT Message
{
    quint16 id = 0;
    quint16 flags = 0;
    QList<Question> questions;
    // Answers, authority and additional records in the order they came; mDNS
    // treats them alike.
    QList<Record> records;
    // Where a received message came from; unused when sending.
    QHostAddress sender;
    quint16 senderPort = 0;

    bool isResponse() const { return flags & 0x8000; }
};

// Reads one message. Anything malformed (truncated, oversized, looping or
// out-of-range compression, lengths that do not add up) rejects the whole
// packet: false, and `out` is left alone.
MDNS_EXPORT bool parseMessage(const QByteArray& packet, Message* out);

// Writes one message without name compression. Returns an empty array when a
// name cannot be written or the message would be too large.
MDNS_EXPORT QByteArray encodeMessage(const Message& message);

// A query message (flags 0) asking each question.
MDNS_EXPORT Message makeQuery(const QList<Question>& questions);

MDNS_EXPORT bool sameName(const QByteArray& a, const QByteArray& b);

} // namespace mdns

Q_DECLARE_METATYPE(mdns::Message)
