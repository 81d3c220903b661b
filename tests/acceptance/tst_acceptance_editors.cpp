// The schedule and scene editors in the whole program: opened from an
// element's detail view with its clock and clapperboard buttons, a schedule
// with a sunset task at -90 minutes and a scene with one step made and saved,
// each seen in the store and where it lasts: the saved project offline, the
// core's copy in client mode; the pickers are rolled with the mouse wheel. It
// works on the demo project's elements: offline the demo is first imported
// into the local project.

#include "program.h"
#include "wheel.h"

#include <appcore/startup.h>
#include <database/persistent/objects/ps_object_astro.h>
#include <database/persistent/objects/ps_object_scenary.h>
#include <database/persistent/objects/ps_object_scheduler.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int answerMs = 12000;
// The living room's ceiling light, a dimmer.
const QString room = QStringLiteral("1");
const QString dimmer = QStringLiteral("10");

} // namespace

class TestAcceptanceEditors : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceEditors(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        QVERIFY(m_program.openSettingsAsAdmin());
        if (m_program.setup() == Setup::Offline) {
            // The empty local project gets the demo's elements, as an imported project.
            QFile demo(QStringLiteral(":/conf/demo/0/database_persistent.json"));
            QVERIFY2(demo.open(QIODevice::ReadOnly), qPrintable(demo.fileName()));
            m_program.db()->restorePersistentDbFromObject(QJsonDocument::fromJson(demo.readAll()).object());
            QTRY_VERIFY_WITH_TIMEOUT(DbMan::getInstance()->element_store()->getObjects_list().contains(dimmer), answerMs);
            m_program.settle(1500);
        }
        // A new scene is made in configuration mode only; a client's administrator switches it on.
        if (!m_program.app()->ideConfigMode()) {
            QQuickItem* cell = m_program.row(QStringLiteral("main_config_mode"));
            QVERIFY(cell);
            QVERIFY(m_program.click(m_program.findIn(cell, QStringLiteral("cellSwitch"))));
            QTRY_VERIFY_WITH_TIMEOUT(m_program.app()->ideConfigMode(), answerMs);
        }
        QVERIFY(m_program.closeSettings());
    }

    void cleanup()
    {
        closeEditors();
        endTest();
    }

    void scheduleWithASunsetTask()
    {
        QVERIFY(openDetailOf(dimmer));
        QVERIFY(m_program.click(top("detailScheduleButton")));
        authenticate();
        QQuickItem* overview = pushed("timeScheduleOverview");
        QVERIFY2(overview, "the schedule editor did not open");
        QVERIFY(m_program.click(m_program.findIn(overview, QStringLiteral("addButton"))));
        QQuickItem* tasks = pushed("timeScheduleTaskList");
        QVERIFY(tasks);
        QVERIFY(m_program.click(m_program.findIn(tasks, QStringLiteral("scheduleName"))));
        m_program.type(QStringLiteral("Evening"));
        QVERIFY(m_program.click(m_program.findIn(tasks, QStringLiteral("addButton"))));
        QQuickItem* task = pushed("timeScheduleTaskDetail");
        QVERIFY(task);
        // Sunset and the offset -01:30, each rolled with the mouse wheel in its picker's dialog.
        QQuickItem* typePicker = m_program.findIn(task, QStringLiteral("timeTypePicker"));
        QVERIFY(roll(typePicker, { { "pickerTumbler", 2 } }));
        QCOMPARE(typePicker->property("text").toString(), QStringLiteral("sunset"));
        QQuickItem* offsetPicker = nullptr;
        QTRY_VERIFY((offsetPicker = m_program.findIn(task, QStringLiteral("offsetPicker"))));
        QVERIFY(roll(offsetPicker, { { "offsetSign", -1 }, { "offsetHour", 1 }, { "offsetMinute", 30 } }));
        QCOMPARE(offsetPicker->property("text").toString(), QStringLiteral("-01:30"));
        QVERIFY(m_program.click(m_program.findIn(task, QStringLiteral("detailSaveArea"))));
        QQuickItem* actions = pushed("timeScheduleActionList");
        QVERIFY(actions);
        QVERIFY(m_program.click(m_program.findIn(actions, QStringLiteral("addButton"))));
        QVERIFY(m_program.click(m_program.findIn(actions, QStringLiteral("detailBackButton"))));
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QVERIFY(pushed("timeScheduleTaskDetail"));
        QVERIFY(m_program.click(top("detailBackButton")));
        QVERIFY(pushed("timeScheduleTaskList"));
        QVERIFY(m_program.click(top("detailSaveArea")));
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));

        const QJsonObject sunset { { "type", "sunset" }, { "offset", -90 } };
        QTRY_COMPARE_WITH_TIMEOUT(firstAstroTask(QStringLiteral("Evening")), sunset, answerMs);
        const QString key = keyNamed(DbMan::getInstance()->scheduler_store()->getObjects_list(), QStringLiteral("Evening"));
        if (m_program.setup() != Setup::Demo) {
            QTRY_COMPARE_WITH_TIMEOUT(
                firstAstroTask(lasting(QStringLiteral("schedulers"), key), QStringLiteral("Evening")), sunset, answerMs);
        }
        closeEditors();
    }

    void sceneWithAStep()
    {
        QVERIFY(openDetailOf(dimmer));
        QVERIFY(m_program.click(top("detailScenarioButton")));
        authenticate();
        QQuickItem* add = pushed("scenarioAdd");
        QVERIFY2(add, "the scene editor did not open");
        QVERIFY(m_program.click(add));
        QQuickItem* editor = nullptr;
        QTRY_VERIFY((editor = m_program.findWhere([](QQuickItem* item) {
            return item->property("scenarioPickerList").isValid() && item->isVisible();
        })));
        m_program.settle(800);
        QVERIFY(m_program.click(m_program.findIn(editor, QStringLiteral("scenarioName"))));
        m_program.type(QStringLiteral("Dinner"));
        // A step from the first entry of the picker drawer that the add button opens.
        QVERIFY(m_program.click(m_program.findIn(editor, QStringLiteral("stepAdd"))));
        QQuickItem* entry = m_program.waitFor(QStringLiteral("itemPickerEntry0"));
        QVERIFY2(entry, "the picker drawer did not open");
        m_program.waitStill(entry);
        QVERIFY(m_program.click(entry));
        QTRY_VERIFY(!m_program.find(QStringLiteral("itemPickerEntry0")));
        m_program.settle(300);
        QVERIFY(m_program.click(m_program.findIn(editor, QStringLiteral("detailSaveArea"))));
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QTRY_COMPARE_WITH_TIMEOUT(sceneSteps(QStringLiteral("Dinner")), 1, answerMs);
        const QString key = keyNamed(DbMan::getInstance()->scenary_store()->getObjects_list(), QStringLiteral("Dinner"));
        if (m_program.setup() != Setup::Demo)
            QTRY_COMPARE_WITH_TIMEOUT(sceneSteps(lasting(QStringLiteral("scenary"), key), QStringLiteral("Dinner")), 1, answerMs);
        closeEditors();
    }

