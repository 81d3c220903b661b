/*
 * Checks the mDNS reader, the writer and the record cache, partly against packets built by hand.
 * Packet chains calls that append to one byte array, and panelAnswer() uses it to build a
 * five-record reply that several tests then read, cut short or damage. The writer tests pass a
 * Message through encodeMessage() and, where it is accepted, back through parseMessage(); an empty
 * byte array means that the writer refused. The cache tests add records and look them up again,
 * and one of them lets real seconds pass so that a TTL runs out.
 */
#include <mdns/cache.h>
#include <mdns/message.h>

#include <QtTest>

using namespace mdns;

namespace {

// Writes packets byte by byte, so the reader is checked against the wire
// format itself rather than against our own writer.
class Packet
{
public:
    // The id and the authority count are fixed at zero. The header takes 12 bytes, so the first
    // name after it starts at offset 12, which the pointer tests rely on.
    Packet& header(quint16 flags, quint16 questions, quint16 answers, quint16 additional)
    {
        return u16(0).u16(flags).u16(questions).u16(answers).u16(0).u16(additional);
    }
    // Only the low eight bits are kept. No value is checked here or in the methods below, so a
    // test can write lengths and offsets that do not match the data.
    Packet& u8(int value)
    {
        m_bytes.append(char(value));
        return *this;
    }
    Packet& u16(int value) { return u8(value >> 8).u8(value & 0xFF); }
    Packet& u32(quint32 value) { return u16(int(value >> 16)).u16(int(value & 0xFFFF)); }
    Packet& label(const QByteArray& text)
    {
        u8(text.size());
        m_bytes.append(text);
        return *this;
    }
    Packet& root() { return u8(0); }
    // A compression pointer has both top bits set and a 14-bit offset from the start of the
    // message: pointer(12) gives C0 0C, and 0x3FFF is the largest offset that fits.
    Packet& pointer(int offset) { return u8(0xC0 | (offset >> 8)).u8(offset & 0xFF); }
    Packet& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    // The fixed part of a record after its name; the data follows.
    Packet& fields(int type, int cls, quint32 ttl, int dataLength)
    {
        return u16(type).u16(cls).u32(ttl).u16(dataLength);
    }
    int pos() const { return m_bytes.size(); }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A panel's answer as responders send it: the PTR answer, and SRV, TXT, A and
// AAAA as additional records, every name after the first compressed.
QByteArray panelAnswer()
{
    Packet p;
    p.header(0x8400, 0, 1, 4);
    const int type = p.pos(); // 12
    p.label("_TAVOLIN").label("_tcp");
    const int local = p.pos();
    p.label("local").root();
    // The data is 9 bytes: a length byte, the six of "Hall.1" and a two-byte pointer.
    p.fields(TypePtr, 1, 4500, 9);
    const int instance = p.pos();
    p.label("Hall.1").pointer(type);

    // Priority, weight and port take 6 bytes. The target takes 10: a length byte, the seven of
    // "panel-1" and a pointer. 0x8001 is class 1 with the cache-flush bit.
    p.pointer(instance).fields(TypeSrv, 0x8001, 120, 6 + 10);
    p.u16(0).u16(0).u16(7000);
    const int host = p.pos();
    p.label("panel-1").pointer(local);

    // Each string starts with its length, 0x0d being the 13 bytes of "serial=123456". The literals
    // are split after \x0f and \x04 because the d and f that follow are hex digits and would be
    // read as part of the escape.
    const QByteArray txt = QByteArray("\x0dserial=123456\x0f") + "description=A=B" + "\x0aSERIAL=dup\x04"
        + "flag" + "\x06=empty" + QByteArray(1, '\0');
    p.pointer(instance).fields(TypeTxt, 0x8001, 4500, txt.size()).raw(txt);
    p.pointer(host).fields(TypeA, 0x8001, 120, 4).u8(192).u8(0).u8(2).u8(10);
    p.pointer(host).fields(TypeAaaa, 0x8001, 120, 16).u16(0xfe80).raw(QByteArray(13, '\0')).u8(1);
    return p.bytes();
}

Record record(const QByteArray& name, quint16 type, quint32 ttl)
{
    Record r;
    r.name = name;
    r.type = type;
    r.ttl = ttl;
    return r;
}

Record aRecord(const QByteArray& name, const char* address, quint32 ttl = 120, bool flush = false)
{
    Record r = record(name, TypeA, ttl);
    r.address = QHostAddress(QString::fromLatin1(address));
    r.cacheFlush = flush;
    return r;
}

} // namespace

// Qt Test runs the slots in the order declared here, and a slot with a _data partner once for each
// row that the partner adds.
class TestMdnsMessage : public QObject
{
    Q_OBJECT

private slots:
    void readsCompressedAnswer();
    void refusesMalformed_data();
    void refusesMalformed();
    void refusesEveryTruncation();
    void survivesCorruptBytes();
    void writtenMessagesReadBack();
    void refusesUnwritableNames_data();
    void refusesUnwritableNames();
    void writesNothingTheReaderRefuses_data();
    void writesNothingTheReaderRefuses();
    void cacheKeepsLiveRecordsOnce();
    void cacheForgetsExpiredRecords();
};

void TestMdnsMessage::readsCompressedAnswer()
{
    Message m;
    QVERIFY(parseMessage(panelAnswer(), &m));
    QVERIFY(m.isResponse());
    QVERIFY(m.questions.isEmpty());
    QCOMPARE(m.records.size(), 5);

    const Record& ptr = m.records.at(0);
    QCOMPARE(ptr.name, QByteArray("_TAVOLIN._tcp.local."));
    QCOMPARE(ptr.type, quint16(TypePtr));
    QCOMPARE(ptr.ttl, 4500u);
    QVERIFY(!ptr.cacheFlush);
    // The dot inside the instance label stays part of the label.
    QCOMPARE(ptr.target, QByteArray("Hall\\.1._TAVOLIN._tcp.local."));

    const Record& srv = m.records.at(1);
    // The SRV name is only a pointer to offset 43, where the label "Hall.1" is followed by another
    // pointer to 12, so this also checks a chain of two pointers.
    QCOMPARE(srv.name, ptr.target);
    QVERIFY(srv.cacheFlush);
    QCOMPARE(srv.port, quint16(7000));
    QCOMPARE(srv.target, QByteArray("panel-1.local."));

    // Keys are case-insensitive and the first of a repeated key wins; a key
    // alone has an empty value, an empty key is dropped, values may hold "=".
    const Record& txt = m.records.at(2);
    QMap<QByteArray, QByteArray> attributes { { "serial", "123456" }, { "description", "A=B" },
        { "flag", "" } };
    QCOMPARE(txt.attributes, attributes);

    QCOMPARE(m.records.at(3).name, QByteArray("panel-1.local."));
    QCOMPARE(m.records.at(3).address, QHostAddress("192.0.2.10"));
    QCOMPARE(m.records.at(4).address, QHostAddress("fe80::1"));
}

void TestMdnsMessage::refusesMalformed_data()
{
    QTest::addColumn<QByteArray>("packet");

    QTest::newRow("shorter than a header") << QByteArray(11, '\0');
    // The 12 header bytes and MaxMessageSize - 11 more make a packet one byte over the limit.
    QTest::newRow("longer than 9000 bytes")
        << Packet().header(0x8400, 0, 0, 0).raw(QByteArray(MaxMessageSize - 11, '\0')).bytes();
    QTest::newRow("counts that cannot fit") << Packet().header(0x8400, 0, 0xFFFF, 0xFFFF).root().bytes();
    QTest::newRow("pointer to itself") << Packet().header(0, 1, 0, 0).pointer(12).u16(1).u16(1).bytes();
    // The pointer at 14 leads back to the label at 12, so a reader without a guard would collect
    // "a.a.a" for ever.
    QTest::newRow("pointer back into its own name")
        << Packet().header(0, 1, 0, 0).label("a").pointer(12).u16(1).u16(1).bytes();
    // Offset 18 holds a complete name, after 12 bytes of header, 2 of pointer and 4 of type and
    // class. Only the direction of the pointer is wrong.
    QTest::newRow("forward pointer")
        << Packet().header(0, 1, 0, 0).pointer(18).u16(1).u16(1).label("a").root().bytes();
    QTest::newRow("pointer past the end")
        << Packet().header(0, 1, 0, 0).pointer(0x3FFF).u16(1).u16(1).bytes();
    {
        // Two names that point at each other.
        Packet p;
        // This record takes 18 bytes, 2 of label, 2 of pointer, 10 fixed and 4 of data, which puts
        // the second name at 30.
        p.header(0x8400, 0, 2, 0).label("a").pointer(30).fields(TypeA, 1, 1, 4).u32(0); // name at 12
        p.label("b").pointer(12) /* name at 30 */.fields(TypeA, 1, 1, 4).u32(0);
        QTest::newRow("pointer loop across names") << p.bytes();
    }
    QTest::newRow("reserved label type")
        << Packet().header(0, 1, 0, 0).u8(0x40).u8(1).root().u16(1).u16(1).bytes();
    QTest::newRow("label past the end") << Packet().header(0, 1, 0, 0).u8(30).raw("abc").bytes();
    QTest::newRow("name without its end") << Packet().header(0, 1, 0, 0).label("local").bytes();
    {
        Packet p;
        p.header(0, 1, 0, 0);
        // Each label has the longest length allowed; only the total of 5 * 64 + 1 = 321 bytes is
        // too much.
        for (int i = 0; i < 5; ++i)
            p.label(QByteArray(63, 'x'));
        QTest::newRow("name over 255 bytes") << p.root().u16(1).u16(1).bytes();
    }
    QTest::newRow("record data past the end")
        << Packet().header(0x8400, 0, 1, 0).root().fields(TypeA, 1, 1, 40).u32(0).bytes();
    QTest::newRow("A record of three bytes")
        << Packet().header(0x8400, 0, 1, 0).root().fields(TypeA, 1, 1, 3).u8(1).u8(2).u8(3).bytes();
    QTest::newRow("AAAA record of four bytes")
        << Packet().header(0x8400, 0, 1, 0).root().fields(TypeAaaa, 1, 1, 4).u32(0).bytes();
    // The name needs 6 bytes while the record declares 3. The packet holds all of them, so the
    // reader has to check against the end of the record, not the end of the packet.
    QTest::newRow("PTR name running past its data")
        << Packet().header(0x8400, 0, 1, 0).root().fields(TypePtr, 1, 1, 3).label("abcd").root().bytes();
    QTest::newRow("PTR name shorter than its data")
        << Packet().header(0x8400, 0, 1, 0).root().fields(TypePtr, 1, 1, 4).label("a").root().u8(0).bytes();
    QTest::newRow("SRV without a target")
        << Packet().header(0x8400, 0, 1, 0).root().fields(TypeSrv, 1, 1, 6).u16(0).u16(0).u16(7000).bytes();
    QTest::newRow("TXT string past its data")
        << Packet().header(0x8400, 0, 1, 0).root().fields(TypeTxt, 1, 1, 3).label("abcdef").bytes();
    QTest::newRow("fewer records than counted") << [] {
        QByteArray packet = panelAnswer();
        packet[11] = 5; // five additional records, four present
        return packet;
    }();
}

void TestMdnsMessage::refusesMalformed()
{
    QFETCH(QByteArray, packet);
    Message m;
    // The packets carry id 0, so a header copied into m before a later failure would replace the
    // 77.
    m.id = 77;
    QVERIFY(!parseMessage(packet, &m));
    QCOMPARE(m.id, quint16(77)); // untouched
}

void TestMdnsMessage::refusesEveryTruncation()
{
    // Every record is counted in the header, so no prefix of a packet is a
    // message of its own.
    const QByteArray packet = panelAnswer();
    Message m;
    for (int length = 0; length < packet.size(); ++length)
        QVERIFY2(!parseMessage(packet.left(length), &m), qPrintable(QString::number(length)));
}

void TestMdnsMessage::survivesCorruptBytes()
{
    // Damage each byte in the ways that steer the reader (pointer and label
    // markers, lengths); whatever the outcome, reading must stay in bounds,
    // which the sanitizer build checks.
    const QByteArray packet = panelAnswer();
    int accepted = 0;
    for (int pos = 0; pos < packet.size(); ++pos) {
        for (char value : { '\x00', '\x01', '\x3f', '\x40', '\xc0', '\xff' }) {
            QByteArray damaged = packet;
            damaged[pos] = value;
            Message m;
            accepted += parseMessage(damaged, &m);
        }
    }
    QVERIFY(accepted > 0); // e.g. a changed TTL or address is still a message
}

void TestMdnsMessage::writtenMessagesReadBack()
{
    Message out;
    out.flags = 0x8400;
    out.questions.append({ "_TAVOLIN._tcp.local.", TypePtr, true });
    Record ptr = record("_TAVOLIN._tcp.local.", TypePtr, 4500);
    ptr.target = "Hall\\.1._TAVOLIN._tcp.local.";
    Record srv = record(ptr.target, TypeSrv, 120);
    srv.cacheFlush = true;
    srv.priority = 1;
    srv.weight = 2;
    srv.port = 7000;
    srv.target = "panel-1.local.";
    Record txt = record(ptr.target, TypeTxt, 4500);
    // The second value holds a two-byte character and a trailing zero; code that treated it as a C
    // string would lose the zero.
    txt.attributes = { { "serial", "123456" }, { "description", QByteArray("Küche").append('\0') } };
    Record emptyTxt = record("other._TAVOLIN._tcp.local.", TypeTxt, 4500);
    Record aaaa = record("panel-1.local.", TypeAaaa, 120);
    aaaa.address = QHostAddress("2001:db8::7");
    Record other = record("panel-1.local.", 99, 1);
    other.data = "\x01\x02";
    out.records = { ptr, srv, txt, emptyTxt, aRecord("panel-1.local.", "192.0.2.10"), aaaa, other };

    const QByteArray packet = encodeMessage(out);
    QVERIFY(!packet.isEmpty());
    Message in;
    QVERIFY(parseMessage(packet, &in));
    QCOMPARE(in.flags, out.flags);
    QCOMPARE(in.questions.size(), 1);
    QCOMPARE(in.questions.at(0).name, out.questions.at(0).name);
    QVERIFY(in.questions.at(0).unicastResponse);
    QCOMPARE(in.records.size(), out.records.size());
    for (int i = 0; i < out.records.size(); ++i) {
        QCOMPARE(in.records.at(i).identity(), out.records.at(i).identity());
        QCOMPARE(in.records.at(i).ttl, out.records.at(i).ttl);
        QCOMPARE(in.records.at(i).cacheFlush, out.records.at(i).cacheFlush);
    }
    // A TXT record without attributes is written as one empty string.
    QVERIFY(packet.contains(QByteArray::fromHex("000010000100001194000100")));
}

void TestMdnsMessage::refusesUnwritableNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty label") << QByteArray("panel..local.");
    QTest::newRow("label over 63 bytes") << QByteArray(64, 'x') + ".local.";
    QTest::newRow("name over 255 bytes") << (QByteArray(60, 'x') + '.').repeated(5);
    QTest::newRow("dangling escape") << QByteArray("panel\\");
    QTest::newRow("empty") << QByteArray();
}

