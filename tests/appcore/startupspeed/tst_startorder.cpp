// The program started in this process in demo mode, with its real views: the
// network manager is brought up once, while the views load, and the views
// the project does not show at the start (the notification centre, the
// connection explanation, the dialog boxes, the PIN lock's blur) are made
// only when first used, and then work. The glyphs of the first pages are
// asked for under the loading screen, where nobody sees them.

#include <appcore/appcore.h>
#include <appcore/startup.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <support/jsonfiles.h>

namespace {

constexpr int readyLimitMs = 60000;
constexpr int openLimitMs = 10000;

// The views made only when first used: a row name and the view's object name.
const struct
{
    const char* row;
    const char* name;
} madeOnFirstUse[] = {
    { "notification centre", "_notificationsDialog" },
    { "connection explanation", "infoboxConnection" },
    { "dialog box", "appDialog" },
    { "update hint", "_disclaimer" },
    { "PIN lock blur", "_pinLockBlur" },
};

} // namespace

class TestStartOrder : public QObject
{
    Q_OBJECT

private:
    AppCore* m_app = nullptr;
    std::unique_ptr<QSignalSpy> m_uninitialize;
    bool m_warmupLeftOfTheWindow = false;
    QString m_warmupFamily;
    QStringList m_madeAtReady;
    int m_regularTextsAtReady = 0;
    QString m_notWarmedAtReady;

    QObject* inScene(const char* name) const
    {
        return m_app->getRoot() ? m_app->getRoot()->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
    }

    // The characters the shown texts in the regular face hold that the warm-up lacks.
    void recordGlyphsNotWarmed()
    {
        auto* window = qobject_cast<QQuickWindow*>(m_app->getRoot());
        QVERIFY(window);
        const QString warmed = window->property("_warmGlyphs").toString();
        QVERIFY(!warmed.isEmpty());
        const QString regular = m_warmupFamily;
        QVERIFY(!regular.isEmpty());
        QList<QQuickItem*> pending { window->contentItem() };
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeLast();
            if (!item->isVisible())
                continue;
            pending += item->childItems();
            const QFont font = item->property("font").value<QFont>();
            if (!item->inherits("QQuickText") || font.family() != regular || font.weight() != QFont::Normal)
                continue;
            ++m_regularTextsAtReady;
            for (const QChar c : item->property("text").toString()) {
                if (!c.isSpace() && !warmed.contains(c) && !m_notWarmedAtReady.contains(c))
                    m_notWarmedAtReady += c;
            }
        }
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
        if (auto* warmup = qobject_cast<QQuickItem*>(inScene("glyphWarmup"))) {
            m_warmupLeftOfTheWindow = warmup->mapToScene(QPointF(warmup->width(), 0)).x() < 0;
            m_warmupFamily = warmup->property("font").value<QFont>().family();
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY), readyLimitMs);

        // Taken at READY: the update hint, for one, shows a second later by design.
        for (const auto& view : madeOnFirstUse) {
            if (inScene(view.name))
                m_madeAtReady += QString::fromLatin1(view.name);
        }
        recordGlyphsNotWarmed();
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

    // The warm-up shows with the loading screen and never inside the window. Every character the
    // first pages draw in the regular face is among the warmed glyphs: one it lacks makes the
    // glyph store copy itself while the home page is drawn.
    void theFirstPagesUseWarmedGlyphs()
    {
        QVERIFY(m_warmupLeftOfTheWindow);
        QVERIFY(m_regularTextsAtReady > 10);
        QVERIFY2(m_notWarmedAtReady.isEmpty(), qPrintable(QStringLiteral("not warmed: ") + m_notWarmedAtReady));
        QTRY_VERIFY_WITH_TIMEOUT(!inScene("glyphWarmup"), openLimitMs);
    }

    void viewsNotShownAtTheStartAreNotMade_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& view : madeOnFirstUse)
            QTest::newRow(view.row) << QString::fromLatin1(view.name);
    }

    void viewsNotShownAtTheStartAreNotMade()
    {
        QFETCH(QString, name);
        QVERIFY(!m_madeAtReady.contains(name));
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
