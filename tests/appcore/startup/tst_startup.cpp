// The start-up checks of the application object, its small interface and
// its event filter, without starting the whole program.

#include <appcore/appcore.h>
#include <appcore/startup.h>

#include <cloudstore/userpref.h>
#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <storemodels/itempickerlist.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <support/jsonfiles.h>

using testsupport::readJson;
using testsupport::writeFile;
using testsupport::writeJson;

class TestStartup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;

    QString confRoot() const { return dir->path() + QStringLiteral("/conf/"); }

    // A fresh manager on this test's folder with the given files.
    void start(const QJsonObject& userPref, const QJsonObject& devices = {})
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(confRoot()));
        if (!userPref.isEmpty())
            QVERIFY(writeJson(confRoot() + "user_pref.json", userPref));
        if (!devices.isEmpty())
            QVERIFY(writeJson(confRoot() + "devices.json", devices));
        app = new AppCore(this);
        dbman = new DbMan(app);
        dbman->setData_root(dir->path() + "/");
        dbman->setConf_root(confRoot());
        app->startup()->useManagers(dbman, nullptr);
        dbman->readUserPref();
        dbman->readDevices();
    }

private slots:
    void cleanup()
    {
        delete app;
        app = nullptr;
    }

    void versionCheck_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("update");
        QTest::newRow("same version with a build number") << "1.0.22.7" << false;
        QTest::newRow("same version") << "1.0.22" << false;
        QTest::newRow("two parts") << "1.0" << true;
        QTest::newRow("none") << "" << true;
        QTest::newRow("older") << "1.0.21" << true;
        QTest::newRow("differs only as text") << "1.00.22" << true;
    }

    void versionCheck()
    {
        QFETCH(QString, stored);
        QFETCH(bool, update);
        start({ { "last_ver", stored }, { "discl_update_export", true } });
        const QByteArray before = QFile(confRoot() + "user_pref.json").exists()
            ? readJson(confRoot() + "user_pref.json").value("last_ver").toString().toUtf8()
            : QByteArray();
        QCOMPARE(QString::fromUtf8(before), stored);

        app->startup()->checkVersion();

        const QJsonObject written = readJson(confRoot() + "user_pref.json");
        QCOMPARE(written.value("last_ver").toString(), update ? QStringLiteral("1.0.22") : stored);
        QCOMPARE(written.value("discl_update_export").toBool(), !update);
        QCOMPARE(dbman->user_pref()->getDiscl_update_export(), !update);
    }

    void autostartIsResetExceptOnThePanel_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("expected");
        QTest::newRow("1") << 1 << false << 0;
        QTest::newRow("2") << 2 << false << 0;
        QTest::newRow("0") << 0 << false << 0;
        QTest::newRow("on the panel") << 2 << true << 2;
    }

    void autostartIsResetExceptOnThePanel()
    {
        QFETCH(int, stored);
        QFETCH(bool, panel);
        QFETCH(int, expected);
        start({ { "autostart", stored }, { "last_ver", "1.0.22" } });
        app->setIsBrandDevice(panel);
        app->startup()->resetAutostart();
        QCOMPARE(dbman->user_pref()->getAutostart(), expected);
        QCOMPARE(readJson(confRoot() + "user_pref.json").value("autostart").toInt(), expected);
    }

    void deviceSelection_data()
    {
        QTest::addColumn<QString>("defaultKey");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("warning");
        const QString invalid = "Default device with key %1 is invalid due %2, prompting for device selection";
        QTest::newRow("unknown key") << "7" << 1 << true << "panel.local"
                                     << invalid.arg("7", "instance is not existing");
        QTest::newRow("not paired, not offline") << "1" << 1 << false << "panel.local"
                                                 << invalid.arg("1", "not paired and not in offline prog mode");
        QTest::newRow("local without address") << "1" << 1 << true << ""
                                               << invalid.arg("1", "no IP address and no hostname set");
        QTest::newRow("offline programming without address") << "1" << 3 << false << "" << "";
        QTest::newRow("paired local with host") << "1" << 1 << true << "panel.local" << "";
    }

    void deviceSelection()
    {
        QFETCH(QString, defaultKey);
        QFETCH(int, flags);
        QFETCH(bool, paired);
        QFETCH(QString, host);
        QFETCH(QString, warning);
        const QJsonObject device { { "name", "Panel" }, { "serial", "S1" }, { "flags", flags }, { "index", "1" },
            { "type", 0 }, { "hostname", host }, { "ipaddress", "" } };
        start({ { "last_ver", "1.0.22" } },
            { { "default_device", defaultKey }, { "devices", QJsonObject { { "1", device } } } });
        QVERIFY(dbman->device_store());
        if (Device* stored = dbman->device_store()->getDevices().value("1"))
            stored->setPaired(paired);
        dbman->device_store()->setCurrentKey("stale");

        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        app->startup()->checkDeviceSelection();
        QCOMPARE(dbman->device_store()->getCurrentKey(), warning.isEmpty() ? defaultKey : QString());
    }

    void deviceSelectionIsSkippedInDemoMode()
    {
        start({ { "last_ver", "1.0.22" }, { "demo_mode", true } }, { { "default_device", "7" } });
        dbman->device_store()->setCurrentKey("stale");
        QTest::ignoreMessage(QtInfoMsg, "Skipping device selection check due runing in DEMO mode ");
        app->startup()->checkDeviceSelection();
        QCOMPARE(dbman->device_store()->getCurrentKey(), QStringLiteral("stale"));
    }

    void versionParts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("part");
        QTest::newRow("0") << 0 << "1";
        QTest::newRow("1") << 1 << "0";
        QTest::newRow("2") << 2 << "22";
        QTest::newRow("3") << 3 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void versionParts()
    {
        QFETCH(int, index);
        QFETCH(QString, part);
        AppCore core;
        QCOMPARE(core.getVersionInfoAt(index), part);
    }

    void limitsAnnounceOnlyChanges()
    {
        AppCore core;
        const QMetaObject* meta = core.metaObject();
        int limits = 0;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            QMetaProperty property = meta->property(i);
            if (!QByteArray(property.name()).startsWith("limit"))
                continue;
            ++limits;
            QSignalSpy spy(&core, property.notifySignal());
            const int current = property.read(&core).toInt();
            property.write(&core, current);
            QCOMPARE(spy.count(), 0);
            property.write(&core, current + 1);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), current + 1);
        }
        QCOMPARE(limits, 10);
    }

    void equalPageListsAnnounceNothing()
    {
        AppCore core;
        QObject first, second;
        QSignalSpy spy(&core, &AppCore::swipepagesChanged);
        core.setSwipepages({ &first, &second });
        core.setSwipepages({ &first, &second });
        QCOMPARE(spy.count(), 1);
        core.setSwipepages({ &second, &first });
        QCOMPARE(spy.count(), 2);
    }

    void pickerListsBelongToTheProgram()
    {
        start({ { "last_ver", "1.0.22" } });
        QObject* first = app->createPickerList();
        QObject* second = app->createPickerList();
        QVERIFY(qobject_cast<ItemPickerList*>(first));
        QVERIFY(first != second);
        QCOMPARE(first->parent(), app);
        QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
    }

    void mouseReleaseOnTheRootWindowOnly()
    {
        AppCore core;
        QObject root, other;
        root.setObjectName("appWindow");
        QSignalSpy spy(&core, &AppCore::globalMouseDown);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10.6, 20.4), Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier);
        QVERIFY(!core.eventFilter(&other, &release));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!core.eventFilter(&root, &release));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 11);
        QCOMPARE(spy.at(0).at(1).toInt(), 20);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        core.eventFilter(&root, &press);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
