#pragma once

#include "storecore/stores_global.h"

#include <database/persistent/objects/ps_object_notify.h>

#include <QAbstractListModel>
#include <QPair>
#include <QVector>

// The notification definitions of the project, one row per definition, for
// the settings lists. It lists the notification store's objects without
// owning them: the store refills it from its map and releases objects only
// after they have left the rows.
class STORES_EXPORT NotificationsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_KEY = Qt::UserRole + 1, // 257
        ROLE_NAME, // 258
        ROLE_ENABLED, // 259
    };
    Q_ENUM(Roles)

    explicit NotificationsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row by the map's entries, in map (text) order: "10" before "2".
    void setNotifications(const ps_notify_map& map);
    // Replaces the object of key's row, or appends a row for a new key.
    void setNotification(const QString& key, database::persistent::objects::ps_object_notify_t* notification);
    // Removes the first row whose key is exactly key; nothing when none is.
    void removeNotification(const QString& key);
    // The object of the first row whose key is exactly key, or null.
    database::persistent::objects::ps_object_notify_t* getNotificationByKey(const QString& key) const;
    // A blank definition for a new notification, not listed; the caller owns
    // it, and the QML engine never deletes it.
    database::persistent::objects::ps_object_notify_t* createDefaultNotification() const;

private:
    int rowOfKey(const QString& key) const;

    QVector<QPair<QString, database::persistent::objects::ps_object_notify_t*>> m_rows;
};
