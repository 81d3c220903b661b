#pragma once

#include "scenariomodels_global.h"

#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/ps_object_scenary.h>

#include <QObject>
#include <QPointer>
#include <QString>

class ScenarioActionsList;
namespace database::persistent::objects {
class psoe_scenario;
}
namespace stores {
class StoreHost;
}

// The edit buffer of one scene: its key, name, enabled flag and its steps.
// save writes the scene's element first (a new one when the scene has none)
// and then sends the scene; the core's answer comes back through the scene
// store, never through this buffer.
class SCENARIOMODELS_EXPORT Scenario : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString scenarioID READ getScenarioID WRITE setScenarioID NOTIFY scenarioIDChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    // Read when the view checks the scene before saving; it has no signal.
    Q_PROPERTY(int stepCount READ getStepCount)

public:
    // Why the last save sent nothing.
    enum SaveError
    {
        SAVE_ERROR_NONE = 0,
        SAVE_ERROR_ELEMENT_LIMIT = 1, // the project holds the most elements it may
        SAVE_ERROR_NOT_CONFIRMED = 2, // the scene's new element was not confirmed
        SAVE_ERROR_NO_MANAGER = 3,
    };
    Q_ENUM(SaveError)

    // element is the element the editor was opened from; scene the stored
    // scene (both kept by their owners). A parent that is a ScenarioList makes
    // the scene one of its rows once it is saved.
    Scenario(stores::StoreHost* dbman, database::persistent::objects::ps_object_element_t* element,
        const QString& scenarioID, database::persistent::objects::ps_object_scenary_t* scene,
        QObject* parent);
    // For the QML type system only: no manager, scene or steps; save refuses.
    explicit Scenario(QObject* parent = nullptr);

    QString getScenarioID() const { return m_scenarioID; }
    void setScenarioID(const QString& scenarioID);
    QString getName() const { return m_name; }
    void setName(const QString& name);
    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int getStepCount() const;

    Q_INVOKABLE ScenarioActionsList* getSteps() const;
    // Writes the scene element (a new one is put into roomId) and sends the
    // scene. False when nothing was sent: no manager, the element limit
    // reached for a scene that needs a new element, or the new element not
    // confirmed by the core.
    Q_INVOKABLE bool save(const QString& roomId);
    // The reason the last save returned false (SaveError).
    Q_INVOKABLE int lastSaveError() const { return m_saveError; }
    // Back to the stored scene: steps, name and enabled.
    Q_INVOKABLE void discardChanges();

    database::persistent::objects::ps_object_scenary_t* getScenary() const { return m_scene; }
    database::persistent::objects::ps_object_element_t* getElement() const { return m_element; }

signals:
    void scenarioIDChanged();
    void nameChanged();
    void enabledChanged();

private:
    stores::StoreHost* host() const;
    // The scene element that shows this scene and its key, or null.
    database::persistent::objects::psoe_scenario* findScenarioElement(QString* key) const;
    bool saveElement(const QString& roomId);

    stores::StoreHost* m_dbman = nullptr;
    QPointer<database::persistent::objects::ps_object_element_t> m_element;
    QPointer<database::persistent::objects::ps_object_scenary_t> m_scene;
    QString m_scenarioID;
    QString m_name;
    bool m_enabled = true;
    int m_saveError = SAVE_ERROR_NONE;
    ScenarioActionsList* m_steps = nullptr;
};
