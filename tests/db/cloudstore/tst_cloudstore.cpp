/*
 * Checks how CloudStore derives its status from the enabled flag and the token, and how UserPref
 * and VersionStore pass between JSON and objects. The store types are registered once before the
 * first test. Sample files are read from resources, turned into objects by storeFromSection and
 * written back by toJson, and the result must equal the file. Other tests count change signals,
 * look up the translated texts, and deliver deferred deletions by hand to see which version
 * triples survive.
 */
#include "storetestsupport.h"

#include <cloudstore/cloudstore.h>
#include <cloudstore/userpref.h>
#include <cloudstore/versionstore.h>
#include <storecore/storeregistration.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// The cloud state with its status rule, the program's preferences and the
// version triples: small holders whose files and signals the shell relies on.
class TstCloudStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }

    void statusRuleSequence();

    void userPrefDefaults();
    void userPrefFile();
    void userPrefAnnouncesOnlyChanges_data();
    void userPrefAnnouncesOnlyChanges();
    void userPrefTexts_data();
    void userPrefTexts();

    void versionFile();
    void versionTriplesAreNeverNull();
};

namespace {

// Answers every lookup with the message's identity, so that a test sees the
// context and comment a text was asked for under.
class IdentityTranslator : public QTranslator
{
public:
    // The three parts are joined with bars, for example "UserPref|Fatal|User preference Log level
    // fatal". The unnamed last argument is the plural count, which plays no part here.
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        return QStringLiteral("%1|%2|%3").arg(context, source, comment);
    }
    // The base class calls a translator without loaded messages empty, though this one answers
    // without any.
    bool isEmpty() const override { return false; }
};

// Written as its own class, as the database manager writes it (no "@class").
template <class T> QJsonObject toJson(T* object)
{
    // The variant carries only the pointer, so the caller keeps ownership of the object.
    return database::utility::serializer().serializeObject(QVariant::fromValue(object));
}

QJsonObject jsonOf(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// A file that cannot be opened or parsed gives an empty object. Callers check the number of keys
// first, so that this does not pass for real content.
QJsonObject resourceJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// The steps act on one CloudStore and build on each other, so moving or dropping a row changes
// what the later ones start from.
void TstCloudStore::statusRuleSequence()
{
    CloudStore cloud;
    QCOMPARE(cloud.getStatus(), int(CloudStore::NOT_CONNECTED));
    QVERIFY(!cloud.getEnabled());
    QVERIFY(cloud.getToken().isEmpty());
    QSignalSpy statusChanged(&cloud, &CloudStore::statusChanged);
    QSignalSpy enabledChanged(&cloud, &CloudStore::enabledChanged);
    QSignalSpy tokenChanged(&cloud, &CloudStore::tokenChanged);

    // The signal count runs on from row to row: a row with the same number as the one before
    // expects no announcement.
    struct Step
    {
        const char* what;
        std::function<void()> act;
        CloudStore::ConnectionStatus status;
        int statusSignals; // counted from the start
    };
    // An enabled flag with a token gives CONNECTION_SUCCESSFUL, but the rule runs only when one of
    // the two really changes. That is why DISCONNECTING survives a repeated setEnabled(true) and
    // ends with the new token "xyz". During CONNECTING, turning the flag off changes nothing,
    // while emptying the token drops the status to NOT_CONNECTED.
    const Step steps[] = {
        { "token while disabled", [&] { cloud.setToken("abc"); }, CloudStore::NOT_CONNECTED, 0 },
        { "enabled with a token", [&] { cloud.setEnabled(true); }, CloudStore::CONNECTION_SUCCESSFUL, 1 },
        { "logging out", [&] { cloud.setStatus(CloudStore::DISCONNECTING); }, CloudStore::DISCONNECTING, 2 },
        { "same flag: no rule", [&] { cloud.setEnabled(true); }, CloudStore::DISCONNECTING, 2 },
        { "new token overrides", [&] { cloud.setToken("xyz"); }, CloudStore::CONNECTION_SUCCESSFUL, 3 },
        { "same token: no rule", [&] { cloud.setToken("xyz"); }, CloudStore::CONNECTION_SUCCESSFUL, 3 },
        { "logging in", [&] { cloud.setStatus(CloudStore::CONNECTING); }, CloudStore::CONNECTING, 4 },
        { "flag off while logging in", [&] { cloud.setEnabled(false); }, CloudStore::CONNECTING, 4 },
        { "token gone while logging in", [&] { cloud.setToken(""); }, CloudStore::NOT_CONNECTED, 5 },
        { "enabled without a token", [&] { cloud.setEnabled(true); }, CloudStore::NOT_CONNECTED, 5 },
        { "logging in again", [&] { cloud.setStatus(CloudStore::CONNECTING); }, CloudStore::CONNECTING, 6 },
        { "token arrives", [&] { cloud.setToken("t2"); }, CloudStore::CONNECTION_SUCCESSFUL, 7 },
        { "flag off", [&] { cloud.setEnabled(false); }, CloudStore::NOT_CONNECTED, 8 },
    };
    for (const Step& step : steps) {
        step.act();
        // The row's name is the failure message, since the line number would be the same for all
        // rows.
        QVERIFY2(cloud.getStatus() == step.status, step.what);
        QVERIFY2(statusChanged.count() == step.statusSignals, step.what);
    }
    // The flag goes on, off, on, off and the token abc, xyz, empty, t2, which makes four changes
    // each. The repeated values in between are not announced.
    QCOMPARE(enabledChanged.count(), 4);
    QCOMPARE(tokenChanged.count(), 4);
    // The first token was announced with its value although the store was disabled and its status
    // did not move.
    QCOMPARE(tokenChanged.first().first().toString(), QString("abc"));
}

void TstCloudStore::userPrefDefaults()
{
    UserPref pref;
    const QJsonObject expected = jsonOf(R"({"demo_mode": false, "log_enabled": true, "log_level": 4,
        "language": "auto", "discl_update": false, "discl_update_export": false, "last_ver": "", "theme": 0,
        "autostart": 0})");
    // The whole object is compared, so a stored property that is added, renamed or given another
    // default fails here until the list is updated.
    QCOMPARE(toJson(&pref), expected);
    QCOMPARE(expected.size(), 9);
}

