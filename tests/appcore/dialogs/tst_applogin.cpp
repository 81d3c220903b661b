// The PIN check and the one login of the program: who may be logged in, by
// which road, and the back-off after wrong codes.

#include <appcore/appcore.h>
#include <appcore/appdialogs.h>
#include <appcore/applogin.h>
#include <appcore/startup.h>

#include <database/persistent/objects/ps_object_user.h>
#include <dbman/dbman.h>
#include <theme/theme.h>
#include <userstore/userstore.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_user_t;
using Kind = AppDialogs::LoginKind;

namespace {

constexpr int view = UserStore::PERMISSION_VIEW;
constexpr int operation = UserStore::PERMISSION_OPERATION;
constexpr int admin = UserStore::PERMISSION_ADMIN_PREF;

} // namespace

class TestAppLogin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Theme> theme;
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;
    qint64 now = 1000000;

    void addUser(const QString& key, int perm, const QString& pin)
    {
        dbman->user_store()->setInstance(
            key, new ps_object_user_t(key, perm, pin.isEmpty() ? QString() : UserStore::hashPin(pin)));
    }

    QString currentUser() const { return theme->property("cur_user").toString(); }
    int currentPerm() const { return theme->property("cur_perm").toInt(); }

    // Someone other than the users under test is logged in, so that a
    // refused login shows as "nothing changed".
    void presetUser() { theme->setCurrentUserPermission("visitor", 0); }

