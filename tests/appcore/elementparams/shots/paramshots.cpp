// Pictures of the element parameter, selection and functions pages as a
// person sees them, in both themes and two window widths. Run by hand under
// xvfb-run; writes PNGs into the folder given.

#include "../../../support/shotrounds.h"
#include "../elementfixture.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <functional>

using testsupport::callQml;
using testsupport::page;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/paramshots");

    QQmlEngine engine;
    QObject* prefWindow = installElementPages(
        &engine, new DbMan(&engine), QStringLiteral(FAKE_APPCORE), QStringLiteral(ELEMENT_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("elementFixture").value<ElementFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();
    Theme* theme = testsupport::engineTheme(engine);

    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);

    QObject* owner = page(prefWindow, "prefStackConfigVisuElementDetail");
    const QMap<QString, std::function<void()>> stages {
        { "thermostat_parameters",
            [&] {
                callQml(owner, "reset", { int(database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_THERMOSTAT) });
                owner->setProperty("preftitle", "Floor heating");
                owner->setProperty("_element_thermo_opm_type", 4);
                owner->setProperty("_element_thermo_fan_type", 1);
                owner->setProperty("_element_thermo_enable_winsum", false);
                owner->setProperty("_element_thermo_enable_sp_heating_cooling", false);
                page(prefWindow, "prefStackConfigVisuElementDetailParameters")->setProperty("preftitle", "Floor heating");
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Visu_Element_Detail_Parameters", true });
            } },
        { "slider_parameters_baos",
            [&] {
                appcore->setProperty("knxBaosMode", true);
                callQml(owner, "reset", { int(database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER) });
                owner->setProperty("_element_custom_slider_icon", 2);
                owner->setProperty("_element_custom_slider_mu", "m/s");
                owner->setProperty("_element_custom_slider_decimals", "1");
                owner->setProperty("_element_runoptions", QVariantMap { { "value_item_type", "dtp_5" }, { "value_item_typeformat", "001" } });
                page(prefWindow, "prefStackConfigVisuElementDetailParameters")->setProperty("preftitle", "Wind speed");
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Visu_Element_Detail_Parameters", true });
            } },
        { "onoff_type_selection",
            [&] {
                callQml(owner, "reset", { int(database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_ONOFF) });
                owner->setProperty("_element_onoff_type", 2);
                page(prefWindow, "prefStackConfigVisuElementDetailParameters")->setProperty("preftitle", "Front door");
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Visu_Element_Detail_Parameters", true });
                callQml(page(prefWindow, "prefStackConfigVisuElementDetailParameters"), "openSelection", { 0, 2 });
            } },
        { "thermostat_functions", [&] { callQml(prefWindow, "adminWizardFunctions", { QVariant::fromValue(fixture->element("14")) }); } },
        { "rgb_functions", [&] { callQml(prefWindow, "adminWizardFunctions", { QVariant::fromValue(fixture->element("41")) }); } },
    };

    testsupport::shotRounds(&window, theme, stages.keys(), folder, [&](const QString& name) {
        // The demo project brings its own theme: the round's theme is put back after it.
        const int themeId = theme->themeId();
        callQml(prefWindow, "reset");
        callQml(appcore, "reset");
        fixture->reset();
        theme->setTheme(themeId);
        prefWindow->setProperty("navBarToolBtnType", int(AppCore::PREF_NAVBAR_TOOLBTN_SAVE));
        stages.value(name)();
    });
    return 0;
}
