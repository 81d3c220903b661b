/*
 * Checks the KNX datapoint vocabulary in three ways: against texts and numbers written into the
 * tests, through a QML component, and against the JSON table that initTestCase loads. The slots
 * ending in _data fill the rows for the slot of the same name. Helpers above the test class turn
 * enum values into tags, tags into main numbers, and tags into names in the source language. Tests
 * that need the reference read it from one member, so they depend on initTestCase having
 * succeeded. Vocabulary objects are made afresh where needed, so no vocabulary state passes from
 * one test to the next.
 */
#include <datamodels/datamodeltypes.h>
#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>
#include <driverstore/drivervocabulary.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Stands in for DriverStore, which takes its enums and vocabulary by deriving from DriverVocabulary:
// what QML reads through this type it reads through the store.
class FakeDriverStore : public DriverVocabulary
{
    Q_OBJECT
public:
    using DriverVocabulary::DriverVocabulary;
};

namespace {

using DV = DriverVocabulary;

// The DPT main number of a tag: "dtp_11_knx" is a DPT 11.
QString dptNumber(const QString& tag)
{
    // Static, so the expression is compiled once. A text that does not start with a tag captures
    // nothing and yields an empty string, for which reference() then finds no entry. "dtp_11_yyyy"
    // yields "11", so both variants are measured against the entry of DPT 11.
    static const QRegularExpression pattern(QStringLiteral("^dtp_(\\d+)"));
    return pattern.match(tag).captured(1);
}

// Gives the English source text as long as no translator is installed. Callers that install one
// have to remove it before they compare with this.
QString untranslatedName(const QString& tag, const QString& typeformat = QString())
{
    return DV().getLocalizedKnxDptName(tag, typeformat);
}

// The position of a tag in the result equals its enum value, because the loop starts at KNX_DPT_1,
// which is 0. tagsRoundTrip relies on that when it maps each tag back.
QStringList allTags()
{
    QStringList tags;
    // Works only while the enum has no gaps between its first and last datapoint type. It runs
    // from 0 to 21 and so gives 22 tags, the two DPT 11 variants included.
    for (int value = DV::KNX_DPT_1; value <= DV::KNX_DPT_232; ++value)
        tags.append(DV().getKnxDptTag(value));
    return tags;
}

// Every function key of the element vocabulary, the weather keys, the clock functions and a few
// texts that are no key.
const QStringList kFunctionKeys { "onoff", "dimming", "value", "volume", "playpause", "next", "previous",
    "updown", "updown_step", "position", "color_white", "color_red", "color_green", "color_blue",
    "operation_mode", "fan_automan", "setpoint_heating", "setpoint_cooling", "setpoint_shared",
    "setpoint_offset", "wintersummer", "track_title", "track_interpret", "fan_speed", "fan_onoff",
    "temperature", "humidity", "heating_onoff", "cooling_onoff", "setpoint_calc", "knxscenario", "wind_speed",
    "brightness", "day_night", "alarm_wind", "alarm_rain", "wind_direction", "lam_updown", "lam_updown_step",
    "lam_position", "scen_exec", "notify_exec", "rule_exec", "lock_ui", "synch_state", "color_rgb",
    "opm_auto", "opm_com", "opm_pre", "opm_eco", "opm_off", "opm_offon", "clock_time", "clock_date",
    "clock_datetime", "unknown", "", "OnOff" };

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase ahead of the
// rest. A new data-driven test needs its _data slot declared here under the matching name, or it
// runs once without any row.
class TstKnxDptVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void enumsAreInTheMetaObject();
    void enumsReachQmlThroughTheStore();
    void tagsRoundTrip();
    void getKnxDptEnum_data();
    void getKnxDptEnum();
    void localizedNames_data();
    void localizedNames();
    void dpt5Subtype_data();
    void dpt5Subtype();
    void elementFunctionDpts_data();
    void elementFunctionDpts();
    void functionTagsAreOffered();
    void sizeExpressionsAreWholeTagAlternations();
    void selectionModel();
    void selectionModelFollowsTheLanguage();

