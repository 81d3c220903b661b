#include "usersmodel.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"

#include <logs/classlogs.h>

#include <QDebug>
#include <QQmlEngine>

using Device = UsersModel::Device;

UsersModel::UsersModel(QObject*) : QAbstractListModel(nullptr) { }

// The devices are Qt children of the model and go with it.
UsersModel::~UsersModel() = default;

int UsersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_users.size();
}

QHash<int, QByteArray> UsersModel::roleNames() const
{
    return {
        { ROLE_USERNAME, "username" },
        { ROLE_KEY, "key" },
        { ROLE_NAME, "name" },
        { ROLE_ENABLED, "userenabled" },
        { ROLE_SERIAL, "serial" },
    };
}

QVariant UsersModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Device* user = instanceByKey(keyAt(index.row()));
    if (!user)
        return {};
    switch (role) {
    case ROLE_USERNAME:
        return user->getUsername();
    case ROLE_KEY:
        return keyAt(index.row());
    case ROLE_NAME:
        return user->getDescription();
    case ROLE_ENABLED:
        return user->getEnabled();
    case ROLE_SERIAL:
        return user->getSerial();
    default:
        // Any other role of ours, and the display role, read empty; Qt's
        // decoration, font and size roles have no value.
        return role >= Qt::UserRole || role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
}

UsersModel* UsersModel::createObject() const
{
    return stores::keptFromQml(new UsersModel());
}

bool UsersModel::remove(int index)
{
    qInfo().noquote() << QStringLiteral("REMOVE AT: %1").arg(index);
    if (index < 0 || index >= m_keys.size())
        return true;
    const QString key = m_keys.at(index);
    beginRemoveRows(QModelIndex(), index, index);
    stores::releaseLater(m_users.take(key));
    m_keys.removeAt(index);
    endRemoveRows();
    return true;
}

Device* UsersModel::get(int index) const
{
    return stores::keptFromQml(instanceByKey(keyAt(index)));
}

void UsersModel::set(int index, const QVariant& value, int role)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical().noquote() << QStringLiteral("No role available for index %1").arg(role);
        return;
    }
    Device* user = instanceByKey(keyAt(index));
    if (!user) {
        qCritical().noquote()
            << QStringLiteral("Cannot set property, since no user available for key %1").arg(keyAt(index));
        return;
    }
    // "name" and "userenabled" show the description and the enabled flag, so
    // those are what a view that sets them means.
    const char* property = role == ROLE_NAME ? "description"
        : role == ROLE_ENABLED               ? "enabled"
                                             : name.constData();
    user->setProperty(property, value);
    emit dataChanged(this->index(index), this->index(index), { role });
}

void UsersModel::clear()
{
    const int rows = rowCount();
    if (rows < 1)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    for (Device* user : qAsConst(m_users))
        stores::releaseLater(user);
    m_users.clear();
    m_keys.clear();
    endRemoveRows();
}

void UsersModel::updateUser(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    emit dataChanged(this->index(index), this->index(index), roleNames().keys().toVector());
}

QModelIndex UsersModel::getIndexByKey(const QString& key) const
{
    const int row = m_keys.indexOf(key);
    return row < 0 ? QModelIndex() : index(row);
}

void UsersModel::setUser(const QString& key, Device* user)
{
    if (Device* old = instanceByKey(key)) {
        stores::keepFromQml(old);
        if (!user) {
            // The core's word that the device is gone: a row without a
            // device would show nothing and could be edited by nobody.
            remove(m_keys.indexOf(key));
            return;
        }
        updateData(user, key);
        return;
    }
    if (!user) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setUser"),
            QStringLiteral("Invalid user for id %1, cannot set device").arg(key));
        return;
    }
    append(user, key);
}

Device* UsersModel::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

Device* UsersModel::createUser()
{
    return stores::keptFromQml(new Device(this));
}

void UsersModel::setObjectsList(const UserMap& users)
{
    clear();
    // Copies, so that the model owns every device it shows whatever the
    // caller does with its own afterwards.
    UserMap copies;
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (!it.value())
            continue;
        auto* copy = new Device(this);
        stores::copyOwnProperties(it.value(), copy);
        stores::keepFromQml(copy);
        copies.insert(it.key(), copy);
    }
    if (copies.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, copies.size() - 1);
    m_users = copies;
    m_keys = copies.keys().toVector();
    endInsertRows();
}

bool UsersModel::append(Device* user, const QString& key)
{
    if (key.isEmpty()) {
        qCritical() << "Cannot add user in users map without key, aborting";
        return false;
    }
    if (!user) {
        qCritical() << "Cannot add an empty user in users map under key" << key << ", aborting";
        return false;
    }
    const QString heldUnder = keyOf(user);
    if (!heldUnder.isEmpty() && heldUnder != key) {
        // One device in two rows would be released twice.
        qCritical() << "Cannot add user under key" << key << ", it is listed under key" << heldUnder;
        return false;
    }
    if (m_keys.contains(key)) {
        updateData(user, key);
        return true;
    }
    beginInsertRows(QModelIndex(), m_keys.size(), m_keys.size());
    adopt(user);
    m_keys.append(key);
    m_users.insert(key, user);
    endInsertRows();
    return true;
}

void UsersModel::updateData(Device* user, const QString& key)
{
    if (key.isEmpty()) {
        qCritical() << "Cannot replace user in users map without key, aborting";
        return;
    }
    const QString heldUnder = keyOf(user);
    if (!heldUnder.isEmpty() && heldUnder != key) {
        qCritical() << "Cannot replace user under key" << key << ", it is listed under key" << heldUnder;
        return;
    }
    const int row = m_keys.indexOf(key);
    if (row < 0) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral(
                "Cannot update device datamodel on device replacement because device id %1 not found "
                "in device model key_map")
                .arg(key));
        return;
    }
    Device* old = instanceByKey(key);
    adopt(user);
    m_users.insert(key, user);
    if (old && old != user)
        stores::releaseLater(old);
    emit dataChanged(index(row), index(row), {});
}

void UsersModel::adopt(Device* user)
{
    user->setParent(this);
    stores::keepFromQml(user);
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<UsersModel*>("UsersModel*");
    qmlRegisterType<UsersModel>("Core.Models", 1, 0, "UsersModel");
});
} // namespace
