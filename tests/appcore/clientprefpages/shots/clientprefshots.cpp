// Pictures of the client preference pages and the date/time synchronisation editor as a person
// sees them, in both themes and both window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../../../support/shotrounds.h"
#include "../clientpreffixture.h"

#include <QGuiApplication>
#include <QQuickWindow>

using testsupport::callQml;

int main(int argc, char** argv)
{
    TemporaryHome home;
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/clientprefshots");

    QQmlEngine engine;
    auto* db = new DbMan(&engine);
    QObject* prefWindow = installClientPrefPages(
        &engine, db, QStringLiteral(FAKE_APPCORE), QStringLiteral(CLIENTPREF_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("clientPrefFixture").value<ClientPrefFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();
    Theme* theme = testsupport::engineTheme(engine);
    theme->setDisclaimerUpdateEnable(true);

    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);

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