void TstCloudStore::userPrefFile()
{
    const QJsonObject file = resourceJson(":/cloudstore/user_pref.json");
    QCOMPARE(file.size(), 9);
    std::unique_ptr<UserPref> pref(storeFromSection<UserPref>(file));
    QVERIFY(pref);
    // The values checked here differ from the defaults, for instance log level 6 against 4, so a
    // key that was not read would be noticed.
    QVERIFY(pref->getDemo_mode());
    QVERIFY(!pref->getLog_enabled());
    QCOMPARE(pref->getLog_level(), 6);
    QCOMPARE(pref->getLanguage(), QString("de_DE"));
    QCOMPARE(pref->getAutostart(), int(UserPref::AUTOSTART_MODE_ANDROID_BACKGROUND));
    // Writing the object back must give exactly the file's keys and values, with nothing lost or
    // added.
    QCOMPARE(toJson(pref.get()), file);

    // An older file without some keys keeps the defaults for them.
    std::unique_ptr<UserPref> older(storeFromSection<UserPref>(jsonOf(R"({"language": "es_ES"})")));
    QCOMPARE(older->getLanguage(), QString("es_ES"));
    QVERIFY(older->getLog_enabled());
    QCOMPARE(older->getLog_level(), 4);
}

// Each value must differ from the property's default, because the test expects writing it to a
// fresh object to be announced once.
void TstCloudStore::userPrefAnnouncesOnlyChanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("demo_mode") << "demo_mode" << QVariant(true);
    QTest::newRow("log_enabled") << "log_enabled" << QVariant(false);
    QTest::newRow("log_level") << "log_level" << QVariant(2);
    QTest::newRow("language") << "language" << QVariant("es_ES");
    QTest::newRow("discl_update") << "discl_update" << QVariant(true);
    QTest::newRow("discl_update_export") << "discl_update_export" << QVariant(true);
    QTest::newRow("last_ver") << "last_ver" << QVariant("3.4.1");
    QTest::newRow("theme") << "theme" << QVariant(1);
    QTest::newRow("autostart") << "autostart" << QVariant(int(UserPref::AUTOSTART_MODE_ANDROID_FOREGROUND));
}

void TstCloudStore::userPrefAnnouncesOnlyChanges()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    UserPref pref;
    // An unknown name gives index -1 and with it an invalid property, which the next check
    // catches.
    const QMetaProperty property
        = pref.metaObject()->property(pref.metaObject()->indexOfProperty(qPrintable(name)));
    QVERIFY(property.isValid() && property.isStored() && property.hasNotifySignal());
    QCOMPARE(property.notifySignal().name(), (name + "Changed").toLatin1());
    // QSignalSpy wants the text form that the SIGNAL macro makes, which is the signature with a
    // leading 2. For theme this starts with "2themeChanged(".
    QSignalSpy changed(&pref, QByteArray("2" + property.notifySignal().methodSignature()).constData());

    // Writing back the current value must stay silent. After that the new value is written twice,
    // and only the first write may be announced.
    QVERIFY(property.write(&pref, property.read(&pref)));
    QCOMPARE(changed.count(), 0);
    QVERIFY(property.write(&pref, value));
    QVERIFY(property.write(&pref, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first(), value);
}