    // Against the tables of the public KNX library (tests/db/data/knx_dpt_reference.json).
    void sizeExpressionsAgreeWithBitLengths();
    void namesStateTheSize();
    void dpt5RangesAndInterpreters_data();
    void dpt5RangesAndInterpreters();
    void functionsGetTheirMainType_data();
    void functionsGetTheirMainType();

private:
    // A number that is not in the table yields an empty object rather than an error, and its
    // "bitlength" then reads as 0. That is why sizeExpressionsAgreeWithBitLengths insists on a
    // length above 0 before it compares.
    QJsonObject reference(const QString& number) const { return m_dpts.value(number).toObject(); }
    // The expression for n bytes stands at index n - 1. Keep this order, since the callers pick an
    // entry by position, such as at(1) for two bytes.
    QStringList expressions() const
    {
        DV vocabulary;
        return { vocabulary.getRegExKnxDptsByte1(), vocabulary.getRegExKnxDptsByte2(),
            vocabulary.getRegExKnxDptsByte3(), vocabulary.getRegExKnxDptsByte4() };
    }

    // Keyed by main number as text, such as "5" or "232". It is filled once by initTestCase and
    // only read afterwards.
    QJsonObject m_dpts;
};

// Loads the reference once for the whole run. If a check in here fails, Qt Test skips the other
// test functions, so they never work on an empty table.
void TstKnxDptVocabulary::initTestCase()
{
    // The path comes from a macro that has to expand to a string literal, since QStringLiteral
    // pastes a prefix onto it.
    QFile file(QStringLiteral(KNX_DPT_REFERENCE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // Pins the release of the library the table was taken from. A table generated from another
    // release stops the run here, before its differing values show up as scattered failures.
    QCOMPARE(document.object().value("provenance").toObject().value("version").toString(),
        QStringLiteral("2.5.4"));
    m_dpts = document.object().value("dpts").toObject();
    // A document without "dpts" would give an empty object without any error, so one known entry
    // is looked for.
    QVERIFY(m_dpts.contains("5"));
}

// Looks the enums up by name through the derived class, which works because a meta-object search
// also covers the base classes. An unknown name gives index -1 and an invalid enumerator, caught
// by isValid() before the keys are compared.
void TstKnxDptVocabulary::enumsAreInTheMetaObject()
{
    const QMetaObject& meta = FakeDriverStore::staticMetaObject;
    const QMetaEnum dpts = meta.enumerator(meta.indexOfEnumerator("KnxDtpEnum"));
    QVERIFY(dpts.isValid());
    const QStringList keys { "KNX_DPT_UNKNOWN", "KNX_DPT_1", "KNX_DPT_2", "KNX_DPT_3", "KNX_DPT_4",
        "KNX_DPT_5", "KNX_DPT_6", "KNX_DPT_7", "KNX_DPT_8", "KNX_DPT_9", "KNX_DPT_10", "KNX_DPT_11",
        "KNX_DPT_11_KNX", "KNX_DPT_11_YYYY", "KNX_DPT_12", "KNX_DPT_13", "KNX_DPT_14", "KNX_DPT_15",
        "KNX_DPT_16", "KNX_DPT_18", "KNX_DPT_19", "KNX_DPT_20", "KNX_DPT_232" };
    QCOMPARE(dpts.keyCount(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(QString::fromLatin1(dpts.key(i)), keys.at(i));
        // Values count up from -1 in declaration order, so key 0 is -1 and key 1, KNX_DPT_1, is 0.
        // The two DPT 11 variants shift what follows: KNX_DPT_12 is key 14 and has the value 13. A
        // type inserted in the middle would renumber those behind it.
        QCOMPARE(dpts.value(i), i - 1);
    }

    const QMetaEnum drivers = meta.enumerator(meta.indexOfEnumerator("DriverTypes"));
    QVERIFY(drivers.isValid());
    QCOMPARE(drivers.keyCount(), 4);
    QCOMPARE(drivers.keyToValue("DRIVER_TYPE_UNKNOWN"), -1);
    QCOMPARE(drivers.keyToValue("DRIVER_TYPE_KNX"), 0);
    QCOMPARE(drivers.keyToValue("DRIVER_TYPE_INTERNAL"), 1);
    QCOMPARE(drivers.keyToValue("DRIVER_TYPE_BAOS"), 2);
}

void TstKnxDptVocabulary::enumsReachQmlThroughTheStore()
{
    // Registration has to come before setData(), because the component resolves its imports when
    // it compiles the text.
    registerDataModelTypes();
    // Uncreatable means that QML may read the enums as DriverStore.NAME but cannot make such an
    // object. The instance it works with comes from the context property instead.
    qmlRegisterUncreatableType<FakeDriverStore>("Tavodesk.Test", 1, 0, "DriverStore", "enums only");
    // Declared before the engine, so it is destroyed after it. The context property is a bare
    // pointer and must not outlive the store.
    FakeDriverStore store;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("store"), &store);
    QQmlComponent component(&engine);
    // Covers both routes by which a page reads the vocabulary: enum values through the registered
    // type name, and the model and the name lookup through the "store" object. Inside the C++
    // string the quotes of the tag and the subtype have to be escaped.
    component.setData("import QtQml 2.15\nimport Tavodesk.Test 1.0\n"
                      "QtObject { property int dpt5: DriverStore.KNX_DPT_5; "
                      "property int dpt232: DriverStore.KNX_DPT_232; "
                      "property int baos: DriverStore.DRIVER_TYPE_BAOS; "
                      "property int usb: DriverStore.INTERFACE_TYPE_USB; "
                      "property string firstTag: store.knxDptSelectionModel.get(0).entryTag; "
                      "property string name: store.getLocalizedKnxDptName(\"dtp_5\", \"003\") }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    // create() returns null when the text does not compile or an import is not found, and the
    // component then holds the reason.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("dpt5").toInt(), 4);
    QCOMPARE(object->property("dpt232").toInt(), 21);
    QCOMPARE(object->property("baos").toInt(), 2);
    QCOMPARE(object->property("usb").toInt(), 0);
    QCOMPARE(object->property("firstTag").toString(), QStringLiteral("dtp_1"));
    QCOMPARE(object->property("name").toString(), QStringLiteral("DPT 5 (1 byte) 0-360\u00b0"));
}

// Maps each value to its tag and back, then tries the values just outside the enum, 22 and -1,
// which have no tag.
void TstKnxDptVocabulary::tagsRoundTrip()
{
    DV vocabulary;
    const QStringList tags = allTags();
    QCOMPARE(tags.size(), 22);
    // A set drops duplicates, so an equal size shows that no two enum values share a tag.
    QCOMPARE(QSet<QString>(tags.cbegin(), tags.cend()).size(), tags.size());
    for (int value = 0; value < tags.size(); ++value)
        QCOMPARE(vocabulary.getKnxDptEnum(tags.at(value)), value);
    QCOMPARE(vocabulary.getKnxDptTag(DV::KNX_DPT_11_KNX), QStringLiteral("dtp_11_knx"));
    QCOMPARE(vocabulary.getKnxDptTag(DV::KNX_DPT_232), QStringLiteral("dtp_232"));
    QCOMPARE(vocabulary.getKnxDptTag(22), QString());
    QCOMPARE(vocabulary.getKnxDptTag(-1), QString());

    // The offered list: every tag but the two DPT 11 variants, in enum order.
    QStringList offered = tags;
    // Taking away the two variants leaves 20 of the 22 tags, the number of rows selectionModel()
    // expects.
    offered.removeAll(QStringLiteral("dtp_11_knx"));
    offered.removeAll(QStringLiteral("dtp_11_yyyy"));
    QCOMPARE(DV::supportedKnxDptTags(), offered);
}

// Rows for texts that come close to a tag without being one. The lookup has to match the whole
// text exactly, with neither case nor surrounding blanks forgiven.
void TstKnxDptVocabulary::getKnxDptEnum_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("value");
    const auto row
        = [](const char* name, const char* tag, int value) { QTest::newRow(name) << QString(tag) << value; };
    row("dtp_12", "dtp_12", DV::KNX_DPT_12);
    row("dtp_11_yyyy", "dtp_11_yyyy", DV::KNX_DPT_11_YYYY);
    row("upper case", "DTP_1", -1);
    row("empty", "", -1);
    row("no DPT 17", "dtp_17", -1);
    row("blank around", " dtp_1", -1);
    // "dtp_23" begins "dtp_232", so a lookup that compared only the start of a tag would wrongly
    // accept it.
    row("prefix of a tag", "dtp_23", -1);
}

void TstKnxDptVocabulary::getKnxDptEnum()
{
    QFETCH(QString, tag);
    QFETCH(int, value);
    QCOMPARE(DV().getKnxDptEnum(tag), value);
}

// Covers how tag and subtype combine into a name. A subtype adds a range only to dtp_5 and only
// when it is known: "007" falls back to the plain name, and "003" changes nothing for dtp_1.
void TstKnxDptVocabulary::localizedNames_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("typeformat");
    QTest::addColumn<QString>("name");
    // The expected text goes through fromUtf8 because the degree and plus-minus signs take two
    // bytes each in a UTF-8 literal.
    const auto row = [](const char* name, const char* tag, const char* typeformat, const char* text) {
        QTest::newRow(name) << QString(tag) << QString(typeformat) << QString::fromUtf8(text);
    };
    row("dtp_5 plain", "dtp_5", "", "DPT 5 (1 byte)");
    row("dtp_5 001", "dtp_5", "001", "DPT 5 (1 byte) 0-100%");
    row("dtp_5 010", "dtp_5", "010", "DPT 5 (1 byte) 0-255");
    row("dtp_5 003", "dtp_5", "003", "DPT 5 (1 byte) 0-360\u00b0");
    row("dtp_5 unknown subtype", "dtp_5", "007", "DPT 5 (1 byte)");
    row("subtype of another type", "dtp_1", "003", "DPT 1 (1 bit) Switch");
    row("plus-minus sign", "dtp_8", "", "DPT 8 (2 byte) Integer \u00b132767");
    row("yyyy reads as DPT 11", "dtp_11_yyyy", "", "DPT 11 (3 byte) Date");
    row("no DPT 17", "dtp_17", "", "");
    row("empty", "", "001", "");
}

void TstKnxDptVocabulary::localizedNames()
{
    QFETCH(QString, tag);
    QFETCH(QString, typeformat);
    QFETCH(QString, name);
    QCOMPARE(DV().getLocalizedKnxDptName(tag, typeformat), name);
}

// The interpreter is a factor in text form that turns a raw byte into the shown value: 100 / 255
// gives 0.392156863 and 360 / 255 gives 1.411764705. An empty text means that no factor applies.
void TstKnxDptVocabulary::dpt5Subtype_data()
{
    QTest::addColumn<int>("driverType");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("typeformat");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("interpreter");
    const auto row = [](const char* name, int driverType, const char* tag, const char* typeformat,
                         bool available, const char* interpreter) {
        QTest::newRow(name) << driverType << QString(tag) << QString(typeformat) << available
                            << QString(interpreter);
    };
    row("BAOS percent", DV::DRIVER_TYPE_BAOS, "dtp_5", "001", true, "0.392156863");
    row("KNX degrees", DV::DRIVER_TYPE_KNX, "dtp_5", "003", true, "1.411764705");
    row("KNX raw byte", DV::DRIVER_TYPE_KNX, "dtp_5", "010", true, "");
    // Availability depends on driver and tag alone. A dtp_5 without a subtype still offers the
    // choice, although it has no factor yet.
    row("KNX no subtype", DV::DRIVER_TYPE_KNX, "dtp_5", "", true, "");
    row("other type", DV::DRIVER_TYPE_KNX, "dtp_6", "001", false, "");
    row("internal driver", DV::DRIVER_TYPE_INTERNAL, "dtp_5", "001", false, "");
    row("unknown driver", DV::DRIVER_TYPE_UNKNOWN, "dtp_5", "003", false, "");
    // A driver number outside the enum is treated like a driver without subtypes.
    row("out of range driver", 7, "dtp_5", "001", false, "");
}

void TstKnxDptVocabulary::dpt5Subtype()
{
    QFETCH(int, driverType);
    QFETCH(QString, tag);
    QFETCH(QString, typeformat);
    QFETCH(bool, available);
    QFETCH(QString, interpreter);
    DV vocabulary;
    QCOMPARE(vocabulary.isTypeformatAvail(driverType, tag), available);
    QCOMPARE(vocabulary.getInterpreterForDpt(driverType, tag, typeformat), interpreter);
}

// The expected text is a comma-separated list whose order counts: a scene prefers dtp_5 over
// dtp_18, an operation mode dtp_20 over dtp_5. An empty list stands for no restriction known to
// the vocabulary, as for a free value or a driver other than KNX and BAOS.
void TstKnxDptVocabulary::elementFunctionDpts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("driverType");
    QTest::addColumn<QString>("tags");
    const auto row = [](const char* name, const char* function, int driverType, const char* tags) {
        QTest::newRow(name) << QString(function) << driverType << QString(tags);
    };
    row("scene", "knxscenario", DV::DRIVER_TYPE_KNX, "dtp_5,dtp_18");
    row("operation mode", "operation_mode", DV::DRIVER_TYPE_BAOS, "dtp_20,dtp_5");
    row("humidity", "humidity", DV::DRIVER_TYPE_KNX, "dtp_9,dtp_5");
    row("louvre up/down", "lam_updown", DV::DRIVER_TYPE_KNX, "dtp_1");
    row("louvre step", "lam_updown_step", DV::DRIVER_TYPE_BAOS, "dtp_1");
    row("louvre position", "lam_position", DV::DRIVER_TYPE_KNX, "dtp_5");
    row("setpoint offset", "setpoint_offset", DV::DRIVER_TYPE_KNX, "dtp_6");
    row("date", "clock_date", DV::DRIVER_TYPE_KNX, "dtp_11");
    row("internal driver", "onoff", DV::DRIVER_TYPE_INTERNAL, "");
    row("unknown driver", "onoff", DV::DRIVER_TYPE_UNKNOWN, "");
    row("keys are exact", "OnOff", DV::DRIVER_TYPE_KNX, "");
    row("free value", "value", DV::DRIVER_TYPE_KNX, "");
    row("scene start", "scen_exec", DV::DRIVER_TYPE_KNX, "");
}

