#include "userstore.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/usermodel.h"

#include <logs/classlogs.h>

#include <QCryptographicHash>
#include <QQmlEngine>

using database::persistent::objects::ps_object_user_t;

namespace {
const QString administratorKey = QStringLiteral("99");
const QString anonymousKey = QStringLiteral("0");
} // namespace

UserStore::UserStore(QObject* parent) : QObject(parent), m_model(new UserModel(this))
{
    connect(this, &UserStore::objects_listChanged, this, &UserStore::onObjects_listChanged);
    m_model->setObjectsList(&m_objects_list);
}

UserStore::~UserStore()
{
    // The model has no Qt parent; the users and their copies go with the store.
    delete m_model;
}

// --- users

void UserStore::removeInstance(const QString& key)
{
    const int row = stores::rowOfKey(m_model, UserModel::ROLE_KEY, key);
    if (row >= 0)
        m_model->remove(row);
}

ps_object_user_t* UserStore::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_objects_list, key));
}

void UserStore::removeByModelIndex(int index)
{
    m_model->remove(index);
}

void UserStore::updateInstanceAt(int index)
{
    m_model->updateDataAt(index);
}

QString UserStore::getNextId()
{
    return m_model->getNextId();
}

ps_object_user_t* UserStore::createInstance()
{
    return stores::keptFromQml(new ps_object_user_t(this));
}

ps_object_user_t* UserStore::createInstanceFrom(ps_object_user_t* origin)
{
    ps_object_user_t* copy = createInstance();
    copyProperties(origin, copy);
    return copy;
}

void UserStore::copyProperties(ps_object_user_t* origin, ps_object_user_t* target)
{
    stores::copyOwnProperties(origin, target);
}

QString UserStore::getDefaultName() const
{
    return tr("New user", "userStore instance default user name");
}

QString UserStore::getLocalizedUserName(const QString& key) const
{
    if (key == administratorKey)
        return tr("Administrator", "Localized name for administrator user");
    if (key == anonymousKey)
        return tr("User", "Localized name for anonymous user");
    if (const ps_object_user_t* user = stores::lookup(m_objects_list, key))
        return user->getName();
    return tr("Unknown user", "Localized name for unknown user");
}

QString UserStore::getLocalizedUserDescription(const QString& key) const
{
    if (key == administratorKey)
        return tr("System user with full permissions", "Localized description for administrator user");
    if (key == anonymousKey)
        return tr("Default user, active when no user logged in", "Localized description for anonymous user");
    return QString();
}

bool UserStore::isUserNameFree(const QString& name) const
{
    for (const ps_object_user_t* user : m_objects_list) {
        if (user && user->getName() == name)
            return false;
    }
    return true;
}

bool UserStore::validatePinInput(const QString& code, const QString& repeated_code) const
{
    return code == repeated_code;
}

bool UserStore::isPinFree(const QString& hash) const
{
    // An empty hash is "no PIN", never a PIN one could choose.
    if (hash.isEmpty())
        return false;
    for (const ps_object_user_t* user : m_objects_list) {
        if (user && user->getPin() == hash)
            return false;
    }
    return true;
}

QString UserStore::getUserKeyByHash(const QString& hash) const
{
    // The anonymous user's empty PIN, or an empty stored hash, matches nothing.
    if (hash.isEmpty())
        return QString();
    for (auto it = m_objects_list.cbegin(); it != m_objects_list.cend(); ++it) {
        if (it.value() && it.value()->getPin() == hash)
            return it.key();
    }
    return QString();
}

UserStore::PinResult UserStore::setUserPin(ps_object_user_t* user, const QString& pin) const
{
    if (!user)
        return PIN_NO_USER;
    const QString hash = pin.isEmpty() ? QString() : hashPin(pin);
    // An empty hash would read as "no PIN" and could never log in.
    if (hash.isEmpty())
        return PIN_UNUSABLE;
    if (hash != user->getPin() && !isPinFree(hash))
        return PIN_IN_USE;
    user->setPin(hash);
    return PIN_SET;
}

