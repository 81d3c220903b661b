/*
 * Checks DriverVocabulary, which turns driver types, status values, addresses and ids into user
 * texts, against tables of expected English results. Most tests are data-driven: a slot ending in
 * _data fills rows, and the slot of the same name fetches one row per run and compares it with a
 * fresh vocabulary. Two tests deal with translation instead. One installs RecordingTranslator,
 * lets askEverything walk the vocabulary, and looks up what was recorded in the TS sources parsed
 * by readCatalogue. The other loads the compiled German catalogue and compares a few finished
 * texts. Translators are installed application-wide, so both tests take theirs out again before
 * comparing.
 */
#include <support/logcapture.h>
#include <driverstore/drivervocabulary.h>
#include <logs/classlogs.h>

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using utility::logs::classlogs;
using DV = DriverVocabulary;

namespace {

using LogEntry = LogCapture::Entry;

// Notes every message looked up while installed and leaves the source text in place.
class RecordingTranslator : public QTranslator
{
public:
    // QByteArray copies the characters, so a key stays valid after the lookup has returned. A null
    // disambiguation becomes a null array, which compares equal to an empty one, so "no comment"
    // and "empty comment" are the same key.
    struct Key
    {
        QByteArray context, source, comment;
        bool operator==(const Key& other) const
        {
            return context == other.context && source == other.source && comment == other.comment;
        }
    };

