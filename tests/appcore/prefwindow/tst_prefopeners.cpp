// The application object's ways into the preference window: each opener names its wizard on the
// root window with its argument, and a resolved device address connects at once but becomes the
// device's fallback address only after the connection to it passed the broker's TLS check.

#include "../rootfixture.h"

#include <datamodels/connectivitymodel.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Status = ConnectivityModel::ConnectivityStatusEnum;

// The tests call app directly and read the outcome from three places: the calls recorded on the
// root window, the emissions of net_initialize, and the panel's address with devices.json beside
// it. Those that involve a device first fill the store through usePanel, then play a connection by
// setting statuses one by one.
class TestPrefOpeners : public QObject
{
    Q_OBJECT

private:
    // Must outlive every use of app and dbman, which init copies out of it for each test.
    std::unique_ptr<testsupport::RootFixture> fixture;
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;
    // Set by usePanel alone; init leaves it as it was, so a test must call usePanel before it
    // reads panel.
    Device* panel = nullptr;

    QVariantList calls() const { return fixture->calls(); }

    // Keeps the order of the calls, so comparing with a list checks the sequence as well as the
    // names.
    QStringList callNames() const
    {
        QStringList names;
        for (const QVariant& call : calls())
            names << call.toMap().value("name").toString();
        return names;
    }

    // Lies in the fixture's own folder, so its presence shows that the store was written during
    // the running test.
    QString devicesFile() const { return fixture->dir.path() + "/devices.json"; }

    // The device the store holds as current: "Panel" in folder 3, reached by its address.
    void usePanel(const QString& savedAddress, const QString& currentKey = QStringLiteral("3"))
    {
        // The device is filed under "3" whatever currentKey says. With currentKey "9" the store
        // therefore has a current key that matches no device.
        auto* devices = new DeviceStore;
        panel = new Device;
        panel->setName("Panel");
        panel->setIndex("3");
        panel->setHostname("panel-3");
        panel->setIpaddress(savedAddress);
        panel->setFlags(Device::DEVICE_FLAG_LOCAL_MODE | Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES);
        devices->setDevice("3", panel);
        devices->setCurrentKey(currentKey);
        dbman->setDevice_store(devices);
    }

    // Sets the status on the model itself, so no network or broker takes part: the order of these
    // calls is the whole connection history that the application object sees.
    void setConnectStatus(int status) { dbman->connectivity()->setStatus(status); }

private slots:
    void init()
    {
        // A new fixture for each test keeps recorded calls, the device store and any written file
        // from reaching the next one. If the check below fails, Qt Test skips the test function,
        // so no test runs without a root window.
        fixture = std::make_unique<testsupport::RootFixture>(QStringLiteral(FAKE_ROOT_QML));
        QVERIFY(fixture->root());
        app = fixture->app;
        dbman = fixture->dbman;
    }

    // Runs after a failed test too, where a check has returned from the function early.
    void cleanup() { fixture.reset(); }

    void openersNameTheirWizard_data()
    {
        // The argument column is a QVariant so that one table can hold the text keys and the one
        // integer; the stored type later decides how the opener is called.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("wizard");
        QTest::newRow("advanced") << "showElementAdvancedPref" << QVariant("e_12") << "adminWizardAdvanced";
        QTest::newRow("functions") << "showElementFunctionPref" << QVariant("e_12") << "adminWizardFunctions";
        QTest::newRow("item") << "showItemPref" << QVariant("i_7") << "adminWizardItem";
        QTest::newRow("KNX driver") << "showDriverKnxPref" << QVariant("knx_1") << "adminWizardDriverKnx";
        QTest::newRow("device") << "showDevicePref" << QVariant("3") << "adminWizardDevice";
        QTest::newRow("client") << "showClientPref" << QVariant("user_4") << "adminWizardClient";
        QTest::newRow("ETS import rule") << "showEtsImportRuleDetail" << QVariant(4) << "adminWizardEtsImportRule";
    }

