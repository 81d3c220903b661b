// Pictures of the user and permission pages as a person sees them, in both
// themes and two window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../../../support/shotrounds.h"
#include "../../../support/standinwindow.h"
#include "../userfixture.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using testsupport::callQml;
using testsupport::page;

// Every drawn row of a page's list slid open, as a swipe leaves it.
void slideRows(QObject* listPage)
{
    auto* list = listPage->property("mainList").value<QQuickItem*>();
    for (QQuickItem* cell : list->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (cell->property("deleteControl").isValid())
            callQml(cell, "_slideTo", { -cell->property("_buttonsWidth").toReal(), QVariant() });
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/usershots");

    QQmlEngine engine;
    QObject* prefWindow = installUserPages(
        &engine, new DbMan(&engine), QStringLiteral(FAKE_APPCORE), QStringLiteral(USERS_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("userFixture").value<UserFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();
    Theme* theme = testsupport::engineTheme(engine);

    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);

    const auto openUsers = [&] {
        callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Auth", true });
        page(prefWindow, "prefStackConfigAuthUsers")->setProperty("preftitle", "User management");
        callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Auth_Users", true });
    };
    const QMap<QString, std::function<void()>> stages {
        { "users_list", openUsers },
        { "users_list_slid",
            [&] {
                openUsers();
                testsupport::settle(200);
                slideRows(page(prefWindow, "prefStackConfigAuthUsers"));
            } },
        { "user_editor",
            [&] {
                openUsers();
                page(prefWindow, "prefStackConfigAuthUserDetail")->setProperty("user_key", "3");
                callQml(prefWindow, "adminWizardUser");
            } },
        { "permissions_single_user",
            [&] {
                openUsers();
                QObject* editor = page(prefWindow, "prefStackConfigAuthUserDetail");
                editor->setProperty("user_key", "3");
                callQml(prefWindow, "adminWizardUser");
                callQml(editor, "openPermissions");
                callQml(page(prefWindow, "prefStackConfigAuthPermission"), "setUserPermission", { 4, true });
            } },
        { "permission_matrix",
            [&] {
                fixture->answerUser("2", { { "name", "Markus" }, { "perm", 5 }, { "pin", "x" } });
                fixture->answerUser("0", { { "name", "user" }, { "perm", 1 }, { "pin", "" } });
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Auth", true });
                QObject* matrix = page(prefWindow, "prefStackConfigAuthPermission");
                matrix->setProperty("preftitle", "Permission matrix");
                matrix->setProperty("mode", 1);
                callQml(prefWindow, "adminWizardUserPermissions");
            } },
    };

    testsupport::shotRounds(&window, theme, stages.keys(), folder, [&](const QString& name) {
        callQml(prefWindow, "reset");
        callQml(appcore, "reset");
        fixture->reset();
        stages.value(name)();
    });
    return 0;
}
