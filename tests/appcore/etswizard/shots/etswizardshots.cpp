// Pictures of the ETS import wizard's pages in both themes and at the panel's
// and the desktop's width, run by hand: xvfb-run -a etswizardshots <folder>.

#include "../../../support/shotrounds.h"

#include "../wizardapp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace {

QVariant call(QObject* target, const char* function, const QVariantList& args = {})
{
    QVariant result;
    bool ok = false;
    switch (args.size()) {
    case 0: ok = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result)); break;
    case 1:
        ok = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]));
        break;
    default:
        ok = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
            Q_ARG(QVariant, args[1]));
    }
    if (!ok)
        qFatal("cannot call %s", function);
    return result;
}

using testsupport::page;
using testsupport::settle;

bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The shown cell of a page's list whose title is given.
QQuickItem* cell(QObject* listPage, const QString& title)
{
    auto* list = listPage->property("mainList").value<QQuickItem*>();
    QMetaObject::invokeMethod(list, "forceLayout");
    auto* content = list->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* item : content->childItems()) {
        if (item->property("title").toString() == title && item->isVisible())
            return item;
    }
    qFatal("no row %s", qPrintable(title));
}

void click(QObject* listPage, const QString& title)
{
    QQuickItem* target = cell(listPage, title);
    QMetaObject::invokeMethod(target, "entryClicked", Q_ARG(int, target->property("tcIndex").toInt()));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/etswizard-shots");

    QQmlEngine engine;
    const WizardSetup wizard = installWizard(&engine);
    WizardApp* app = wizard.app;
    QObject* prefWindow = wizard.prefWindow;
    Theme* theme = testsupport::engineTheme(engine);
    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);

    QObject* setup = page(prefWindow, "prefStackConfigDatapointEtsImport");
    QObject* options = page(prefWindow, "prefStackConfigDatapointEtsImportOpt");
    QObject* process = page(prefWindow, "prefStackConfigDatapointEtsImportS1");
    QObject* typeList = page(prefWindow, "prefStackConfigDatapointEtsImportS2");
    QObject* driverChoice = page(prefWindow, "prefStackConfigDriverSelection");

    int failures = 0;
    for (int themeIndex : { 0, 1 }) {
        for (QSize size : { QSize(1280, 800), QSize(480, 800) }) {
            theme->setTheme(themeIndex);
            window.resize(size);
            call(prefWindow, "reset");
            app->reset();
            const QString prefix = QStringLiteral("%1/theme%2_%3_").arg(folder).arg(themeIndex).arg(size.width());
            auto shoot = [&](const QString& name) {
                settle();
                if (!window.grabWindow().save(prefix + name + ".png"))
                    ++failures;
            };

            call(prefWindow, "prefStackPush", { QStringLiteral("PrefStack_Config_Datapoint_Ets_Import"), true });
            click(setup, QStringLiteral("Select ETS OPC-Export file"));
            app->answerFileDialog(QStringLiteral("select_ets_import_file"), app->fixture(QStringLiteral("wizard.esf")));
            click(setup, QStringLiteral("KNX driver"));
            call(driverChoice, "choose", { QStringLiteral("1") });
            shoot(QStringLiteral("1_setup"));

            click(setup, QStringLiteral("Options"));
            QMetaObject::invokeMethod(cell(options, QStringLiteral("Delete existing")), "switchChanged", Q_ARG(bool, true));
            shoot(QStringLiteral("2_options"));
            call(prefWindow, "backButton");

            call(prefWindow, "toolButton");
            call(prefWindow, "toolButton");
            if (!waitFor([&] { return call(prefWindow, "top").value<QObject*>() == typeList; }))
                qFatal("the type list did not open");
            shoot(QStringLiteral("3_typelist"));

            click(typeList, QStringLiteral("Flur Dimmer"));
            shoot(QStringLiteral("4_typechoice"));
            call(prefWindow, "backButton");

            app->holdCore();
            call(prefWindow, "toolButton");
            waitFor([&] { return process->property("_status").toInt() == 8; });
            shoot(QStringLiteral("5_process_running"));
            app->releaseCore();
            waitFor([&] { return process->property("_status").toInt() == 9; });
            shoot(QStringLiteral("6_process_done"));
            call(prefWindow, "toolButton");
        }
    }
    return failures;
}
