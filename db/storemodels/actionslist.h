#pragma once

#include "storecore/stores_global.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class ElementVocabulary;
namespace database::persistent::objects {
class ps_object_element_t;
class ps_object_t;
}
namespace stores {
class ScheduleTask;
}

// The editable actions of one schedule task: each sets a function of the
// schedule's element to a value (type "@item") or runs the scene of a scene
// element ("@scenary"). The functions and their values come from the element
// store of the schedule's database manager.
//
// The list edits copies of the task's actions, which it owns; save hands the
// task fresh copies of the rows as its new set of actions. Leaving without
// save therefore leaves the task exactly as it was.
class STORES_EXPORT ActionsList : public QAbstractListModel
{
    Q_OBJECT

public:
    // Custom roles from 257 like every list model here: numbered from 0 they
    // would stand for Qt's display, tooltip and status-tip roles, which
    // views and the model checks read as texts. QML reads them by name.
    enum Roles
    {
        ROLE_ID = Qt::UserRole + 1, // 257: the action's id (item key, or scene id)
        ROLE_ID_INDEX, // position of the action's function among the element's, -1 when none
        ROLE_VALUE, // the action's value
        ROLE_VALUE_INDEX, // position of the value among its function's values, -1 when none
        ROLE_FUNCTIONS, // the element's function keys
        ROLE_SUB_FUNCTIONS, // the action keys of the action's function
        ROLE_TYPE, // the action's type
    };
    Q_ENUM(Roles)

    ActionsList(stores::ScheduleTask* task, QObject* parent);
    // For QML: no task, no rows; every operation does nothing.
    explicit ActionsList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends an action for the element's primary function with its first value.
    Q_INVOKABLE void createAction();
    Q_INVOKABLE void removeAction(int index);
    // Points the action at the item of functionKey, with that function's first value.
    Q_INVOKABLE void changeFunctionSelection(int index, const QString& functionKey);
    // Sets the value of the action key key of the action's function.
    Q_INVOKABLE void setFunctionValue(int index, const QString& key);
    // Sets a composed value (an RGB colour) as it is.
    Q_INVOKABLE void setFunctionValueByValue(int index, const QString& value);
    // "scen_exec" for a scene action, else the function of the action's id.
    Q_INVOKABLE QString getFunction(int index) const;
    Q_INVOKABLE QString getFunctionId(int index) const;
    // True when every action has an id and a value (also for no actions).
    Q_INVOKABLE bool validate() const;
    // Gives the task the rows as its set of actions.
    Q_INVOKABLE void save();

private:
    struct Row
    {
        QString key;
        database::persistent::objects::ps_object_t* action; // owned by the list
    };

    stores::ScheduleTask* task() const;
    database::persistent::objects::ps_object_element_t* element() const;
    const ElementVocabulary* vocabulary() const;
    database::persistent::objects::ps_object_t* actionAt(int index) const;
    // The function whose actions a row's value is chosen from; empty, and
    // logged with context, for types that have none.
    QString functionOfAction(const database::persistent::objects::ps_object_t* action, const char* context) const;
    QStringList actionValues(const QString& functionKey) const;
    QString firstActionValue(const QString& functionKey) const;
    bool isTyped(const database::persistent::objects::ps_object_t* action, const char* what) const;
    database::persistent::objects::ps_object_t* copyOf(const database::persistent::objects::ps_object_t* action,
        QObject* parent) const;

    stores::ScheduleTask* m_task = nullptr;
    // Set when the task is a QObject, so a released task reads as none.
    QPointer<QObject> m_taskObject;
    bool m_taskIsObject = false;
    ElementVocabulary* m_fallbackVocabulary = nullptr;
    QVector<Row> m_rows;
};
