#pragma once

#include "storecore/stores_global.h"

#include <database/persistent/objects/ps_object.h>

#include <QObject>
#include <QString>

namespace database::persistent::objects {
class ps_object_element_t;
}

// What the models of this library need of the schedule and scene editors,
// which sit above the stores and implement these. The models hold them by
// these interfaces only, so the editors' classes stay out of this library.
namespace stores {

class StoreHost;

// The steps of the scene being edited (implemented by the scene editor's
// step list). Each operation appends one step at the end of the list and
// returns the object that stands for it (kept from QML), or null when no step
// was added.
class SceneStepList
{
public:
    virtual ~SceneStepList() = default;

    // A step that sets the element's primary function; the element's
    // function map must not be empty.
    virtual QObject* addStepFromElement(database::persistent::objects::ps_object_element_t* element) = 0;
    // A step that runs the scene under key.
    virtual QObject* addStepFromScenaryKey(const QString& key) = 0;
    // A step that runs the rule under key.
    virtual QObject* addStepFromRuleKey(const QString& key) = 0;
    // A step that sends the notification under key.
    virtual QObject* addStepFromNotificationKey(const QString& key) = 0;
};

// The schedule a task belongs to (implemented by the schedule).
class TaskSchedule
{
public:
    virtual ~TaskSchedule() = default;

    // The database manager the schedule was made with; its element store
    // holds the vocabulary of the schedule's element. May be null.
    virtual StoreHost* getDbMan() const = 0;
};

// One task of a time schedule (implemented by the cron and astro tasks).
class ScheduleTask
{
public:
    virtual ~ScheduleTask() = default;

    // The element of the task's schedule, kept from QML; may be null.
    virtual database::persistent::objects::ps_object_element_t* getElement() const = 0;
    // The schedule that owns the task, kept from QML; may be null.
    virtual TaskSchedule* getSchedule() const = 0;
    // The task's actions by decimal key; the objects are the task's own.
    virtual ps_objects_map getObjects() const = 0;
    // Replaces the task's set of actions as a whole and emits nothing. The
    // task takes the actions of the map it is given and releases (later)
    // those of its former set that the new one does not hold; a map equal
    // to the one it holds changes nothing.
    virtual void setObjects(const ps_objects_map& objects) = 0;
};

} // namespace stores

// So that a QML caller can hand a scene editor's step list as a plain
// object and the models find the interface by qobject_cast.
Q_DECLARE_INTERFACE(stores::SceneStepList, "tavodesk.stores.SceneStepList/1.0")