void TstKnxDptVocabulary::elementFunctionDpts()
{
    QFETCH(QString, function);
    QFETCH(int, driverType);
    QFETCH(QString, tags);
    QCOMPARE(DV().getElementFunctionDpts(function, driverType), tags);
}

void TstKnxDptVocabulary::functionTagsAreOffered()
{
    // The item picker filters by these tags and a new item takes the first: a tag that is not
    // offered would hide every item of the function.
    DV vocabulary;
    for (const QString& key : kFunctionKeys) {
        const QString knx = vocabulary.getElementFunctionDpts(key, DV::DRIVER_TYPE_KNX);
        // Both bus drivers have to give the same list for a key, so checking the KNX one below
        // covers the two.
        QCOMPARE(vocabulary.getElementFunctionDpts(key, DV::DRIVER_TYPE_BAOS), knx);
        if (knx.isEmpty())
            continue;
        QStringList tags = knx.split(QLatin1Char(','));
        // removeDuplicates() returns how many entries it took out, so 0 means that the list had
        // none twice.
        QVERIFY2(tags.removeDuplicates() == 0, qPrintable(key));
        for (const QString& tag : tags)
            QVERIFY2(DV::supportedKnxDptTags().contains(tag), qPrintable(key + QStringLiteral(": ") + tag));
    }
}

