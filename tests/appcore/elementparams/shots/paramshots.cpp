// Pictures of the element parameter, selection and functions pages as a
// person sees them, in both themes and two window widths. Run by hand under
// xvfb-run; writes PNGs into the folder given.

#include "../../../support/shotrounds.h"
#include "../elementfixture.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace {

using testsupport::callQml;

QObject* page(QObject* prefWindow, const char* id)
{
    return prefWindow->property(id).value<QObject*>();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/paramshots");
    QDir().mkpath(folder);

    QQmlEngine engine;
    QObject* prefWindow = installElementPages(
        &engine, new DbMan(&engine), QStringLiteral(FAKE_APPCORE), QStringLiteral(ELEMENT_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("elementFixture").value<ElementFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));

    QQuickWindow window;
    auto* root = qobject_cast<QQuickItem*>(prefWindow);
    root->setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::widthChanged, root, [&] { root->setSize(window.size()); });
    QObject::connect(&window, &QQuickWindow::heightChanged, root, [&] { root->setSize(window.size()); });
    window.show();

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
