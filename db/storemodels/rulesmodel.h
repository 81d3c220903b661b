#pragma once

#include "storecore/stores_global.h"

#include <database/persistent/objects/ps_object_rules.h>

#include <QAbstractListModel>
#include <QPair>
#include <QVector>

// The project's logic rules, one row per rule, for the rules settings list.
// The rules store drives it entirely and owns the rules; the model keeps only
// its own list of key and rule pairs, in map order at the last refill with
// rules set later appended.
class STORES_EXPORT RulesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_KEY = Qt::UserRole + 1, // 257
        ROLE_NAME, // 258
        ROLE_ENABLED, // 259
        ROLE_TYPE, // 260
        ROLE_IF, // 261
        ROLE_THEN, // 262
        ROLE_ELSE, // 263
    };
    Q_ENUM(Roles)

    explicit RulesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row by the map's entries, in map order; keeps no pointer to the map.
    void setObjectsList(const ps_rules_map* map);
    // Replaces the rule of key's row (the old rule is the store's to release),
    // or appends a row for a new key.
    void setRule(const QString& key, database::persistent::objects::ps_object_rules_t* rule);
    // Removes the first row whose key is exactly key; nothing when none is.
    void removeRule(const QString& key);
    // The rule of the first row whose key is exactly key, or null.
    database::persistent::objects::ps_object_rules_t* getInstanceByKey(const QString& key) const;
    // A blank rule (enabled, run on trigger), not listed; the caller owns it,
    // and the QML engine never deletes it.
    database::persistent::objects::ps_object_rules_t* createRule() const;

private:
    int rowOfKey(const QString& key) const;

    QVector<QPair<QString, database::persistent::objects::ps_object_rules_t*>> m_rows;
};