// Checks the form of the expressions rather than their content. Each alternative has to carry its
// own anchors, because "|" binds more weakly than "^" and "$".
void TstKnxDptVocabulary::sizeExpressionsAreWholeTagAlternations()
{
    // Matches an alternative such as "^dtp_7$" as plain text, hence the escaped anchors inside the
    // real ones. An empty expression fails too, since splitting it gives one empty part.
    const QRegularExpression wholeTag(QStringLiteral("^\\^dtp_\\d+\\$$"));
    for (const QString& expression : expressions()) {
        for (const QString& alternative : expression.split(QLatin1Char('|')))
            QVERIFY2(wholeTag.match(alternative).hasMatch(), qPrintable(expression));
        // The ETS import widens an expression by appending alternatives.
        const QRegularExpression widened(expression + QStringLiteral("|^dtp_99$"));
        QVERIFY(widened.isValid());
        QVERIFY(widened.match(QStringLiteral("dtp_99")).hasMatch());
    }
    // The closing anchor keeps "dtp_70" out and the opening one "xdtp_7".
    const QRegularExpression twoBytes(expressions().at(1));
    QVERIFY(twoBytes.match(QStringLiteral("dtp_7")).hasMatch());
    QVERIFY(!twoBytes.match(QStringLiteral("dtp_70")).hasMatch());
    QVERIFY(!twoBytes.match(QStringLiteral("xdtp_7")).hasMatch());
}

