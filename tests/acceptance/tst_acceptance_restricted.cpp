// A user without the administrator right, in the client of a core: the administrator adds the
// user on the users page (a name and a PIN typed twice), logs out, and the user logs in with that
// PIN through the Login row. The user sees the settings that the user's rights allow and not the
// configuration, gets no add button and no menu of a room, may not switch the configuration mode
// on with the user's own PIN (the administrator's PIN may), and the destructive operations of the
// database manager refuse the user whatever a view would ask: nothing of them reaches the core.
// Any Qt or QML warning or program log line that the walk does not expect fails it.

#include "program.h"

#include <database/persistent/objects/ps_object_user.h>
#include <dbman/dbman.h>
#include <devicestore/devicestore.h>
#include <theme/theme.h>
#include <userstore/userstore.h>

#include <QApplication>
#include <QFile>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;
using User = database::persistent::objects::ps_object_user_t;

namespace {

constexpr int answerMs = 12000;
const QString kName = QStringLiteral("Guest");
// A PIN no user of the demo project has.
const QString kPin = QStringLiteral("86420");
const QString kAdminPin = QStringLiteral("58013");
// The demo project's living room, the first room of its home page.
const QString livingRoom = QStringLiteral("1");

UserStore* users() { return DbMan::getInstance() ? DbMan::getInstance()->user_store() : nullptr; }

QString userNamed(const QString& name)
{
    if (!users())
        return QString();
    const auto all = users()->getObjects_list();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.value() && it.value()->getName() == name)
            return it.key();
    }
    return QString();
}

Theme* theme() { return DbMan::getInstance() ? DbMan::getInstance()->theme_manager() : nullptr; }
QString curUser() { return theme() ? theme()->cur_user() : QString(); }
int curPerm() { return theme() ? theme()->cur_perm() : 0; }

} // namespace