    // Calls the opener by its name through the meta-object system, so each one must stay a slot or
    // invokable method with exactly this parameter type. For example, the row with the integer 4
    // looks for showEtsImportRuleDetail(int); if no such signature exists, invokeMethod returns
    // false and the test stops there.
    void openersNameTheirWizard()
    {
        QFETCH(QString, opener);
        QFETCH(QVariant, argument);
        QFETCH(QString, wizard);
        const QByteArray name = opener.toLatin1();
        const bool invoked = argument.userType() == QMetaType::Int
            ? QMetaObject::invokeMethod(app, name.constData(), Q_ARG(int, argument.toInt()))
            : QMetaObject::invokeMethod(app, name.constData(), Q_ARG(QString, argument.toString()));
        QVERIFY(invoked);
        const QVariantList made = calls();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.at(0).toMap().value("name").toString(), wizard);
        const QVariantList args = made.at(0).toMap().value("args").toList();
        QCOMPARE(args.size(), 1);
        // Compared as text, so the key "e_12" and the integer 4 go through the same check.
        QCOMPARE(args.at(0).toString(), argument.toString());
    }

    void addButtonOpensRoomOnHomeElementElsewhere_data()
    {
        // fromHome counts pages from the home page's position: 0 is that position, 1 the page
        // after it. The last row shows that position 0 alone does not give the room wizard; the
        // home page must be visible too.
        QTest::addColumn<int>("fromHome");
        QTest::addColumn<bool>("homeVisible");
        QTest::addColumn<int>("type");
        QTest::newRow("home page") << 0 << true << int(AppCore::PREF_WIZARD_TYPE_ROOM);
        QTest::newRow("first room") << 1 << true << int(AppCore::PREF_WIZARD_TYPE_ELEMENT);
        QTest::newRow("home page hidden") << 0 << false << int(AppCore::PREF_WIZARD_TYPE_ELEMENT);
    }

    void addButtonOpensRoomOnHomeElementElsewhere()
    {
        QFETCH(int, fromHome);
        QFETCH(bool, homeVisible);
        QFETCH(int, type);
        // A plain object is enough as the view: setProperty adds currentIndex to it as a dynamic
        // property.
        QObject swipeView;
        app->setMainSwipeView(&swipeView);
        app->setHomepageVisible(homeVisible);
        // The offset is asked for after the visibility is set, and is not written as a number, so
        // the rows hold wherever the home page's position lies.
        swipeView.setProperty("currentIndex", app->getPageOffset(AppCore::PAGE_OFFSET_HOME) + fromHome);
        app->adminAddBtnClicked();
        // The view lives on this function's stack while app lives until cleanup, so it is detached
        // here. This comes before the checks because a failed check returns at once and would
        // leave app with a dangling pointer.
        app->setMainSwipeView(nullptr);
        const QVariantList made = calls();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.at(0).toMap().value("name").toString(), QStringLiteral("adminWizardBaisc"));
        QCOMPARE(made.at(0).toMap().value("args").toList().value(0).toInt(), type);
    }

    // The bare object has been given neither a root window nor a swipe view, so both openers must
    // return without using one. The empty list also shows that they did not reach the fixture's
    // window.
    void openersWithoutSceneDoNothing()
    {
        AppCore bare;
        bare.showItemPref("i_7");
        bare.adminAddBtnClicked();
        QVERIFY(calls().isEmpty());
    }

    // The resolved address is used at once; it is stored only when the connection made to it
    // reached the broker, whose certificate is always checked.
    void resolvedAddressIsSavedOnlyAfterAVerifiedConnection_data()
    {
        // The statuses are set in this order after the address was resolved. An address is saved
        // when TRYING is followed by WAIT_SERVER or CONNECTED_LOCAL; an ERROR in between drops it,
        // so the WAIT_SERVER that ends the refused row saves nothing.
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<bool>("saved");
        QTest::newRow("broker reached") << QList<int> { Status::CONNECTIVITY_STATUS_UNKNOWN,
            Status::CONNECTIVITY_STATUS_TRYING, Status::CONNECTIVITY_STATUS_WAIT_SERVER } << true;
        QTest::newRow("core online") << QList<int> { Status::CONNECTIVITY_STATUS_TRYING,
            Status::CONNECTIVITY_STATUS_CONNECTED_LOCAL } << true;
        QTest::newRow("refused (TLS or login)") << QList<int> { Status::CONNECTIVITY_STATUS_TRYING,
            Status::CONNECTIVITY_STATUS_ERROR, Status::CONNECTIVITY_STATUS_WAIT_SERVER } << false;
        QTest::newRow("still trying") << QList<int> { Status::CONNECTIVITY_STATUS_TRYING } << false;
        // The old connection's news, before the new one began, proves nothing about the address.
        QTest::newRow("previous connection's status")
            << QList<int> { Status::CONNECTIVITY_STATUS_CONNECTED_LOCAL } << false;
    }

    void resolvedAddressIsSavedOnlyAfterAVerifiedConnection()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(bool, saved);
        // Starts without a saved address, so one found later can only come from the resolution.
        usePanel(QString());
        // A spy records only what is emitted after it is made, so it has to stand before the call.
        QSignalSpy connects(app, &AppCore::net_initialize);
        app->onProcessResolvedDeviceAddress("192.168.1.50");

        QCOMPARE(connects.size(), 1);
        const QList<QVariant> args = connects.at(0);
        QCOMPARE(args.at(0).toInt(), int(NetMan::NET_MAN_MODE_CLIENT));
        QCOMPARE(args.at(1).toBool(), false);
        QCOMPARE(args.at(2).toString(), QStringLiteral("3"));
        QCOMPARE(args.at(3).toString(), fixture->dir.path() + "/conf");
        QCOMPARE(args.at(4).toBool(), true);
        QCOMPARE(args.at(5).toString(), QStringLiteral("192.168.1.50"));
        QCOMPARE(args.at(6).toBool(), true);
        QCOMPARE(dbman->device_key(), QStringLiteral("3"));
        // Still empty although the connection has been requested: using the address and storing it
        // are separate steps.
        QCOMPARE(panel->getIpaddress(), QString());

        for (int status : statuses)
            setConnectStatus(status);
        // Checks the device in memory and the file on disk, since a save has to change both.
        QCOMPARE(panel->getIpaddress(), saved ? QStringLiteral("192.168.1.50") : QString());
        QCOMPARE(QFile::exists(devicesFile()), saved);
        if (!saved)
            return;
        QFile file(devicesFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("192.168.1.50"));
        file.close();
        // Saved once: later statuses (reconnections) write nothing more.
        QVERIFY(QFile::remove(devicesFile()));
        // With the file just removed, another save would show by bringing it back.
        setConnectStatus(Status::CONNECTIVITY_STATUS_TRYING);
        setConnectStatus(Status::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        QVERIFY(!QFile::exists(devicesFile()));
    }

    void aNewerResolutionReplacesTheWaitingAddress()
    {
        usePanel("10.0.0.9");
        app->onProcessResolvedDeviceAddress("192.168.1.50");
        setConnectStatus(Status::CONNECTIVITY_STATUS_TRYING);
        app->onProcessResolvedDeviceAddress("192.168.1.60");
        setConnectStatus(Status::CONNECTIVITY_STATUS_WAIT_SERVER);
        QCOMPARE(panel->getIpaddress(), QStringLiteral("10.0.0.9"));
        setConnectStatus(Status::CONNECTIVITY_STATUS_TRYING);
        setConnectStatus(Status::CONNECTIVITY_STATUS_WAIT_SERVER);
        QCOMPARE(panel->getIpaddress(), QStringLiteral("192.168.1.60"));
    }

    void unresolvedNameFallsBackToTheSavedAddress()
    {
        usePanel("10.0.0.9");
        QSignalSpy connects(app, &AppCore::net_initialize);
        // Has to be announced before the call; Qt Test also fails the test if the message never
        // comes.
        QTest::ignoreMessage(QtCriticalMsg, "Not possible to resolve ip address, falling back to saved ip address 10.0.0.9");
        app->onProcessResolvedDeviceAddress(QString());
        QCOMPARE(connects.size(), 1);
        QCOMPARE(connects.at(0).at(5).toString(), QStringLiteral("10.0.0.9"));
        setConnectStatus(Status::CONNECTIVITY_STATUS_TRYING);
        setConnectStatus(Status::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        QCOMPARE(panel->getIpaddress(), QStringLiteral("10.0.0.9"));
        // The address in use came from the store, so a successful connection leaves nothing to
        // save.
        QVERIFY(!QFile::exists(devicesFile()));
        QVERIFY(!callNames().contains("modalBox"));
    }

    void unresolvedNameWithoutSavedAddressEndsWithADialog()
    {
        usePanel(QString());
        QSignalSpy connects(app, &AppCore::net_initialize);
        QTest::ignoreMessage(
            QtCriticalMsg, "Not possible to resolve ip address, no fallback ip address available, aborting connection");
        app->onProcessResolvedDeviceAddress(QString());
        QCOMPARE(connects.size(), 0);
        // The dialog comes first, then the loading screen is called with false.
        QCOMPARE(callNames(), (QStringList { "modalBox", "showLoadingScreen" }));
        const QVariantList dialog = calls().at(0).toMap().value("args").toList();
        QCOMPARE(dialog.at(0).toString(), QStringLiteral("Not possible to resolve host Panel"));
        QCOMPARE(dialog.at(1).toString(), QStringLiteral("Please check network connection or redo the pairing process."));
        QCOMPARE(dialog.at(2).toInt(), int(NetMan::MSG_LEVEL_NEUTRAL));
        QCOMPARE(dialog.at(3).toInt(), int(AppCore::MSG_BUTTONS_OK));
        const QVariantList loading = calls().at(1).toMap().value("args").toList();
        QCOMPARE(loading.at(0).toBool(), false);
    }

    void refusedAnswersConnectNowhere_data()
    {
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        // The store holds a device under "3" only, so the current key "9" finds none. In the next
        // row the device is found, but its index "../3" is not made of digits alone.
        QTest::newRow("device gone") << "9" << "3" << "192.168.1.50"
                                     << "Cannot find device for key 9 aborting connecting to resolved address 192.168.1.50";
        QTest::newRow("folder index not digits") << "3" << "../3" << "192.168.1.50"
                                     << "Device 3 has no valid folder index, aborting connecting to resolved address 192.168.1.50";
    }

    void refusedAnswersConnectNowhere()
    {
        QFETCH(QString, currentKey);
        QFETCH(QString, index);
        QFETCH(QString, address);
        QFETCH(QString, message);
        usePanel(QString(), currentKey);
        // Changes only the index; the device stays filed under "3", so the lookup by key still
        // works and the index check is reached.
        panel->setIndex(index);
        QSignalSpy connects(app, &AppCore::net_initialize);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        app->onProcessResolvedDeviceAddress(address);
        QCOMPARE(connects.size(), 0);
        // A refused answer leaves the key at "0", where an accepted one sets it to "3".
        QCOMPARE(dbman->device_key(), QStringLiteral("0"));
    }

    // An answer that is no IP address is taken as no answer: the saved address is used.
    void addressThatIsNoIpIsNotUsed()
    {
        usePanel("10.0.0.9");
        QSignalSpy connects(app, &AppCore::net_initialize);
        // Both messages are expected from one call: the answer is rejected first, then handled
        // like an empty one.
        QTest::ignoreMessage(QtCriticalMsg, "Resolved address is no IP address: panel.evil");
        QTest::ignoreMessage(QtCriticalMsg, "Not possible to resolve ip address, falling back to saved ip address 10.0.0.9");
        app->onProcessResolvedDeviceAddress("panel.evil");
        QCOMPARE(connects.size(), 1);
        QCOMPARE(connects.at(0).at(5).toString(), QStringLiteral("10.0.0.9"));
    }
};

// Creates the application object, then runs each private slot as a test, once for every row of its
// _data function.
QTEST_MAIN(TestPrefOpeners)
#include "tst_prefopeners.moc"
