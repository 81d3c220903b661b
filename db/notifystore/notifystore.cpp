#include "notifystore.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/notificationsmodel.h"
#include "storemodels/rtnotificationsmodel.h"

#include <QQmlEngine>

#include <algorithm>

using database::persistent::objects::ps_object_notify_t;
using database::realtime::objects::rt_object_notify_t;

NotifyStore::NotifyStore(QObject* parent)
    : QObject(parent)
    , m_model(new NotificationsModel(this))
    , m_rtModel(new RtNotificationsModel(m_rtSystem, m_rtUser, this))
{
    connect(this, &NotifyStore::objects_listChanged, this, &NotifyStore::onNotificationsChanged);
    // Every new realtime list may change an unread flag.
    connect(this, &NotifyStore::rtSystemNotificationsChanged, this,
        &NotifyStore::hasUnreadSysNotificationsChanged);
    connect(this, &NotifyStore::rtUserNotificationsChanged, this,
        &NotifyStore::hasUnreadUserNotificationsChanged);
    connect(m_rtModel, &RtNotificationsModel::rtSystemNotificationSetRead, this,
        &NotifyStore::rtSystemNotificationSetRead);
    connect(m_rtModel, &RtNotificationsModel::rtUserNotificationSetRead, this,
        &NotifyStore::rtUserNotificationSetRead);
    m_model->setNotifications(m_objects_list);
}

NotifyStore::~NotifyStore()
{
    // The map's objects and the models go with the store as its children; no
    // signal of theirs may reach a store that is half gone.
    disconnect(m_currentWatch);
    disconnect(m_rtModel, nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

void NotifyStore::setEnabled(bool enabled)
{
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void NotifyStore::writeEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    setEnabled(enabled);
}

void NotifyStore::setCurrentKey(const QString& key)
{
    m_currentKey = key;
    setCurrent(m_model->getNotificationByKey(key));
    emit currentKeyChanged(m_currentKey);
    emit currentNotificationChanged(m_current);
}

void NotifyStore::setCurrent(ps_object_notify_t* notification)
{
    disconnect(m_currentWatch);
    m_current = notification;
    if (notification) {
        m_currentWatch = connect(
            notification, &QObject::destroyed, this, [this] { emit currentNotificationChanged(nullptr); });
    }
}

void NotifyStore::writeRtSystemNotifiations(const rt_notify_map& map)
{
    if (m_rtSystem == map)
        return;
    m_rtSystem = map;
    emit rtSystemNotificationsChanged(m_rtSystem);
}

void NotifyStore::writeRtUserNotifiations(const rt_notify_map& map)
{
    if (m_rtUser == map)
        return;
    m_rtUser = map;
    emit rtUserNotificationsChanged(m_rtUser);
}

void NotifyStore::setRtSystemNotifications(const rt_notify_map& map)
{
    m_rtSystem = map;
    m_rtModel->setNotifications(m_rtSystem, m_rtUser);
    emit rtSystemNotificationsChanged(m_rtSystem);
    for (rt_object_notify_t* notification : takeNewUnread(m_rtSystem, m_systemState))
        emit newSystemNotificationTriggered(raisedAt(notification), notification);
}

void NotifyStore::setRtUserNotifications(const rt_notify_map& map)
{
    m_rtUser = map;
    m_rtModel->setNotifications(m_rtSystem, m_rtUser);
    emit rtUserNotificationsChanged(m_rtUser);
    for (rt_object_notify_t* notification : takeNewUnread(m_rtUser, m_userState))
        emit newUserNotificationTriggered(raisedAt(notification), notification);
}

bool NotifyStore::hasUnread(const rt_notify_map& map)
{
    return std::any_of(
        map.cbegin(), map.cend(), [](const rt_object_notify_t* n) { return n && !n->getRead(); });
}

QList<rt_object_notify_t*> NotifyStore::takeNewUnread(const rt_notify_map& map, RtListState& state)
{
    QList<rt_object_notify_t*> fresh;
    if (state.received) {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value() && !state.keys.contains(it.key()) && !it.value()->getRead())
                fresh.append(it.value());
        }
    }
    const QStringList keys = map.keys();
    state.keys = QSet<QString>(keys.cbegin(), keys.cend());
    state.received = true;
    return fresh;
}

QDateTime NotifyStore::raisedAt(const rt_object_notify_t* notification)
{
    // Local time as the core writes it; a text of another form gives an
    // invalid moment, and the notification is announced all the same.
    return QDateTime::fromString(notification->getDatetime(), QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

QString NotifyStore::nextNotificationKey() const
{
    return stores::largestKeyPlusOne(m_objects_list.keys());
}

void NotifyStore::createNotification()
{
    m_currentKey = nextNotificationKey();
    setCurrent(m_model->createDefaultNotification());
    emit currentKeyChanged(m_currentKey);
    emit currentNotificationChanged(m_current);
}

ps_object_notify_t* NotifyStore::copyCurrentNotification() const
{
    ps_object_notify_t* copy = m_model->createDefaultNotification();
    stores::copyStoredProperties(m_current, copy);
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::JavaScriptOwnership);
    return copy;
}

ps_object_notify_t* NotifyStore::getNotificationByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_objects_list, key));
}

QString NotifyStore::getNotificationNameByKey(const QString& key) const
{
    const ps_object_notify_t* notification = stores::lookup(m_objects_list, key);
    return notification ? notification->getName() : QString();
}

void NotifyStore::setNotification(const QString& key, ps_object_notify_t* notification)
{
    // Only the database manager sets, with an object it just read; a null
    // from a view would put a hole into the map, so it changes nothing.
    if (!notification)
        return;
    notification->setParent(this);
    stores::keepFromQml(notification);
    ps_object_notify_t* const replaced = stores::lookup(m_objects_list, key);
    m_objects_list.insert(key, notification);
    m_model->setNotifications(m_objects_list);
    if (replaced != notification)
        stores::releaseLater(replaced);
}

bool NotifyStore::removeNotification(const QString& key)
{
    m_model->removeNotification(key);
    stores::releaseLater(m_objects_list.take(key));
    return true;
}

void NotifyStore::onNotificationsChanged(const ps_notify_map& map)
{
    if (!m_objects_list.isSharedWith(map))
        m_objects_list = map;
    m_model->setNotifications(m_objects_list);
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<NotifyStore*>("NotifyStore*");
    qRegisterMetaType<NotificationsModel*>("NotificationsModel*");
    qRegisterMetaType<RtNotificationsModel*>("RtNotificationsModel*");
    qmlRegisterType<NotificationsModel>("Core.Models", 1, 0, "NotificationsModel");
    qmlRegisterType<RtNotificationsModel>("Core.Models", 1, 0, "RealtimeNotificationsModel");
    qmlRegisterType<rt_object_notify_t>("Core.Models", 1, 0, "RtNotification");
});
} // namespace
