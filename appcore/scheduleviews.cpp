// The time-schedule editor's four levels: the overview of an element's
// schedules, one schedule's task list, a task's detail page and its actions.
// Each level is one incubated view, filled here and pushed by the runtime view.

#include "appcore.h"
#include "guibuild.h"

#include <dbman/dbman.h>

#include <schedulemodels/schedule.h>
#include <schedulemodels/schedulelist.h>
#include <schedulemodels/task.h>
#include <schedulemodels/tasklist.h>
#include <storemodels/actionslist.h>

#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QDebug>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_scenario;

namespace {

// Gives null when the variant holds no object pointer. The qobject_cast at each caller passes null
// on, so a missing object and one of the wrong type end in the same refusal.
QObject* objectOf(const QVariant& pointer)
{
    return qvariant_cast<QObject*>(pointer);
}

// Puts value into the view's property and releases the object it held
// before, once nothing else in this turn of the event loop can reach it.
void replaceHeld(QObject* view, const char* property, QObject* value)
{
    // Read before the property is overwritten; afterwards the view no longer knows the old object
    // and nobody could release it.
    QObject* previous = qvariant_cast<QObject*>(view->property(property));
    view->setProperty(property, QVariant::fromValue(value));
    if (previous && previous != value)
        previous->deleteLater();
}

} // namespace

// Picks the QML file by level name, checks that dataPointer holds the type this level needs, and
// only then fetches and fills the page. A refused call therefore leaves the page as it was last
// shown. An unknown level name returns without a message.
void AppCore::showTimeScheduleView(QVariant dataPointer, QString view)
{
    const char* file = nullptr;
    if (view == QLatin1String("Overview"))
        file = "TimeSchedule_Overview.qml";
    else if (view == QLatin1String("TaskList"))
        file = "TimeSchedule_TaskList.qml";
    else if (view == QLatin1String("TaskList_Detail"))
        file = "TimeSchedule_TaskList_Detail.qml";
    else if (view == QLatin1String("ActionList"))
        file = "TimeSchedule_ActionList.qml";
    else
        return;

    // Called in each branch after its checks, so no view is asked for when the data is refused. It
    // gives null, with a warning, when there is no GUI build or the view was not made.
    auto pageOf = [this, file]() -> QObject* {
        QObject* page = m_guiBuild ? m_guiBuild->incubated(QString::fromLatin1(file)) : nullptr;
        if (!page)
            qWarning("showTimeScheduleView: the view %s is not made; nothing opened", file);
        return page;
    };
    QObject* page = nullptr;

    if (view == QLatin1String("Overview")) {
        auto* element = qobject_cast<ps_object_element_t*>(objectOf(dataPointer));
        if (!element) {
            qWarning("Pointer cast to element type invalid, cannot open time schedule editor, skipping here");
            return;
        }
        // A sequence is a scenario without the KNX flag. It may have an empty function map but
        // needs a scenario id. A scenario with the KNX flag counts as an ordinary element here:
        // with an empty map it is refused, and its id is not looked at.
        auto* scene = qobject_cast<psoe_scenario*>(element);
        const bool sequence = scene && !scene->getFlag(int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO));
        if (!sequence && element->getFunction_map().isEmpty()) {
            dlgBox(tr("Invalid configuration!", "Time schedule editor check: element with empty function map message"),
                tr("Impossible edit/create time schedulings for element with empty function map; please correct "
                   "and retry",
                    "Sequence editor check: element with empty function map description"),
                0, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
            return;
        }
        if (sequence && scene->getScenario_id().isEmpty()) {
            dlgBox(tr("Invalid configuration!", "Time schedule editor check: sequence with empty sequence id message"),
                tr("Impossible edit/create time schedulings for sequence with missing id; please correct and retry",
                    "Time schedule editor check: sequence with empty scenario id description"),
                0, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
            return;
        }
        if (!(page = pageOf()))
            return;
        // Each opening makes a new list with this object as parent. Without the release in
        // replaceHeld, the lists of earlier openings would pile up until the parent goes.
        replaceHeld(page, "schedules", new ScheduleList(m_dbman, element, this));
        page->setProperty("element", dataPointer);
    } else if (view == QLatin1String("TaskList")) {
        auto* schedule = qobject_cast<Schedule*>(objectOf(dataPointer));
        if (!schedule) {
            qWarning("showTimeScheduleView: no schedule given; nothing opened");
            return;
        }
        if (!(page = pageOf()))
            return;
        // These three objects come from the schedule and are not made here, so they are set
        // directly. Passing them through replaceHeld would delete objects that the schedule still
        // uses.
        page->setProperty("schedule", QVariant::fromValue<QObject*>(schedule));
        page->setProperty("tasks", QVariant::fromValue<QObject*>(schedule->getTasks()));
        page->setProperty("element", QVariant::fromValue<QObject*>(schedule->getElement()));
    } else {
        // Serves both TaskList_Detail and ActionList, since unknown names have already returned
        // above.
        auto* task = qobject_cast<Task*>(objectOf(dataPointer));
        if (!task) {
            qWarning("showTimeScheduleView: no task given; nothing opened");
            return;
        }
        if (!(page = pageOf()))
            return;
        // A task may have no schedule. The page then gets null for schedule and element, which
        // also clears what an earlier task left there.
        Schedule* schedule = task->getSchedule();
        QObject* element = schedule ? schedule->getElement() : nullptr;
        page->setProperty("task", QVariant::fromValue<QObject*>(task));
        page->setProperty("schedule", QVariant::fromValue<QObject*>(schedule));
        page->setProperty("element", QVariant::fromValue(element));
        // The action list is made anew for the page, so the one it replaces has to be released.
        if (view == QLatin1String("ActionList"))
            replaceHeld(page, "actions", new ActionsList(task, this));
    }
    if (m_appFrame
        && !QMetaObject::invokeMethod(m_appFrame, "showTimeScheduleView", Q_ARG(QVariant, QVariant::fromValue(page))))
        qCritical("showTimeScheduleView: the runtime view cannot show %s", qPrintable(view));
}