// Covers the list offered by the selection page: content, ownership, and what a repeated read does
// to rows that are intact or missing.
void TstKnxDptVocabulary::selectionModel()
{
    DV vocabulary;
    PrefModel* model = vocabulary.knxDptSelectionModel();
    QVERIFY(model);
    // Stays attached to the model for the rest of the test and reports a broken row signal as a
    // test failure, which covers the removals and the refill below.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->parent(), &vocabulary);
    // With C++ ownership the QML engine does not delete the model, even though it is handed to
    // QML.
    QCOMPARE(QQmlEngine::objectOwnership(model), QQmlEngine::CppOwnership);

    const QStringList& tags = DV::supportedKnxDptTags();
    // Run three times, after the first read, a repeated read and a refill. A failed QCOMPARE
    // returns from the lambda only, so the test is marked as failed but continues after the call.
    auto check = [&] {
        QCOMPARE(model->count(), tags.size());
        for (int i = 0; i < tags.size(); ++i) {
            const PrefModelElement* row = model->get(i);
            QCOMPARE(row->entryTag(), tags.at(i));
            QCOMPARE(row->entryTitle(), untranslatedName(tags.at(i)));
            // The arrow leads on to the choice of a subtype, so only dtp_5 has one.
            QCOMPARE(row->entryEnableArrow(), tags.at(i) == QLatin1String("dtp_5"));
        }
    };
    check();
    QCOMPARE(model->count(), 20);

    // The guarded pointer becomes null if the row is deleted. Comparing it after the second read
    // shows that an unchanged list keeps its row objects.
    QPointer<PrefModelElement> first = model->get(0);
    QCOMPARE(vocabulary.knxDptSelectionModel(), model);
    QCOMPARE(model->get(0), first.data());
    check();

    // A page that dropped rows gets the full list back on the next read.
    QVERIFY(model->removeAt(3));
    // Rows 3 and 0 are dtp_4 and dtp_1, so both a middle row and the first one have to come back
    // in their places.
    QVERIFY(model->removeAt(0));
    QCOMPARE(vocabulary.knxDptSelectionModel(), model);
    check();
}

