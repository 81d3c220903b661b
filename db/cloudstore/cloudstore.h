#pragma once

#include "storecore/stores_global.h"

#include <QObject>
#include <QString>

// Whether the open installation is connected to the cloud service, with its
// token and the connection status the cloud views show. The network manager
// reports the core's cloud flag and token through the two slots, which settle
// the status; the cloud login view drives the status itself while it works.
//
// Unlike the other stores it is made only by the database manager, never
// through its meta-object.
class STORES_EXPORT CloudStore : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString token READ getToken WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(int status READ getStatus WRITE setStatus NOTIFY statusChanged)

public:
    enum ConnectionStatus
    {
        NOT_CONNECTED = 0,
        CONNECTING = 1,
        CONNECTION_SUCCESSFUL = 2,
        DISCONNECTING = 3,
    };
    Q_ENUM(ConnectionStatus)

    // Why a cloud login failed, as the login view is told.
    enum ErrorReason
    {
        INVALID_CREDENTIALS = 0,
        INVALID_TOKENREQUEST = 1,
    };
    Q_ENUM(ErrorReason)

    explicit CloudStore(QObject* parent = nullptr);

    bool getEnabled() const { return m_enabled; }
    QString getToken() const { return m_token; }
    int getStatus() const { return m_status; }

public slots:
    // A change settles the status, except while a login is under way: the
    // core reports the flag before the login view has its answer.
    void setEnabled(bool enabled);
    // A change settles the status, also while a login is under way.
    void setToken(const QString& token);
    void setStatus(int status);

signals:
    void enabledChanged(bool enabled);
    void tokenChanged(QString token);
    void statusChanged();

private:
    void applyStatusRule();

    bool m_enabled = false;
    QString m_token;
    int m_status = NOT_CONNECTED;
};
