// The schedule editor's opener refuses what it cannot edit: no element, an
// element without functions, a sequence without its scene id. Each refusal is
// one dialog (or a log line) and opens nothing.

#include <appcore/appcore.h>
#include <appcore/appdialogs.h>
#include <appcore/startup.h>
#include <dbman/dbman.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace database::persistent::objects;

class TestScheduleOpener : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Theme> theme;
    AppCore* app = nullptr;

    QObject* fakeRoot() const { return engine->rootObjects().value(0); }

    // Name and the first five arguments of every call the root window received.
    QVariantList calls() const
    {
        QVariant value = fakeRoot()->property("calls");
        if (value.userType() == qMetaTypeId<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.toList();
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        app = new AppCore;
        auto* dbman = new DbMan(app);
        dbman->setData_root(dir->path() + "/");
        dbman->setConf_root(dir->path() + "/");
        app->startup()->useManagers(dbman, nullptr);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->load(QUrl::fromLocalFile(QStringLiteral(FAKE_ROOT_QML)));
        QVERIFY(fakeRoot());
        theme = std::make_unique<Theme>();
        app->dialogs()->useScene(engine.get(), theme.get(), dir->path() + "/");
        app->dialogs()->useGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
    }

    void cleanup()
    {
        engine.reset();
        delete app;
        app = nullptr;
        theme.reset();
    }

    void overviewChecksTheElement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withFunctions");
        QTest::addColumn<QString>("sceneId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        const QString invalid = QStringLiteral("Invalid configuration!");
        const QString noFunctions = QStringLiteral("Impossible edit/create time schedulings for element with empty "
                                                   "function map; please correct and retry");
        QTest::newRow("switch without functions") << "onoff" << false << "" << invalid << noFunctions;
        QTest::newRow("KNX scene without functions") << "knxscene" << false << "" << invalid << noFunctions;
        QTest::newRow("sequence without id")
            << "sequence" << true << "" << invalid
            << "Impossible edit/create time schedulings for sequence with missing id; please correct and retry";
        // These pass the checks; only the missing view stops them here.
        QTest::newRow("switch with functions") << "onoff" << true << "" << "" << "";
        QTest::newRow("sequence with id, no functions") << "sequence" << false << "7" << "" << "";
    }

    void overviewChecksTheElement()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withFunctions);
        QFETCH(QString, sceneId);
        QFETCH(QString, text);
        QFETCH(QString, description);

        ps_object_element_t* element = nullptr;
        if (kind == "onoff") {
            element = new psoe_onoff(app);
        } else {
            auto* scene = new psoe_scenario(app);
            if (kind == "knxscene")
                scene->setFlags(int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO));
            scene->setScenario_id(sceneId);
            element = scene;
        }
        if (withFunctions)
            element->setFunction_map({ { "onoff", "20" } });

        if (text.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TimeSchedule_Overview.qml is not made"));
        app->showTimeScheduleView(QVariant::fromValue<QObject*>(element), "Overview");

        const QVariantList shown = calls();
        if (text.isEmpty()) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        const QVariantMap call = shown.first().toMap();
        QCOMPARE(call.value("name").toString(), QStringLiteral("modalBox"));
        const QVariantList args = call.value("args").toList();
        QCOMPARE(args.value(0).toString(), text);
        QCOMPARE(args.value(1).toString(), description);
        QCOMPARE(args.value(2).toInt(), 0);
        QCOMPARE(args.value(3).toInt(), int(AppCore::MSG_BUTTONS_OK));
        QCOMPARE(args.value(4).toInt(), int(AppCore::MSG_TAG_NO_VALIDATION));
        QCOMPARE(args.value(5).toBool(), false);
    }

    void whatIsNoElementOrNoViewOpensNothing_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("warning");
        QTest::newRow("overview") << "Overview" << "Pointer cast to element type invalid";
        QTest::newRow("task list") << "TaskList" << "no schedule given";
        QTest::newRow("task detail") << "TaskList_Detail" << "no task given";
        QTest::newRow("action list") << "ActionList" << "no task given";
        QTest::newRow("unknown view") << "overview" << "";
    }

    void whatIsNoElementOrNoViewOpensNothing()
    {
        QFETCH(QString, view);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        app->showTimeScheduleView(QVariant(), view);
        // An element where a schedule or task belongs is refused alike.
        if (view != "Overview") {
            if (!warning.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
            app->showTimeScheduleView(QVariant::fromValue<QObject*>(new psoe_onoff(app)), view);
        }
        QVERIFY(calls().isEmpty());
    }
};

QTEST_MAIN(TestScheduleOpener)
#include "tst_scheduleopener.moc"
