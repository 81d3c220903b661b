// The settings pages inside the program's own preference window, the program started in demo
// mode in this process: every page of the window's page table whose view the program holds is
// made, shown and taken off again, and every wizard opener of the root window and of the
// application object reaches its first page in the wizard mode and with the tool button that
// wizard has, and hands the window back as it found it. Any warning of a view fails the test:
// a page that only works beside stand-ins breaks here.

#include "realshell.h"

#include <QApplication>
#include <QFile>
#include <QJSValue>
#include <QtTest>

using prefreal::RealShell;
using prefreal::ViewWarnings;

namespace {

constexpr int slideMs = 5000;

QVariantList asList(const QVariant& value)
{
    return value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant().toList() : value.toList();
}

QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

} // namespace

class TestPrefPagesReal : public QObject
{
    Q_OBJECT

public:
    explicit TestPrefPagesReal(RealShell& shell)
        : m_shell(shell)
    {
    }

private slots:
    void initTestCase()
    {
        m_warnings.install();
        QVERIFY(m_shell.start());
        m_shell.loginAdmin();
        m_shell.callRoot("togglePref");
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        m_shell.callPref("ensurePages");
        QVERIFY(m_shell.callPref("pagesComplete").toBool());
    }

    void cleanupTestCase()
    {
        m_shell.shutDown();
        m_warnings.uninstall();
    }

    // The start and the making of every page write nothing: a page that cannot be made, or a
    // binding that fails while the page is off the stack, shows here.
    void pagesAreMadeQuietly()
    {
        const QStringList lines = m_warnings.take();
        QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
    }