// Titles are brought up to date when the model is read, so each change of translator is followed
// by a call of knxDptSelectionModel().
void TstKnxDptVocabulary::selectionModelFollowsTheLanguage()
{
    DV vocabulary;
    PrefModel* model = vocabulary.knxDptSelectionModel();
    // Attached after the first read, so that filling the model is not counted.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/localization/translations/app_de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    vocabulary.knxDptSelectionModel();
    // Copied while German is active and compared once the translator is gone, so that the checks
    // below run in the source language.
    const QString translated = model->get(0)->entryTitle();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(translated, QStringLiteral("DPT 1 (1 Bit) Schalten"));
    // One signal has to cover the update of the titles, not one signal per row.
    QCOMPARE(changed.count(), 1);
    vocabulary.knxDptSelectionModel();
    QCOMPARE(model->get(0)->entryTitle(), QStringLiteral("DPT 1 (1 bit) Switch"));
}

// Tries each of the 22 tags against the four expressions. Types whose size is not 1 to 4 whole
// bytes must match none of them.
void TstKnxDptVocabulary::sizeExpressionsAgreeWithBitLengths()
{
    const QStringList sizes = expressions();
    for (int bytes = 1; bytes <= 4; ++bytes) {
        const QRegularExpression expression(sizes.at(bytes - 1));
        for (const QString& tag : allTags()) {
            const int bits = reference(dptNumber(tag)).value("bitlength").toInt();
            QVERIFY2(bits > 0, qPrintable(tag));
            // A matching tag must have exactly this size. The other way round, a tag of this size
            // may be left out only if it is not offered, which lets the two DPT 11 variants pass,
            // as an alternative of digits alone cannot match them.
            if (expression.match(tag).hasMatch())
                QVERIFY2(bits == 8 * bytes,
                    qPrintable(QStringLiteral("%1 in the %2-byte expression").arg(tag).arg(bytes)));
            else if (bits == 8 * bytes)
                QVERIFY2(!DV::supportedKnxDptTags().contains(tag),
                    qPrintable(QStringLiteral("%1 missing from the %2-byte expression").arg(tag).arg(bytes)));
        }
    }
}

