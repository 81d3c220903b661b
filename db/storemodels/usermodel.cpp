#include "usermodel.h"

#include "storecore/storepattern.h"

#include <logs/classlogs.h>

#include <QDebug>
#include <QSet>

#include <algorithm>

using database::persistent::objects::ps_object_user_t;

namespace {

const QString administratorKey = QStringLiteral("99");
const QString anonymousKey = QStringLiteral("0");

} // namespace

UserModel::UserModel(UserStore*) : QAbstractListModel(nullptr) { }

int UserModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_keys.size();
}

QHash<int, QByteArray> UserModel::roleNames() const
{
    return {
        { ROLE_NAME, "name" },
        { ROLE_PERMISSION, "permission" },
        { ROLE_PERMISSION_BINARY_STRING, "bin_perm" },
        { ROLE_PIN, "pin" },
        { ROLE_KEY, "key" },
        { ROLE_INSTANCE, "instance" },
    };
}

QVariant UserModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ps_object_user_t* user = instanceByKey(keyAt(index.row()));
    if (!user)
        return {};
    switch (role) {
    case ROLE_NAME:
        return user->getName();
    case ROLE_PERMISSION:
        return user->getPerm();
    case ROLE_PERMISSION_BINARY_STRING: {
        // A negative value as "-" and the digits of its magnitude: -1 reads "-1".
        const qint64 perm = user->getPerm();
        return (perm < 0 ? QStringLiteral("-") : QString()) + QString::number(qAbs(perm), 2);
    }
    case ROLE_PIN:
        return user->getPin();
    case ROLE_KEY:
        return keyAt(index.row());
    case ROLE_INSTANCE:
        return QVariant::fromValue(const_cast<ps_object_user_t*>(user));
    default:
        // A role of ours without a value reads empty; Qt's own roles have none.
        return role > Qt::UserRole ? QVariant(QString()) : QVariant();
    }
}

UserModel* UserModel::createObject() const
{
    return stores::keptFromQml(new UserModel());
}

void UserModel::remove(int index)
{
    if (index < 0 || index >= m_keys.size())
        return;
    const QString key = m_keys.at(index);
    beginRemoveRows(QModelIndex(), index, index);
    if (m_map && m_map->contains(key)) {
        if (!m_freeIds.contains(key))
            m_freeIds.append(key);
        stores::releaseLater(m_map->value(key));
        m_map->remove(key);
    }
    m_keys.removeAt(index);
    endRemoveRows();
}

ps_object_user_t* UserModel::get(int index) const
{
    return stores::keptFromQml(instanceByKey(keyAt(index)));
}

void UserModel::set(int index, const QVariant& value, int role)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical() << "No role available for index " << role;
        return;
    }
    ps_object_user_t* user = instanceByKey(keyAt(index));
    if (!user) {
        qCritical() << "Cannot set property, since no object available for key " << keyAt(index);
        return;
    }
    user->setProperty(name.constData(), value);
    emit dataChanged(this->index(index), this->index(index), { role });
}

void UserModel::clear()
{
    const int rows = rowCount();
    if (rows < 1)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    if (m_map) {
        for (ps_object_user_t* user : qAsConst(*m_map))
            stores::releaseLater(user);
        m_map->clear();
    }
    m_keys.clear();
    m_freeIds.clear();
    m_nextId = 1;
    endRemoveRows();
}

void UserModel::updateDataAt(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    emit dataChanged(this->index(index), this->index(index), roleNames().keys().toVector());
}

QModelIndex UserModel::getIndexByKey(const QString& key) const
{
    const int row = rowOf(key);
    return row < 0 ? QModelIndex() : index(row);
}

void UserModel::setObject(const QString& key, ps_object_user_t* object)
{
    if (!object) {
        // Also for a key in the map: a null user would leave a row without
        // an object behind.
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setObject"),
            QStringLiteral("Invalid object for id %1, cannot set object").arg(key));
        return;
    }
    if (ps_object_user_t* old = instanceByKey(key)) {
        stores::keepFromQml(old);
        updateData(object, key);
        return;
    }
    append(object, key);
}