private slots:
    void init()
    {
        app = new AppCore;
        dbman = new DbMan(app);
        app->startup()->useManagers(dbman, nullptr);
        theme = std::make_unique<Theme>();
        app->dialogs()->useScene(nullptr, theme.get(), QString());
        app->dialogs()->loginState()->setClock([this] { return now; });
        addUser("0", view, "");
        addUser("99", -1, "58013");
        addUser("7", view | operation, "1234");
        addUser("8", view, "5678");
        addUser("9", view | operation, "");
        presetUser();
    }

    void cleanup()
    {
        delete app;
        app = nullptr;
        theme.reset();
    }

    void pinCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QVariantMap>("auth");
        QTest::addColumn<QString>("user");
        QTest::newRow("right PIN, permission held") << "1234" << operation << QVariantMap() << "7";
        QTest::newRow("right PIN, permission lacking") << "5678" << operation << QVariantMap() << "";
        QTest::newRow("element grants what the user lacks")
            << "5678" << operation << QVariantMap { { "8", view | operation } } << "8";
        QTest::newRow("element withholds what the user has")
            << "1234" << operation << QVariantMap { { "7", view } } << "";
        QTest::newRow("element without an entry for the user")
            << "1234" << operation << QVariantMap { { "8", 0 } } << "7";
        QTest::newRow("entry that is no number grants nothing")
            << "1234" << view << QVariantMap { { "7", "all" } } << "";
        QTest::newRow("administrator") << "58013" << admin << QVariantMap() << "99";
        QTest::newRow("wrong PIN") << "0000" << 0 << QVariantMap() << "";
        QTest::newRow("empty code never meets a user without PIN") << "" << 0 << QVariantMap() << "";
    }

    void pinCheck()
    {
        QFETCH(QString, code);
        QFETCH(int, permission);
        QFETCH(QVariantMap, auth);
        QFETCH(QString, user);

        const QVariantMap answer = app->pinCheck(code, permission, auth);

        QCOMPARE(answer.value("match").toBool(), !user.isEmpty());
        QCOMPARE(answer.value("user").toString(), user);
        QCOMPARE(answer.value("locked").toBool(), false);
        // A check alone logs nobody in.
        QCOMPARE(currentUser(), QStringLiteral("visitor"));
    }

    void login_data()
    {
        QTest::addColumn<QString>("code"); // entered before the login, "" for none
        QTest::addColumn<int>("permission");
        QTest::addColumn<qint64>("wait"); // ms between check and login
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        const int full = int(Kind::PinFull);
        const int temporary = int(Kind::PinTemporary);
        QTest::newRow("PIN confirmed the key") << "1234" << 0 << qint64(0) << full << "7" << true;
        QTest::newRow("temporary after an element's check")
            << "1234" << operation << qint64(0) << temporary << "7" << true;
        QTest::newRow("no PIN entered") << "" << 0 << qint64(0) << full << "7" << false;
        QTest::newRow("PIN of another user") << "1234" << 0 << qint64(0) << full << "8" << false;
        QTest::newRow("right PIN without the permission")
            << "5678" << operation << qint64(0) << temporary << "8" << false;
        QTest::newRow("wrong PIN") << "1235" << 0 << qint64(0) << full << "7" << false;
        QTest::newRow("confirmation gone stale") << "1234" << 0 << qint64(10001) << full << "7" << false;
        QTest::newRow("administrator by PIN") << "58013" << admin << qint64(0) << full << "99" << true;
        QTest::newRow("administrator without PIN") << "" << 0 << qint64(0) << full << "99" << false;
        QTest::newRow("administrator by the local reload")
            << "" << 0 << qint64(0) << int(Kind::ReloadLocalAdmin) << "99" << true;
        QTest::newRow("local reload names another user")
            << "" << 0 << qint64(0) << int(Kind::ReloadLocalAdmin) << "7" << false;
        QTest::newRow("core's reload names the administrator")
            << "" << 0 << qint64(0) << int(Kind::ReloadAnonymous) << "99" << false;
        QTest::newRow("core's reload") << "" << 0 << qint64(0) << int(Kind::ReloadAnonymous) << "0" << true;
        QTest::newRow("logout") << "" << 0 << qint64(0) << int(Kind::Logout) << "0" << true;
        QTest::newRow("anonymous needs no PIN") << "" << 0 << qint64(0) << full << "0" << true;
        QTest::newRow("user without PIN") << "" << 0 << qint64(0) << full << "9" << false;
    }

    void login()
    {
        QFETCH(QString, code);
        QFETCH(int, permission);
        QFETCH(qint64, wait);
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        dbman->user_store()->setMasterlogin(true);
        if (!code.isEmpty())
            app->pinCheck(code, permission, {});
        now += wait;

        QCOMPARE(app->dialogs()->login(key, Kind(kind)), accepted);

        QCOMPARE(currentUser(), accepted ? key : QStringLiteral("visitor"));
        if (accepted) {
            QCOMPARE(currentPerm(), dbman->user_store()->getInstanceByKey(key)->getPerm());
            QCOMPARE(dbman->user_store()->getMasterlogin(), false);
        }
    }

    void confirmationServesOneLogin()
    {
        QVERIFY(app->pinCheck("1234", 0, {}).value("match").toBool());
        QVERIFY(app->loginUser("7"));
        QVERIFY(app->loginUser("0"));
        QCOMPARE(currentUser(), QStringLiteral("0"));
        QCOMPARE(currentPerm(), view);
        QVERIFY(!app->loginUser("7", true));
        QCOMPARE(currentUser(), QStringLiteral("0"));

        // A later check that fails takes the earlier confirmation with it.
        QVERIFY(app->pinCheck("1234", 0, {}).value("match").toBool());
        QVERIFY(!app->pinCheck("9999", 0, {}).value("match").toBool());
        QVERIFY(!app->loginUser("7"));
    }

    void logoutWorksWithoutAnonymousUser()
    {
        dbman->user_store()->removeInstance("0");
        QVERIFY(app->loginUser("0"));
        QCOMPARE(currentUser(), QStringLiteral("0"));
        QCOMPARE(currentPerm(), 0);
    }

    void backOff()
    {
        auto check = [this](const QString& code) { return app->pinCheck(code, 0, {}); };
        for (int i = 1; i < AppLogin::freeTries; ++i) {
            const QVariantMap answer = check("0000");
            QCOMPARE(answer.value("triesLeft").toInt(), AppLogin::freeTries - i);
            QCOMPARE(answer.value("retryAfter").toInt(), 0);
        }
        QVariantMap answer = check("0000");
        QCOMPARE(answer.value("triesLeft").toInt(), 0);
        QCOMPARE(answer.value("retryAfter").toInt(), 30);

        // While locked even the right PIN is not looked at.
        now += 29500;
        answer = check("1234");
        QCOMPARE(answer.value("match").toBool(), false);
        QCOMPARE(answer.value("locked").toBool(), true);
        QCOMPARE(answer.value("retryAfter").toInt(), 1);
        QCOMPARE(app->pinLockSeconds(), 1);
        QVERIFY(!app->loginUser("7"));

        now += 500;
        QCOMPARE(app->pinLockSeconds(), 0);
        QCOMPARE(check("0000").value("retryAfter").toInt(), 60);
        now += 60000;
        QCOMPARE(check("0000").value("retryAfter").toInt(), 120);
        now += 120000;

        // A right PIN clears the count: five fresh tries, no lock.
        answer = check("1234");
        QCOMPARE(answer.value("match").toBool(), true);
        QCOMPARE(answer.value("triesLeft").toInt(), AppLogin::freeTries);
        QCOMPARE(check("0000").value("retryAfter").toInt(), 0);
    }

    void lockTimeStopsDoubling()
    {
        for (int i = 0; i < 40; ++i) {
            app->pinCheck("0000", 0, {});
            now += qint64(app->pinLockSeconds()) * 1000;
        }
        QCOMPARE(
            app->pinCheck("0000", 0, {}).value("retryAfter").toInt(), int(AppLogin::longestLockMs / 1000));
    }

    void rightPinWithoutPermissionIsNoWrongCode()
    {
        for (int i = 0; i < 2 * AppLogin::freeTries; ++i)
            app->pinCheck("5678", operation, {});
        QCOMPARE(app->pinLockSeconds(), 0);
        QCOMPARE(app->pinCheck("1234", operation, {}).value("match").toBool(), true);
    }

    // The road the root window takes, in QML: the element's auth arrives as
    // a JS object, the answer is read back as one.
    void rootWindowRoad()
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("appcore", app);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.12\n"
                          "QtObject {\n"
                          "  function codeEntered(code) {\n"
                          "    var r = appcore.pinCheck(code, 2, { '8': 3 });\n"
                          "    if (!r.match) return 'refused';\n"
                          "    return appcore.loginUser(r.user, true) ? r.user : 'not logged in';\n"
                          "  }\n"
                          "  function forceAdmin() { return appcore.loginUser('99') }\n"
                          "  function rootLogin(code) {\n"
                          "    var r = appcore.pinCheck(code, 0, null);\n"
                          "    return r.match && appcore.loginUser(r.user, false);\n"
                          "  }\n"
                          "}\n",
            QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        // A null element must be a proper argument, not one Qt merely tolerates.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
                  if (type == QtWarningMsg)
                      warnings << text;
              });
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(
            view.get(), "codeEntered", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, "5678")));
        QCOMPARE(result.toString(), QStringLiteral("8"));
        QCOMPARE(currentUser(), QStringLiteral("8"));
        QVERIFY(QMetaObject::invokeMethod(view.get(), "forceAdmin", Q_RETURN_ARG(QVariant, result)));
        QCOMPARE(result.toBool(), false);
        QCOMPARE(currentUser(), QStringLiteral("8"));
        // The root window passes no element at all.
        QVERIFY(QMetaObject::invokeMethod(
            view.get(), "rootLogin", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, "1234")));
        QCOMPARE(result.toBool(), true);
        QCOMPARE(currentUser(), QStringLiteral("7"));
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
    }
};

QTEST_MAIN(TestAppLogin)
#include "tst_applogin.moc"
