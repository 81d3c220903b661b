// The user management in the whole program, as an administrator meets it: a user
// added with a PIN on the users page, logged in with that PIN through the real PIN
// lock and out again, and deleted; the PIN fields never show what is typed. Any Qt or
// QML warning of the run fails it.

#include "program.h"

#include <appcore/startup.h>

#include <database/persistent/objects/ps_object_user.h>
#include <dbman/dbman.h>
#include <theme/theme.h>
#include <userstore/userstore.h>

#include <QApplication>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int answerMs = 12000;
// A PIN no user of the demo project has.
const QString kPin = QStringLiteral("97531");

// The key of the user of that name, or empty.
QString userNamed(const QString& name)
{
    UserStore* store = DbMan::getInstance() ? DbMan::getInstance()->user_store() : nullptr;
    if (!store)
        return QString();
    const auto users = store->getObjects_list();
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (it.value() && it.value()->getName() == name)
            return it.key();
    }
    return QString();
}

QString curUser()
{
    Theme* theme = DbMan::getInstance() ? DbMan::getInstance()->theme_manager() : nullptr;
    return theme ? theme->cur_user() : QString();
}

bool loggedOut()
{
    return curUser() == QLatin1String("0") || curUser().isEmpty();
}

QJsonObject savedUser(const QJsonObject& project, const QString& key)
{
    return project.value("users").toObject().value("objects_list").toObject().value(key).toObject();
}

} // namespace

class TestAcceptanceUsers : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceUsers(Program& program)
        : Suite(program)
    {
    }

private slots:
    // Both PIN fields of the user editor hide the digits while they are typed, not only after.
    // Closed with its close button, the editor adds nobody and opens empty the next time.
    void pinFieldsHideWhileTyping()
    {
        const QString name = QStringLiteral("Not kept");
        QVERIFY(openNewUser());
        QVERIFY(typeInto(QStringLiteral("name_input"), name));
        for (const char* tag : { "pin_input", "pin_repeat" }) {
            QQuickItem* field = inputOf(QString::fromLatin1(tag));
            QVERIFY2(field, tag);
            QVERIFY(m_program.click(field));
            QTRY_VERIFY(field->hasActiveFocus());
            m_program.type(kPin);
            QCOMPARE(field->property("text").toString(), kPin);
            QVERIFY2(!field->property("displayText").toString().contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(QString::fromLatin1(tag) + ": " + field->property("displayText").toString()));
        }
        const int requested = m_program.wire(QStringLiteral("request/DB/persistent/users")).size();
        QVERIFY(closeEditor());
        QVERIFY(userNamed(name).isEmpty());
        QCOMPARE(m_program.wire(QStringLiteral("request/DB/persistent/users")).size(), requested);

        QVERIFY(m_program.click(QStringLiteral("prefAddButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigAuthUserDetail"), answerMs);
        m_program.waitStill(m_program.currentPage());
        for (const char* tag : { "name_input", "pin_input", "pin_repeat" }) {
            QQuickItem* field = inputOf(QString::fromLatin1(tag));
            QVERIFY2(field, tag);
            QVERIFY2(field->property("text").toString() != name && !field->property("text").toString().contains(kPin),
                qPrintable(QString::fromLatin1(tag) + ": " + field->property("text").toString()));
        }
        QVERIFY(closeEditor());
    }

    // Users "+", a name and a PIN typed twice, save: the user is listed and lasts; it logs in with
    // its PIN through the PIN lock and out again; deleted from its row after the confirmation.
    void userAddLoginDelete()
    {
        QVERIFY(openNewUser());
        QVERIFY(typeInto(QStringLiteral("name_input"), QStringLiteral("Installer")));
        QVERIFY(typeInto(QStringLiteral("pin_input"), kPin));
        QVERIFY(typeInto(QStringLiteral("pin_repeat"), kPin));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));

        QString key;
        QTRY_VERIFY2_WITH_TIMEOUT(!(key = userNamed(QStringLiteral("Installer"))).isEmpty(),
            qPrintable(m_program.dialogText()), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.row(key), answerMs);
        checkLasting(key, QStringLiteral("Installer"));

        // The settings come back on the users page; out as administrator, in with the new PIN.
        QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown() && m_program.showingPage("prefStackConfigAuthUsers"), 5000);
        // The administrator's PIN turned the configuration mode on (a client's administrator
        // switches it on with a tap); a tap on its switch turns it off and logs out.
        QVERIFY(m_program.openSettingsMain());
        if (m_program.setup() == Setup::Client) {
            QVERIFY(configModeShown(false));
            QVERIFY(tapConfigSwitch());
            QTRY_VERIFY_WITH_TIMEOUT(m_program.app()->ideConfigMode(), answerMs);
        }
        QVERIFY(configModeShown(true));
        QVERIFY(tapConfigSwitch());
        QTRY_VERIFY(loggedOut());
        QVERIFY(!m_program.app()->ideConfigMode());
        QVERIFY(configModeShown(false));
        QVERIFY(m_program.click(m_program.row(QStringLiteral("main_Login"))));
        QVERIFY(m_program.waitFor(QStringLiteral("appPinLock"), 10000));
        QVERIFY(m_program.enterPin(kPin));
        QTRY_COMPARE(curUser(), key);
        QTRY_VERIFY(!m_program.find(QStringLiteral("appPinLock")));

        // The user has no administrator's right: the switch asks for the administrator's PIN, and
        // with the PIN pad cancelled the switch is off, as the mode is.
        QVERIFY(m_program.openSettingsMain());
        QVERIFY(tapConfigSwitch());
        QVERIFY(m_program.waitFor(QStringLiteral("appPinLock"), 10000));
        QVERIFY(m_program.click(m_program.waitFor(QStringLiteral("pinKeyCancel"))));
        QTRY_VERIFY(!m_program.find(QStringLiteral("appPinLock")));
        QVERIFY(!m_program.app()->ideConfigMode());
        QCOMPARE(curUser(), key);
        QVERIFY(configModeShown(false));
        QVERIFY(m_program.click(m_program.row(QStringLiteral("main_Login"))));
        QTRY_VERIFY(loggedOut());

        // Back in configuration mode, which asks for the administrator's PIN; the user goes after
        // the confirmation.
        QVERIFY(tapConfigSwitch());
        QVERIFY(m_program.waitFor(QStringLiteral("appPinLock"), 10000));
        QVERIFY(m_program.enterPin(QStringLiteral("58013")));
        QTRY_COMPARE(curUser(), QStringLiteral("99"));
        QVERIFY(m_program.app()->ideConfigMode());
        QTRY_VERIFY(!m_program.find(QStringLiteral("appPinLock")));
        QVERIFY(configModeShown(true));
        QVERIFY(openUsers());
        QQuickItem* row = m_program.row(key);
        QVERIFY(row);
        m_program.swipeLeft(row);
        QVERIFY(m_program.click(m_program.findIn(row, QStringLiteral("deleteButton"))));
        QTRY_VERIFY(m_program.dialogShown());
        QVERIFY(m_program.answerDialog(true));
        QTRY_VERIFY_WITH_TIMEOUT(userNamed(QStringLiteral("Installer")).isEmpty(), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.row(key), answerMs);
        checkLasting(key, QString());
    }