void TstCloudStore::userPrefTexts_data()
{
    QTest::addColumn<bool>("logLevel"); // else an autostart mode
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("autostart disabled")
        << false << 0 << "UserPref|Disabled|User preference Autostart disabled";
    QTest::newRow("autostart foreground")
        << false << 1 << "UserPref|Foreground|User preference Android Foreground Autostart";
    QTest::newRow("autostart background")
        << false << 2 << "UserPref|Background|User preference Android Background Autostart";
    // The modes run from 0 to 2, so -1 and 3 lie just outside. The translator puts two bars into
    // every answer, so an empty result shows that no translated text came back.
    QTest::newRow("autostart -1") << false << -1 << "";
    QTest::newRow("autostart 3") << false << 3 << "";
    QTest::newRow("fatal") << true << 0 << "UserPref|Fatal|User preference Log level fatal";
    QTest::newRow("exception") << true << 1 << "UserPref|Exception|User preference Log level exception";
    QTest::newRow("error") << true << 2 << "UserPref|Error|User preference Log level error";
    QTest::newRow("warning") << true << 3 << "UserPref|Warning|User preference Log level warning";
    QTest::newRow("info") << true << 4 << "UserPref|Info|User preference Log level info";
    QTest::newRow("debug") << true << 5 << "UserPref|Debug|User preference Log level debug";
    QTest::newRow("full") << true << 6 << "UserPref|Full|User preference Log level verbose";
    // Levels run from 0 to 6, and the values on either side of that range give an empty text as
    // well.
    QTest::newRow("level 7") << true << 7 << "";
    QTest::newRow("level -1") << true << -1 << "";
}

void TstCloudStore::userPrefTexts()
{
    QFETCH(bool, logLevel);
    QFETCH(int, value);
    QFETCH(QString, text);
    UserPref pref;
    IdentityTranslator translator;
    // The text has to be fetched while the translator is installed. It is removed before the
    // compare, because a failing compare returns at once and would skip the removal.
    QCoreApplication::installTranslator(&translator);
    const QString result
        = logLevel ? pref.getLocalizedLogLevel(value) : pref.getLocalizedAutostartType(value);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(result, text);
}

void TstCloudStore::versionFile()
{
    VersionStore fresh;
    // A fresh triple is written as three empty texts, not as null or as an object without keys.
    const QJsonObject empty { { "major", "" }, { "minor", "" }, { "revision", "" } };
    QCOMPARE(
        toJson(&fresh), QJsonObject({ { "dca", empty }, { "configurator", empty }, { "device", empty } }));
    // Being children of the store, the triples are deleted along with it.
    for (VersionInfo* triple : { fresh.getDca(), fresh.getConfigurator(), fresh.getDevice() })
        QCOMPARE(triple->parent(), &fresh);

    const QJsonObject file = resourceJson(":/cloudstore/version.json");
    QCOMPARE(file.size(), 3);
    std::unique_ptr<VersionStore> versions(storeFromSection<VersionStore>(file));
    QVERIFY(versions);
    QCOMPARE(versions->getDca()->getMinor(), QString("10"));
    QCOMPARE(versions->getDevice()->getRevision(), QString("17"));
    QCOMPARE(versions->getConfigurator()->getMajor(), QString("3"));
    QCOMPARE(toJson(versions.get()), file);
    // The triples the constructor made are replaced and released; the read ones stay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without the release there would be six children, three from the constructor and three from
    // the file. The count also shows that the store has become the parent of the triples it was
    // given.
    QCOMPARE(versions->children().size(), 3);
}

void TstCloudStore::versionTriplesAreNeverNull()
{
    // Covers three ways a triple can be incomplete: dca is null, configurator has no key at all,
    // and device has only one of its parts.
    std::unique_ptr<VersionStore> versions(
        storeFromSection<VersionStore>(jsonOf(R"({"dca": null, "device": {"major": "2"}})")));
    QVERIFY(versions);
    QVERIFY(versions->getDca());
    QVERIFY(versions->getDca()->getMajor().isEmpty());
    QVERIFY(versions->getConfigurator());
    QCOMPARE(versions->getDevice()->getMajor(), QString("2"));

    QPointer<VersionInfo> held = versions->getDevice();
    versions->setDevice(nullptr);
    QVERIFY(versions->getDevice());
    // The old triple is still alive at this point, so its address cannot have been reused and
    // different pointers do mean different objects.
    QVERIFY(versions->getDevice() != held.data());
    QVERIFY(held); // a view may still hold it until the event loop runs
    // No event loop runs here, so the pending deletions are delivered directly; a null receiver
    // stands for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!held);
}

// Supplies a QCoreApplication without a GUI, which the translator and the posted events need.
QTEST_GUILESS_MAIN(TstCloudStore)

#include "tst_cloudstore.moc"
