#pragma once

#include "scenariomodels_global.h"

#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/ps_object_scenary.h>

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class Scenario;
namespace stores {
class StoreHost;
}

// The scenes that concern one element, for the scene overview: those with a
// step that sets one of the element's items. It makes new scenes, removes
// scenes with their scene elements, and reloads whenever the scene store
// gets a new map.
class SCENARIOMODELS_EXPORT ScenarioList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_SCENARIO_ID = Qt::UserRole + 1, // 257: key of the scene
        ROLE_SCENARIO_NAME, // 258
        ROLE_SCENARIO_ENABLED, // 259
        ROLE_SCENARIO_STEP_COUNT, // 260: rows of the scene's step list
        ROLE_SCENARIO_ICONS, // 261: the icon key of each stored step, in step-key order
    };
    Q_ENUM(Roles)

    // Elements the project may hold; a save that needs a new scene element
    // is refused from this count on.
    static constexpr int elementLimit = 300;

    ScenarioList(stores::StoreHost* dbman, database::persistent::objects::ps_object_element_t* element,
        QObject* parent);
    // For the QML type system only: no rows.
    explicit ScenarioList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Null for an index that names no row.
    Q_INVOKABLE Scenario* getScenarioAtIndex(int index) const;
    // Takes the row away; with writeToDb the scene and every scene element
    // that shows it are deleted in the project too.
    Q_INVOKABLE void removeScenarioAtIndex(int index, bool writeToDb = false);
    // A new, empty scene under a fresh key; it becomes a row when it is saved.
    Q_INVOKABLE Scenario* createScenario();
    Q_INVOKABLE void saveChanges(const QString& roomId);
    // Scenes in the whole project, not only the rows.
    Q_INVOKABLE int totalCount() const;
    Q_INVOKABLE void refresh();
    // True when the project holds elementLimit elements or more (rooms and
    // system elements not counted). The name stays the views'.
    Q_INVOKABLE bool isElementLimitPerRoomExceeded() const;

    // Makes scene a row unless it is one already.
    void addScenario(Scenario* scene);
    QString nextScenarioId() const;

private:
    stores::StoreHost* host() const;
    void load();

    stores::StoreHost* m_dbman = nullptr;
    QPointer<database::persistent::objects::ps_object_element_t> m_element;
    ps_scenary_map m_scenes;
    QVector<Scenario*> m_rows;
};
