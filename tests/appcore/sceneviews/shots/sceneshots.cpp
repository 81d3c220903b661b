// Pictures of the scene editor as a person sees it: the overview with its icon
// strips, and the action list with an expanded step and the picker drawer, in
// both themes and two window widths. Run by hand under xvfb-run; writes PNGs
// into the folder given.

#include "../../../support/settle.h"

#include <appcore/appcore.h>
#include <appcore/pagestrip.h>

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <scenariomodels/scenario.h>
#include <scenariomodels/scenarioactionslist.h>
#include <scenariomodels/scenariolist.h>
#include <scenarystore/scenarystore.h>
#include <theme/theme.h>

#include "storetestsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>

namespace {

const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0
import "qrc:/PageStripGeometry.js" as Geometry

Window {
    visible: true
    color: ThemeMan.colorMainBkg
    onWidthChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
    onHeightChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
    Rectangle {
        objectName: "appFrame"
        anchors.fill: parent
        color: ThemeMan.colorMainBkg
    }
}
)";

using testsupport::settle;

QObject* makeView(QQmlApplicationEngine& engine, QObject* frame, QQuickWindow* window, const char* file)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/") + QLatin1String(file)));
    QObject* view = component.create(engine.rootContext());
    if (!view) {
        qWarning() << component.errors();
        return nullptr;
    }
    view->setParent(frame);
    QQmlProperty::write(view, QStringLiteral("parent"), QVariant::fromValue<QObject*>(frame));
    QQmlProperty::write(view, QStringLiteral("width"), window->width());
    QQmlProperty::write(view, QStringLiteral("height"), window->height());
    return view;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    // The start-up registers the application object's type; this tool has none.
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    auto* app = new AppCore;
    auto* dbman = new DbMan(app);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("appcore"), app);
    engine.rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
    engine.loadData(scene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    QObject* frame = window->findChild<QObject*>(QStringLiteral("appFrame"));
    app->pageStrip()->useScene(&engine, dbman, theme, frame);
    const QJsonObject db = demoDatabase();
    dbman->createElementStore(db.value("elements").toObject());
    dbman->createUserStore(db.value("users").toObject());
    dbman->createItemStore(db.value("items").toObject());
    dbman->createScenaryStore(db.value("scenary").toObject());
    dbman->createRulesStore(db.value("rules").toObject());
    dbman->createNotificationsStore(db.value("notify").toObject());
    theme->setCurrentUserPermission(QStringLiteral("99"), -1);
    ElementStore* elements = dbman->element_store();

    for (int themeId : { 0, 1 }) {
        theme->setTheme(themeId);
        for (const QSize& size : { QSize(1280, 800), QSize(480, 800) }) {
            window->resize(size);
            settle(300);
            const QString tag = QStringLiteral("%1_%2").arg(themeId ? "dark" : "light").arg(size.width());

            QObject* overview = makeView(engine, frame, window, "Scenario_Overview.qml");
            QObject* actions = makeView(engine, frame, window, "Scenario_ActionList.qml");
            if (!overview || !actions)
                return 1;
            auto* scenes = new ScenarioList(dbman, elements->getElementByKey("10"), app);
            overview->setProperty("scenarios", QVariant::fromValue<QObject*>(scenes));
            overview->setProperty("element", QVariant::fromValue<QObject*>(elements->getElementByKey("10")));
            overview->setProperty("visible", true);
            settle(800);
            window->grabWindow().save(out + QStringLiteral("/overview_%1.png").arg(tag));
            delete overview;
            delete scenes;

            auto* sequence = new Scenario(dbman, elements->getElementByKey("16"), "2",
                dbman->scenary_store()->getScenaryByKey("2"), nullptr);
            QObject* picker = app->createPickerList();
            actions->setProperty("scenarioPickerList", QVariant::fromValue(picker));
            actions->setProperty("scenario", QVariant::fromValue<QObject*>(sequence));
            actions->setProperty("steps", QVariant::fromValue<QObject*>(sequence->getSteps()));
            actions->setProperty("element", QVariant::fromValue<QObject*>(elements->getElementByKey("16")));
            actions->setProperty("visible", true);
            // The colour step of "Movie night".
            actions->setProperty("expandedItemIndex", 3);
            settle(800);
            window->grabWindow().save(out + QStringLiteral("/actionlist_%1.png").arg(tag));
            QMetaObject::invokeMethod(actions, "openPicker");
            settle(1000);
            window->grabWindow().save(out + QStringLiteral("/actionlist_picker_%1.png").arg(tag));
            QMetaObject::invokeMethod(actions, "closing");
            settle(500);
            delete actions;
            delete picker;
            delete sequence;
            settle(100);
        }
    }
    return 0;
}
