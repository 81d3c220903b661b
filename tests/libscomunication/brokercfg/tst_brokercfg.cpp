/*
 * Checks that a broker configuration survives the trip from object to JSON to file and back, and
 * that bad input does not disturb it. The tests flatten a brokercfg into a map with values() and
 * compare it with the shared defaults map, so a change to a field that a test did not mean to
 * touch shows up too. Reading takes two steps, readFromFile() to get a JSON object and
 * deserialize() to apply it. Functions ending in _data supply the rows that Qt Test feeds to the
 * function of the same name without the suffix.
 */
#include <brokercfg/brokercfg.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace comunication::config;

namespace {

QString writeFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath(QStringLiteral("comunication.json"));
    QFile file(path);
    // Comparing with the full size catches a short write as well as a failed one. Data may still
    // be buffered here; the QFile destructor flushes and closes it on return, before the caller
    // reads the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture");
    return path;
}

// Every value of a configuration, flattened, so a test can compare all of them at once.
QVariantMap values(brokercfg& cfg)
{
    // The groups are fetched anew on each call because deserialize() can put a new object behind
    // getMqtt(), and a pointer kept from earlier would show the old values.
    const auto mqtt = cfg.getMqtt();
    const auto g = mqtt->getGlobal();
    const auto c = mqtt->getConnect();
    const auto s = mqtt->getSecurity();
    return {
        { "autoconnect", g->getAutoconnect() }, { "logging", g->getLogging() },
        { "interval", g->getInterval() },       { "port", g->getPort() },
        { "host", g->getHost() },               { "installation_id", g->getInstallation_id() },
        { "cleansession", c->getCleansession() }, { "username", c->getUsername() },
        { "password", c->getPassword() },       { "keepalive", c->getKeepalive() },
        { "tls_enable", s->getTls_enable() },   { "tls_insecure", s->getTls_insecure() },
        { "ca_file", s->getCa_file() },         { "client_key_file", s->getClient_key_file() },
        { "client_cert_file", s->getClient_cert_file() },
    };
}

// Map comparison covers keys as well as values, so a setting added to values() must be added here
// too or the comparisons fail.
const QVariantMap defaults {
    { "autoconnect", true }, { "logging", false }, { "interval", 3 }, { "port", 1883 },
    { "host", "127.0.0.1" }, { "installation_id", "" }, { "cleansession", true }, { "username", "" },
    { "password", "" }, { "keepalive", 10 }, { "tls_enable", false }, { "tls_insecure", false },
    { "ca_file", "" }, { "client_key_file", "" }, { "client_cert_file", "" },
};

} // namespace

class TestBrokerCfg : public QObject
{
    Q_OBJECT

private slots:
    // The literal JSON pins the layout: three sections at the top level with no wrapper. Member
    // order is irrelevant because QJsonObject compares by key.
    void freshConfigurationSerialisesEveryDefault()
    {
        brokercfg cfg;
        QCOMPARE(values(cfg), defaults);
        const QJsonObject json = cfg.serialize();
        QCOMPARE(json, QJsonDocument::fromJson(R"({
            "connect": {"cleansession": true, "keepalive": 10, "password": "", "username": ""},
            "global": {"autoconnect": true, "host": "127.0.0.1", "installation_id": "", "interval": 3,
                       "logging": false, "port": 1883},
            "security": {"ca_file": "", "client_cert_file": "", "client_key_file": "", "tls_enable": false,
                         "tls_insecure": false}})")
                           .object());