    // Every row whose view is in the program has its page, under the window property the other
    // pages reach it by.
    void everyViewOfTheTableHasItsPage()
    {
        QStringList missing;
        for (const QVariant& entry : asList(m_shell.prefWindow()->property("pageTable"))) {
            const QVariantList row = entry.toList();
            const QString view = row.value(1).toString();
            if (view.isEmpty())
                continue;
            const QString file = row.value(3).toString() == QLatin1String("controls")
                ? QStringLiteral(":/qt-project.org/imports/Core/Controls/%1.qml").arg(view)
                : QStringLiteral(":/%1.qml").arg(view);
            if (!QFile::exists(file))
                continue;
            QQuickItem* page = m_shell.page(row.value(0).toString());
            if (!page || m_shell.prefWindow()->property(row.value(2).toByteArray()).value<QQuickItem*>() != page)
                missing << row.value(0).toString();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    void everyPageShowsAndGoes_data()
    {
        QTest::addColumn<QString>("name");
        const QVariantList table = asList(m_shell.prefWindow()->property("pageTable"));
        // The first row is the stack's own first page, under every other.
        for (const QVariant& entry : table.mid(1)) {
            const QString name = entry.toList().value(0).toString();
            if (m_shell.page(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }

    // Pushed on top of the first page and popped again, each page shows, takes the title it
    // names, and leaves the stack as deep as it found it.
    void everyPageShowsAndGoes()
    {
        QFETCH(QString, name);
        m_shell.callPref("showInitialPage");
        m_shell.callPref("resetWizardMode");
        testsupport::settle(50);
        m_warnings.take();
        QQuickItem* page = m_shell.page(name);
        const int depth = m_shell.stackDepth();

        m_shell.callPref("prefStackPush", { name, true });
        testsupport::settle(250);
        QCOMPARE(m_shell.currentPage(), page);
        QVERIFY(page->isVisible());
        QCOMPARE(m_shell.stackDepth(), depth + 1);
        const QVariant title = page->property("preftitle");
        if (title.isValid())
            QCOMPARE(m_shell.callPref("getTitle").toString(), title.toString());

        m_shell.callPref("prefStackPop", { QVariant::fromValue<QObject*>(nullptr), true });
        QTRY_COMPARE(m_shell.stackDepth(), depth);
        testsupport::settle(400);
        const QStringList lines = m_warnings.take();
        QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
    }

    void wizardReachesItsFirstPage_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("fromApplication");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("firstPage");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("toolButton");

        const int save = AppCore::PREF_NAVBAR_TOOLBTN_SAVE;
        const int standard = AppCore::PREF_MODE_STANDARD;
        // Demo project: room 1 "Living room", dimmer 10 in it, item 11, KNX bus driver 1.
        QTest::newRow("new room") << "adminWizardBaisc" << false << QVariant(int(AppCore::PREF_WIZARD_TYPE_ROOM))
                                  << "PrefStack_Config_Visu_Room_Detail" << int(AppCore::PREF_MODE_WIZARD_BASIC) << save;
        QTest::newRow("new element") << "adminWizardBaisc" << false
                                     << QVariant(int(AppCore::PREF_WIZARD_TYPE_ELEMENT))
                                     << "PrefStack_Config_Visu_Element_Detail" << int(AppCore::PREF_MODE_WIZARD_BASIC)
                                     << save;
        QTest::newRow("edit room") << "showElementAdvancedPref" << true << QVariant("1")
                                   << "PrefStack_Config_Visu_Room_Detail" << int(AppCore::PREF_MODE_WIZARD_ADVANCED)
                                   << save;
        QTest::newRow("edit element") << "adminWizardAdvanced" << false << QVariant("10")
                                      << "PrefStack_Config_Visu_Element_Detail"
                                      << int(AppCore::PREF_MODE_WIZARD_ADVANCED) << save;
        QTest::newRow("element functions") << "showElementFunctionPref" << true << QVariant("10")
                                           << "PrefStack_Config_Visu_Element_Detail_Functions"
                                           << int(AppCore::PREF_MODE_WIZARD_FUNCTIONS) << save;
        QTest::newRow("new item") << "adminWizardItem" << false << QVariant("") << "PrefStack_Config_Visu_Item_Detail"
                                  << int(AppCore::PREF_MODE_WIZARD_ITEM) << save;
        QTest::newRow("edit item") << "showItemPref" << true << QVariant("11") << "PrefStack_Config_Visu_Item_Detail"
                                   << int(AppCore::PREF_MODE_WIZARD_ITEM) << save;
        QTest::newRow("item presence simulation")
            << "adminWizardItemPresSim" << false << QVariant() << "PrefStack_Config_Visu_Item_Detail_PresSim" << standard
            << save;
        QTest::newRow("knx driver") << "showDriverKnxPref" << true << QVariant("1") << "PrefStack_Config_Driver_Knx"
                                    << standard << save;
        QTest::newRow("new knx driver") << "adminWizardDriverKnx" << false << QVariant("")
                                        << "PrefStack_Config_Driver_Knx" << standard << save;
        QTest::newRow("device") << "showDevicePref" << true << QVariant("") << "PrefStack_Config_Device_Detail"
                                << standard << save;
        // A client that does not exist yet is only named here, so there is nothing to save.
        QTest::newRow("new client") << "showClientPref" << true << QVariant("") << "PrefStack_Config_ClientMan_Detail"
                                    << standard << int(AppCore::PREF_NAVBAR_TOOLBTN_NONE);
        QTest::newRow("user") << "adminWizardUser" << false << QVariant() << "PrefStack_Config_Auth_User_Detail"
                              << standard << save;
        QTest::newRow("user permissions") << "adminWizardUserPermissions" << false << QVariant()
                                          << "PrefStack_Config_Auth_Permission" << standard << save;
        QTest::newRow("date/time synchronisation")
            << "adminWizardDateTimeSynchronization" << false << QVariant()
            << "PrefStack_Config_DateTime_Synchronization" << int(AppCore::PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION)
            << save;
        QTest::newRow("astronomical clock") << "adminWizardAstroclockPref" << false << QVariant()
                                            << "PrefStack_Config_DateTime_Astroclock_Pref"
                                            << int(AppCore::PREF_MODE_WIZARD_ASTROCLOCK_PREF) << save;
        QTest::newRow("presence simulation") << "adminWizardPluginsPresSim" << false << QVariant()
                                             << "PrefStack_Config_Plugins_PresSim"
                                             << int(AppCore::PREF_MODE_WIZARD_PRESENCE_SIMULATION) << save;
        QTest::newRow("sequence button") << "adminWizardPluginsSmartbuttons" << false << QVariant()
                                         << "PrefStack_Config_Plugins_Smartbuttons"
                                         << int(AppCore::PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS) << save;
        QTest::newRow("design") << "adminWizardVisuDesign" << false << QVariant() << "PrefStack_Config_Visu_Design"
                                << int(AppCore::PREF_MODE_WIZARD_VISU_DESIGN) << save;
        QTest::newRow("ets import rule") << "showEtsImportRuleDetail" << true << QVariant(0)
                                         << "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail" << standard << save;
        QTest::newRow("ets import") << "adminWizardEtsImportProcess" << false << QVariant()
                                    << "PrefStack_Config_Datapoint_Ets_Import_S1" << standard
                                    << int(AppCore::PREF_NAVBAR_TOOLBTN_NEXT);
    }

    // Opened with the window hidden, as a tile or the add button opens it: the window slides in
    // on the wizard's first page, the runtime view is locked, and closing the wizard empties the
    // exit depths and returns to the standard mode.
    void wizardReachesItsFirstPage()
    {
        QFETCH(QString, opener);
        QFETCH(bool, fromApplication);
        QFETCH(QVariant, argument);
        QFETCH(QString, firstPage);
        QFETCH(int, mode);
        QFETCH(int, toolButton);

        QVERIFY(hidePrefs());
        m_warnings.take();
        QQuickItem* pref = m_shell.prefWindow();

        if (fromApplication) {
            const QByteArray method = opener.toLatin1();
            const bool called = argument.userType() == QMetaType::Int
                ? QMetaObject::invokeMethod(m_shell.app, method, Q_ARG(int, argument.toInt()))
                : QMetaObject::invokeMethod(m_shell.app, method, Q_ARG(QString, argument.toString()));
            QVERIFY(called);
        } else {
            m_shell.callRoot(opener.toLatin1(), argument.isValid() ? QVariantList { argument } : QVariantList {});
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        QTRY_COMPARE(m_shell.currentPage(), m_shell.page(firstPage));
        QCOMPARE(pref->property("prefWizardMode").toInt(), mode);
        QCOMPARE(pref->property("navBarToolBtnType").toInt(), toolButton);
        QCOMPARE(asList(pref->property("prefStackExitDepth")), QVariantList { m_shell.stackDepth() });

        QVERIFY(hidePrefs());
        QVERIFY(asList(pref->property("prefStackExitDepth")).isEmpty());
        QCOMPARE(pref->property("prefWizardMode").toInt(), int(AppCore::PREF_MODE_STANDARD));
        QCOMPARE(m_shell.stackDepth(), 1);
        const QStringList lines = m_warnings.take();
        QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
    }

    // The add button on the home page opens the room wizard; the item wizard opened from inside
    // the functions wizard keeps the functions mode, and closing it goes back to the functions
    // page with the window still shown.
    void nestedWizardReturnsToTheOuterOne()
    {
        QVERIFY(hidePrefs());
        m_warnings.take();
        QQuickItem* pref = m_shell.prefWindow();
        m_shell.app->showElementFunctionPref(QStringLiteral("10"));
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        QQuickItem* functions = m_shell.page(QStringLiteral("PrefStack_Config_Visu_Element_Detail_Functions"));
        QTRY_COMPARE(m_shell.currentPage(), functions);

        m_shell.app->showItemPref(QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_shell.currentPage(), m_shell.page(QStringLiteral("PrefStack_Config_Visu_Item_Detail")),
            slideMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        QCOMPARE(pref->property("prefWizardMode").toInt(), int(AppCore::PREF_MODE_WIZARD_FUNCTIONS));
        QCOMPARE(asList(pref->property("prefStackExitDepth")).size(), 2);

        m_shell.callRoot("hidePrefs");
        QTRY_COMPARE_WITH_TIMEOUT(m_shell.currentPage(), functions, slideMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        QCOMPARE(asList(pref->property("prefStackExitDepth")).size(), 1);

        QVERIFY(hidePrefs());
        QVERIFY(asList(pref->property("prefStackExitDepth")).isEmpty());
        const QStringList lines = m_warnings.take();
        QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
    }

    // A wizard opened from inside the settings (the user list's add button) slides the window
    // out and in again on the wizard's page; ending the wizard brings the window back on the list.
    void wizardFromTheSettingsReturnsToThem()
    {
        QVERIFY(hidePrefs());
        m_shell.callPref("showInitialPage");
        m_shell.callRoot("togglePref");
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        m_warnings.take();
        m_shell.callPref("prefStackPush", { QStringLiteral("PrefStack_Config_Main"), true });
        m_shell.callPref("prefStackPush", { QStringLiteral("PrefStack_Config_Auth_Users"), true });
        QQuickItem* users = m_shell.page(QStringLiteral("PrefStack_Config_Auth_Users"));
        QCOMPARE(m_shell.currentPage(), users);

        QMetaObject::invokeMethod(m_shell.prefWindow(), "addItem");
        QTRY_COMPARE_WITH_TIMEOUT(
            m_shell.currentPage(), m_shell.page(QStringLiteral("PrefStack_Config_Auth_User_Detail")), slideMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        QCOMPARE(m_shell.stackDepth(), 4);
        // The user saves once the window has slid in.
        testsupport::settle(1000);

        m_shell.callPref("prefStackPopWizard");
        QTRY_COMPARE_WITH_TIMEOUT(m_shell.currentPage(), users, slideMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.prefShown(), slideMs);
        QVERIFY(asList(m_shell.prefWindow()->property("prefStackExitDepth")).isEmpty());
        QCOMPARE(m_shell.prefWindow()->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_NONE));
        const QStringList lines = m_warnings.take();
        QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
    }

    // The scan page reaches the window's device editor by itself: a panel picked on a scan that
    // was not opened from the editor still lands in the editor.
    void scanPickReachesTheDeviceEditor()
    {
        m_shell.callPref("showInitialPage");
        m_warnings.take();
        QQuickItem* editor = m_shell.page(QStringLiteral("PrefStack_Config_Device_Detail"));
        QQuickItem* scan = m_shell.page(QStringLiteral("PrefStack_Config_Devices_Pairing_Scan"));
        QCOMPARE(scan->property("deviceDetailPage").value<QQuickItem*>(), editor);

        m_shell.callPref("prefStackPush", { QStringLiteral("PrefStack_Config_Devices_Pairing_Scan"), true });
        QCOMPARE(m_shell.currentPage(), scan);
        m_shell.app->onProcessScanDevicesResult(
            { { QStringLiteral("192.168.1.77"), QStringLiteral("Hall panel"), QStringLiteral("S-1234"),
                QStringLiteral("panel-hall") } },
            false);
        QVERIFY(QMetaObject::invokeMethod(scan, "pickAt", Q_ARG(QVariant, 0)));
        QCOMPARE(editor->property("_device_serial").toString(), QStringLiteral("S-1234"));
        QCOMPARE(editor->property("_device_ipaddress").toString(), QStringLiteral("192.168.1.77"));
        QTRY_COMPARE(m_shell.stackDepth(), 1);
        const QStringList lines = m_warnings.take();
        QVERIFY2(lines.isEmpty(), qPrintable(joined(lines)));
    }

private:
    // The slide-out of a wizard's window may bring the window back once (a wizard inside a
    // wizard); hides until it stays hidden.
    bool hidePrefs()
    {
        for (int attempt = 0; attempt < 3 && m_shell.prefShown(); ++attempt) {
            m_shell.callRoot("hidePrefs");
            QElapsedTimer waited;
            waited.start();
            while (m_shell.prefShown() && waited.elapsed() < slideMs)
                testsupport::settle(50);
            testsupport::settle(300);
        }
        return !m_shell.prefShown();
    }

    RealShell& m_shell;
    ViewWarnings m_warnings;
};

int main(int argc, char* argv[])
{
    RealShell shell;
    if (!shell.prepareHome())
        return 1;
    AppStartup::setIdentity();
    QApplication application(argc, argv);
    TestPrefPagesReal test(shell);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prefpages_real.moc"
