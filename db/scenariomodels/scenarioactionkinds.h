#pragma once

#include "scenarioaction.h"

#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object_notify.h>
#include <database/persistent/objects/ps_object_scenary.h>

// A step that sets one function of an element (type "@item"); its id is the
// item of that function. The element follows the id.
class SCENARIOMODELS_EXPORT ScenarioActionByElement : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByElement(stores::StoreHost* dbman, const QString& stepID,
        database::persistent::objects::ps_object_t* object, QObject* parent);
    explicit ScenarioActionByElement(QObject* parent = nullptr);

    int getIdIndex() const override;
    QString getParentIcon() const override;
    QString getParentName() const override;
    QString getParentRoom() const override;
    QString getItemIdForFunction(const QString& functionKey) const override;
    QStringList getFunctions() const override;
    QString getFunctionForItemId(const QString& itemId) const override;
    QMap<QString, QString> getFunctionActions() const override;

    database::persistent::objects::ps_object_element_t* getElement() const { return m_element; }

public slots:
    void setID(const QString& id) override;

private:
    void findElement();

    // The store's element, or a placeholder of the step's own.
    QPointer<database::persistent::objects::ps_object_element_t> m_element;
};

// A step that plays or stops another scene, or sends a KNX scene number
// (type "@scenary"); its id is the scene's key. Scene and scene element are
// resolved once, when the step is made.
class SCENARIOMODELS_EXPORT ScenarioActionByScenario : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByScenario(stores::StoreHost* dbman, const QString& stepID,
        database::persistent::objects::ps_object_t* object, QObject* parent);
    explicit ScenarioActionByScenario(QObject* parent = nullptr);

    int getIdIndex() const override { return 0; }
    QString getParentIcon() const override;
    QString getParentName() const override;
    QString getParentRoom() const override;
    QString getItemIdForFunction(const QString& functionKey) const override;
    QStringList getFunctions() const override;
    QString getFunctionForItemId(const QString& itemId) const override { return itemId; }
    QMap<QString, QString> getFunctionActions() const override;

    database::persistent::objects::ps_object_scenary_t* getScenary() const { return m_scene; }
    database::persistent::objects::psoe_scenario* getScenarioElement() const { return m_sceneElement; }
    // A scene element with a KNX scene number other than 0 sends numbers, not play and stop.
    bool isKnxScene() const;

private:
    QPointer<database::persistent::objects::ps_object_scenary_t> m_scene;
    QPointer<database::persistent::objects::psoe_scenario> m_sceneElement;
};

// A step that triggers a notification (type "@notify"); it always sends "1".
class SCENARIOMODELS_EXPORT ScenarioActionByNotification : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByNotification(stores::StoreHost* dbman, const QString& stepID,
        database::persistent::objects::ps_object_t* object, QObject* parent);
    explicit ScenarioActionByNotification(QObject* parent = nullptr);

    int getIdIndex() const override { return 0; }
    QString getParentIcon() const override;
    QString getParentName() const override;
    QString getItemIdForFunction(const QString& functionKey) const override;
    QStringList getFunctions() const override;
    QString getFunctionForItemId(const QString& itemId) const override { return itemId; }
    QMap<QString, QString> getFunctionActions() const override;

private:
    QPointer<database::persistent::objects::ps_object_notify_t> m_notification;
};

// A step bound to a rule (type "@rules"). It offers no functions or actions;
// the editor keeps it so that saving the scene does not drop it.
class SCENARIOMODELS_EXPORT ScenarioActionByRule : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByRule(stores::StoreHost* dbman, const QString& stepID,
        database::persistent::objects::ps_object_t* object, QObject* parent);
    explicit ScenarioActionByRule(QObject* parent = nullptr);

    int getIdIndex() const override { return 0; }
    QString getParentIcon() const override { return QString(); }
    QString getParentName() const override { return QString(); }
    QString getItemIdForFunction(const QString& functionKey) const override;
    QStringList getFunctions() const override { return {}; }
    QString getFunctionForItemId(const QString& itemId) const override;
    QMap<QString, QString> getFunctionActions() const override { return {}; }
};
