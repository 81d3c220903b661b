#pragma once

#include "storecore/stores_global.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

namespace database::persistent::objects {
class ps_object_element_t;
}
namespace stores {
class SceneStepList;
class StoreHost;
}

// The targets a scene step or a rule can address, for the item picker: one
// row per element with functions, scene ("Sequences"), rule and notification
// of the project, in that order and each group in store key order.
//
// The rows are a snapshot of the stores at the last updateData. The stores
// own the objects; a row keeps its key and a guarded pointer, so an object
// its store released since then reads as no object (no kind, no name, and
// nothing is made of it) instead of a dangling one.
class STORES_EXPORT ItemPickerList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ITEM_PICKER_ID = Qt::UserRole + 1, // 257: the row's store key
        ITEM_PICKER_NAME, // 258: the object's "name"
        ITEM_PICKER_TYPE, // 259: the translated section name of the row's kind
        ITEM_PICKER_RAW_TYPE, // 260: "@item", "@scenary", "@rules", "@notify"
        ITEM_PICKER_ICON, // 261: the theme's icon key
        ITEM_PICKER_LIST_OBJECT, // 262: the object itself
        ITEM_PICKER_ELEMENT_DISABLED, // 263: no data
        ITEM_PICKER_ROOM, // 264: the room name, "" when none
        ITEM_PICKER_ELEMENT_ID, // 265: no data
    };
    Q_ENUM(Roles)

    // host is the database manager whose stores are listed; null reads the
    // installed one (StoreHost::instance) at each updateData. The list
    // fills itself at once.
    ItemPickerList(stores::StoreHost* host, bool onlyFlagged, bool withRules, bool withNotifications,
        QObject* parent = nullptr);
    // For QML: the installed database manager, every element, rules and
    // notifications included; empty until updateData.
    explicit ItemPickerList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether row index holds a live object of that kind; false outside the rows.
    Q_INVOKABLE bool isElement(int index) const;
    Q_INVOKABLE bool isScenario(int index) const;
    Q_INVOKABLE bool isRule(int index) const;
    Q_INVOKABLE bool isNotification(int index) const;

    // The row's element, kept from QML; null when the row holds none.
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* getElementByIndex(int index) const;
    // The row's key when it holds that kind, else "".
    Q_INVOKABLE QString getScenarioKeyByIndex(int index) const;
    Q_INVOKABLE QString getRuleKeyByIndex(int index) const;
    Q_INVOKABLE QString getNotificationKeyByIndex(int index) const;

    // Appends one scene step for row index to steps (an object implementing
    // stores::SceneStepList). Adds nothing for a row of no kind, for an
    // element whose function map has become empty, or when steps is no step list.
    Q_INVOKABLE void createScenarioAction(int index, QObject* steps);

    // Rebuilds every row from the stores.
    Q_INVOKABLE void updateData();

private:
    struct Row
    {
        QString key;
        QPointer<QObject> object;
    };

    stores::StoreHost* host() const;
    QObject* objectAt(int index) const;
    void addStep(int index, stores::SceneStepList* steps);
    QString roomOf(const QObject* object) const;
    QString roomOfElement(const database::persistent::objects::ps_object_element_t* element) const;

    stores::StoreHost* m_host = nullptr;
    bool m_onlyFlagged = false;
    bool m_withRules = true;
    bool m_withNotifications = true;
    QVector<Row> m_rows;
};