private:
    // The type and offset of a schedule's first sunrise or sunset task, as the program holds it.
    static QJsonObject firstAstroTask(const QString& schedule)
    {
        const auto schedules = DbMan::getInstance()->scheduler_store()->getObjects_list();
        for (auto* stored : schedules) {
            if (!stored || stored->getName() != schedule || stored->getAstro_list().isEmpty())
                continue;
            const auto* astro = stored->getAstro_list().first();
            return QJsonObject { { "type", astro->getType() }, { "offset", astro->getOffset() } };
        }
        return QJsonObject();
    }

    // The same of a schedule as a project file or the core writes it.
    static QJsonObject firstAstroTask(const QJsonObject& written, const QString& schedule)
    {
        const QJsonObject astro = written.value("astro_list").toObject();
        if (written.value("name").toString() != schedule || astro.isEmpty())
            return QJsonObject();
        const QJsonObject first = astro.begin()->toObject();
        return QJsonObject { { "type", first.value("type") }, { "offset", first.value("offset") } };
    }

    // The steps of a scene, as the program holds it; -1 when there is no such scene.
    static int sceneSteps(const QString& scene)
    {
        const auto scenes = DbMan::getInstance()->scenary_store()->getObjects_list();
        for (auto* stored : scenes) {
            if (stored && stored->getName() == scene)
                return stored->getObjects().size();
        }
        return -1;
    }

    // The same of a scene as a project file or the core writes it.
    static int sceneSteps(const QJsonObject& written, const QString& scene)
    {
        return written.value("name").toString() == scene ? written.value("objects_list").toObject().size() : -1;
    }

    // The key under which a store holds the object of that name.
    template <typename Map>
    static QString keyNamed(const Map& objects, const QString& name)
    {
        for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
            if (it.value() && it.value()->getName() == name)
                return it.key();
        }
        return QString();
    }

    // An object of a section of the project where it lasts: the saved local project offline,
    // the core's copy in client mode (what it last published of it).
    QJsonObject lasting(const QString& section, const QString& key) const
    {
        if (m_program.setup() == Setup::Client) {
            return m_program.coreStatus(QStringLiteral("persistent/") + section + QStringLiteral("/objects_list/") + key)
                .toObject();
        }
        return m_program.savedProject().value(section).toObject().value("objects_list").toObject().value(key).toObject();
    }

    bool openDetailOf(const QString& element)
    {
        m_program.app()->gotoRoom(room);
        m_program.settle(600);
        QQuickItem* tile = m_program.tileOf(element);
        if (!tile || !m_program.click(tile) || !m_program.waitFor(QStringLiteral("detailHeader")))
            return false;
        // The view slides in; a tap lands once it is there.
        m_program.settle(800);
        return true;
    }

    // A page of the runtime view's stack once it has slid in: a tap lands only then.
    QQuickItem* pushed(const char* name)
    {
        QQuickItem* item = m_program.waitFor(QString::fromLatin1(name));
        m_program.settle(800);
        return item;
    }

    // The item of that name on the page on top of the runtime view's stack.
    QQuickItem* top(const char* name) const
    {
        const QList<QQuickItem*> found = m_program.findAll(QString::fromLatin1(name));
        return found.isEmpty() ? nullptr : found.last();
    }

    // Opens the picker with a tap, rolls each named tumbler of its dialog by notches of the wheel
    // (negative: up), each moving it one entry on, round the ends of its list, and accepts the
    // dialog with its OK button.
    bool roll(QQuickItem* picker, const QList<QPair<const char*, int>>& notches)
    {
        if (!m_program.click(picker))
            return false;
        QQuickItem* ok = m_program.waitFor(QStringLiteral("dlgBtnOk"));
        if (!ok)
            return false;
        m_program.waitStill(ok);
        for (const auto& [name, count] : notches) {
            QQuickItem* tumbler = m_program.find(QString::fromLatin1(name));
            if (!tumbler)
                return false;
            const int entries = qMax(1, tumbler->property("count").toInt());
            const int step = count < 0 ? -1 : 1;
            for (int notch = 0; notch != count; notch += step) {
                const int next = (tumbler->property("currentIndex").toInt() + step + entries) % entries;
                acceptance::wheel(m_program.window(), tumbler, -120 * step);
                // Where it comes to rest, as a user reads it: a list spun by the wheel may pass
                // the next entry on its way.
                m_program.settle(100);
                (void)QTest::qWaitFor([&] { return !tumbler->property("moving").toBool(); }, 3000);
                if (tumbler->property("currentIndex").toInt() != next) {
                    qWarning("%s: a notch left it at %d, not at %d", name, tumbler->property("currentIndex").toInt(), next);
                    return false;
                }
            }
        }
        return m_program.click(ok) && QTest::qWaitFor([this] { return !m_program.find(QStringLiteral("dlgBtnOk")); }, 3000);
    }

    // An element's editors ask for a PIN unless a login is still fresh.
    void authenticate()
    {
        if (m_program.waitFor(QStringLiteral("appPinLock"), 800))
            m_program.enterPin(QStringLiteral("58013"));
    }

    void closeEditors()
    {
        m_program.click(QStringLiteral("btnHome"));
        m_program.settle(800);
    }

};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceEditors>(argc, argv);
}

#include "tst_acceptance_editors.moc"
