/*
 * Converts between DNS packets and Message objects. Reading goes from parseMessage through
 * parseRecord to Reader, which holds the bounds checks and follows compressed names; writing goes
 * from encodeMessage through appendName and appendRecordData into one growing buffer. Both
 * directions share the escaped text form of names: escapeLabel produces it and splitName undoes
 * it. Any failure gives up the whole message, so helpers may leave partial results behind when
 * they return false.
 */
#include "message.h"

#include <QtEndian>

namespace mdns {

namespace {

// Six 16-bit fields: id, flags and four section counts.
constexpr int HeaderSize = 12;
constexpr int MaxNameLength = 255; // on the wire, root label included
constexpr int MaxLabelLength = 63;
// The smallest question is a compression pointer and type and class; the
// smallest record a root name and the fixed fields. Counts that could not fit
// in the packet are refused before anything is read.
constexpr int MinQuestionSize = 5;
// One byte of root name, then type, class, time to live and data length: 1 + 2 + 2 + 4 + 2.
constexpr int MinRecordSize = 11;

// Keeps a dot inside a label apart from the dots between labels: the 8 bytes of "Hall 1.2" become
// 9, with a backslash before the dot.
QByteArray escapeLabel(const char* data, int length)
{
    QByteArray label;
    label.reserve(length);
    for (int i = 0; i < length; ++i) {
        if (data[i] == '.' || data[i] == '\\')
            label.append('\\');
        label.append(data[i]);
    }
    return label;
}

// Splits a presentation name into its labels; false when a label is empty or
// too long, or the whole name too long.
bool splitName(const QByteArray& name, QList<QByteArray>* labels)
{
    // The root name has no labels, so appendName writes just its terminating zero byte.
    if (name == ".")
        return true;
    QByteArray label;
    // Starts at 1 for the root label; every label then adds its length byte and its unescaped
    // bytes. "panel.local." comes to 1 + 6 + 6 = 13.
    int wireLength = 1;
    bool escaped = false;
    auto finishLabel = [&]() {
        if (label.isEmpty() || label.size() > MaxLabelLength)
            return false;
        wireLength += label.size() + 1;
        labels->append(label);
        label.clear();
        return true;
    };
    for (char c : name) {
        if (escaped) {
            label.append(c);
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '.') {
            if (!finishLabel())
                return false;
        } else {
            label.append(c);
        }
    }
    // A backslash at the very end escapes nothing, so the name is refused.
    if (escaped)
        return false;
    // The trailing dot is optional here: without it the last label is still open and is finished
    // now. With it the label is already empty, which is no error at this point.
    if (!label.isEmpty() && !finishLabel())
        return false;
    return !labels->isEmpty() && wireLength <= MaxNameLength;
}

// Bounds-checked big-endian access to a packet. It keeps a bare pointer and no copy, so the packet
// must outlive the reader and stay unmodified.
class Reader
{
public:
    explicit Reader(const QByteArray& packet)
        : m_data(reinterpret_cast<const uchar*>(packet.constData())), m_size(packet.size())
    { }

    int size() const { return m_size; }

    bool read16(int pos, quint16* value) const
    {
        if (pos < 0 || pos + 2 > m_size)
            return false;
        *value = qFromBigEndian<quint16>(m_data + pos);
        return true;
    }

    bool read32(int pos, quint32* value) const
    {
        if (pos < 0 || pos + 4 > m_size)
            return false;
        *value = qFromBigEndian<quint32>(m_data + pos);
        return true;
    }

    // Reads the name at `pos`; `next` is where the data after it starts.
    // Every compression pointer must point before the lowest place visited so
    // far, so following pointers always ends, loops and forward jumps fail.
    bool readName(int pos, QByteArray* name, int* next) const
    {
        QByteArray out;
        // The first pointer must already lead to before the start of the name itself.
        int lowest = pos;
        int wireLength = 1;
        // Stays -1 until the first pointer or the root byte fixes it. Later jumps must not move
        // it, because the data after the name follows the first pointer, not the place it leads
        // to.
        int end = -1;
        while (true) {
            if (pos < 0 || pos >= m_size)
                return false;
            const uchar length = m_data[pos];
            if ((length & 0xC0) == 0xC0) {
                if (pos + 1 >= m_size)
                    return false;
                // The low 14 bits are an offset from the start of the packet: the bytes C0 0C give
                // 12, the first byte after the header.
                const int target = ((length & 0x3F) << 8) | m_data[pos + 1];
                if (target >= lowest)
                    return false;
                if (end < 0)
                    end = pos + 2;
                lowest = target;
                pos = target;
                continue;
            }
            if (length & 0xC0) // the reserved label types
                return false;
            if (length == 0) {
                if (end < 0)
                    end = pos + 1;
                break;
            }
            if (pos + 1 + length > m_size)
                return false;
            // Counts labels reached through pointers as well, so a small packet cannot unfold into
            // a name beyond the limit.
            wireLength += length + 1;
            if (wireLength > MaxNameLength)
                return false;
            out += escapeLabel(reinterpret_cast<const char*>(m_data + pos + 1), length);
            out += '.';
            pos += 1 + length;
        }
        *name = out.isEmpty() ? QByteArray(".") : out;
        *next = end;
        return true;
    }

