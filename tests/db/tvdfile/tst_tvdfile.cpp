// The project file's bytes: size fields, the identity trailer and the
// window it is looked for in, compressed sections and their caps, the size
// warning limits, and the optional sections after the sequences.

#include <dbman/tvdfile.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <QtTest>

namespace {

// The size counts the data only, not its own four bytes: "abc" becomes 03 00 00 00 and then the
// three letters.
QByteArray section(const QByteArray& data)
{
    return TvdFile::intToByteArray(data.size()) + data;
}

// qCompress's form with a length prefix of our choosing.
QByteArray withDeclaredLength(const QByteArray& compressed, quint32 length)
{
    // qCompress writes its length most significant byte first, the reverse of the file's own size
    // fields. The data must have at least four bytes, as they are overwritten in place.
    QByteArray data = compressed;
    qToBigEndian<quint32>(length, data.data());
    return data;
}

// A section that unpacks to about mib MiB: one long text in a JSON object,
// packed to a few kilobytes.
QByteArray sectionOf(int mib)
{
    QByteArray text = "{\"fill\":\"";
    // The text around the filling takes 11 bytes, so the whole is 5 bytes short of the full size:
    // for 64 it is 67108859 bytes. This lets a section of 64 MiB pass just under the cap.
    text += QByteArray(mib * 1024 * 1024 - 16, 'x');
    text += "\"}";
    return qCompress(text, 9);
}

} // namespace

