/*
 * Keeps a vector of key and object pointer pairs and presents it to views as a flat list. A whole
 * map is taken over in one model reset, while single entries are replaced, appended or removed
 * with the row signals that belong to each change. Work by key goes through one linear search that
 * compares the exact text.
 */
#include "notificationsmodel.h"

#include "storecore/storepattern.h"

#include <database/definition/type_notification_verbosity.h>

using database::definition::type_notification_verbosity_t;
using database::persistent::objects::ps_object_notify_t;

NotificationsModel::NotificationsModel(QObject* parent) : QAbstractListModel(parent) { }

int NotificationsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QHash<int, QByteArray> NotificationsModel::roleNames() const
{
    return {
        { ROLE_KEY, "key" },
        { ROLE_NAME, "name" },
        { ROLE_ENABLED, "enabled" },
    };
}

QVariant NotificationsModel::data(const QModelIndex& index, int role) const
{
    // This also turns away rows past the end and indexes of another model, so the at() below stays
    // in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& row = m_rows.at(index.row());
    // Answered before the object is looked at, so a row without an object still shows its key.
    if (role == ROLE_KEY)
        return row.first;
    // A map entry read from a null JSON value has no object to show.
    if (!row.second)
        return {};
    switch (role) {
    case ROLE_NAME:
        return row.second->getName();
    case ROLE_ENABLED:
        return row.second->getEnabled();
    default:
        return {};
    }
}

void NotificationsModel::setNotifications(const ps_notify_map& map)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        m_rows.append({ it.key(), it.value() });
    endResetModel();
}

void NotificationsModel::setNotification(const QString& key, ps_object_notify_t* notification)
{
    const int row = rowOfKey(key);
    if (row >= 0) {
        m_rows[row].second = notification;
        // Without a role list the signal means that all roles changed; the row keeps its place.
        emit dataChanged(index(row), index(row));
        return;
    }
    // The new row goes to the end, not to its place in map order: with rows "1" and "3", a new "2"
    // becomes row 2 and stays there until setNotifications fills the list again.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({ key, notification });
    endInsertRows();
}

void NotificationsModel::removeNotification(const QString& key)
{
    const int row = rowOfKey(key);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
}

ps_object_notify_t* NotificationsModel::getNotificationByKey(const QString& key) const
{
    const int row = rowOfKey(key);
    return row < 0 ? nullptr : m_rows.at(row).second;
}

ps_object_notify_t* NotificationsModel::createDefaultNotification() const
{
    return stores::keptFromQml(new ps_object_notify_t(
        true, 0, QStringList(), QStringList(), type_notification_verbosity_t::info, QString(), QString(), 0));
}

int NotificationsModel::rowOfKey(const QString& key) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).first == key)
            return row;
    }
    return -1;
}