void TestMdnsMessage::refusesUnwritableNames()
{
    QFETCH(QByteArray, name);
    QVERIFY(encodeMessage(makeQuery({ { name, TypeA, false } })).isEmpty());
    Message answer;
    answer.records.append(aRecord(name, "192.0.2.1"));
    QVERIFY(encodeMessage(answer).isEmpty());
}

// Each question "host-NNN.local." takes 16 bytes of name and 4 of type and
// class after the 12-byte header: 449 of them make 8992 bytes, 450 make 9012.
void TestMdnsMessage::writesNothingTheReaderRefuses_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("written");
    QTest::newRow("questions up to the limit") << 449 << 0 << true;
    QTest::newRow("questions past the limit") << 450 << 0 << false;
    // The questions fill 8992 bytes. A record adds at least 16 even if its name shrinks to a
    // pointer, which gives 9008 and cannot fit.
    QTest::newRow("a record past the limit") << 449 << 1 << false;
}

void TestMdnsMessage::writesNothingTheReaderRefuses()
{
    QFETCH(int, questions);
    QFETCH(int, records);
    QFETCH(bool, written);
    Message out;
    // Padding the number to three digits keeps each name at 16 bytes on the wire, on which the
    // counts in the rows depend.
    for (int i = 0; i < questions; ++i)
        out.questions.append({ QStringLiteral("host-%1.local.").arg(i, 3, 10, QLatin1Char('0')).toLatin1(), TypeA, false });
    for (int i = 0; i < records; ++i)
        out.records.append(aRecord("panel-1.local.", "192.0.2.10"));
    const QByteArray packet = encodeMessage(out);
    QCOMPARE(!packet.isEmpty(), written);
    if (!written)
        return;
    QVERIFY(packet.size() <= MaxMessageSize);
    Message in;
    QVERIFY(parseMessage(packet, &in));
    QCOMPARE(in.questions.size(), questions);
}

