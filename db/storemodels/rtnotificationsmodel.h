#pragma once

#include "storecore/stores_global.h"

#include <database/realtime/objects/rt_object_notify.h>

#include <QAbstractListModel>
#include <QVector>

// The notifications the core has raised, system ones first, then user ones,
// each group in key (time stamp text) order, for the notification centre.
// It turns a system notification's code into a translated text and passes the
// user's "mark as read" on as a request; it never changes a read flag itself:
// the new flag comes back with the core's next list.
class STORES_EXPORT RtNotificationsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Unlike the other list models the roles start at 0; views know them by these values.
    enum Role
    {
        NAME = 0,
        TYPE,
        VERBOSITY,
        PARAMS,
        MESSAGE,
        DATETIME,
        DATETIMESTRING,
        UNIXTIMESTAMP,
        READ,
    };
    Q_ENUM(Role)

    explicit RtNotificationsModel(QObject* parent = nullptr);
    RtNotificationsModel(const rt_notify_map& system, const rt_notify_map& user, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // READ asks for the row's flag to be set (one set-read signal) and returns
    // true without changing anything; every other role is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds the rows from both maps and tags each object with its "key",
    // its "type" ("system" or "user") and its "unixtimestamp".
    void setNotifications(const rt_notify_map& system, const rt_notify_map& user);

    // Asks for every row to be marked read, also rows that already are.
    Q_INVOKABLE void markAllRead();

    // The text shown for a notification: a system code's translated text, or
    // the message as raised, with the notification's arguments put in.
    static QString getLocalizedMessage(const database::realtime::objects::rt_object_notify_t* notification);

signals:
    void rtSystemNotificationSetRead(const QString& key, bool read);
    void rtUserNotificationSetRead(const QString& key, bool read);

private:
    static QString systemText(int code);
    void requestRead(const database::realtime::objects::rt_object_notify_t* notification, bool read);

    QVector<database::realtime::objects::rt_object_notify_t*> m_rows;
};