bool UserStore::hasPin(ps_object_user_t* user) const
{
    return user && !user->getPin().isEmpty();
}

// --- permissions

QString UserStore::getLocalizedPermissionName(int permission_enum) const
{
    switch (permission_enum) {
    case PERMISSION_NONE:
        return tr("No permissions", "Localized name for permission NONE");
    case PERMISSION_VIEW:
        return tr("View", "Localized name for permission VIEW");
    case PERMISSION_OPERATION:
        return tr("Control", "Localized name for permission OPERATION");
    case PERMISSION_SCHEDULES:
        return tr("Schedules", "Localized name for permission SCHEDULES");
    case PERMISSION_SCENARY:
        return tr("Sequences", "Localized name for permission SEQUENCES");
    case PERMISSION_PRESENCE_SIMULATION:
        return tr("Presence simulation", "Localized name for permission PRESENCE SIMULATION");
    case PERMISSION_USER_PREF:
        return tr("User preferences", "Localized name for permission USER PREFERENCES");
    case PERMISSION_ADMIN_PREF:
        return tr("Administration", "Localized name for permission ADMIN PREFERENCES");
    default:
        return tr("Unknown", "Localized name for permission UNKNOWN");
    }
}

QString UserStore::getLocalizedRoomPermissionName(int permission_enum) const
{
    return getLocalizedPermissionName(permission_enum);
}

QString UserStore::getLocalizedPermissionDescription(int permission_enum) const
{
    switch (permission_enum) {
    case PERMISSION_NONE:
        return tr("No permission required at all", "Localized description for permission NONE");
    case PERMISSION_VIEW:
        return tr("View elements", "Localized description for permission VIEW");
    case PERMISSION_OPERATION:
        return tr("Operate on elements", "Localized description for permission OPERATION");
    case PERMISSION_SCHEDULES:
        return tr("Manage schedules", "Localized description for permission SCHEDULES");
    case PERMISSION_SCENARY:
        return tr("Manage sequences", "Localized description for permission SEQUENCES");
    case PERMISSION_PRESENCE_SIMULATION:
        return tr("Access presence simulation", "Localized description for permission PRESENCE SIMULATION");
    case PERMISSION_USER_PREF:
        return tr("Access user preferences", "Localized description for permission USER PREFERENCES");
    case PERMISSION_ADMIN_PREF:
        return tr("Access Administration", "Localized description for permission ADMIN PREFERENCES");
    default:
        return QString();
    }
}

QString UserStore::getLocalizedRoomPermissionDescription(int permission_enum) const
{
    if (permission_enum == PERMISSION_OPERATION)
        return tr("Operate central functions", "Localized description for permission OPERATION for rooms");
    return getLocalizedPermissionDescription(permission_enum);
}

QVariantList UserStore::getPermissionsEnums(bool showAdmin) const
{
    QVariantList list { int(PERMISSION_VIEW), int(PERMISSION_OPERATION), int(PERMISSION_SCHEDULES),
        int(PERMISSION_SCENARY), int(PERMISSION_PRESENCE_SIMULATION), int(PERMISSION_USER_PREF) };
    if (showAdmin)
        list.append(int(PERMISSION_ADMIN_PREF));
    return list;
}

QVariantList UserStore::getRoomPermissionsEnums(bool showAdmin) const
{
    QVariantList list { int(PERMISSION_VIEW), int(PERMISSION_OPERATION), int(PERMISSION_USER_PREF) };
    if (showAdmin)
        list.append(int(PERMISSION_ADMIN_PREF));
    return list;
}

