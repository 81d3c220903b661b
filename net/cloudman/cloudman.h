#pragma once

// The cloud token manager: turns a cloud login into an API token for the
// installation. It lives on a thread of its own; requests arrive queued and
// each runs to its end, with a client and a login of its own, before the
// next one starts. The token is handed on, never logged.

#include "net_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

class NET_EXPORT CloudMan : public QObject
{
    Q_OBJECT

public:
    enum ErrorReason
    {
        INVALID_CREDENTIALS = 0,
        INVALID_TOKENREQUEST = 1,
    };
    Q_ENUM(ErrorReason)

    explicit CloudMan(QObject* parent = nullptr);
    ~CloudMan() override;

    // The root address of the cloud service the program was built with.
    static QString defaultServiceUrl();

    // Set before the thread starts (tests point them at a loopback server).
    // An empty CA list leaves the client with its built-in authorities.
    void setServiceUrl(const QString& url) { m_serviceUrl = url; }
    QString serviceUrl() const { return m_serviceUrl; }
    void setCaCertificates(const QStringList& pemList) { m_caCertificates = pemList; }

    // Set by the shell before the thread starts: the program runs on the maker's panel.
    void setBrandDevice(bool value) { m_brandDevice = value; }
    bool brandDevice() const { return m_brandDevice; }

public slots:
    void getCloudToken(
        QString username, QString password, QString installationId, QString installationDescription);

signals:
    void processCloudTokenSuccess(QString token);
    void processCloudTokenFailed(int error_code);

private:
    QString m_serviceUrl;
    QStringList m_caCertificates;
    bool m_brandDevice = false;
};
