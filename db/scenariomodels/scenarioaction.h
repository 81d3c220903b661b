#pragma once

#include "scenariomodels_global.h"

#include <database/persistent/objects/ps_object.h>

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace stores {
class StoreHost;
}

// One step of a scene while the scene editor edits it: a buffer over the
// step object's six stored values, plus what the step addresses resolved for
// the views (name, room, icon, the functions and actions it may choose).
// The buffer reaches the step object only through save, when the scene is
// saved; nothing here sends anything.
//
// The kinds (scenarioactionkinds.h) differ by what the step addresses; the
// step list picks the kind from the step's type and replaces a step whose
// target changes kind. QML meets every kind as a ScenarioAction.
class SCENARIOMODELS_EXPORT ScenarioAction : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString stepID READ getStepID CONSTANT)
    Q_PROPERTY(QString id READ getId WRITE setID NOTIFY idChanged)
    Q_PROPERTY(int delay READ getDelay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int order READ getOrder WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString value READ getValue WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString parent_name READ getParentName NOTIFY parentNameChanged)
    Q_PROPERTY(QString parent_room READ getParentRoom NOTIFY parentRoomChanged)
    Q_PROPERTY(QString parent_icon READ getParentIcon NOTIFY parentIconChanged)

public:
    // dbman is the database manager whose stores the step reads (null reads
    // the installed one); object is the step object, kept by its owner.
    ScenarioAction(stores::StoreHost* dbman, const QString& stepID,
        database::persistent::objects::ps_object_t* object, QObject* parent);
    // For the QML type system only: no manager, no step object.
    explicit ScenarioAction(QObject* parent = nullptr);

    // Position of the step's function among its element's, -1 when none.
    Q_INVOKABLE virtual int getIdIndex() const = 0;
    Q_INVOKABLE virtual QString getParentIcon() const = 0;
    Q_INVOKABLE virtual QString getParentName() const = 0;
    Q_INVOKABLE virtual QString getParentRoom() const;
    Q_INVOKABLE virtual QString getItemIdForFunction(const QString& functionKey) const = 0;
    Q_INVOKABLE virtual QStringList getFunctions() const = 0;
    Q_INVOKABLE virtual QString getFunctionForItemId(const QString& itemId) const = 0;
    // Action key (what the views offer) to the value the step sends, in key
    // text order.
    virtual QMap<QString, QString> getFunctionActions() const = 0;
    // Writes the buffer into the step object; sends nothing.
    Q_INVOKABLE virtual void save();

    // The icon key of a step of type addressing id, for the step list and the
    // scene list alike.
    static QString getStepIcon(stores::StoreHost* dbman, const QString& type, const QString& id);

    // Position of value among the action values in key order; -1 when none.
    Q_INVOKABLE int getValueIndex() const;
    // The action keys, in key order.
    Q_INVOKABLE QStringList getFunctionActionKeys() const { return getFunctionActions().keys(); }
    database::persistent::objects::ps_object_t* getObject() const { return m_object; }

    QString getStepID() const { return m_stepID; }
    QString getId() const { return m_id; }
    int getDelay() const { return m_delay; }
    bool getEnabled() const { return m_enabled; }
    int getOrder() const { return m_order; }
    QString getType() const { return m_type; }
    QString getValue() const { return m_value; }

public slots:
    virtual void setID(const QString& id);
    void setDelay(int delay);
    void setEnabled(bool enabled);
    void setOrder(int order);
    void setType(const QString& type);
    void setValue(const QString& value);

signals:
    void idChanged(QString id);
    void delayChanged(int delay);
    void enabledChanged(bool enabled);
    void orderChanged(int order);
    void typeChanged(QString type);
    void valueChanged(QString value);
    void parentNameChanged();
    // Declared for the views; a step's room never changes while it lives.
    void parentRoomChanged();
    void parentIconChanged();

protected:
    // The manager the step was made with, else the installed one.
    stores::StoreHost* host() const;
    // Stores the value without announcing it (a step whose value is fixed by its kind).
    void setValueSilently(const QString& value) { m_value = value; }

private:
    stores::StoreHost* m_dbman = nullptr;
    QString m_stepID;
    // The step list owns it; guarded so that a step never writes into an
    // object its owner already released.
    QPointer<database::persistent::objects::ps_object_t> m_object;
    QString m_id;
    int m_delay = 0;
    bool m_enabled = true;
    int m_order = 0;
    QString m_type;
    QString m_value;
};
