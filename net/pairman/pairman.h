#pragma once

// The pairing manager: admits clients to a panel and pairs this program with
// a panel through the panel's pairing service. It lives on a thread of its
// own; the application object reaches it by queued signals only.
//
// The service dialogue comes with the pairing work; until then every request
// is answered at once as failed, so no view ever waits on it.

#include "net_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

class NET_EXPORT PairMan : public QObject
{
    Q_OBJECT

public:
    enum PairingError
    {
        PAIRING_ERROR_UNKNOWN = -1,
        PAIRING_ERROR_TIMEOUT = 0,
        PAIRING_ERROR_FAILED_REQUEST_CODE = 1,
        PAIRING_ERROR_FAILED_TOO_MUCH_TRIES = 2,
        PAIRING_ERROR_FAILED_TIMEOUT_WAIT_RESPONSE = 3,
        PAIRING_ERROR_FAILED_GENERIC = 4,
        PAIRING_ERROR_FAILED_DELETE_USER = 5,
    };
    Q_ENUM(PairingError)

    Q_INVOKABLE explicit PairMan(QObject* parent = nullptr);
    ~PairMan() override;

public slots:
    void generatePairCode(QString name);
    void abortPairing();
    void setConfirmationCodeMaxTries(int tries);
    // `serial` is the panel's serial number (empty when unknown); the panel's
    // certificate must name it.
    void sendPairingCode(QString code, QString host, QString serial);
    void removeUser(QString name);

signals:
    void processPairingCode(QString code, int expirey, int max_tries);
    void processPairingFailed(int error_code);
    void processPairingSuccess(QString name);
    void processPairingCodeResponse(bool match, QStringList data);
    void processError(QString description, int err);

private:
    int m_maxTries = 3;
};
