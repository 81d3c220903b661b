#pragma once

#include "keymapmodel.h"

#include <database/persistent/objects/elements/ps_object_element.h>

#include <QPointer>

class ElementStore;

// The rows of the element store's map: rooms and tiles. Besides the shape it
// decides whether an element from the core is new, an update of the one held,
// or a replacement by another kind, and wires every element it holds: a
// room's status checks and a thermostat's winter/summer switch go to the
// element store.
class STORES_EXPORT ElementsModel
    : public KeyMapModel<database::persistent::objects::ps_object_element_t>
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_DESCRIPTION,
        ROLE_KEY, // 259
        ROLE_FUNCTION_MAP,
        ROLE_FUNCTION_MAP_KEYS,
        ROLE_PSI_RECORD_KEYS,
        ROLE_AUTH,
        ROLE_ROOMS,
        ROLE_FLAGS,
        ROLE_LOCK_UI_MAP,
        ROLE_ICON,
        ROLE_INSTANCE,
    };
    Q_ENUM(Roles)

    enum ReturnType
    {
        RETURN_ERROR = -1,
        RETURN_OK = 0,
        RETURN_ELEMENT_REPLACE = 1,
        RETURN_ELEMENT_UPDATE = 2,
        RETURN_ELEMENT_ADD = 3,
    };
    Q_ENUM(ReturnType)

    explicit ElementsModel(ElementStore* store = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE ElementsModel* createObject() const;
    Q_INVOKABLE void append(database::persistent::objects::ps_object_element_t* element) { append(element, QString()); }
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const { return rowCount(); }
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* get(int index) const;
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    Q_INVOKABLE void clear() { clearAll(); }
    Q_INVOKABLE void updateElement(int index) { refreshRow(index); }
    Q_INVOKABLE QModelIndex getIndexByKey(const QString& key) const;
    // Takes an element the core reported under key: added (3), updated in
    // place (2: the held object takes the new values and keeps its identity),
    // or replaced by an element of another kind (1: the old object is neither
    // released nor unwired; the caller hands it on). -1 for a null element.
    // The key leaves pendingSetKeys in any case.
    Q_INVOKABLE int setElement(const QString& key, database::persistent::objects::ps_object_element_t* element);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* getInstanceByKey(const QString& key) const;

    QString append(database::persistent::objects::ps_object_element_t* element, const QString& key);
    // Copies the stored values of element into the element held under key.
    void updateData(database::persistent::objects::ps_object_element_t* element, const QString& key);

    // Keys whose creation or change the database manager has requested and
    // waits for the core to confirm.
    QStringList pendingSetKeys;

signals:
    void element_add(const QString& key);
    // Declared for the views; the model itself never removes by key.
    void element_removed(const QString& key);

protected:
    void objectBound(const QString& key, QObject* object) override;

private:
    // The function keys whose item plays in the presence simulation.
    static QStringList presenceFunctionKeys(const database::persistent::objects::ps_object_element_t* element);
    static QString iconName(const database::persistent::objects::ps_object_element_t* element);
    void connectElement(const QString& key, database::persistent::objects::ps_object_element_t* element);

    QPointer<ElementStore> m_store;
};