// Reads the size back out of the source-language name and compares it in bits.
void TstKnxDptVocabulary::namesStateTheSize()
{
    const QRegularExpression size(QStringLiteral("\\((\\d+) (bit|byte)\\)"));
    for (const QString& tag : allTags()) {
        if (tag == QLatin1String("dtp_3"))
            continue; // "1/4+ bit": the control bit and the step count
        const QRegularExpressionMatch match = size.match(untranslatedName(tag));
        QVERIFY2(match.hasMatch(), qPrintable(tag));
        // "(2 byte)" becomes 2 * 8 = 16 bits, while "(1 bit)" stays 1.
        const int bits = match.captured(1).toInt() * (match.captured(2) == QLatin1String("byte") ? 8 : 1);
        QCOMPARE(bits, reference(dptNumber(tag)).value("bitlength").toInt());
    }
    // The loop leaves dtp_3 out, so its reference length is checked against a fixed 4 here.
    QCOMPARE(reference(QStringLiteral("3")).value("bitlength").toInt(), 4);
}

void TstKnxDptVocabulary::dpt5RangesAndInterpreters_data()
{
    QTest::addColumn<QString>("typeformat");
    QTest::newRow("percent") << QStringLiteral("001");
    QTest::newRow("angle") << QStringLiteral("003");
    QTest::newRow("counter") << QStringLiteral("010");
}