bool UserStore::isPermissionForced(int permission_enum, int permission_flags) const
{
    // Only the bits present count, not those they would force in turn:
    // schedules alone force operation, not view.
    const unsigned permission = unsigned(permission_enum);
    if (permission > unsigned(PERMISSION_USER_PREF))
        return false;
    const auto holdsAny = [permission_flags](int mask) { return (permission_flags & mask) != 0; };
    switch (permission) {
    case PERMISSION_SCHEDULES:
    case PERMISSION_SCENARY:
    case PERMISSION_PRESENCE_SIMULATION:
    case PERMISSION_USER_PREF:
        return holdsAny(PERMISSION_ADMIN_PREF);
    case PERMISSION_OPERATION:
        return holdsAny(PERMISSION_ADMIN_PREF | PERMISSION_SCHEDULES | PERMISSION_SCENARY); // 0x800C
    case PERMISSION_VIEW:
        return holdsAny(
            PERMISSION_ADMIN_PREF | PERMISSION_OPERATION | PERMISSION_PRESENCE_SIMULATION); // 0x8012
    default:
        return false;
    }
}

// --- the edit copy

void UserStore::createUsersCopy()
{
    for (auto it = m_objects_list.cbegin(); it != m_objects_list.cend(); ++it) {
        if (!it.value())
            continue;
        auto* copy = stores::keptFromQml(new ps_object_user_t(this));
        stores::copyStoredProperties(it.value(), copy);
        // A copy already under the key stays a child of the store.
        m_usersCopy.insert(it.key(), copy);
    }
}

void UserStore::removeUsersCopy()
{
    for (ps_object_user_t* copy : qAsConst(m_usersCopy))
        stores::releaseLater(copy);
    m_usersCopy.clear();
}

ps_object_user_t* UserStore::getInstanceCopyByKey(const QString& key)
{
    if (m_usersCopy.isEmpty())
        createUsersCopy();
    return stores::keptFromQml(stores::lookup(m_usersCopy, key));
}

QVariantMap UserStore::getDefaultPermissions() const
{
    QVariantMap permissions;
    for (auto it = m_objects_list.cbegin(); it != m_objects_list.cend(); ++it)
        permissions.insert(it.key(), it.value() ? it.value()->getPerm() : 0);
    return permissions;
}

QVariantMap UserStore::filterPermissions(const QVariantMap& map, const QVariantList& list) const
{
    int mask = 0;
    for (const QVariant& permission : list)
        mask |= permission.toInt();
    QVariantMap filtered;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        filtered.insert(it.key(), it.value().toInt() & mask);
    return filtered;
}

bool UserStore::isPanelMasterPass(const QString&)
{
    setMasterlogin(false);
    return false;
}

// --- for the database manager

void UserStore::setInstance(const QString& key, QObject* user)
{
    auto* object = qobject_cast<ps_object_user_t*>(user);
    if (user && !object) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setInstance"),
            QStringLiteral("Object for id %1 is no user, cannot set user").arg(key));
        return;
    }
    if (object)
        object->setParent(this);
    m_model->setObject(key, object);
}

QString UserStore::hashPin(const QString& pin)
{
    const QByteArray digest = QCryptographicHash::hash(pin.toUtf8(), QCryptographicHash::Sha1);
    // Read as Qt 5 reads a byte array as text: up to the first zero byte.
    const QString text
        = QString::fromUtf8(digest.constData(), int(qstrnlen(digest.constData(), uint(digest.size()))));
    return QString::fromLatin1(text.toUtf8().toBase64());
}

void UserStore::onObjects_listChanged(const ps_users_map&)
{
    // The users of the map are the store's, whoever made them.
    for (ps_object_user_t* user : qAsConst(m_objects_list)) {
        if (user && user->parent() != this)
            user->setParent(this);
    }
    m_model->setObjectsList(&m_objects_list);
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<UserStore*>("UserStore*");
    qRegisterMetaType<UserModel*>("UserModel*");
    qmlRegisterType<UserStore>("Core.CoreDatabase", 1, 0, "UserStore");
    qmlRegisterType<UserModel>("Core.Models", 1, 0, "UserModel");
});
} // namespace