// The tests call TvdFile and TvdReader on bytes built in memory, with no manager and no file on
// disk. Broken input is mostly made by changing one thing in a good sample, so that a refusal has
// one cause.
class TestTvdFile : public QObject
{
    Q_OBJECT

private slots:
    void sizeFields_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint32>("value");
        // The lengths are given explicitly because the bytes contain zeros, at which a plain C
        // string would end.
        QTest::newRow("trailer size") << QByteArray("\x0d\x00\x00\x00", 4) << 13u;
        QTest::newRow("least significant first") << QByteArray("\x78\x56\x34\x12", 4) << 0x12345678u;
        QTest::newRow("read unsigned") << QByteArray("\xff\xff\xff\xff", 4) << 0xffffffffu;
        // Missing upper bytes count as zero: 0x01 + 0x02 * 256 = 0x0201.
        QTest::newRow("two bytes") << QByteArray("\x01\x02", 2) << 0x0201u;
        QTest::newRow("none") << QByteArray() << 0u;
        QTest::newRow("only four count") << QByteArray("\x01\x00\x00\x00\x09", 5) << 1u;
    }
    void sizeFields()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint32, value);
        QCOMPARE(TvdFile::byteArrayToInt(bytes), value);
        // Only rows of four bytes can come back unchanged, since a size is always written with
        // four. 0xffffffff passes through qint32 as -1 and still gives four ff bytes.
        if (bytes.size() == 4)
            QCOMPARE(TvdFile::intToByteArray(qint32(value)), bytes);
    }

    void identityAndTrailer()
    {
        QCOMPARE(TvdFile::signingIdentity(), QStringLiteral("##FF0004|tvd"));
        // The size 13 is the 12 characters of the identity and its closing zero byte; with the
        // size field the trailer is 17 bytes long.
        QCOMPARE(TvdFile::trailer(), QByteArray("\x0d\x00\x00\x00##FF0004|tvd\x00", 17));
        const QByteArray file = TvdFile::assemble({ QByteArray("abc"), QByteArray() });
        // An empty section still gets its size field, so the length is 4 + 3 + 4 = 11. The literal
        // is split before "abc" because a, b and c are hexadecimal digits and would be read as
        // part of the escape.
        QCOMPARE(file,
            QByteArray("\x03\x00\x00\x00"
                       "abc"
                       "\x00\x00\x00\x00",
                11)
                + TvdFile::trailer());
    }

    void signingIdentityWindow_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        const QByteArray body = section("0123456789");
        QTest::newRow("export") << body + TvdFile::trailer() << true;
        // The trailer's 17 bytes are complete here and one byte of the body precedes them, yet a
        // file this short is refused.
        QTest::newRow("18 bytes") << (body + TvdFile::trailer()).right(18) << false;
        QTest::newRow("format 0003") << body + section(QByteArray("##FF0003|tvd\0", 13)) << false;
        QTest::newRow("no zero byte") << body + section("##FF0004|tvd") << false;
        QTest::newRow("longer identity") << body + section(QByteArray("##FF0004|tvdx\0", 14)) << false;
        QTest::newRow("other case") << body + section(QByteArray("##ff0004|TVD\0", 13)) << false;
        // These 17 bytes are as long as a real trailer and end with the right identity. The search
        // stops at the first ##FF, though, and what follows that one does not match.
        QTest::newRow("first marker counts") << body + QByteArray("##FF##FF0004|tvd\0", 17) << false;
        // The trailer is intact but 14 more bytes follow it, so it no longer lies in the part at
        // the end that is searched.
        QTest::newRow("pushed out of the window")
            << body + TvdFile::trailer() + QByteArray("trailing bytes") << false;
    }
    void signingIdentityWindow()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        QCOMPARE(TvdFile::checkSigningIdentity(file), accepted);
    }

    void compressedJsonIsQtsForm()
    {
        const QJsonObject json { { "name", "Hall" }, { "rooms", QJsonArray { "1", "2" } } };
        const QByteArray data = TvdFile::compressJson(json);
        // Pins the exact bytes, indented JSON at level 9, and not just that the data can be read
        // back.
        QCOMPARE(data, qCompress(QJsonDocument(json).toJson(QJsonDocument::Indented), 9));
        QJsonObject read;
        QVERIFY(TvdFile::uncompressJson(data, &read));
        QCOMPARE(read, json);
        // Text after a zero byte is not part of the JSON.
        QVERIFY(TvdFile::uncompressJson(qCompress(QByteArray("{\"a\":1}\0garbage", 15), 9), &read));
        QCOMPARE(read, QJsonObject({ { "a", 1 } }));
    }

    // A large section is packed in slices on several threads; it must still
    // be one zlib stream in qCompress's form that qUncompress reads whole.
    void largeJsonPacksInSlices()
    {
        QJsonObject json;
        // The multiplication scatters the numbers in the names (0, 7919, 5831 and so on), so that
        // neighbouring elements do not simply count up.
        for (int i = 0; i < 20000; ++i)
            json.insert(QString::number(i), QJsonObject { { "name", QStringLiteral("Element %1").arg(i * 7919 % 10007) },
                                                 { "flags", i % 13 }, { "room", QString::number(i % 97) } });
        const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
        // Makes sure that the text is large; with a small one the test would pass without being
        // about slices at all.
        QVERIFY(text.size() > 1024 * 1024);
        const QByteArray data = TvdFile::compressJson(json);
        QCOMPARE(qUncompress(data), text);
        // Slicing costs a few bytes per slice, not the dictionary's worth.
        QVERIFY2(data.size() < qCompress(text, 9).size() * 102 / 100, QByteArray::number(data.size()));
        QJsonObject read;
        QVERIFY(TvdFile::uncompressJson(data, &read));
        QCOMPARE(read, json);
    }

    void badCompressedJson_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = TvdFile::compressJson(QJsonObject { { "a", 1 } });
        // The true unpacked length, from which the two rows that are off by one are made.
        const quint32 length = qFromBigEndian<quint32>(good.constData());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("length only") << good.left(4);
        // The prefix declares 16 bytes and 16 follow, so only the missing zlib header can be the
        // reason for the refusal.
        QTest::newRow("no zlib") << QByteArray("\x00\x00\x00\x10no zlib stream!!", 20);
        // A zlib stream ends with a checksum of four bytes. Cutting three leaves the packed data
        // whole but the checksum incomplete, and that must be enough to refuse it.
        QTest::newRow("truncated stream") << good.left(good.size() - 3);
        QTest::newRow("claims 2 GiB") << withDeclaredLength(good, 0x80000000u);
        QTest::newRow("claims more than the cap") << withDeclaredLength(good, TvdFile::SectionCap + 1);
        // A stream that unpacks to more than it declares is cut off, not grown.
        QTest::newRow("unpacks to more") << withDeclaredLength(good, length - 1);
        QTest::newRow("unpacks to less") << withDeclaredLength(good, length + 1);
        // This unpacks and is valid JSON, but a section has to be an object.
        QTest::newRow("array") << qCompress("[1,2]", 9);
        QTest::newRow("not json") << qCompress("{name", 9);
    }
    void badCompressedJson()
    {
        QFETCH(QByteArray, data);
        // Filled beforehand to show that a failed read leaves the caller's object as it was.
        QJsonObject read { { "untouched", true } };
        QVERIFY(!TvdFile::uncompressJson(data, &read));
        QCOMPARE(read, QJsonObject({ { "untouched", true } }));
    }

    void sizeWarningLimits()
    {
        // The limits themselves are still allowed; the warning begins one byte above.
        QVERIFY(!TvdFile::exceedsDatabaseWarning(40956));
        QVERIFY(TvdFile::exceedsDatabaseWarning(40957));
        QVERIFY(!TvdFile::exceedsSectionWarning(10236));
        QVERIFY(TvdFile::exceedsSectionWarning(10237));
    }

    void optionalSections_data()
    {
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("hasEtsInfo");
        const QByteArray ets = TvdFile::compressJson(QJsonObject { { "name", "Panel" } });
        const QByteArray functionList
            = QByteArray("##01") + TvdFile::compressJson(QJsonObject { { "f", 1 } });
        const QByteArray trailer = TvdFile::trailer();
        // Meeting the trailer at once is no error: the ETS information is optional, and its
        // absence is told by the flag and not by the result.
        QTest::newRow("trailer at once") << trailer << int(TvdReader::Ok) << false;
        QTest::newRow("function list only") << section(functionList) + trailer << int(TvdReader::Ok) << false;
        QTest::newRow("plain") << section(ets) + trailer << int(TvdReader::Ok) << true;
        // The ##00 in front is optional and counts as part of the section's size; the row above
        // has the same content without it.
        QTest::newRow("marked") << section("##00" + ets) + trailer << int(TvdReader::Ok) << true;
        QTest::newRow("then function list")
            << section("##00" + ets) + section(functionList) + trailer << int(TvdReader::Ok) << true;
        // The size covers only the first two of the marker's four bytes, so the marker must not be
        // read beyond its section.
        QTest::newRow("marker longer than size")
            << TvdFile::intToByteArray(2) + "##00" + trailer << int(TvdReader::BadData) << false;
        // Exactly one byte more than is left after the size field, the smallest size that runs
        // past the end.
        QTest::newRow("past the end")
            << TvdFile::intToByteArray(ets.size() + trailer.size() + 1) + ets + trailer
            << int(TvdReader::SizePastEnd) << false;
        QTest::newRow("no zlib") << section("##00not a stream") + trailer << int(TvdReader::BadData) << false;
    }
    void optionalSections()
    {
        QFETCH(QByteArray, rest);
        QFETCH(int, result);
        QFETCH(bool, hasEtsInfo);
        // The reader starts directly at the optional part, as if the mandatory sections had been
        // read.
        TvdReader reader(rest);
        QJsonObject ets;
        // Starts as true so that the rows expecting false show that the reader sets the flag
        // itself, on failure too.
        bool found = true;
        QCOMPARE(int(reader.optional(&ets, &found)), result);
        QCOMPARE(found, hasEtsInfo);
        if (hasEtsInfo)
            QCOMPARE(ets.value("name").toString(), QStringLiteral("Panel"));
    }

    // Each section may reach the cap, but the file's sections together may
    // not: the one that would pass it is refused and the reader stays put.
    void sectionsTogetherStayUnderTheCap_data()
    {
        QTest::addColumn<QList<int>>("mandatory"); // MiB each
        QTest::addColumn<int>("optional"); // MiB of the ETS information, 0 for none
        QTest::addColumn<int>("accepted"); // sections read before the refusal
        QTest::newRow("three that fit") << QList<int> { 20, 20, 20 } << 0 << 3;
        QTest::newRow("the fourth passes the cap") << QList<int> { 20, 20, 20, 20 } << 0 << 3;
        QTest::newRow("one at the cap, then one more") << QList<int> { 64, 1 } << 0 << 1;
        // 30 + 30 + 5 = 65 passes the cap, while 30 + 30 + 3 = 63 in the next row stays below it:
        // the ETS information counts towards the same total as the mandatory sections.
        QTest::newRow("the ETS information passes the cap") << QList<int> { 30, 30 } << 5 << 2;
        QTest::newRow("the ETS information fits") << QList<int> { 30, 30 } << 3 << 3;
    }
    void sectionsTogetherStayUnderTheCap()
    {
        QFETCH(QList<int>, mandatory);
        QFETCH(int, optional);
        QFETCH(int, accepted);
        QList<QByteArray> sections;
        for (int mib : mandatory)
            sections << sectionOf(mib);
        if (optional > 0)
            sections << QByteArray("##00") + sectionOf(optional);
        const QByteArray file = TvdFile::assemble(sections);
        // The packed file is tiny, so a refusal can only come from the unpacked sizes.
        QVERIFY(file.size() < 1024 * 1024);

        TvdReader reader(file);
        int read = 0;
        QJsonObject json;
        for (int i = 0; i < mandatory.size(); ++i) {
            const TvdReader::Result result = reader.next(&json);
            if (result != TvdReader::Ok) {
                QCOMPARE(result, TvdReader::BadData);
                break;
            }
            ++read;
        }
        // The optional part comes after the mandatory sections, so it is tried only when none of
        // those was refused.
        if (optional > 0 && read == mandatory.size()) {
            bool hasEtsInfo = true;
            const TvdReader::Result result = reader.optional(&json, &hasEtsInfo);
            // accepted includes the ETS information if it fits. With {30, 30} two sections have
            // been read by now: accepted 2 means that it must be refused, accepted 3 that it must
            // be read.
            QCOMPARE(result, read == accepted ? TvdReader::BadData : TvdReader::Ok);
            QCOMPARE(hasEtsInfo, result == TvdReader::Ok);
            if (result == TvdReader::Ok)
                ++read;
        }
        QCOMPARE(read, accepted);
    }

    void mandatorySectionsInOrder()
    {
        const QJsonObject first { { "n", 1 } }, second { { "n", 2 } };
        TvdReader reader(TvdFile::assemble({ TvdFile::compressJson(first), TvdFile::compressJson(second) }));
        QJsonObject read;
        QCOMPARE(reader.next(&read), TvdReader::Ok);
        QCOMPARE(read, first);
        QCOMPARE(reader.next(&read), TvdReader::Ok);
        QCOMPARE(read, second);
        // The trailer is no section: 13 bytes that do not unpack.
        QCOMPARE(reader.next(&read), TvdReader::BadData);
        // The failed read has not overwritten the last good section.
        QCOMPARE(read, second);
    }
};

// No test here needs a window or a GUI application object, so the program also runs without a
// display.
QTEST_GUILESS_MAIN(TestTvdFile)
#include "tst_tvdfile.moc"