// Ties three things together for each subtype: the range in the reference, the range in the name,
// and the factor that maps a byte onto it.
void TstKnxDptVocabulary::dpt5RangesAndInterpreters()
{
    QFETCH(QString, typeformat);
    const QJsonObject dpt5 = reference(QStringLiteral("5"));
    const QJsonObject subtype = dpt5.value("subtypes").toObject().value(typeformat).toObject();
    QVERIFY(!subtype.isEmpty());
    // A subtype without a scaled range carries the raw byte.
    const QJsonArray range = subtype.contains("scalar_range") ? subtype.value("scalar_range").toArray()
                                                              : dpt5.value("range").toArray();
    QCOMPARE(range.size(), 2);

    // Starts at the closing bracket of the size, so "DPT 5 (1 byte) 0-360" gives 0 and 360 and the
    // digits before it are not taken for a range.
    const QRegularExpression rangeInName(QStringLiteral("\\) (\\d+)-(\\d+)"));
    const QRegularExpressionMatch match
        = rangeInName.match(untranslatedName(QStringLiteral("dtp_5"), typeformat));
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(1).toInt(), range.at(0).toInt());
    QCOMPARE(match.captured(2).toInt(), range.at(1).toInt());

    const QString interpreter
        = DV().getInterpreterForDpt(DV::DRIVER_TYPE_KNX, QStringLiteral("dtp_5"), typeformat);
    // No interpreter means that the byte is shown as it is, which is a factor of 1.
    const double factor = interpreter.isEmpty() ? 1.0 : interpreter.toDouble();
    // A byte has 255 steps between its lowest and highest value. For the counter this gives 255 /
    // 255 = 1, which fits the empty interpreter.
    const double expected = (range.at(1).toDouble() - range.at(0).toDouble()) / 255.0;
    // The factors are texts with nine decimals, so an exact comparison would fail. 1.411764705
    // lies about 0.9e-9 below 360 / 255, just within the tolerance, so a shorter text would not
    // pass.
    QVERIFY2(qAbs(factor - expected) < 1e-9,
        qPrintable(QStringLiteral("%1 against %2").arg(factor, 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

// The datapoint type is given as "main.sub", and the name is the one expected in the reference for
// it.
void TstKnxDptVocabulary::functionsGetTheirMainType_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("dpt");
    QTest::addColumn<QString>("subtypeName");
    const auto row = [](const char* function, const char* dpt, const char* subtypeName) {
        QTest::newRow(function) << QString(function) << QString(dpt) << QString(subtypeName);
    };
    row("onoff", "1.001", "DPT_Switch");
    row("updown", "1.008", "DPT_UpDown");
    row("temperature", "9.001", "DPT_Value_Temp");
    row("color_rgb", "232.600", "RGB");
    row("operation_mode", "20.102", "HVAC_Mode");
}

// The first check proves that the row itself names a real subtype, the second that the function
// suggests its main type.
void TstKnxDptVocabulary::functionsGetTheirMainType()
{
    QFETCH(QString, function);
    QFETCH(QString, dpt);
    QFETCH(QString, subtypeName);
    // Both halves stay text, because the subtype keys of the reference have leading zeros: "9.001"
    // splits into "9" and "001".
    const QString main = dpt.section(QLatin1Char('.'), 0, 0);
    const QString sub = dpt.section(QLatin1Char('.'), 1, 1);
    QCOMPARE(reference(main).value("subtypes").toObject().value(sub).toObject().value("name").toString(),
        subtypeName);
    const QString tags = DV().getElementFunctionDpts(function, DV::DRIVER_TYPE_KNX);
    // Only the first tag counts here, the one a new item takes. For operation_mode that is dtp_20,
    // while dtp_5 behind it is ignored.
    QCOMPARE(dptNumber(tags.section(QLatin1Char(','), 0, 0)), main);
}

// Starts the tests with a core application, so they need no display. The moc output included below
// is needed because classes with Q_OBJECT are declared in a source file.
QTEST_GUILESS_MAIN(TstKnxDptVocabulary)
#include "tst_knxdptvocabulary.moc"
