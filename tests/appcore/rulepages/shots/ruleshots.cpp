// Pictures of the rule editor and its picker as a person sees them, in both
// themes and two window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../../../support/shotrounds.h"
#include "../rulefixture.h"

#include <QGuiApplication>
#include <QQuickWindow>

using testsupport::callQml;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/ruleshots");

    QQmlEngine engine;
    auto* db = new DbMan(&engine);
    QObject* prefWindow
        = installRulePages(&engine, db, QStringLiteral(FAKE_APPCORE), QStringLiteral(RULE_WINDOW));
    engine.rootContext()->contextProperty("driverFixture").value<DriverFixture*>()->reset();

    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);
    Theme* theme = testsupport::engineTheme(engine);

    const QStringList stages { "rule_list", "rule_editor", "rule_editor_end", "rule_picker",
        "notification_detail" };
    testsupport::shotRounds(
        &window, theme, stages, folder,
        [&](const QString& name) {
            QMetaObject::invokeMethod(prefWindow, "reset");
            callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Rules", true });
            if (name == "rule_list")
                return;
            if (name.startsWith("rule_")) {
                // "Music or movie": two comparisons joined by AND, a scene in Then and Else on.
                db->rules_store()->setCurrentKey("3");
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Rules_Detail", true });
                auto* detail = prefWindow->property("prefStackConfigRulesDetail").value<QObject*>();
                if (name == "rule_picker")
                    callQml(detail, "openPicker", { "if", 1 });
                if (name == "rule_editor_end") {
                    testsupport::settle(200);
                    auto* flick = detail->findChild<QObject*>("ruleFlick");
                    flick->setProperty("contentY",
                        qMax(0.0,
                            flick->property("contentHeight").toReal() - flick->property("height").toReal()));
                }
                return;
            }
            callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Notifications", true });
            callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Notifications_List", true });
            db->notify_store()->setCurrentKey("3");
            callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Notifications_Detail", true });
        },
        900);
    return 0;
}
