#pragma once

#include "datamodels_global.h"

#include <QAbstractListModel>

// The program's connectivity state as the network manager reports it, with the localized name,
// description and icon of each state. As a list it holds the states 0 to 7, one row each, for the
// connection-status dialog; the cloud states have no row.
class DATAMODELS_EXPORT ConnectivityModel : public QAbstractListModel
{
    Q_OBJECT
    // Every write announces itself, also an unchanged one: the views treat each report of the
    // network manager as an event (a repeated OFFLINE still refreshes the header).
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY statusChanged)

public:
    enum ConnectivityStatusEnum
    {
        CONNECTIVITY_STATUS_UNKNOWN = 0,
        CONNECTIVITY_STATUS_OFFLINE = 1,
        CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING = 2,
        CONNECTIVITY_STATUS_ERROR = 3,
        CONNECTIVITY_STATUS_TRYING = 4,
        CONNECTIVITY_STATUS_WAIT_SERVER = 5,
        CONNECTIVITY_STATUS_CONNECTED_LOCAL = 6,
        CONNECTIVITY_STATUS_DEMO_MODE = 7,
        CONNECTIVITY_STATUS_CONNECTED_CLOUD = 8,
        CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED = 9,
        CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED = 10,
        CONNECTIVITY_STATUS_COUNT = 11,
    };
    Q_ENUM(ConnectivityStatusEnum)

    enum Roles
    {
        ROLE_NAME = Qt::UserRole + 1, // "name": the localized state name
        ROLE_ICON, // "icon": the icon key, to be put behind the theme's icon path
        ROLE_DESCRIPTION, // "description": the localized description
    };
    Q_ENUM(Roles)

    explicit ConnectivityModel(QObject* parent = nullptr);

    int status() const { return m_status; }
    void setStatus(int status);

    // Each gives the texts of CONNECTIVITY_STATUS_UNKNOWN for a value outside 1 to 10.
    Q_INVOKABLE QString getStatusIcon(int status) const;
    Q_INVOKABLE QString getLocalizedStatusDescription(int status) const;
    Q_INVOKABLE QString getLocalizedStatusName(int status) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void statusChanged(int status);

private:
    int m_status = CONNECTIVITY_STATUS_UNKNOWN;
};
