// The import's quick paths against the slow ones they stand for: decoding
// without a codec pass per file, and new keys found without a lookup by text.

#include <driverstore/drivervocabulary.h>
#include <etsimport/etsmerge.h>
#include <etsimport/etsreader.h>

#include <QTextCodec>
#include <QtTest>

namespace {

const QString KNX = QStringLiteral("drivers/driver_knx/bus/1");
const QString OTHER = QStringLiteral("drivers/driver_knx/bus/2");

// The file decoded by the codecs themselves: UTF-8 when the UTF-8 codec
// finds nothing wrong (a leading byte-order mark dropped), else Windows-1252.
QString codecDecode(const QByteArray& bytes)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QTextCodec::codecForName("windows-1252")->toUnicode(bytes);
}

QByteArray everyHighByte()
{
    QByteArray bytes("P\tx");
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        bytes.append(char(byte)).append(' ');
    return bytes;
}

// "key=address" for an item of the import's driver, "key=address@other"
// for one of another bus.
EtsKeyedItems storeOf(const QStringList& entries)
{
    QMap<QString, EtsStoredItem> byKey;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split('=');
        EtsStoredItem item;
        item.command = parts.at(1).section('@', 0, 0);
        item.feedback = item.command;
        item.id_driver = parts.at(1).contains('@') ? OTHER : KNX;
        item.name = QStringLiteral("Stored ") + parts.at(0);
        item.type = QStringLiteral("dtp_1");
        byKey.insert(parts.at(0), item);
    }
    EtsKeyedItems items;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        items.append({ it.key(), it.value() });
    return items;
}

QVector<EtsLine> linesOf(const QStringList& addresses)
{
    QVector<EtsLine> lines;
    for (const QString& address : addresses) {
        EtsLine line;
        line.line = lines.size() + 2;
        line.name = QStringLiteral("Line ") + address;
        line.address = address;
        line.type = QStringLiteral("dtp_1");
        lines.append(line);
    }
    return lines;
}

} // namespace

class TstEtsValues : public QObject
{
    Q_OBJECT

private slots:
    void decodeAgreesWithTheCodecs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ascii") << QByteArray("P\r\nA.B.1/0/0\tLicht\t(1 Bit)\tLow\t\r\n") << true;
        QTest::newRow("every byte above 0x7f") << everyHighByte() << false;
        QTest::newRow("umlaut after three") << QByteArray("abc\xFC") << false;
        QTest::newRow("umlaut after seven") << QByteArray("abcdefg\xE4hijklmn\xDF") << false;
        QTest::newRow("euro and quotes") << QByteArray("\x80 \x84x\x93y\x94") << false;
        QTest::newRow("nul kept") << QByteArray("a\0b\xFC", 4) << false;
        QTest::newRow("utf-8 umlauts")
            << QByteArray("K\xC3\xBC\x63he \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D") << true;
        QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBFStra\xC3\x9F\x65") << true;
        QTest::newRow("utf-8 four bytes") << QByteArray("x\xF0\x9F\x98\x80y") << true;
        QTest::newRow("largest code point") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("overlong two") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("overlong four") << QByteArray("\xF0\x80\x80\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("lead without continuation") << QByteArray("\xC3(") << false;
        QTest::newRow("cut off at the end") << QByteArray("abc\xE2\x82") << false;
        QTest::newRow("bom then latin-1") << QByteArray("\xEF\xBB\xBF\xFC") << false;
    }
    void decodeAgreesWithTheCodecs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const QString expected = codecDecode(bytes);
        QCOMPARE(EtsReader::decode(bytes), expected);
        // The rows mean what their names say: read as UTF-8 or not.
        const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        QCOMPARE(expected == QString::fromUtf8(body), utf8);
    }

    void newKeys_data()
    {
        QTest::addColumn<QStringList>("store");
        QTest::addColumn<QStringList>("referenced");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("deleteExisting");
        QTest::addColumn<bool>("removeMissing");
        // The merged items in the order of their keys as text.
        QTest::addColumn<QStringList>("merged");

        QTest::newRow("only numbers as written block")
            << QStringList { "1=9/0/1@", "02=9/0/2@", "x=9/0/3@", "4=9/0/4@" } << QStringList { "3", "05" }
            << QStringList { "1/0/0", "1/0/1", "1/0/2", "1/0/3" } << false << false
            << QStringList { "02=9/0/2", "1=9/0/1", "2=1/0/0", "4=9/0/4", "5=1/0/1", "6=1/0/2", "7=1/0/3",
                   "x=9/0/3" };
        QTest::newRow("keys of two and three digits in text order")
            << QStringList { "1=9/0/1@", "2=9/0/2@", "3=9/0/3@", "4=9/0/4@", "5=9/0/5@", "6=9/0/6@",
                   "7=9/0/7@", "8=9/0/8@" }
            << QStringList { "99" } << QStringList { "1/0/0", "1/0/1", "1/0/2" } << false << false
            << QStringList { "1=9/0/1", "10=1/0/1", "11=1/0/2", "2=9/0/2", "3=9/0/3", "4=9/0/4", "5=9/0/5",
                   "6=9/0/6", "7=9/0/7", "8=9/0/8", "9=1/0/0" };
        QTest::newRow("a removed key is free again")
            << QStringList { "1=1/0/0", "2=1/0/1", "3=1/0/2" } << QStringList()
            << QStringList { "1/0/0", "1/0/2", "1/0/7" } << false << true
            << QStringList { "1=1/0/0", "2=1/0/7", "3=1/0/2" };
        QTest::newRow("a removed key that elements name stays taken")
            << QStringList { "1=1/0/0", "2=1/0/1", "3=1/0/2" } << QStringList { "2" }
            << QStringList { "1/0/0", "1/0/2", "1/0/7" } << false << true
            << QStringList { "1=1/0/0", "3=1/0/2", "4=1/0/7" };
        QTest::newRow("delete existing: a repeated address takes a new key")
            << QStringList { "1=1/0/0", "2=1/0/1", "5=9/0/0@" } << QStringList()
            << QStringList { "1/0/1", "1/0/1", "1/0/5" } << true << false
            << QStringList { "2=1/0/1", "3=1/0/1", "4=1/0/5", "5=9/0/0" };
    }
    void newKeys()
    {
        QFETCH(QStringList, store);
        QFETCH(QStringList, referenced);
        QFETCH(QStringList, addresses);
        QFETCH(bool, deleteExisting);
        QFETCH(bool, removeMissing);
        EtsImportOptions options;
        options.deleteExisting = deleteExisting;
        options.removeMissing = removeMissing;
        DriverVocabulary vocabulary;
        EtsMerge merge(vocabulary, KNX);
        EtsKeyedItems merged;
        QVERIFY(merge.mergeValues(linesOf(addresses), storeOf(store),
            QSet<QString>(referenced.cbegin(), referenced.cend()), options, &merged));
        QStringList keys;
        for (const auto& entry : qAsConst(merged))
            keys << entry.first + '=' + entry.second.command;
        QTEST(keys, "merged");

        // The items made of them hold the same, under the same keys.
        const ps_items_map items = EtsMerge::toItems(merged);
        QStringList itemKeys;
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            itemKeys << it.key() + '=' + it.value()->getCommand();
        qDeleteAll(items);
        QCOMPARE(itemKeys, keys);
    }
};

QTEST_GUILESS_MAIN(TstEtsValues)
#include "tst_etsvalues.moc"