private:
    bool tapConfigSwitch()
    {
        return m_program.click(m_program.findIn(m_program.row(QStringLiteral("main_config_mode")), QStringLiteral("cellSwitch")));
    }

    // Whether the configuration mode's switch shows on or off, its handle at that end, once it
    // has come to rest.
    bool configModeShown(bool on)
    {
        return QTest::qWaitFor([this, on] {
            QQuickItem* cell = m_program.row(QStringLiteral("main_config_mode"));
            QQuickItem* groove = cell ? m_program.findIn(cell, QStringLiteral("cellSwitch")) : nullptr;
            QQuickItem* handle = groove ? m_program.findIn(groove, QStringLiteral("switchHandle")) : nullptr;
            if (!handle || cell->property("switchChecked").toBool() != on)
                return false;
            return qFuzzyCompare(1.0 + handle->x(), 1.0 + (on ? groove->width() - handle->width() : 0.0));
        }, 3000);
    }

    // The editor's close button, at the left of the bar: the settings slide out and come back on
    // the users list.
    bool closeEditor()
    {
        if (!m_program.click(QStringLiteral("prefBackArea")))
            return false;
        return QTest::qWaitFor([this] { return m_program.settingsShown() && m_program.showingPage("prefStackConfigAuthUsers"); },
            answerMs);
    }

    QQuickItem* inputOf(const QString& tag) const
    {
        QQuickItem* row = m_program.row(tag);
        return row ? m_program.findIn(row, QStringLiteral("cellInputField")) : nullptr;
    }

    bool typeInto(const QString& tag, const QString& text)
    {
        return m_program.typeOver(inputOf(tag), text);
    }

    // Settings, Configuration, User management, Users, as the administrator.
    bool openUsers()
    {
        if (!m_program.openSettingsAsAdmin() || !m_program.openSettingsMain())
            return false;
        for (const QString& title : { QStringLiteral("Configuration"), QStringLiteral("User management"), QStringLiteral("Users") }) {
            if (!m_program.openRow(title, answerMs))
                return false;
        }
        return QTest::qWaitFor([this] { return m_program.showingPage("prefStackConfigAuthUsers"); }, answerMs);
    }

    bool openNewUser()
    {
        if (!openUsers() || !m_program.click(QStringLiteral("prefAddButton")))
            return false;
        m_program.settle(500);
        return QTest::qWaitFor([this] { return m_program.showingPage("prefStackConfigAuthUserDetail"); }, answerMs);
    }

    // Where the change lasts: the saved local project offline, the core's requests in client mode.
    void checkLasting(const QString& key, const QString& name)
    {
        switch (m_program.setup()) {
        case Setup::Demo:
            return;
        case Setup::Offline:
            QTRY_COMPARE_WITH_TIMEOUT(savedUser(m_program.savedProject(), key).value("name").toString(), name, answerMs);
            return;
        case Setup::Client:
            QTRY_VERIFY_WITH_TIMEOUT(!m_program.wire("request/DB/persistent/users/objects_list/" + key).isEmpty(), answerMs);
            return;
        }
    }

};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceUsers>(argc, argv);
}

#include "tst_acceptance_users.moc"
