// The program's modes as a user switches them: settings > App, the demo mode
// switch, off and on again. Each switch reloads the program onto a project:
// demo mode onto the demo project, back out of it onto the device the user
// works with (the default device when one is chosen, else the local project),
// quietly: no warning, no dialog, and the settings reachable again.

#include "program.h"

#include <cloudstore/userpref.h>
#include <datamodels/connectivitymodel.h>
#include <dbman/dbman.h>
#include <devicestore/devicestore.h>

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int reloadMs = 60000;

// Where the program stands: the network manager's mode, the project folder, the device in use and
// the connectivity it shows.
struct Standing
{
    int mode = -1;
    QString folder;
    QString device;
    int connectivity = -1;
};

Standing standing(const Program& program)
{
    DbMan* db = program.db();
    Standing now;
    now.mode = program.app()->netManMode();
    now.folder = db->device_key();
    now.device = db->device_store() ? db->device_store()->getCurrentKey() : QStringLiteral("(none)");
    now.connectivity = db->connectivity() ? db->connectivity()->property("status").toInt() : -1;
    return now;
}

QString describe(const Standing& s)
{
    return QStringLiteral("mode %1, folder \"%2\", device \"%3\", connectivity %4")
        .arg(s.mode)
        .arg(s.folder, s.device)
        .arg(s.connectivity);
}

} // namespace

class TestAcceptanceModes : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceModes(Program& program)
        : Suite(program)
    {
    }

private slots:
    // The first list's "App" row opens the program's own preferences, whoever is logged in
    // (nobody on a core's project).
    void appRowOpensItsPage()
    {
        QVERIFY(m_program.openSettingsMain());
        QVERIFY(openAppPage());
        QVERIFY(m_program.row(QStringLiteral("client_demo_mode")));
    }

    // Demo mode switched the other way and back, as a user does: each time the program reloads
    // quietly onto the right project, and the settings open again.
    void demoModeSwitchesOffAndOn()
    {
        const bool startedInDemo = m_program.setup() == Setup::Demo;
        const Standing before = standing(m_program);
        for (const bool demo : { !startedInDemo, startedInDemo }) {
            QVERIFY(m_program.openSettingsMain());
            QVERIFY(openAppPage());
            const QString flipped = flipDemoMode(demo);
            QVERIFY2(flipped.isEmpty(), qPrintable(flipped));
            const Standing now = standing(m_program);
            if (demo) {
                QCOMPARE(now.mode, int(NetMan::NET_MAN_MODE_OFFLINE));
                QCOMPARE(now.connectivity, int(ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE));
            } else if (m_program.setup() == Setup::Client) {
                // Back on the default device, the core's client again.
                QCOMPARE(now.mode, int(NetMan::NET_MAN_MODE_CLIENT));
                QCOMPARE(now.folder, QStringLiteral("1"));
                QCOMPARE(now.device, QStringLiteral("1"));
                QTRY_COMPARE_WITH_TIMEOUT(standing(m_program).connectivity,
                    int(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL), reloadMs);
            } else {
                // No device chosen: the local project.
                QCOMPARE(now.mode, int(NetMan::NET_MAN_MODE_OFFLINE));
                QCOMPARE(now.folder, QStringLiteral("0"));
                QCOMPARE(now.connectivity, int(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING));
            }
            QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        }
        // Where it started, and the settings reachable there.
        const Standing after = standing(m_program);
        QVERIFY2(after.mode == before.mode && after.folder == before.folder, qPrintable(describe(after)));
        QVERIFY(m_program.openSettingsMain());
        QVERIFY(openAppPage());
        QCOMPARE(m_program.db()->user_pref()->getDemo_mode(), startedInDemo);
    }

private:
    // The first list's "App" row, as the user clicks it.
    bool openAppPage()
    {
        QQuickItem* row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = m_program.row(QStringLiteral("App"))) != nullptr; }, 5000))
            return false;
        m_program.click(row);
        if (!QTest::qWaitFor([this] { return m_program.showingPage("prefStackClient"); }, 5000))
            return false;
        m_program.waitStill(m_program.currentPage());
        return true;
    }

    // The demo mode row's switch, clicked; then the reload onto the project it leads to, to the
    // end. Empty when it went so, else what went wrong.
    QString flipDemoMode(bool on)
    {
        QQuickItem* row = m_program.row(QStringLiteral("client_demo_mode"));
        QQuickItem* knob = row ? m_program.findIn(row, QStringLiteral("cellSwitch")) : nullptr;
        if (!knob)
            return QStringLiteral("no demo mode switch");
        if (row->property("switchChecked").toBool() == on)
            return QStringLiteral("the switch shows %1 already").arg(on);
        QSignalSpy status(m_program.app(), &AppCore::appGuiStatusChanged);
        if (!m_program.click(knob))
            return QStringLiteral("the switch cannot be clicked");
        if (!QTest::qWaitFor([&] { return m_program.db()->user_pref()->getDemo_mode() == on; }, 4000))
            return QStringLiteral("the click did not switch demo mode");
        const bool reloaded = QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& report : qAsConst(status)) {
                    if (report.value(0).toInt() == NetMan::APP_GUI_STATUS_READY)
                        return !m_program.window()->property("loadingScreenVisible").toBool();
                }
                return false;
            },
            reloadMs);
        m_program.settle(1500);
        return reloaded ? QString() : QStringLiteral("no reload within %1 ms").arg(reloadMs);
    }
};

int main(int argc, char* argv[]) { return acceptance::runAcceptance<TestAcceptanceModes>(argc, argv); }

#include "tst_acceptance_modes.moc"
