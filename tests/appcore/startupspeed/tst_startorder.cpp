// The program started in this process in demo mode, with its real views: the
// network manager is brought up once, while the views load, and the views
// the project does not show at the start (the notification centre, the
// connection explanation, the dialog boxes, the PIN lock's blur) are made
// only when first used, and then work.

#include <appcore/appcore.h>
#include <appcore/startup.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <support/jsonfiles.h>

namespace {

constexpr int readyLimitMs = 60000;
constexpr int openLimitMs = 10000;

} // namespace

class TestStartOrder : public QObject
{
    Q_OBJECT

private:
    AppCore* m_app = nullptr;
    std::unique_ptr<QSignalSpy> m_uninitialize;

    QObject* inScene(const char* name) const
    {
        return m_app->getRoot() ? m_app->getRoot()->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
    }

private slots:
    void initTestCase()
    {
        AppStartup::setIdentity();
        const QString conf = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/conf/";
        QVERIFY(testsupport::writeJson(conf + "user_pref.json", { { "last_ver", "1.0.22" }, { "demo_mode", true } }));
        m_app = new AppCore;
        m_uninitialize = std::make_unique<QSignalSpy>(m_app, &AppCore::net_uninitialize);
        QVERIFY(m_app->startup()->startUp());
        // Asked for by the start-up itself, before the views are built.
        QCOMPARE(m_uninitialize->count(), 1);
        QCOMPARE(m_app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_UNINITIALIZED));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY), readyLimitMs);
    }

    void cleanupTestCase()
    {
        if (!m_app)
            return;
        m_app->startup()->exitApp();
        m_app->startup()->shutDown();
    }

    void theManagerIsBroughtUpOnce()
    {
        QCOMPARE(m_uninitialize->count(), 1);
        QCOMPARE(m_app->netManMode(), int(NetMan::NET_MAN_MODE_OFFLINE));
        QVERIFY(!m_app->swipepages().isEmpty());
    }

    void viewsNotShownAtTheStartAreNotMade_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("notification centre") << "_notificationsDialog";
        QTest::newRow("connection explanation") << "infoboxConnection";
        QTest::newRow("dialog box") << "appDialog";
        QTest::newRow("update hint") << "_disclaimer";
        QTest::newRow("PIN lock blur") << "_pinLockBlur";
    }

    void viewsNotShownAtTheStartAreNotMade()
    {
        QFETCH(QString, name);
        QVERIFY(!inScene(qPrintable(name)));
    }

    // Opened through the names the program calls, made on the first call
    // and kept for the next.
    void runtimePopupsOpenOnFirstUse_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("name");
        QTest::newRow("notification centre") << "showNotificationsPopup" << "_notificationsDialog";
        QTest::newRow("connection explanation") << "showConnectionInfo" << "infoboxConnection";
    }

    void runtimePopupsOpenOnFirstUse()
    {
        QFETCH(QString, function);
        QFETCH(QString, name);
        QObject* frame = m_app->getAppFrame();
        QVERIFY(frame);
        QVERIFY(QMetaObject::invokeMethod(frame, qPrintable(function)));
        QObject* popup = inScene(qPrintable(name));
        QVERIFY(popup);
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), openLimitMs);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), openLimitMs);

        QVERIFY(QMetaObject::invokeMethod(frame, qPrintable(function)));
        QCOMPARE(inScene(qPrintable(name)), popup);
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), openLimitMs);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), openLimitMs);
    }

    // The explanation lists the connection states of the project's model.
    void theConnectionExplanationListsTheStates()
    {
        QObject* grid = inScene("infoboxConnectionGrid");
        QVERIFY(grid);
        QVERIFY(grid->property("count").toInt() > 0);
    }

    void aDialogBoxIsMadeAndAnswered()
    {
        m_app->dlgBox(QStringLiteral("Check"), QString(), NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK,
            AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
        QObject* box = inScene("appDialog");
        QVERIFY(box);
        QCOMPARE(box->property("dlgText").toString(), QStringLiteral("Check"));
        QTRY_VERIFY_WITH_TIMEOUT(box->property("opened").toBool(), openLimitMs);
        QVERIFY(QMetaObject::invokeMethod(box, "accept"));
        QTRY_VERIFY_WITH_TIMEOUT(!inScene("appDialog"), openLimitMs);
    }
};

QTEST_MAIN(TestStartOrder)
#include "tst_startorder.moc"
