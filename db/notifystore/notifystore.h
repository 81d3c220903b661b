#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/ps_object_notify.h>
#include <database/realtime/objects/rt_object_notify.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <optional>

class NotificationsModel;
class RtNotificationsModel;

// The project's notification definitions (the "notify" section), edited one
// at a time through a current key, and the notifications the core has raised
// (system and user lists of the realtime database). From the raised ones it
// derives the runtime header's "unread" flags and announces notifications
// that arrive unread while the program runs. It never edits a raised
// notification: a "mark as read" leaves as a set-read signal, which the
// database manager wires to the network manager.
class STORES_EXPORT NotifyStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(ps_notify_map, objects_list, Objects_list)
    // Views and the serializer write through the comparing writer;
    // setEnabled is the database manager's, which always announces.
    Q_PROPERTY(bool enabled READ getEnabled WRITE writeEnabled NOTIFY enabledChanged)
    // How many raised notifications the core keeps. No view edits them, but
    // the project sent back or exported must carry them as they came: each is
    // written only when the section held it.
    Q_PROPERTY(int maxSysNotification READ getMaxSysNotification WRITE setMaxSysNotification STORED
            hasMaxSysNotification)
    Q_PROPERTY(int maxUserNotification READ getMaxUserNotification WRITE setMaxUserNotification STORED
            hasMaxUserNotification)
    Q_PROPERTY(NotificationsModel* model READ getModel NOTIFY modelChanged STORED false)
    Q_PROPERTY(RtNotificationsModel* rtModel READ getRtModel NOTIFY rtModelChanged STORED false)
    Q_PROPERTY(database::persistent::objects::ps_object_notify_t* currentNotification READ
            getCurrentNotification NOTIFY currentNotificationChanged STORED false)
    Q_PROPERTY(
        QString currentKey READ getCurrentKey WRITE setCurrentKey NOTIFY currentKeyChanged STORED false)
    Q_PROPERTY(rt_notify_map rtSystemNotifiations READ getRtSystemNotifiations WRITE writeRtSystemNotifiations
            NOTIFY rtSystemNotificationsChanged STORED false)
    Q_PROPERTY(rt_notify_map rtUserNotifiations READ getRtUserNotifiations WRITE writeRtUserNotifiations
            NOTIFY rtUserNotificationsChanged STORED false)
    Q_PROPERTY(bool hasUnreadSysNotifications READ getHasUnreadSysNotifications NOTIFY
            hasUnreadSysNotificationsChanged STORED false)
    Q_PROPERTY(bool hasUnreadUserNotifications READ getHasUnreadUserNotifications NOTIFY
            hasUnreadUserNotificationsChanged STORED false)

