// Pictures of the element tiles and detail views as a person sees them: every
// room page of the demo project, a locked tile and detail views, in both
// themes and two window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../../../support/settle.h"

#include <appcore/appcore.h>
#include <appcore/pagestrip.h>

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>

#include <database/persistent/objects/elements/ps_object_element.h>
#include <guifuncstore/favorites.h>
#include <theme/theme.h>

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
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import "qrc:/PageStripGeometry.js" as Geometry
Window {
    visible: true
    color: ThemeMan.colorMainBkg
    Rectangle {
        objectName: "appFrame"
        anchors.fill: parent
        color: ThemeMan.colorMainBkg
        property bool mainAdminBtnAddDisabled: false
        function gotoHome() {}
        function showLoadingScreen(value, lockId) {}
        RowLayout {
            objectName: "_mainSwipeViewLayout"
            anchors.fill: parent
            onWidthChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
            onHeightChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
        }
    }
}
)";

using testsupport::settle;

QJsonObject demo()
{
    QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString detailFile(database::persistent::objects::ps_object_element_t* element)
{
    using E = database::persistent::objects::ps_object_element_t;
    switch (element ? element->getTypeIndex() : -1) {
    case E::ELEMENT_TYPE_DIMMER:
        return QStringLiteral("Rendering_Dimmer_Detail.qml");
    case E::ELEMENT_TYPE_RGB:
        return QStringLiteral("Rendering_Rgb_Detail.qml");
    case E::ELEMENT_TYPE_RAFFSTORE:
        return QStringLiteral("Rendering_Raffstore_Detail.qml");
    case E::ELEMENT_TYPE_MUSIC:
        return QStringLiteral("Rendering_Music_Detail.qml");
    case E::ELEMENT_TYPE_SCENARIO:
        return QStringLiteral("Rendering_Scenario_Detail.qml");
    case E::ELEMENT_TYPE_CUSTOM_SLIDER:
        return QStringLiteral("Rendering_CustomSlider_Detail.qml");
    case E::ELEMENT_TYPE_THERMOSTAT:
        return QStringLiteral("Rendering_Thermostat_Detail.qml");
    default:
        return QStringLiteral("Rendering_OnOff_Detail.qml");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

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
    app->createComponents();
    app->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
    dbman->createElementStore(demo().value("elements").toObject());
    dbman->createUserStore(demo().value("users").toObject());
    dbman->setFavorites(new Favorites(dbman));
    dbman->createScenaryStore(demo().value("scenary").toObject());
    dbman->createItemStore(demo().value("items").toObject());
    theme->setCurrentUserPermission(QStringLiteral("99"), -1);

    // Live values for the two thermostats that are shot in detail.
    const QList<QPair<const char*, QStringList>> values {
        { "14", { "11", "20.6", "12", "21", "13", "0.5", "14", "1", "15", "1", "16", "1" } },
        { "33", { "36", "23.8", "37", "22.5", "38", "2", "39", "1", "40", "2" } } };
    for (const auto& [key, pairs] : values) {
        auto* element = qobject_cast<database::persistent::objects::ps_object_element_t*>(
            dbman->element_store()->getElementByKey(QString::fromLatin1(key)));
        for (int i = 0; element && i + 1 < pairs.size(); i += 2)
            element->datapointEvent(pairs.at(i), pairs.at(i + 1));
    }

    using database::persistent::objects::ps_object_element_t;
    // One locked tile: the worktop light in the kitchen. A panel-only build
    // shows locks outside the configuration mode only.
    app->setIdeConfigMode(false);
    if (auto* locked = dbman->element_store()->getElementByKey(QStringLiteral("21"))) {
        locked->setFlags(locked->getFlags() | ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI);
        locked->setStatus_lockUi(false);
    }

    const QList<QSize> sizes { QSize(1280, 800), QSize(480, 800) };
    for (int themeId : { 0, 1 }) {
        for (const QSize& size : sizes) {
            theme->setTheme(themeId);
            window->resize(size);
            settle(300);
            app->clearPages();
            settle(100);
            app->buildPages();
            settle(1500);
            const QString tag = QStringLiteral("%1_%2").arg(themeId ? "dark" : "light").arg(size.width());
            window->grabWindow().save(out + QStringLiteral("/home_%1.png").arg(tag));
            for (const char* room : { "1", "2", "3", "4", "5", "6" }) {
                app->gotoRoom(QString::fromLatin1(room));
                settle(1000);
                window->grabWindow().save(
                    out + QStringLiteral("/room%1_%2.png").arg(QString::fromLatin1(room), tag));
            }
            // Key and view: the element's own detail, or one of the thermostat's selections.
            const QList<QPair<const char*, QString>> details { { "10", {} }, { "12", {} }, { "13", {} },
                { "15", {} }, { "16", {} }, { "63", {} }, { "14", {} }, { "33", {} },
                { "33", QStringLiteral("Rendering_Thermostat_DetailModeSelection.qml") },
                { "33", QStringLiteral("Rendering_Thermostat_DetailFanModeSelection.qml") },
                { "14", QStringLiteral("Rendering_Thermostat_DetailSumWinSelection.qml") } };
            for (const auto& [key, choice] : details) {
                QObject* element = dbman->element_store()->getElementByKey(QString::fromLatin1(key));
                const QString file
                    = choice.isEmpty() ? detailFile(qobject_cast<ps_object_element_t*>(element)) : choice;
                const QString name = choice.isEmpty() ? QStringLiteral("detail%1").arg(QString::fromLatin1(key))
                                                      : QString(choice).remove(QStringLiteral("Rendering_Thermostat_"))
                                                            .remove(QStringLiteral(".qml")).toLower();
                QQmlComponent detail(&engine, QUrl(QStringLiteral("qrc:/") + file));
                QObject* view = detail.create(engine.rootContext());
                if (!view) {
                    qWarning() << detail.errors();
                    continue;
                }
                view->setParent(frame);
                QQmlProperty::write(view, QStringLiteral("parent"), QVariant::fromValue<QObject*>(frame));
                QQmlProperty::write(view, QStringLiteral("z"), 50);
                QQmlProperty::write(view, QStringLiteral("width"), window->width());
                QQmlProperty::write(view, QStringLiteral("height"), window->height());
                view->setProperty("visible", true);
                QMetaObject::invokeMethod(
                    view, "attachElement", Q_ARG(QVariant, QVariant::fromValue<QObject*>(element)));
                settle(800);
                window->grabWindow().save(out + QStringLiteral("/%1_%2.png").arg(name, tag));
                QMetaObject::invokeMethod(view, "detachElement");
                delete view;
                settle(100);
            }
        }
    }
    app->clearPages();
    settle(100);
    return 0;
}
