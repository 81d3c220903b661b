#pragma once

// The cloud token manager: turns a cloud login into an API token for the
// installation. It lives on a thread of its own; requests arrive queued.
//
// The cloud dialogue comes with the cloud work; until then a request is
// answered at once as a refused token request.

#include "net_global.h"

#include <QObject>
#include <QString>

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

    // Set by the shell before the thread starts: the program runs on the maker's panel.
    void setBrandDevice(bool value) { m_brandDevice = value; }
    bool brandDevice() const { return m_brandDevice; }

public slots:
    void getCloudToken(QString username, QString password, QString installationId, QString installationDescription);

signals:
    void processCloudTokenSuccess(QString token);
    void processCloudTokenFailed(int error_code);

private:
    bool m_brandDevice = false;
};