public:
    Q_INVOKABLE explicit NotifyStore(QObject* parent = nullptr);
    ~NotifyStore() override;

    bool getEnabled() const { return m_enabled; }
    // Stores the value and announces it, also when it is unchanged: the core
    // reported it, and the views follow the report.
    void setEnabled(bool enabled);
    void writeEnabled(bool enabled);

    int getMaxSysNotification() const { return m_maxSys.value_or(25); }
    void setMaxSysNotification(int count) { m_maxSys = count; }
    bool hasMaxSysNotification() const { return m_maxSys.has_value(); }
    int getMaxUserNotification() const { return m_maxUser.value_or(25); }
    void setMaxUserNotification(int count) { m_maxUser = count; }
    bool hasMaxUserNotification() const { return m_maxUser.has_value(); }

    NotificationsModel* getModel() const { return m_model; }
    RtNotificationsModel* getRtModel() const { return m_rtModel; }
    database::persistent::objects::ps_object_notify_t* getCurrentNotification() const { return m_current; }
    QString getCurrentKey() const { return m_currentKey; }
    // No equality test: writing the same key again announces both again.
    void setCurrentKey(const QString& key);

    rt_notify_map getRtSystemNotifiations() const { return m_rtSystem; }
    rt_notify_map getRtUserNotifiations() const { return m_rtUser; }
    void writeRtSystemNotifiations(const rt_notify_map& map);
    void writeRtUserNotifiations(const rt_notify_map& map);
    bool getHasUnreadSysNotifications() const { return hasUnread(m_rtSystem); }
    bool getHasUnreadUserNotifications() const { return hasUnread(m_rtUser); }

    // For the database manager: a new realtime list from the core. Refills the
    // realtime model and, from the second list on, announces every
    // notification that was not in the previous list and arrives unread.
    void setRtSystemNotifications(const rt_notify_map& map);
    void setRtUserNotifications(const rt_notify_map& map);

    // The largest numeric key plus one; a freed key is never reused.
    QString nextNotificationKey() const;

    // A blank definition under the next key, made current; not in the map
    // until the core reports it.
    Q_INVOKABLE void createNotification();
    // A copy of the current definition (a blank one when there is none) for
    // the detail page to edit: the definitions of the map change only when
    // the core reports a saved one, so a refused, unanswered or abandoned
    // edit leaves them as they were. The copy has no parent; the QML engine
    // collects it once no view holds it, a C++ caller deletes it.
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t* copyCurrentNotification() const;
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t* getNotificationByKey(
        const QString& key) const;
    Q_INVOKABLE QString getNotificationNameByKey(const QString& key) const;
    // For the database manager: a definition the core reported under key.
    Q_INVOKABLE void setNotification(
        const QString& key, database::persistent::objects::ps_object_notify_t* notification);
    // For the database manager: the core deleted key. Always true.
    Q_INVOKABLE bool removeNotification(const QString& key);

signals:
    void enabledChanged(bool enabled);
    // Declared for the views; neither model is ever replaced.
    void modelChanged();
    void rtModelChanged();
    void currentNotificationChanged(database::persistent::objects::ps_object_notify_t* notification);
    void currentKeyChanged(const QString& key);
    void rtSystemNotificationsChanged(const rt_notify_map& map);
    void rtUserNotificationsChanged(const rt_notify_map& map);
    void hasUnreadSysNotificationsChanged();
    void hasUnreadUserNotificationsChanged();
    void newSystemNotificationTriggered(
        const QDateTime& dateTime, database::realtime::objects::rt_object_notify_t* systemNotification);
    void newUserNotificationTriggered(
        const QDateTime& dateTime, database::realtime::objects::rt_object_notify_t* userNotification);
    // The user asks for the read flag of a raised notification; the database
    // manager connects these by name to the network manager.
    void rtSystemNotificationSetRead(const QString& key, bool read);
    void rtUserNotificationSetRead(const QString& key, bool read);

public slots:
    void onNotificationsChanged(const ps_notify_map& map);

private:
    // What a realtime list keeps between two updates: the keys it held and
    // whether one has arrived at all (the first one announces nothing).
    struct RtListState
    {
        QSet<QString> keys;
        bool received = false;
    };

    static bool hasUnread(const rt_notify_map& map);
    // The notifications of map, in key order, to announce: those missing from
    // the previous list that arrive unread, none for the first list. Then map's
    // keys become the previous list.
    static QList<database::realtime::objects::rt_object_notify_t*> takeNewUnread(
        const rt_notify_map& map, RtListState& state);
    static QDateTime raisedAt(const database::realtime::objects::rt_object_notify_t* notification);
    void setCurrent(database::persistent::objects::ps_object_notify_t* notification);

    bool m_enabled = false;
    std::optional<int> m_maxSys;
    std::optional<int> m_maxUser;
    rt_notify_map m_rtSystem;
    rt_notify_map m_rtUser;
    RtListState m_systemState;
    RtListState m_userState;
    NotificationsModel* m_model = nullptr;
    RtNotificationsModel* m_rtModel = nullptr;
    QString m_currentKey;
    // The current definition can be released while it is current (the core
    // deleted or replaced it, or a page released a new one): the pointer then
    // reads null and the views are told.
    QPointer<database::persistent::objects::ps_object_notify_t> m_current;
    QMetaObject::Connection m_currentWatch;
};