        brokercfg other;
        QVERIFY(other.deserialize(json));
        QCOMPARE(other.serialize(), json);
    }

    // The changed column holds just the fields that must differ from the defaults; an empty map
    // means the file content has no effect.
    void readsFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVariantMap>("changed");

        QTest::newRow("missing members keep defaults")
            << QByteArray(R"({"global":{"port":8883}})") << QVariantMap { { "port", 8883 } };
        QTest::newRow("unknown members dropped")
            << QByteArray(R"({"global":{"colour":"red","host":"core.local"},"extra":1})")
            << QVariantMap { { "host", "core.local" } };
        // A null section is accepted, whereas wrongTypeChangesNothing puts an array in the same
        // place and expects a refusal.
        QTest::newRow("null section counts as missing")
            << QByteArray(R"({"connect":null,"security":{"tls_enable":true}})")
            << QVariantMap { { "tls_enable", true } };
        // The explicit length is needed because QByteArray would otherwise stop at the first NUL.
        // The 41 bytes are 32 of JSON, the NUL, 7 of garbage and the literal's own terminator.
        QTest::newRow("text after a NUL is ignored")
            << QByteArray("{\"connect\":{\"username\":\"panel\"}}\0garbage", 41)
            << QVariantMap { { "username", "panel" } };
        QTest::newRow("top-level array") << QByteArray("[1,2]") << QVariantMap();
        QTest::newRow("empty file") << QByteArray() << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("{\"global\":") << QVariantMap();
    }

    void readsFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVariantMap, changed);
        QTemporaryDir dir;
        brokercfg cfg;
        // Deserialize() must return true even for the array, empty and broken rows, so unusable
        // content loads as a configuration with defaults.
        QVERIFY(cfg.deserialize(cfg.readFromFile(writeFile(dir, content))));

        QVariantMap expected = defaults;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            expected.insert(it.key(), it.value());
        QCOMPARE(values(cfg), expected);
    }

    void missingFileIsSilentlyEmpty()
    {
        brokercfg cfg;
        // Static because a lambda can become a plain function pointer for qInstallMessageHandler()
        // just when it captures nothing. The count is reset before the handler goes in.
        static int messages = 0;
        messages = 0;
        const auto previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
        const QJsonObject read = cfg.readFromFile(QStringLiteral("/nonexistent/comunication.json"));
        // Restored before the checks, since a failing QVERIFY returns from the function and would
        // leave the counting handler installed.
        qInstallMessageHandler(previous);
        QVERIFY(read.isEmpty());
        QCOMPARE(messages, 0);
    }

    void wrongTypeChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("letters for port") << QByteArray(R"({"global":{"port":"letters","host":"other"}})");
        QTest::newRow("letters for keepalive")
            << QByteArray(R"({"global":{"host":"other"},"connect":{"keepalive":"abc"}})");
        QTest::newRow("string for bool") << QByteArray(R"({"security":{"tls_enable":"yes"}})");
        QTest::newRow("section not an object") << QByteArray(R"({"connect":[1]})");
    }

    // Port and username start at values other than the defaults, so a failed load that reset the
    // configuration would be noticed as well as one that applied half of it. Some rows pair a
    // valid host with the bad member for the same reason: "other" must not get through.
    void wrongTypeChangesNothing()
    {
        QFETCH(QByteArray, json);
        brokercfg cfg;
        cfg.getMqtt()->getGlobal()->setPort(1999);
        cfg.getMqtt()->getConnect()->setUsername(QStringLiteral("kept"));
        const QVariantMap before = values(cfg);
        const QPointer<config_mqtt> current = cfg.getMqtt();

        QString error;
        QVERIFY(!cfg.deserialize(QJsonDocument::fromJson(json).object(), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(cfg.getMqtt(), current);
        QCOMPARE(values(cfg), before);
    }

    // A QPointer turns null when its object is destroyed, so the two checks after deserialize()
    // prove that code still holding the old group can read it. The old one keeps port 1883 while
    // the new one has 1.
    void oldGroupStaysAliveAfterReplacement()
    {
        brokercfg cfg;
        const QPointer<config_mqtt> old = cfg.getMqtt();
        const QPointer<config_global> oldGlobal = old->getGlobal();
        QVERIFY(cfg.deserialize(QJsonObject { { "global", QJsonObject { { "port", 1 } } } }));
        QVERIFY(old);
        QVERIFY(oldGlobal);
        QVERIFY(cfg.getMqtt() != old);
        QCOMPARE(oldGlobal->getPort(), 1883);
        QCOMPARE(cfg.getMqtt()->getGlobal()->getPort(), 1);
    }

    void writesOwnerOnlyAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("comunication.json"));
        {
            QFile existing(path);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            // The file starts out readable by others, so the test shows that writeToFile() also
            // tightens the mode of a file that already exists.
            existing.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        }
        brokercfg cfg;
        cfg.getMqtt()->getConnect()->setPassword(QStringLiteral("s3cr%1t"));
        cfg.getMqtt()->getGlobal()->setInstallation_id(QStringLiteral("inst-7"));
        QVERIFY(cfg.writeToFile(path));
        // Qt reports the User flags for the access of the running process next to the Owner flags,
        // hence both pairs for a file that its owner alone may read and write.
        QCOMPARE(QFile::permissions(path),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                     | QFileDevice::WriteUser);

        brokercfg back;
        QVERIFY(back.deserialize(back.readFromFile(path)));
        QCOMPARE(values(back), values(cfg));
    }

    void writeFailureLeavesOldFile()
    {
        QTemporaryDir dir;
        // The parent folder does not exist, so the write cannot succeed; it must report an error
        // and leave nothing at the path.
        const QString path = dir.filePath(QStringLiteral("missing-folder/comunication.json"));
        brokercfg cfg;
        QString error;
        QVERIFY(!cfg.writeToFile(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void printMasksPassword()
    {
        brokercfg cfg;
        // The percent signs would be altered if the texts were used as format strings or passed
        // through a later arg() call. Searching for "hunter" without its "%2" finds a leaked
        // password even if the placeholder was replaced.
        cfg.getMqtt()->getConnect()->setPassword(QStringLiteral("hunter%2"));
        cfg.getMqtt()->getGlobal()->setHost(QStringLiteral("host%1%s"));

        static QStringList printed;
        printed.clear();
        const auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { printed << message; });
        cfg.print();
        qInstallMessageHandler(previous);

        const QString all = printed.join('\n');
        QVERIFY(!all.contains(QStringLiteral("hunter")));
        QVERIFY(all.contains(brokercfg::passwordMask));
        QVERIFY(all.contains(QStringLiteral("host%1%s")));
    }
};

QTEST_GUILESS_MAIN(TestBrokerCfg)
#include "tst_brokercfg.moc"
