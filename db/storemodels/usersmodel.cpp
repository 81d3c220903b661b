#include "usersmodel.h"

#include "storecore/storeregistration.h"

#include <QQmlEngine>

using database::realtime::objects::rt_object_installation_mqtt_device_t;

UsersModel::UsersModel(QObject* parent)
    : QObject(parent)
{
}

void UsersModel::setUser(const QString& key, rt_object_installation_mqtt_device_t* user)
{
    rt_object_installation_mqtt_device_t* replaced = m_users.take(key);
    if (user) {
        user->setParent(this);
        QQmlEngine::setObjectOwnership(user, QQmlEngine::CppOwnership);
        m_users.insert(key, user);
    }
    if (replaced && replaced != user)
        replaced->deleteLater();
    emit usersChanged();
}

void UsersModel::setObjectsList(const UserMap& users)
{
    for (auto* user : qAsConst(m_users))
        user->deleteLater();
    m_users.clear();
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (!it.value())
            continue;
        auto* copy = new rt_object_installation_mqtt_device_t(this);
        copy->setUsername(it.value()->getUsername());
        copy->setSerial(it.value()->getSerial());
        copy->setDescription(it.value()->getDescription());
        copy->setEnabled(it.value()->getEnabled());
        QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
        m_users.insert(it.key(), copy);
    }
    emit usersChanged();
}

rt_object_installation_mqtt_device_t* UsersModel::getInstanceByKey(const QString& key) const
{
    return m_users.value(key, nullptr);
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<UsersModel*>("UsersModel*");
    qmlRegisterType<UsersModel>("Core.Models", 1, 0, "UsersModel");
});
} // namespace
