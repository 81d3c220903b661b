// Pictures of the client preference pages and the date/time synchronisation editor as a person
// sees them, in both themes and both window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../../../support/shotrounds.h"
#include "../clientpreffixture.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

using testsupport::callQml;

int main(int argc, char** argv)
{
    TemporaryHome home;
    QGuiApplication app(argc, argv);
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/clientprefshots");
    QDir().mkpath(folder);

    QQmlEngine engine;
    auto* db = new DbMan(&engine);
    QObject* prefWindow = installClientPrefPages(
        &engine, db, QStringLiteral(FAKE_APPCORE), QStringLiteral(CLIENTPREF_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("clientPrefFixture").value<ClientPrefFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    theme->setDisclaimerUpdateEnable(true);

    QQuickWindow window;
    auto* root = qobject_cast<QQuickItem*>(prefWindow);
    root->setParentItem(window.contentItem());
    window.show();

    const QVariantMap clockMode1 { { "enabled", true }, { "mode", 1 }, { "id_item_time", "72" },
        { "id_item_date", "73" }, { "id_item_datetime", "" }, { "time_to_write", 600 },
        { "date_to_write", 3600 }, { "datetime_to_write", 0 } };
    const QStringList stages { "client", "client_panel", "client_lang", "synch_mode1", "synch_mode_choice" };

    testsupport::shotRounds(&window, theme, stages, folder, [&](const QString& stage) {
        // A fresh project puts the stored design back; the round's design goes on top of it.
        const int themeId = theme->themeId();
        callQml(prefWindow, "reset");
        callQml(appcore, "reset");
        fixture->reset();
        theme->setTheme(themeId);
        root->setSize(window.size());
        if (stage == "client") {
            callQml(prefWindow, "prefStackPush", { "PrefStack_Client", true });
        } else if (stage == "client_panel") {
            appcore->setProperty("isBrandDevice", true);
            appcore->setProperty("autostartEnable", true);
            callQml(prefWindow, "prefStackPush", { "PrefStack_Client", true });
        } else if (stage == "client_lang") {
            callQml(prefWindow, "prefStackPush", { "PrefStack_Client", true });
            // As the menu's row opens it, with the menu's title.
            QObject* menu = prefWindow->property("prefStackClient").value<QObject*>();
            callQml(menu, "openPage",
                { "PrefStack_Client_Lang",
                    QVariant::fromValue(prefWindow->property("prefStackClientLang")) });
        } else {
            fixture->answerClock(clockMode1);
            callQml(prefWindow, "prefStackPush", { "PrefStack_Config_DateTime", true });
            callQml(prefWindow, "adminWizardDateTimeSynchronization");
            if (stage == "synch_mode_choice") {
                QObject* synch
                    = prefWindow->property("prefStackConfigDateTimeSynchronization").value<QObject*>();
                callQml(synch, "chooseMode");
            }
        }
    });
    return 0;
}