class TestAcceptanceRestricted : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceRestricted(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_program.setup() == Setup::Client, "this area walks the client of a core");
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
    }

    // Settings, Configuration, User management, Users, "+": a name and a PIN typed twice, save. The
    // core keeps the user with the rights of a user who has not logged in, without the
    // administrator's, and a hash for the PIN, never the PIN.
    void administratorAddsUser()
    {
        QVERIFY(m_program.openSettingsAsAdmin());
        QCOMPARE(curUser(), QStringLiteral("99"));
        QVERIFY(m_program.openSettingsMain());
        for (const QString& title : { QStringLiteral("Configuration"), QStringLiteral("User management"), QStringLiteral("Users") })
            QVERIFY2(m_program.openRow(title, answerMs), qPrintable(title));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigAuthUsers"), answerMs);
        QVERIFY(m_program.click(QStringLiteral("prefAddButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigAuthUserDetail"), answerMs);
        QVERIFY(m_program.fillField(QStringLiteral("name_input"), kName));
        QVERIFY(m_program.fillField(QStringLiteral("pin_input"), kPin));
        QVERIFY(m_program.fillField(QStringLiteral("pin_repeat"), kPin));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));

        QTRY_VERIFY2_WITH_TIMEOUT(!(m_key = userNamed(kName)).isEmpty(), qPrintable(m_program.dialogText()), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QTRY_VERIFY_WITH_TIMEOUT(!coreUser(m_key).isEmpty(), answerMs);
        const QJsonObject atCore = coreUser(m_key);
        QCOMPARE(atCore.value("name").toString(), kName);
        const int perm = atCore.value("perm").toInt();
        QCOMPARE(perm, users()->getInstanceByKey(QStringLiteral("0"))->getPerm());
        QVERIFY2((perm & User::USER_PERMISSION_ADMIN_PREF) == 0, qPrintable(QString::number(perm)));
        QVERIFY((perm & User::USER_PERMISSION_USER_PREF) != 0);
        QVERIFY(!atCore.value("pin").toString().isEmpty());
        QVERIFY(atCore.value("pin").toString() != kPin);
        const QStringList sent = m_program.wire(QStringLiteral("persistent/users"));
        QVERIFY(!sent.isEmpty());
        for (const QString& message : sent)
            QVERIFY2(!message.contains(kPin), qPrintable(message));
    }

    // The administrator logs out with the Login row; the user logs in there with the PIN.
    void userLogsIn()
    {
        QVERIFY2(!m_key.isEmpty(), "needs the user");
        QVERIFY(m_program.openSettingsMain());
        QVERIFY(m_program.click(m_program.row(QStringLiteral("main_Login"))));
        QTRY_COMPARE_WITH_TIMEOUT(curUser(), QStringLiteral("0"), answerMs);
        QVERIFY(logIn(kPin));
        QTRY_COMPARE_WITH_TIMEOUT(curUser(), m_key, answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.find(QStringLiteral("appPinLock")), answerMs);
        QCOMPARE(curPerm() & User::USER_PERMISSION_ADMIN_PREF, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_program.row(QStringLiteral("main_Login"))->property("title").toString(), kName, answerMs);
    }

    // The first settings page shows the user's rows: the App preferences (the user's right), not
    // the configuration (the administrator's). The App page opens.
    void settingsShowWhatTheUserMay()
    {
        QVERIFY(loggedInAsUser());
        QVERIFY(m_program.openSettingsMain());
        m_program.settle(300);
        QVERIFY(m_program.row(QStringLiteral("main_Login")));
        QVERIFY(m_program.row(QStringLiteral("App")));
        QVERIFY2(!m_program.row(QStringLiteral("Configuration")), "the configuration shows to a user");
        // The designer has a configuration mode; the client of a core has devices, which are the
        // user's preferences.
        QCOMPARE(m_program.row(QStringLiteral("main_config_mode")) != nullptr, m_program.app()->getAppIdeOnlyMode());
        QCOMPARE(m_program.row(QStringLiteral("main_devices")) != nullptr, !m_program.app()->getAppIdeOnlyMode());
        QVERIFY(m_program.openRow(QStringLiteral("App"), answerMs));
        QVERIFY(m_program.showingPage("prefStackClient"));
        QVERIFY(m_program.click(QStringLiteral("prefBackArea")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.row(QStringLiteral("main_Login")), answerMs);
    }

    // On the pages: no add button, and a room's menu (settings, copy, delete) does not open with
    // the right button; the room is still there.
    void noRoomMenuNorAddButton()
    {
        QVERIFY(loggedInAsUser());
        QVERIFY(m_program.closeSettings());
        QVERIFY2(!m_program.find(QStringLiteral("mainAdminAddButton")), "the add button shows to a user");
        QQuickItem* room = m_program.tileOf(livingRoom);
        QVERIFY(room);
        const QPoint centre = room->mapToScene(QPointF(room->width() / 2, room->height() / 2)).toPoint();
        QTest::mouseClick(m_program.window(), Qt::RightButton, Qt::NoModifier, centre);
        m_program.settle(1500);
        QVERIFY2(!m_program.find(QStringLiteral("tileContextMenu")) && !m_program.find(QStringLiteral("roomContextMenu")),
            "a room's menu opened for a user");
        QVERIFY(m_program.tileOf(livingRoom));
        QCOMPARE(curUser(), m_key);
    }

    // Devices, the device's row slid open, delete, Yes: the user may see the devices but not
    // delete one; the program says so and stays the core's client.
    void deviceDeleteRefused()
    {
        if (m_program.app()->getAppIdeOnlyMode())
            QSKIP("the designer manages no devices");
        QVERIFY(loggedInAsUser());
        const QString device = m_program.db()->device_store()->getCurrentKey();
        QVERIFY(!device.isEmpty());
        QVERIFY(m_program.openSettingsMain());
        QVERIFY(m_program.openRow(QStringLiteral("main_devices"), answerMs));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDevices"), answerMs);
        QQuickItem* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = m_program.row(device)) != nullptr, answerMs);
        m_program.swipeLeft(row);
        QVERIFY(m_program.click(m_program.findIn(row, QStringLiteral("deleteButton"))));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        const int requests = m_program.wire(QStringLiteral("request/")).size();
        QVERIFY(m_program.answerDialog(true));
        expectRefusal(requests);
        QVERIFY(m_program.db()->device_store()->getInstanceByKey(device));
        QCOMPARE(m_program.db()->device_store()->getCurrentKey(), device);
        QCOMPARE(m_program.app()->netManMode(), int(NetMan::NET_MAN_MODE_CLIENT));
        QVERIFY(QFile::exists(m_program.dataRoot() + QStringLiteral("conf/%1/comunication.json").arg(device)));
    }

    // What the database manager does for the views refuses a user whatever a view would ask (the
    // views offer these to the administrator only, so they are called as a view calls them): the
    // user learns why, the refusal is logged, and nothing goes to the core.
    void destructiveOperationsRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("delete a user") << "deleteUser";
        QTest::newRow("remove the device") << "removeDevice";
        QTest::newRow("reset the project") << "resetDb";
        QTest::newRow("clear the notifications") << "clearNotifications";
    }

    void destructiveOperationsRefused()
    {
        QFETCH(QString, operation);
        QVERIFY(loggedInAsUser());
        DbMan* db = m_program.db();
        const int requests = m_program.wire(QStringLiteral("request/")).size();
        const QString device = db->device_store()->getCurrentKey();
        if (operation == QLatin1String("deleteUser"))
            db->deleteUser(m_key);
        else if (operation == QLatin1String("removeDevice"))
            db->removeDevice(device);
        else if (operation == QLatin1String("resetDb"))
            db->resetDb();
        else
            db->clearNotifications(true, true);
        expectRefusal(requests);
        QVERIFY(users()->getInstanceByKey(m_key));
        QCOMPARE(coreUser(m_key).value("name").toString(), kName);
        QCOMPARE(db->device_store()->getCurrentKey(), device);
        QVERIFY(db->device_store()->getInstanceByKey(device));
        QVERIFY(m_program.tileOf(livingRoom));
        QCOMPARE(m_program.app()->netManMode(), int(NetMan::NET_MAN_MODE_CLIENT));
    }

    // Configuration mode on asks for the administrator's PIN: the user's own is refused and the
    // mode stays off; the administrator's turns it on and logs the administrator in.
    void configModeAsksForTheAdministrator()
    {
        if (!m_program.app()->getAppIdeOnlyMode())
            QSKIP("this build has no configuration mode");
        QVERIFY(loggedInAsUser());
        QVERIFY(m_program.openSettingsMain());
        QQuickItem* row = m_program.row(QStringLiteral("main_config_mode"));
        QVERIFY(row);
        QVERIFY(m_program.click(m_program.findIn(row, QStringLiteral("cellSwitch"))));
        QVERIFY(m_program.waitFor(QStringLiteral("appPinLock"), answerMs));
        QVERIFY(m_program.enterPin(kPin));
        m_program.settle(1000);
        QVERIFY2(m_program.find(QStringLiteral("appPinLock")), "the user's PIN was taken for the administrator's");
        QVERIFY(!m_program.app()->ideConfigMode());
        QCOMPARE(curUser(), m_key);
        m_program.key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.find(QStringLiteral("appPinLock")), answerMs);
        QVERIFY(!m_program.app()->ideConfigMode());
        QTRY_VERIFY(!m_program.row(QStringLiteral("main_config_mode"))->property("switchChecked").toBool());
        QCOMPARE(curUser(), m_key);

        row = m_program.row(QStringLiteral("main_config_mode"));
        QVERIFY(m_program.click(m_program.findIn(row, QStringLiteral("cellSwitch"))));
        QVERIFY(m_program.waitFor(QStringLiteral("appPinLock"), answerMs));
        QVERIFY(m_program.enterPin(kAdminPin));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.app()->ideConfigMode(), answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(curUser(), QStringLiteral("99"), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.row(QStringLiteral("Configuration")), answerMs);
    }

