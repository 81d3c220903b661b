/*
 * Tests system_t, the object that describes a program to its peers; its Qt properties are the keys
 * of the JSON that toJson writes and fromJson reads. The tests take an object to JSON and back,
 * then feed partial and badly typed JSON. Others cover how a client id is formed from a type and a
 * name, when a change of master raises a signal, how the type text becomes a service, and how file
 * hashes are kept.
 */
#include <libmosquittoproto/define/topicscheme.h>
#include <libmosquittoproto/utility/clientid.h>
#include <libmosquittoproto/utility/presentation.h>

#include <jsonserializer/qjsonserializer.h>

#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace comunication::utility;

namespace {

// Listed in the order in which the properties are declared, because the first test compares the
// lists element by element. A new, renamed or moved property needs the same change here.
const QStringList presentationKeys { "clientid", "os", "type", "versionLib", "versionApp", "hostname",
    "publishDate", "connected", "brokerip", "masterid", "masterData" };

} // namespace

class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    void propertiesAreThePresentationKeys()
    {
        const QMetaObject& meta = system_t::staticMetaObject;
        QStringList names;
        // propertyOffset() skips inherited properties, such as objectName from QObject.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            names << QString::fromLatin1(meta.property(i).name());
        QCOMPARE(names, presentationKeys);

        system_t::registerMetaType();
        QVERIFY(QMetaType::type("comunication::utility::system_t*") != QMetaType::UnknownType);
    }

    void serialisesAndReadsBack()
    {
        QJsonSerializer serializer;
        system_t own(QStringLiteral("1.0.22"), service_t::client(), QStringLiteral("client@pc"));
        own.setBrokerip(QStringLiteral("192.168.1.10"));
        own.setConnected(true);
        own.setPublishDate(QDateTime(QDate(2024, 3, 1), QTime(12, 30)));
        const QJsonObject masterData { { "clientid", "server@core" }, { "connected", true },
            { "nested", QJsonObject { { "a", 1 } } } };
        own.setMaster(QStringLiteral("server@core"), masterData);

        const QJsonObject json = own.toJson(serializer);
        QStringList keys = json.keys();
        QStringList expectedKeys = presentationKeys;
        // QJsonObject returns its keys sorted by character code, so the expected list is sorted
        // too. "masterData" then comes before "masterid", since "D" is lower than "i".
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        QCOMPARE(json.value("clientid"), QJsonValue("client@pc"));
        QCOMPARE(json.value("type"), QJsonValue("client"));
        QCOMPARE(json.value("versionApp"), QJsonValue("1.0.22"));
        QCOMPARE(json.value("connected"), QJsonValue(true));
        QCOMPARE(json.value("brokerip"), QJsonValue("192.168.1.10"));
        QCOMPARE(json.value("masterid"), QJsonValue("server@core"));
        QCOMPARE(json.value("masterData"), QJsonValue(masterData));
        // The date travels as text in Qt::TextDate form, which has no milliseconds. The fixed time
        // of 12:30 loses nothing on the way back.
        QCOMPARE(json.value("publishDate"),
            QJsonValue(QDateTime(QDate(2024, 3, 1), QTime(12, 30)).toString(Qt::TextDate)));

        QString error;
        // Without a parent the caller owns the new object, so it goes straight into a unique_ptr.
        std::unique_ptr<system_t> peer(system_t::fromJson(serializer, json, nullptr, &error));
        QVERIFY2(peer, qPrintable(error));
        QCOMPARE(peer->toJson(serializer), json);
        QCOMPARE(peer->getMasterData(), masterData);
        QCOMPARE(peer->getServiceType(), service_t::client());
        QCOMPARE(peer->getId_prefix(), QStringLiteral("quillon-"));
    }

    void readsPartialPresentations()
    {
        QJsonSerializer serializer;
        // Reading is lenient about which keys are there: missing ones leave defaults, such as not
        // connected and empty master data, and "unknown" is ignored.
        std::unique_ptr<system_t> peer(system_t::fromJson(serializer,
            QJsonObject { { "clientid", "server@core" }, { "type", "server" }, { "unknown", 1 } }));
        QVERIFY(peer);
        QCOMPARE(peer->getClientid(), QStringLiteral("server@core"));
        QCOMPARE(peer->getServiceType(), service_t::server());
        QVERIFY(!peer->getConnected());
        QVERIFY(peer->getMasterData().isEmpty());
    }

    void refusesPresentationsOfTheWrongShape_data()
    {
        QTest::addColumn<QJsonObject>("json");

        QTest::newRow("connected as text") << QJsonObject { { "clientid", "a" }, { "connected", "yes" } };
        QTest::newRow("clientid as number") << QJsonObject { { "clientid", 7 } };
        // The text "{}" looks like an object but is a string, and it is not parsed a second time.
        QTest::newRow("masterData as text") << QJsonObject { { "masterData", "{}" } };
    }
    void refusesPresentationsOfTheWrongShape()
    {
        QFETCH(QJsonObject, json);
        QJsonSerializer serializer;
        QObject parent;
        QString error;
        QVERIFY(!system_t::fromJson(serializer, json, &parent, &error));
        QVERIFY(!error.isEmpty());
        // A refused presentation leaves no half-filled object behind under the parent that was
        // passed.
        QVERIFY(parent.children().isEmpty());
    }

    void formsClientIds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clientId");

        QTest::newRow("blank and dots") << "client"
                                        << "my host.local"
                                        << "client@myhostlocal";
        // The "@" of the name goes too, so it cannot be confused with the one after the type. "/",
        // "#" and "+" have a meaning of their own in MQTT topics. With nothing left, the id is the
        // bare "client@".
        QTest::newRow("nothing left") << "client"
                                      << " _.@/#+"
                                      << "client@";
        QTest::newRow("dash and digits kept") << "server"
                                              << "Panel-01"
                                              << "server@Panel-01";
        QTest::newRow("non-ascii letters dropped")
            << "client" << QString::fromUtf8("Küche-2") << "client@Kche-2";
        // These are Arabic-Indic digits. QChar::isDigit() accepts them, so a filter built on it
        // would let them through.
        QTest::newRow("non-ascii digits dropped")
            << "client" << QString::fromUtf8("pc\u0661\u0662") << "client@pc";
    }
    void formsClientIds()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, clientId);

        QCOMPARE(composeClientId(type, name), clientId);
        system_t own(QStringLiteral("1"), service_t(type), QStringLiteral("placeholder"));
        // setClientId takes a name, not a finished id: it drops "@" and puts the type in front, so
        // "client@pc" would become "client@clientpc".
        own.setClientId(name);
        QCOMPARE(own.getClientid(), clientId);
    }

    void blankClientIdComesFromTheHost()
    {
        system_t own(QStringLiteral("1.0.22"), service_t::client(), QStringLiteral(" \t "));
        QCOMPARE(own.getHostname(), QSysInfo::machineHostName());
        // A blank id makes the constructor compose one from the host name, which passes through
        // the same filter as a given name. The hostname field is filled in this case.
        QCOMPARE(own.getClientid(), composeClientId(QStringLiteral("client"), QSysInfo::machineHostName()));
        QCOMPARE(own.getVersionLib(), TOPICLINK_VERSION);
        QVERIFY(own.getOs().startsWith(QSysInfo::prettyProductName() + QLatin1Char('/')));
        QVERIFY(own.getOs().endsWith(QLatin1Char('/') + QSysInfo::currentCpuArchitecture()));

        // A given id is taken as passed, blanks included.
        system_t named(QStringLiteral("1.0.22"), service_t::server(), QStringLiteral(" server@x "));
        // Unlike setClientId, the constructor does not filter an id it is given, and it leaves the
        // host name empty.
        QCOMPARE(named.getClientid(), QStringLiteral(" server@x "));
        QCOMPARE(named.getType(), QStringLiteral("server"));
        QVERIFY(named.getHostname().isEmpty());
    }

    void signalsOnlyAChangedMaster()
    {
        system_t own(QStringLiteral("1"), service_t::client(), QStringLiteral("client@pc"));
        QSignalSpy changed(&own, &system_t::changeMasterIdEvent);

        own.setMaster(QStringLiteral("server@a"), QJsonObject { { "v", 1 } });
        QCOMPARE(changed.count(), 1);
        // takeFirst() empties the spy again, so the counts below start from 0.
        QCOMPARE(changed.takeFirst().at(0).toString(), QStringLiteral("server@a"));

        own.setMaster(QStringLiteral("server@a"), QJsonObject { { "v", 2 } });
        // The id is the same, so there is no signal, yet the data is replaced. A listener to
        // changeMasterIdEvent therefore does not hear of new master data.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(own.getMasterData(), QJsonObject({ { "v", 2 } }));

        own.setMasterId(QStringLiteral("server@a"));
        own.setMasterData(QJsonObject());
        QCOMPARE(changed.count(), 0);

        own.setMaster(QString(), QJsonObject());
        QCOMPARE(changed.count(), 1);
        QVERIFY(own.getMasterId().isEmpty());
    }

    void serviceTypeFallsBackToClient_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("service");

        QTest::newRow("server") << "server"
                                << "server";
        QTest::newRow("client") << "client"
                                << "client";
        // The match is exact in case: "Server" falls back to a client, just as an empty text does.
        QTest::newRow("capital server") << "Server"
                                        << "client";
        QTest::newRow("empty") << ""
                               << "client";
    }
    void serviceTypeFallsBackToClient()
    {
        QFETCH(QString, type);
        QFETCH(QString, service);
        system_t peer;
        QVERIFY(peer.setProperty("type", type));
        QCOMPARE(peer.getServiceType().getName(), service);
    }

    void hashesFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("file"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();

        system_t own;
        // This is the MD5 of "abc". The file was closed above so that no bytes are left in the
        // buffer, and a missing file gives an empty text.
        QCOMPARE(own.calculateHash(path), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(own.calculateHash(dir.filePath(QStringLiteral("missing"))), QString());

        // Adding the same path twice replaces the entry. The first hash is of "abc"; then the file
        // is truncated, and what remains is the MD5 of empty content.
        own.AddHash(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        own.AddHash(path);
        // The extra parentheses on the expected map keep the comma in its type from splitting the
        // macro's arguments.
        QCOMPARE(own.getHash(),
            (QMap<QString, QString> { { path, QStringLiteral("d41d8cd98f00b204e9800998ecf8427e") } }));
    }
};

QTEST_GUILESS_MAIN(TestPresentation)
#include "tst_presentation.moc"