    // Neither this nor at() checks the range; callers must have compared it with size() first.
    QByteArray bytes(int pos, int length) const
    {
        return QByteArray(reinterpret_cast<const char*>(m_data + pos), length);
    }

    const uchar* at(int pos) const { return m_data + pos; }

private:
    const uchar* m_data;
    int m_size;
};

// Reads strings of one length byte and up to 255 bytes until `end`, which the caller has checked
// against the packet. Empty data is accepted and gives no attributes.
bool parseTxt(const Reader& reader, int pos, int end, QMap<QByteArray, QByteArray>* attributes)
{
    while (pos < end) {
        const int length = *reader.at(pos);
        ++pos;
        if (pos + length > end)
            return false;
        const QByteArray entry = reader.bytes(pos, length);
        pos += length;
        // Only the first equals sign separates: "Path=/a=b" gives the key "path" and the value
        // "/a=b".
        const int equals = entry.indexOf('=');
        const QByteArray key = (equals < 0 ? entry : entry.left(equals)).toLower();
        // An empty key carries nothing; a repeated key keeps its first value.
        if (key.isEmpty() || attributes->contains(key))
            continue;
        attributes->insert(key, equals < 0 ? QByteArray("") : entry.mid(equals + 1));
    }
    return true;
}

// Reads one record at `pos` and moves `pos` past it on success only. After the name come type at
// +0, class at +2, time to live at +4, data length at +8 and the data at +10.
bool parseRecord(const Reader& reader, int* pos, Record* record)
{
    int next = 0;
    if (!reader.readName(*pos, &record->name, &next))
        return false;
    quint16 cls = 0;
    quint16 dataLength = 0;
    if (!reader.read16(next, &record->type) || !reader.read16(next + 2, &cls)
        || !reader.read32(next + 4, &record->ttl) || !reader.read16(next + 8, &dataLength))
        return false;
    // mDNS uses the top bit of the class as the cache-flush flag.
    record->cacheFlush = cls & 0x8000;
    const int dataStart = next + 10;
    const int dataEnd = dataStart + dataLength;
    // This check must stay ahead of the switch, whose cases use at() and bytes() without one of
    // their own.
    if (dataEnd > reader.size())
        return false;
    switch (record->type) {
    case TypeA:
        if (dataLength != 4)
            return false;
        record->address = QHostAddress(qFromBigEndian<quint32>(reader.at(dataStart)));
        break;
    case TypeAaaa:
        if (dataLength != 16)
            return false;
        record->address = QHostAddress(reader.at(dataStart));
        break;
    case TypePtr:
        // The name may continue elsewhere through a pointer, but its own bytes must fill the data
        // exactly.
        if (!reader.readName(dataStart, &record->target, &next) || next != dataEnd)
            return false;
        break;
    case TypeSrv:
        // Three 16-bit fields and at least one byte of name make 7.
        if (dataLength < 7 || !reader.read16(dataStart, &record->priority)
            || !reader.read16(dataStart + 2, &record->weight) || !reader.read16(dataStart + 4, &record->port)
            || !reader.readName(dataStart + 6, &record->target, &next) || next != dataEnd)
            return false;
        break;
    case TypeTxt:
        if (!parseTxt(reader, dataStart, dataEnd, &record->attributes))
            return false;
        break;
    default:
        // Unknown types are kept raw, so they do not cause the rest of the packet to be rejected.
        record->data = reader.bytes(dataStart, dataLength);
        break;
    }
    *pos = dataEnd;
    return true;
}

void append16(QByteArray* out, quint16 value)
{
    out->append(char(value >> 8));
    out->append(char(value & 0xFF));
}

void append32(QByteArray* out, quint32 value)
{
    append16(out, quint16(value >> 16));
    append16(out, quint16(value & 0xFFFF));
}

// The name is split completely before the first byte is written, so a refused name leaves `out`
// unchanged.
bool appendName(QByteArray* out, const QByteArray& name)
{
    QList<QByteArray> labels;
    if (!splitName(name, &labels))
        return false;
    for (const QByteArray& label : labels) {
        out->append(char(label.size()));
        out->append(label);
    }
    out->append('\0');
    return true;
}

// May have appended part of the data when it returns false; encodeMessage then discards the whole
// buffer.
bool appendRecordData(QByteArray* out, const Record& record)
{
    switch (record.type) {
    case TypeA:
        if (record.address.protocol() != QAbstractSocket::IPv4Protocol)
            return false;
        append32(out, record.address.toIPv4Address());
        return true;
    case TypeAaaa: {
        if (record.address.protocol() != QAbstractSocket::IPv6Protocol)
            return false;
        const Q_IPV6ADDR address = record.address.toIPv6Address();
        out->append(reinterpret_cast<const char*>(address.c), 16);
        return true;
    }
    case TypePtr:
        return appendName(out, record.target);
    case TypeSrv:
        append16(out, record.priority);
        append16(out, record.weight);
        append16(out, record.port);
        return appendName(out, record.target);
    case TypeTxt:
        // A TXT record without attributes still holds one empty string.
        if (record.attributes.isEmpty())
            out->append('\0');
        for (auto it = record.attributes.cbegin(); it != record.attributes.cend(); ++it) {
            const QByteArray entry = it.key() + '=' + it.value();
            // The length goes into a single byte, hence the limit of 255 for key, equals sign and
            // value together.
            if (it.key().isEmpty() || entry.size() > 255)
                return false;
            out->append(char(entry.size()));
            out->append(entry);
        }
        return true;
    default:
        out->append(record.data);
        return true;
    }
}

} // namespace

// Leaves out the time to live and the flush flag, so a repeated announcement or a goodbye with a
// time to live of 0 matches the entry the cache already holds.
QByteArray Record::identity() const
{
    QByteArray key = name.toLower() + '\0' + QByteArray::number(type) + '\0';
    switch (type) {
    case TypeA:
    case TypeAaaa:
        return key + address.toString().toLatin1();
    case TypePtr:
        return key + target.toLower();
    case TypeSrv:
        return key + QByteArray::number(priority) + ' ' + QByteArray::number(weight) + ' '
            + QByteArray::number(port) + ' ' + target.toLower();
    case TypeTxt:
        // The map iterates in key order, so the order of the strings on the wire makes no
        // difference. Values are in hex so that a space in one is not taken for the separator.
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            key += it.key() + '=' + it.value().toHex() + ' ';
        return key;
    default:
        return key + data.toHex();
    }
}

bool parseMessage(const QByteArray& packet, Message* out)
{
    if (packet.size() < HeaderSize || packet.size() > MaxMessageSize)
        return false;
    const Reader reader(packet);
    // Filled separately and copied to `out` at the end. That copy also overwrites sender and
    // senderPort, so a caller has to set them after parsing.
    Message message;
    quint16 counts[4] = {};
    // The size check above covers the header, so the results of these reads need no test.
    reader.read16(0, &message.id);
    reader.read16(2, &message.flags);
    for (int i = 0; i < 4; ++i)
        reader.read16(4 + 2 * i, &counts[i]);
    const qint64 recordCount = qint64(counts[1]) + counts[2] + counts[3];
    // One question and two records need at least 5 + 2 * 11 = 27 bytes after the header; with
    // fewer the counts cannot be true.
    if (qint64(counts[0]) * MinQuestionSize + recordCount * MinRecordSize > packet.size() - HeaderSize)
        return false;

    int pos = HeaderSize;
    for (int i = 0; i < counts[0]; ++i) {
        Question question;
        int next = 0;
        quint16 cls = 0;
        if (!reader.readName(pos, &question.name, &next) || !reader.read16(next, &question.type)
            || !reader.read16(next + 2, &cls))
            return false;
        question.unicastResponse = cls & 0x8000;
        message.questions.append(question);
        pos = next + 4;
    }
    for (qint64 i = 0; i < recordCount; ++i) {
        Record record;
        if (!parseRecord(reader, &pos, &record))
            return false;
        message.records.append(record);
    }
    *out = message;
    return true;
}

QByteArray encodeMessage(const Message& message)
{
    // The header has 16 bits for each count.
    if (message.questions.size() > 0xFFFF || message.records.size() > 0xFFFF)
        return {};
    QByteArray out;
    append16(&out, message.id);
    append16(&out, message.flags);
    append16(&out, quint16(message.questions.size()));
    // All records are written as answers; the authority and additional counts stay 0.
    append16(&out, quint16(message.records.size()));
    append16(&out, 0);
    append16(&out, 0);
    for (const Question& question : message.questions) {
        if (!appendName(&out, question.name))
            return {};
        append16(&out, question.type);
        append16(&out, ClassIn | (question.unicastResponse ? 0x8000 : 0));
    }
    for (const Record& record : message.records) {
        if (!appendName(&out, record.name))
            return {};
        append16(&out, record.type);
        append16(&out, ClassIn | (record.cacheFlush ? 0x8000 : 0));
        append32(&out, record.ttl);
        // The data length is unknown until the data is written, so two bytes are reserved here and
        // filled in below. An A record ends up with 0 and 4 in them.
        const int lengthAt = out.size();
        append16(&out, 0);
        if (!appendRecordData(&out, record))
            return {};
        const int length = out.size() - lengthAt - 2;
        if (length > 0xFFFF)
            return {};
        out[lengthAt] = char(length >> 8);
        out[lengthAt + 1] = char(length & 0xFF);
        if (out.size() > MaxMessageSize)
            return {};
    }
    // The questions alone can pass the limit too; the reader drops such a
    // message unread, so it is never sent.
    if (out.size() > MaxMessageSize)
        return {};
    return out;
}

Message makeQuery(const QList<Question>& questions)
{
    Message message;
    message.questions = questions;
    return message;
}

// A missing trailing dot makes names differ: "panel.local" does not equal "panel.local.".
bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace mdns