private:
    // The refusal, told in a box that the user closes and logged, and nothing else; nothing of it
    // went to the core.
    void expectRefusal(int requests)
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.dialogText().contains(QLatin1String("Only the administrator may do this.")), qPrintable(m_program.dialogText()));
        QVERIFY(m_program.answerDialog(true));
        for (const QString& line : m_warnings.take())
            QVERIFY2(line.contains(QLatin1String("Only the administrator may do this.")), qPrintable(line));
        const QStringList logged = m_program.takeLogProblems();
        QVERIFY(!logged.isEmpty());
        for (const QString& line : logged)
            QVERIFY2(line.contains(QLatin1String("Refused: the administrator is not logged in")), qPrintable(line));
        m_program.settle(1000);
        QCOMPARE(m_program.wire(QStringLiteral("request/")).size(), requests);
        QCOMPARE(curUser(), m_key);
    }

    // The core's copy of the user: its answer to the change of the user map.
    QJsonObject coreUser(const QString& key) const
    {
        const QJsonValue one = m_program.coreStatus(QStringLiteral("persistent/users/objects_list/") + key);
        if (one.isObject())
            return one.toObject();
        return m_program.coreStatus(QStringLiteral("persistent/users/objects_list")).toObject().value(key).toObject();
    }

    // The Login row, the PIN lock, the PIN.
    bool logIn(const QString& pin)
    {
        QQuickItem* login = m_program.row(QStringLiteral("main_Login"));
        return login && !login->property("disabled").toBool() && m_program.click(login)
            && m_program.waitFor(QStringLiteral("appPinLock"), answerMs) && m_program.enterPin(pin);
    }

    bool loggedInAsUser() const { return !m_key.isEmpty() && curUser() == m_key; }

    QString m_key;
};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceRestricted>(argc, argv);
}

#include "tst_acceptance_restricted.moc"