void TestMdnsMessage::cacheKeepsLiveRecordsOnce()
{
    Cache cache;
    cache.addRecord(aRecord("panel.local.", "192.0.2.1"));
    cache.addRecord(aRecord("PANEL.local.", "192.0.2.1")); // heard again
    cache.addRecord(aRecord("panel.local.", "192.0.2.2"));
    QCOMPARE(cache.lookup("Panel.Local.", TypeA).size(), 2);
    QVERIFY(cache.lookup("panel.local.", TypeAaaa).isEmpty());

    // A goodbye removes just that record.
    cache.addRecord(aRecord("panel.local.", "192.0.2.1", 0));
    const QList<Record> left = cache.lookup("panel.local.", TypeA);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().address, QHostAddress("192.0.2.2"));

    // A flood stops at the limit.
    for (quint32 i = 0; i < Cache::MaxRecords + 100; ++i) {
        Record r = aRecord("flood.local.", "0.0.0.0");
        // Every address must differ, because a repeated record is kept only once. 0x0A000000 is
        // 10.0.0.0.
        r.address = QHostAddress(0x0A000000u + i);
        cache.addRecord(r);
    }
    // One record was left from above, so 101 of the new ones must not have made the cache larger.
    QCOMPARE(cache.size(), int(Cache::MaxRecords));
}

void TestMdnsMessage::cacheForgetsExpiredRecords()
{
    Cache cache;
    cache.addRecord(aRecord("panel.local.", "192.0.2.1", 1));
    cache.addRecord(aRecord("panel.local.", "192.0.2.2", 60));
    QCOMPARE(cache.lookup("panel.local.", TypeA).size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(cache.lookup("panel.local.", TypeA).size(), 1, 3000);
    QCOMPARE(cache.lookup("panel.local.", TypeA).first().address, QHostAddress("192.0.2.2"));

    // A record sent with the cache-flush bit replaces older ones of its name
    // and type (a host that changed its address).
    QTest::qWait(1100);
    cache.addRecord(aRecord("panel.local.", "192.0.2.3", 60, true));
    const QList<Record> now = cache.lookup("panel.local.", TypeA);
    QCOMPARE(now.size(), 1);
    QCOMPARE(now.first().address, QHostAddress("192.0.2.3"));
}

QTEST_GUILESS_MAIN(TestMdnsMessage)
#include "tst_mdnsmessage.moc"
