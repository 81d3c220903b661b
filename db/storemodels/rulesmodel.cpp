/*
 * Shows the rules as rows of key and pointer, and finds a row for changing, removing or reading by
 * searching for its key. Each change is wrapped in the matching model notice, so views follow
 * without a full reload; only a refill resets them. No rule is deleted here, so the store must
 * take a rule out of the list, or replace it, before the object goes away.
 */
#include "rulesmodel.h"

#include "storecore/storepattern.h"

#include <database/definition/type_rules.h>

using database::definition::type_rules_t;
using database::persistent::objects::ps_object_rules_t;

RulesModel::RulesModel(QObject* parent) : QAbstractListModel(parent) { }

int RulesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QHash<int, QByteArray> RulesModel::roleNames() const
{
    return {
        { ROLE_KEY, "key" },
        { ROLE_NAME, "name" },
        { ROLE_ENABLED, "enabled" },
        { ROLE_TYPE, "type" },
        { ROLE_IF, "ifCondition" },
        { ROLE_THEN, "thenCondition" },
        { ROLE_ELSE, "elseCondition" },
    };
}

QVariant RulesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& row = m_rows.at(index.row());
    // Answered before the null check, so a row without a rule can still be identified by its key.
    if (role == ROLE_KEY)
        return row.first;
    // A map entry read from a null JSON value has no rule to show.
    const ps_object_rules_t* rule = row.second;
    if (!rule)
        return {};
    switch (role) {
    case ROLE_NAME:
        return rule->getName();
    case ROLE_ENABLED:
        return rule->getEnabled();
    case ROLE_TYPE:
        return rule->getType();
    case ROLE_IF:
        return rule->getWhen_();
    case ROLE_THEN:
        return rule->getThen_();
    case ROLE_ELSE:
        return rule->getElse_();
    default:
        return {};
    }
}

void RulesModel::setObjectsList(const ps_rules_map* map)
{
    beginResetModel();
    m_rows.clear();
    // A null map is allowed and leaves the list empty.
    if (map) {
        m_rows.reserve(map->size());
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            m_rows.append({ it.key(), it.value() });
    }
    endResetModel();
}

void RulesModel::setRule(const QString& key, ps_object_rules_t* rule)
{
    const int row = rowOfKey(key);
    if (row >= 0) {
        m_rows[row].second = rule;
        // Without a list of roles the signal covers them all, which is needed because the whole
        // rule was exchanged.
        emit dataChanged(index(row), index(row));
        return;
    }
    // With three rows the new one becomes row 3, even if its key would sort earlier; the next
    // refill puts it in map order.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({ key, rule });
    endInsertRows();
}

void RulesModel::removeRule(const QString& key)
{
    const int row = rowOfKey(key);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
}

ps_object_rules_t* RulesModel::getInstanceByKey(const QString& key) const
{
    const int row = rowOfKey(key);
    // Null can also mean that the key is listed but holds no rule.
    return row < 0 ? nullptr : m_rows.at(row).second;
}

ps_object_rules_t* RulesModel::createRule() const
{
    return stores::keptFromQml(
        new ps_object_rules_t(true, type_rules_t::ontrigger, QString(), QString(), QString(), QString(), 0));
}

int RulesModel::rowOfKey(const QString& key) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).first == key)
            return row;
    }
    return -1;
}
