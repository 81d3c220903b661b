#pragma once

#include "scenarioaction.h"
#include "scenariomodels_global.h"

#include <storemodels/editinginterfaces.h>

#include <QAbstractListModel>
#include <QMetaObject>
#include <QVector>

class Scenario;
namespace database::definition {
class type_object_t;
}

// The steps of one scene while it is edited, one row per step. It makes the
// steps from the scene's stored step map, adds steps for what the item picker
// chose, replaces a step whose target changes kind, and changes functions,
// values, orders and delays for the view. It writes nothing to the project:
// the scene collects the steps (getStepList) when it is saved.
//
// The list owns the steps and the step objects it makes for new steps; the
// stored scene keeps its own. A reload from the stored scene drops every
// unsaved change of the steps.
class SCENARIOMODELS_EXPORT ScenarioActionsList : public QAbstractListModel, public stores::SceneStepList
{
    Q_OBJECT
    Q_INTERFACES(stores::SceneStepList)

public:
    enum Roles
    {
        ROLE_SCENARIO_STEP_DELAY = Qt::UserRole + 1, // 257: delay in milliseconds
        ROLE_SCENARIO_STEP_ENABLED, // 258
        ROLE_SCENARIO_STEP_ID, // 259: key of the addressed object
        ROLE_SCENARIO_STEP_ID_INDEX, // 260: position of the step's function, -1 when none
        ROLE_SCENARIO_STEP_ORDER, // 261
        ROLE_SCENARIO_STEP_TYPE, // 262: "@item", "@scenary", "@notify", "@rules"
        ROLE_SCENARIO_STEP_VALUE, // 263
        ROLE_SCENARIO_STEP_VALUE_INDEX, // 264: position of the value among the actions, -1 when none
        ROLE_SCENARIO_STEP_PARENT_NAME, // 265
        ROLE_SCENARIO_STEP_PARENT_ROOM, // 266
        ROLE_SCENARIO_STEP_PARENT_ICON, // 267
        ROLE_SCENARIO_STEP_FUNCTIONS, // 268: function keys
        ROLE_SCENARIO_STEP_SUB_FUNCTIONS, // 269: action keys of the step's function, in key order
    };
    Q_ENUM(Roles)

    // The scene is the parent; the rows come from its stored scene object and
    // follow that object's changes of its step map.
    ScenarioActionsList(stores::StoreHost* dbman, Scenario* scene);
    // For the QML type system only: no manager, no rows.
    explicit ScenarioActionsList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Writes the delay (role 257); any other role only announces the row.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refresh();
    // Null for an index that names no row.
    Q_INVOKABLE ScenarioAction* getStepAtIndex(int index) const;
    // The step leaves the rows and so the next save; its object stays as it was.
    Q_INVOKABLE void removeStepAtIndex(int index);

    // New steps, appended with the next free step key and order, delay 100.
    Q_INVOKABLE ScenarioAction* addStepFromElement(
        database::persistent::objects::ps_object_element_t* element) override;
    Q_INVOKABLE ScenarioAction* addStepFromScenaryKey(const QString& key) override;
    Q_INVOKABLE ScenarioAction* addStepFromRuleKey(const QString& key) override;
    Q_INVOKABLE ScenarioAction* addStepFromNotificationKey(const QString& key) override;

    // Points the step at another element ("@item", key of the element) or
    // scene ("@scenary"); a change of kind replaces the step in its row,
    // keeping its step key and its stored enabled, order and delay.
    Q_INVOKABLE void updateStepAtIndex(int index, const QString& type, const QString& id);
    Q_INVOKABLE void changeFunctionSelection(int index, const QString& functionKey);
    // actionKey is one of the step's action keys; the step sends its value.
    Q_INVOKABLE void setFunctionValue(int index, const QString& actionKey);
    Q_INVOKABLE void setFunctionValueByValue(int index, const QString& value);
    Q_INVOKABLE void setOrderValue(int index, int order);

    // The steps in row order, for the scene's save.
    QVector<ScenarioAction*> getStepList() const { return m_steps; }
    // Rebuilds the rows from a scene's step map; drops unsaved changes.
    void load(const ps_objects_map& steps);

    QString nextStepId() const;
    int nextOrder() const;

private:
    ScenarioAction* makeStep(
        const QString& type, const QString& stepID, database::persistent::objects::ps_object_t* object);
    ScenarioAction* appendStep(
        const database::definition::type_object_t& type, const QString& id, const QString& value);
    void replaceStep(int index, const database::definition::type_object_t& type, const QString& id);
    // Whether index names a row; a call with one that does not is logged and does nothing.
    bool isRow(int index, const char* operation) const;

    stores::StoreHost* m_dbman = nullptr;
    QVector<ScenarioAction*> m_steps;
    QMetaObject::Connection m_sceneConnection;
};
