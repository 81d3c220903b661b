// Pictures of the main settings pages in the program's own preference window, the program in
// demo mode with the administrator logged in: each stage opens its page the way the user reaches
// it, in both themes and at both window widths.

#include "../realshell.h"

#include <support/shotrounds.h>

#include <QApplication>
#include <QTimer>

#include <functional>

#include <cstdio>

using prefreal::RealShell;

namespace {

void push(RealShell& shell, const QString& name)
{
    shell.callPref("prefStackPush", { name, true });
    testsupport::settle(200);
}

// Calls a page's function as its menu entry or list row does.
void call(RealShell& shell, const QString& page, const char* function, const QVariant& argument)
{
    QMetaObject::invokeMethod(shell.page(page), function, Q_ARG(QVariant, argument));
    testsupport::settle(200);
}

void hideWizards(RealShell& shell)
{
    for (int attempt = 0; attempt < 3 && shell.prefShown(); ++attempt) {
        shell.callRoot("hidePrefs");
        testsupport::settle(900);
    }
}

// Each stage opens its page from the first page the way the user reaches it.
const QList<QPair<QString, std::function<void(RealShell&)>>> stages {
    { "configuration", [](RealShell& shell) { push(shell, "PrefStack_Config_Main"); } },
    { "element_editor", [](RealShell& shell) { shell.callRoot("adminWizardAdvanced", { "10" }); } },
    { "item_list",
        [](RealShell& shell) {
            push(shell, "PrefStack_Config_Main");
            push(shell, "PrefStack_Config_Datapoints");
            QMetaObject::invokeMethod(shell.page("PrefStack_Config_Datapoints"), "openItemList");
        } },
    { "user_list",
        [](RealShell& shell) {
            push(shell, "PrefStack_Config_Main");
            push(shell, "PrefStack_Config_Auth");
            call(shell, "PrefStack_Config_Auth", "openUsers", QVariantMap { { "entryTitle", "Users" } });
        } },
    { "device_list", [](RealShell& shell) { push(shell, "PrefStack_Config_Devices"); } },
    { "rule_editor",
        [](RealShell& shell) {
            push(shell, "PrefStack_Config_Main");
            push(shell, "PrefStack_Config_Rules");
            call(shell, "PrefStack_Config_Rules", "open", "1");
        } },
    { "client_menu", [](RealShell& shell) { push(shell, "PrefStack_Client"); } },
    { "pairing_menu", [](RealShell& shell) { push(shell, "PrefStack_Config_Client"); } },
};

void openStage(RealShell& shell, const std::function<void(RealShell&)>& open)
{
    hideWizards(shell);
    shell.callPref("showInitialPage");
    shell.callPref("resetWizardMode");
    open(shell);
    testsupport::settle(300);
    if (!shell.prefShown())
        shell.callRoot("togglePref");
}

} // namespace

int main(int argc, char* argv[])
{
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("prefpagesshots");
    RealShell shell;
    if (!shell.prepareHome()) {
        std::fprintf(stderr, "No temporary data folder\n");
        return 1;
    }
    AppStartup::setIdentity();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    int result = 1;
    // The shots run from the event loop, never from inside the start-up's own waiting.
    QTimer::singleShot(0, &application, [&] {
        if (shell.start()) {
            shell.loginAdmin();
            QStringList names;
            for (const auto& stage : stages)
                names << stage.first;
            QDir().mkpath(out);
            testsupport::shotRounds(shell.root(), shell.app->theme(), names, out,
                [&](const QString& name) {
                    for (const auto& stage : stages) {
                        if (stage.first == name)
                            openStage(shell, stage.second);
                    }
                },
                900);
            result = 0;
        } else {
            std::fprintf(stderr, "The shell did not get ready\n");
        }
        hideWizards(shell);
        if (QQuickWindow* root = shell.root())
            root->close();
        QTimer::singleShot(500, &application, &QCoreApplication::quit);
    });
    application.exec();
    shell.shutDown();
    return result;
}