    // Returning a null string tells Qt that this translator has no answer, so the lookup goes on
    // and ends at the source text. The contains() check keeps one entry per distinct message,
    // however often it is asked.
    QString translate(
        const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        const Key key { context, sourceText, disambiguation };
        if (!asked.contains(key))
            asked.append(key);
        return QString();
    }
    // A QTranslator with no loaded catalogue counts as empty. This one holds no data either but
    // still has to be asked, so it says otherwise.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in the base class but has to add to the list.
    mutable QList<Key> asked;
};

// The defaults describe a message that is not there: a hash lookup that misses yields empty text
// and finished == false, which the catalogue test rejects like an untranslated entry.
struct Translation
{
    QString text;
    bool finished = false;
};

// The NUL separators keep the parts apart. Without them "a" + "bc" and "ab" + "c" would give the
// same id. A missing comment still leaves its separator, so both sides of the comparison must
// build their ids here.
QString messageId(const QString& context, const QString& source, const QString& comment)
{
    return context + QChar(0) + source + QChar(0) + comment;
}

// The messages of a Qt TS catalogue by context, source text and comment.
QHash<QString, Translation> readCatalogue(const QString& path, QString* error)
{
    QHash<QString, Translation> messages;
    QFile file(path);
    // On failure the hash is empty and *error is set. On success *error is left untouched, so the
    // caller has to pass in an empty string.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    Translation translation;
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is stored at its end tag, when source, comment and translation have all been
        // read. The context is not reset here: its name element comes once, ahead of the messages
        // that belong to it. A second message with the same id replaces the first.
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(messageId(context, source, comment), translation);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        // The comment element is optional. Without this reset, a message that has none would
        // inherit the comment of the one before it and be filed under the wrong id.
        if (name == QLatin1String("message")) {
            source.clear();
            comment.clear();
            translation = Translation();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attributes belong to the current start tag, so they are read before
            // readElementText() moves the reader on. A finished entry has no type attribute; a
            // value such as "unfinished" makes the entry count as not finished. A child element
            // inside the translation raises a reader error, which is reported below.
            translation.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            translation.text = xml.readElementText();
        }
    }
    // atEnd() also turns true on a parse error, so the loop may stop early with only part of the
    // messages. The caller must look at *error before relying on the hash.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// Asks every text the vocabulary has, in every variant a caller can reach.
void askEverything()
{
    // The returned texts are dropped. Only the lookups they cause matter, and those land in
    // whichever translator is installed at the time.
    DV vocabulary;
    const QList<int> driverTypes { DV::DRIVER_TYPE_KNX, DV::DRIVER_TYPE_BAOS, DV::DRIVER_TYPE_INTERNAL };
    // Walks the plain integers between the two enum values, so types added between them are
    // covered without a change here.
    for (int type = DV::KNX_DPT_1; type <= DV::KNX_DPT_232; ++type) {
        for (const char* typeformat : { "", "001", "010", "003" })
            vocabulary.getLocalizedKnxDptName(vocabulary.getKnxDptTag(type), QLatin1String(typeformat));
    }
    // The internal driver is left out because getLocalizedInterfaceName answers it with an empty
    // string and a warning, which leaves no text to collect. The interface numbers are not limited
    // to named types, so the fallback text is asked for as well.
    for (int driver : { int(DV::DRIVER_TYPE_KNX), int(DV::DRIVER_TYPE_BAOS) }) {
        for (int interface = -1; interface <= 3; ++interface)
            vocabulary.getLocalizedInterfaceName(driver, interface);
        vocabulary.getLocalizedDriverName(driver);
    }
    for (int driver : driverTypes) {
        // The last key, "foo", reaches the answer for an unknown status. The values cover no value
        // yet, numbers as text including a negative one, and real booleans, because the text
        // chosen depends on both key and value. That makes 8 keys times 7 values for each of the 3
        // drivers, 168 calls.
        for (const char* key : { "accessPortClose", "accessPortError", "accessPortTeminate",
                 "busDisconnected", "deviceNotFound", "loop_execution", "interfaceId", "foo" }) {
            for (const QVariant& value : { QVariant(QString()), QVariant("0"), QVariant("1"), QVariant("2"),
                     QVariant("-1"), QVariant(true), QVariant(false) })
                vocabulary.getLocalizedDriverStatus(driver, QLatin1String(key), value);
        }
        vocabulary.getLocalizedAddressFormatHint(driver);
    }
    vocabulary.resolveLocalizedDriverType(QStringLiteral("drivers/driver_knx/bus/1"));
    vocabulary.resolveLocalizedDriverType(QStringLiteral("drivers/driver_baos/bus/1"));
    vocabulary.getLocalizedEtsProgrammingMode(true);
    for (int mode = 0; mode <= 2; ++mode)
        vocabulary.getLocalizedDriverClockMode(mode);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// _data slot is tied to its test by name alone, so the two must be renamed together.
class TstDriverTexts : public QObject
{
    Q_OBJECT

private slots:
    void driverStatus_data();
    void driverStatus();
    void validateAddress_data();
    void validateAddress();
    void inputFilterAdmitsEveryValidAddress_data();
    void inputFilterAdmitsEveryValidAddress();
    void formatHint_data();
    void formatHint();
    void interfaceAndDriverNames_data();
    void interfaceAndDriverNames();
    void unknownDriverTypesAreLogged();
    void resolveLocalizedDriverType_data();
    void resolveLocalizedDriverType();
    void clockModeAndEtsMode();

    void everyMessageIsInBothCatalogues();
    void commentsPickTheTranslation();
};

void TstDriverTexts::driverStatus_data()
{
    QTest::addColumn<int>("driverType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // The values must be streamed in the order and with the types of the columns above. Passing
    // them through typed parameters turns the enum values into int and the literals into QString.
    const auto row
        = [](const char* name, int driverType, const char* key, const QVariant& value, const char* text) {
              QTest::newRow(name) << driverType << QString(key) << value << QString(text);
          };
    const int knx = DV::DRIVER_TYPE_KNX;
    const int baos = DV::DRIVER_TYPE_BAOS;
    // A valid QVariant holding a null string, which is not the same as the invalid QVariant() used
    // in the "no variant" row. For busDisconnected both must read "Not connected".
    const QVariant empty = QString();

    row("bus, no value yet", knx, "busDisconnected", empty, "Not connected");
    row("bus 0", knx, "busDisconnected", "0", "Connected");
    row("bus 1", knx, "busDisconnected", "1", "Disconnected");
    row("bus 2", knx, "busDisconnected", "2", "Unknown");
    // Text that is no number counts as 0, so "x" gives the same "Connected" as "0". Only an empty
    // value means that nothing has arrived yet.
    row("bus, no number reads 0", knx, "busDisconnected", "x", "Connected");
    row("bus, no variant", knx, "busDisconnected", QVariant(), "Not connected");
    // The text for a missing value depends on the key: "-" for accessPortClose, "No error" for
    // accessPortError, "Not connected" for the bus.
    row("port, no value yet", baos, "accessPortClose", empty, "-");
    row("port 1 is closed", baos, "accessPortClose", "1", "Closed");
    row("port 0 is open", baos, "accessPortClose", "0", "Open");
    row("port -1", knx, "accessPortClose", "-1", "Unknown");
    row("error, no value yet", knx, "accessPortError", empty, "No error");
    row("error 1", baos, "accessPortError", "1", "Error");
    row("termination as a number", knx, "accessPortTeminate", 1, "Error");
    row("device 1", knx, "deviceNotFound", "1", "Not found");
    row("device 0", baos, "deviceNotFound", "0", "OK");
    row("loop running", knx, "loop_execution", true, "Running");
    row("loop stopped", baos, "loop_execution", false, "Stopped");
    row("loop as text", knx, "loop_execution", "false", "Stopped");
    // For interfaceId, -1 stands for no interface, while other numbers are shown as they are. An
    // empty value reads as 0 and gives "0".
    row("no interface", knx, "interfaceId", -1, "Not found");
    row("interface 3", baos, "interfaceId", 3, "3");
    row("interface, no value", knx, "interfaceId", empty, "0");
    // An unknown key has a text for KNX but gives an empty string for BAOS. In the rows below, the
    // driver type decides before the key does: "foo" on an unknown driver gives the driver text,
    // not the status text.
    row("KNX, other key", knx, "foo", "1", "Unknown status");
    row("BAOS, other key", baos, "foo", "1", "");
    row("internal driver", DV::DRIVER_TYPE_INTERNAL, "busDisconnected", "0", "Unknown Driver type");
    row("unknown driver", DV::DRIVER_TYPE_UNKNOWN, "foo", QVariant(), "Unknown Driver type");
}

void TstDriverTexts::driverStatus()
{
    QFETCH(int, driverType);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    const QVariant result = DV().getLocalizedDriverStatus(driverType, key, value);
    // Checked apart from the text because toString() would hide a wrong type: a result holding the
    // number 3 would also compare equal to "3".
    QCOMPARE(result.userType(), int(QMetaType::QString));
    QCOMPARE(result.toString(), text);
}

// An empty string in the stored column means that the address is refused. Otherwise the column
// holds the normal form, with slashes between levels and no leading zeros.
void TstDriverTexts::validateAddress_data()
{
    QTest::addColumn<int>("driverType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("stored");
    const auto row = [](const char* name, int driverType, const char* address, const char* stored) {
        QTest::newRow(name) << driverType << QString::fromUtf8(address) << QString(stored);
    };
    const int knx = DV::DRIVER_TYPE_KNX;
    const int baos = DV::DRIVER_TYPE_BAOS;

    row("KNX none", knx, "", "");
    row("3-level blanks", knx, "1 2 3", "1/2/3");
    row("3-level leading zeros", knx, "01/002/3", "1/2/3");
    row("3-level mixed separators", knx, "1/2 3", "1/2/3");
    row("3-level lowest", knx, "0/0/0", "0/0/0");
    // The three notations span the same 16 bits: 31/7/255 and 31/2047 both correspond to 31 * 2048
    // + 2047 = 65535, the highest free address. The rows that follow go one past the limit of each
    // level.
    row("3-level highest", knx, "31/7/255", "31/7/255");
    row("3-level main too big", knx, "32/7/255", "");
    row("3-level middle too big", knx, "31/8/255", "");
    row("3-level sub too big", knx, "31/7/256", "");
    row("3-level far out", knx, "999/999/999", "");
    row("2-level highest", knx, "31/2047", "31/2047");
    row("2-level sub too big", knx, "31/2048", "");
    row("2-level main too big", knx, "32/0", "");
    row("free lowest", knx, "0", "0");
    row("free highest", knx, "65535", "65535");
    row("free too big", knx, "65536", "");
    // Too large even for 64 bits. A failed conversion yields 0 in Qt, and "0" is a valid free
    // address, so the failure itself has to be noticed. The same goes for the empty level in
    // "1//3", where 0 would be a valid middle level.
    row("free overflows", knx, "99999999999999999999", "");
    row("four levels", knx, "1/2/3/4", "");
    row("empty level", knx, "1//3", "");
    row("letter", knx, "1/x/3", "");
    row("trailing slash", knx, "1/2/", "");
    row("leading blank", knx, " 1/2/3", "");
    row("sign", knx, "+1/2/3", "");
    row("negative", knx, "-1/2/3", "");
    // U+0661 is the Arabic-Indic digit one. It counts as a digit in Unicode, yet only ASCII digits
    // are accepted in an address.
    row("other digits", knx, "\u0661/2/3", "");

    row("BAOS none", baos, "", "");
    row("BAOS leading zeros", baos, "0012", "12");
    row("BAOS first", baos, "1", "1");
    row("BAOS last", baos, "1000", "1000");
    // Unlike a KNX address, a BAOS address cannot be 0. The range runs from 1 to 1000.
    row("BAOS zero", baos, "0", "");
    row("BAOS past the last", baos, "1001", "");
    row("BAOS letters", baos, "abc", "");
    row("BAOS negative", baos, "-5", "");
    row("BAOS trailing letter", baos, "12a", "");

    row("internal driver keeps it", DV::DRIVER_TYPE_INTERNAL, "any text", "any text");
}

void TstDriverTexts::validateAddress()
{
    QFETCH(int, driverType);
    QFETCH(QString, address);
    QFETCH(QString, stored);
    const QString result = DV().validateAddress(driverType, address);
    QCOMPARE(result, stored);
    // What is stored is stored as it is: validating it again changes nothing.
    QCOMPARE(DV().validateAddress(driverType, result), result);
}

// The filter is checked apart from validateAddress because the two do not agree on every string:
// BAOS "0012" is refused by the filter, although validateAddress would store it as "12".
void TstDriverTexts::inputFilterAdmitsEveryValidAddress_data()
{
    QTest::addColumn<int>("driverType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("admitted");
    const auto rows
        = [](const char* kind, int driverType, std::initializer_list<const char*> addresses, bool admitted) {
              for (const char* address : addresses)
                  QTest::addRow("%s %s", kind, address) << driverType << QString(address) << admitted;
          };
    rows("KNX", DV::DRIVER_TYPE_KNX,
        { "0/0/0", "31/7/255", "1 2 3", "01/002/3", "31/2047", "0/0", "65535", "0" }, true);
    rows("KNX", DV::DRIVER_TYPE_KNX, { "1/2/3/4", "1//3", "1/x/3", "1/", "123456", "1/12345" }, false);
    rows("BAOS", DV::DRIVER_TYPE_BAOS, { "1", "99", "999", "1000" }, true);
    rows("BAOS", DV::DRIVER_TYPE_BAOS, { "0", "1001", "0012", "abc" }, false);
}

void TstDriverTexts::inputFilterAdmitsEveryValidAddress()
{
    QFETCH(int, driverType);
    QFETCH(QString, address);
    QFETCH(bool, admitted);
    DV vocabulary;
    // Anchoring makes the pattern cover the whole text. Unanchored, "1/2/3/4" could match through
    // its first three levels alone.
    const QRegularExpression filter(
        QRegularExpression::anchoredPattern(vocabulary.getAddressInputFilter(driverType)));
    // An invalid pattern matches nothing, so without this check the rows that expect a refusal
    // would pass for the wrong reason.
    QVERIFY(filter.isValid());
    QCOMPARE(filter.match(address).hasMatch(), admitted);
    // Whatever the filter lets through in a valid range is stored.
    if (admitted)
        QVERIFY(!vocabulary.validateAddress(driverType, address).isEmpty());
    QCOMPARE(vocabulary.getAddressInputFilter(DV::DRIVER_TYPE_INTERNAL), QString());
}

void TstDriverTexts::formatHint_data()
{
    QTest::addColumn<int>("driverType");
    QTest::addColumn<QString>("range");
    // The cast is needed because the stream goes by the type of its argument, and the column was
    // declared as int, not as the enum.
    QTest::newRow("KNX") << int(DV::DRIVER_TYPE_KNX)
                         << QStringLiteral("[0-31]/[0-7]/[0-255], [0-31]/[0-2047], [0-65535]");
    QTest::newRow("BAOS") << int(DV::DRIVER_TYPE_BAOS) << QStringLiteral("[1-1000]");
    QTest::newRow("internal") << int(DV::DRIVER_TYPE_INTERNAL) << QStringLiteral("-");
}

void TstDriverTexts::formatHint()
{
    QFETCH(int, driverType);
    QFETCH(QString, range);
    QCOMPARE(DV().getLocalizedAddressFormatHint(driverType),
        QStringLiteral(" Please configure address with correct format: ") + range);
}

// USB reads "Twisted Pair" for both drivers. The IP tunnel has a name only for KNX; for BAOS the
// same interface type falls back to "Unknown".
void TstDriverTexts::interfaceAndDriverNames_data()
{
    QTest::addColumn<int>("driverType");
    QTest::addColumn<int>("interfaceType");
    QTest::addColumn<QString>("interfaceName");
    const auto row = [](const char* name, int driverType, int interfaceType, const char* interfaceName) {
        QTest::newRow(name) << driverType << interfaceType << QString(interfaceName);
    };
    row("KNX USB", DV::DRIVER_TYPE_KNX, DV::INTERFACE_TYPE_USB, "Twisted Pair");
    row("KNX tunnel", DV::DRIVER_TYPE_KNX, DV::INTERFACE_TYPE_IP_TUNNEL, "IP tunneling");
    row("KNX router", DV::DRIVER_TYPE_KNX, DV::INTERFACE_TYPE_IP_ROUTER, "IP routing");
    row("KNX sensor", DV::DRIVER_TYPE_KNX, DV::INTERFACE_TYPE_INTERNAL_LUX, "Unknown");
    row("KNX unknown", DV::DRIVER_TYPE_KNX, DV::INTERFACE_TYPE_UNKNOWN, "Unknown");
    row("BAOS USB", DV::DRIVER_TYPE_BAOS, DV::INTERFACE_TYPE_USB, "Twisted Pair");
    row("BAOS tunnel", DV::DRIVER_TYPE_BAOS, DV::INTERFACE_TYPE_IP_TUNNEL, "Unknown");
}

void TstDriverTexts::interfaceAndDriverNames()
{
    QFETCH(int, driverType);
    QFETCH(int, interfaceType);
    QFETCH(QString, interfaceName);
    DV vocabulary;
    QCOMPARE(vocabulary.getLocalizedInterfaceName(driverType, interfaceType), interfaceName);
    // The BAOS module is the panel's own KNX connection: both kinds read "KNX".
    QCOMPARE(vocabulary.getLocalizedDriverName(driverType), QStringLiteral("KNX"));
}

void TstDriverTexts::unknownDriverTypesAreLogged()
{
    // The capture has to exist before the calls below, since it can only hold what is logged while
    // it is in place.
    LogCapture capture(QStringLiteral("drivervocabulary"));
    DV vocabulary;
    QCOMPARE(
        vocabulary.getLocalizedInterfaceName(DV::DRIVER_TYPE_INTERNAL, DV::INTERFACE_TYPE_USB), QString());
    QCOMPARE(vocabulary.getLocalizedDriverName(7), QString());
    // Not an error of the caller: an id of no driver kind names nothing.
    QCOMPARE(vocabulary.resolveLocalizedDriverType(QStringLiteral("drivers/x/bus/1")), QString());

    const QList<LogEntry> entries = capture.entries();
    // Two entries for three calls: the unresolved id must not log anything. A failing QCOMPARE
    // leaves the test, so the at() calls below never run on a shorter list.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).level, QStringLiteral("WARNING"));
    QCOMPARE(entries.at(0).function, QStringLiteral("getLocalizedInterfaceName"));
    // Compared letter by letter, so the wording here has to follow the vocabulary's message
    // exactly. The trailing 1 is the numeric value of DRIVER_TYPE_INTERNAL.
    QCOMPARE(entries.at(0).message,
        QStringLiteral("No localized interface name available for unknown driver tpye 1"));
    QCOMPARE(entries.at(1).level, QStringLiteral("WARNING"));
    QCOMPARE(entries.at(1).function, QStringLiteral("getLocalizedDriverName"));
    QCOMPARE(entries.at(1).message,
        QStringLiteral("No localized driver name available for unknown driver tpye 7"));
}

// The driver kind must equal a whole part between slashes, in the same case. Its position is free,
// so "driver_baos" alone resolves, while "driver_knx2" does not pass for "driver_knx".
void TstDriverTexts::resolveLocalizedDriverType_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");
    const auto row = [](const char* name, const char* id, const char* label) {
        QTest::newRow(name) << QString(id) << QString(label);
    };
    row("KNX", "drivers/driver_knx/bus/3", "KNX");
    row("BAOS", "drivers/driver_baos/bus/1", "KNX");
    row("kind alone", "driver_baos", "KNX");
    row("part of a part", "drivers/driver_knx2/bus/3", "");
    row("case matters", "drivers/DRIVER_KNX/bus/3", "");
    row("empty", "", "");
}

void TstDriverTexts::resolveLocalizedDriverType()
{
    QFETCH(QString, id);
    QFETCH(QString, label);
    QCOMPARE(DV().resolveLocalizedDriverType(id), label);
}

void TstDriverTexts::clockModeAndEtsMode()
{
    DV vocabulary;
    QCOMPARE(vocabulary.getLocalizedDriverClockMode(DV::DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER),
        QStringLiteral("KNX Quillon --> bus"));
    QCOMPARE(vocabulary.getLocalizedDriverClockMode(DV::DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER),
        QStringLiteral("KNX Quillon <-- bus"));
    // Values outside the known modes, above or below, give the placeholder "--" rather than an
    // empty string.
    QCOMPARE(vocabulary.getLocalizedDriverClockMode(5), QStringLiteral("--"));
    QCOMPARE(vocabulary.getLocalizedDriverClockMode(-1), QStringLiteral("--"));
    QCOMPARE(vocabulary.getLocalizedEtsProgrammingMode(true), QStringLiteral("ETS programming mode"));
    QCOMPARE(vocabulary.getLocalizedEtsProgrammingMode(false), QString());
}

void TstDriverTexts::everyMessageIsInBothCatalogues()
{
    RecordingTranslator recorder;
    // Qt asks the translator installed last first, so the recorder sees each lookup before any
    // other translator could answer it.
    QCoreApplication::installTranslator(&recorder);
    askEverything();
    QCoreApplication::removeTranslator(&recorder);

    // The status texts alone are 46 messages; far fewer means the walk missed a part.
    QVERIFY(recorder.asked.size() > 80);
    // Read from the sources: the compiled catalogue drops the comment of a text that has only one
    // message, so a wrong comment would still find its translation there and fail only later.
    const QStringList catalogues = QStringLiteral(TAVODESK_CATALOGUES).split(QLatin1Char('|'));
    QCOMPARE(catalogues.size(), 2);
    for (const QString& path : catalogues) {
        // Declared inside the loop because readCatalogue writes to it only on failure.
        QString error;
        const QHash<QString, Translation> messages = readCatalogue(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const RecordingTranslator::Key& key : recorder.asked) {
            const QString id = messageId(QString::fromUtf8(key.context), QString::fromUtf8(key.source),
                QString::fromUtf8(key.comment));
            const Translation translation = messages.value(id);
            // One check covers three cases: a missing message arrives as a default Translation, an
            // untranslated one has no text, and one still marked in the catalogue is not finished.
            // The arg() call with several arguments replaces them in one pass, so a "%1" inside
            // the quoted source text stays as it is.
            QVERIFY2(!translation.text.isEmpty() && translation.finished,
                qPrintable(QStringLiteral("%1 lacks \"%2\" (%3)")
                               .arg(QFileInfo(path).fileName(), QString::fromUtf8(key.source),
                                   QString::fromUtf8(key.comment))));
            // The value is put in after translation. A translation without the placeholder would
            // lose it.
            if (key.source.contains("%1"))
                QVERIFY2(translation.text.contains(QLatin1String("%1")), qPrintable(translation.text));
        }
    }
}

void TstDriverTexts::commentsPickTheTranslation()
{
    QTranslator german;
    // Checked before installing: if the resource cannot be loaded, the test ends here instead of
    // comparing English texts with German ones.
    QVERIFY(german.load(QStringLiteral(":/localization/translations/app_de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    DV vocabulary;
    // All texts are fetched while the translator is installed, because the translation happens
    // during the call. The strings keep their German text after it is removed.
    const QString connected
        = vocabulary.getLocalizedDriverStatus(DV::DRIVER_TYPE_KNX, "busDisconnected", "0").toString();
    const QString closed
        = vocabulary.getLocalizedDriverStatus(DV::DRIVER_TYPE_BAOS, "accessPortClose", "1").toString();
    const QString none
        = vocabulary.getLocalizedDriverStatus(DV::DRIVER_TYPE_KNX, "interfaceId", -1).toString();
    const QString clock = vocabulary.getLocalizedDriverClockMode(DV::DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER);
    const QString hint = vocabulary.getLocalizedAddressFormatHint(DV::DRIVER_TYPE_BAOS);
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(connected, QStringLiteral("Verbunden"));
    QCOMPARE(closed, QStringLiteral("Geschlossen"));
    QCOMPARE(none, QStringLiteral("Nicht gefunden"));
    // Differs from the source text only in the capital B, which is enough to show that the
    // translation was used.
    QCOMPARE(clock, QStringLiteral("KNX Quillon <-- Bus"));
    // Only the sentence is translated; the range is the same as in the English hint. The leading
    // blank belongs to the message and has to survive translation.
    QCOMPARE(hint, QStringLiteral(" Bitte die Adresse im richtigen Format angeben: [1-1000]"));
}

// Creates a QCoreApplication, which the translators need, without requiring a display. The moc
// output is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_GUILESS_MAIN(TstDriverTexts)
#include "tst_drivertexts.moc"