ps_object_user_t* UserModel::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

void UserModel::setObjectsList(Map* map)
{
    // A store binds its model again whenever its map is replaced: the rows
    // are those of the new map, never the old keys twice.
    beginResetModel();
    m_map = map;
    m_keys.clear();
    qint64 past = 1; // one more than the largest key, at least 1
    if (m_map) {
        const QStringList keys = m_map->keys();
        m_keys.reserve(keys.size());
        for (const QString& key : keys) {
            m_keys.append(key);
            past = qMax(past, qint64(key.toInt()) + 1);
        }
    }
    // The counter is the first user number not in use; free ids stay as
    // they were.
    const QSet<QString> listed(m_keys.cbegin(), m_keys.cend());
    m_nextId = 1;
    for (qint64 j = 1; j <= past; ++j) {
        if (!listed.contains(QString::number(j))) {
            m_nextId = int(j);
            break;
        }
    }
    m_keys = userOrder(m_keys);
    endResetModel();
}

QString UserModel::getNextId()
{
    QString id;
    if (!m_freeIds.isEmpty()) {
        std::sort(m_freeIds.begin(), m_freeIds.end(),
            stores::numericLess);
        id = m_freeIds.first();
        m_freeIds.removeAll(id);
    } else {
        id = QString::number(m_nextId++);
    }
    while (m_map && m_map->contains(id))
        id = QString::number(m_nextId++);
    return id;
}

QString UserModel::append(ps_object_user_t* object, const QString& requestedKey)
{
    if (!m_map) {
        qCritical() << "Cannot append a user to a user model bound to no map";
        return QString();
    }
    if (!requestedKey.isEmpty() && m_keys.contains(requestedKey)) {
        if (!object) {
            TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setObject"),
                QStringLiteral("Invalid object for id %1, cannot set object").arg(requestedKey));
            return QString();
        }
        updateData(object, requestedKey);
        return requestedKey;
    }
    QString key = requestedKey;
    if (key.isEmpty())
        key = getNextId();
    else
        m_freeIds.removeAll(key);

    // The counter stays where it is: a user number reached later is skipped
    // when the map holds it.
    QVector<QString> after = m_keys;
    after.append(key);
    after = userOrder(after);
    const int row = after.indexOf(key);
    QVector<QString> inserted = m_keys;
    inserted.insert(row, key);
    if (inserted == after) {
        beginInsertRows(QModelIndex(), row, row);
        m_keys = after;
        m_map->insert(key, object);
        endInsertRows();
    } else {
        // The new key reordered rows that were there before ("99" arriving
        // behind a "0" that stood at row 1 of a list without "99").
        beginResetModel();
        m_keys = after;
        m_map->insert(key, object);
        endResetModel();
    }
    return key;
}

void UserModel::updateData(ps_object_user_t* object, const QString& key)
{
    ps_object_user_t* old = instanceByKey(key);
    m_map->insert(key, object);
    if (old && old != object)
        stores::releaseLater(old);
    const int row = rowOf(key);
    if (row < 0) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Cannot update datamodel on updateData because id %1 not found in key map")
                .arg(key));
        return;
    }
    emit dataChanged(index(row), index(row), {});
}

QVector<QString> UserModel::userOrder(QVector<QString> keys)
{
    // "99" first, "0" next, everything else in its order. A "0" at row 0 or
    // 1 is left where it is when "99" is absent or already first.
    const int anonymous = keys.indexOf(anonymousKey);
    const int administrator = keys.indexOf(administratorKey);
    if (anonymous <= 1 && administrator <= 0)
        return keys;
    if (anonymous > 0) {
        keys.removeAt(anonymous);
        keys.prepend(anonymousKey);
    }
    const int moved = keys.indexOf(administratorKey);
    if (moved > 0) {
        keys.removeAt(moved);
        keys.prepend(administratorKey);
    }
    return keys;
}
