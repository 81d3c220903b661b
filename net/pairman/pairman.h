#pragma once

// The pairing manager: admits clients to this panel through its local pairing
// service ("new_user", then polling "check_username" until the client has
// confirmed the PIN), pairs this program with a panel by sending the PIN that
// panel shows ("pairing"), and removes paired users. It lives on a thread of
// its own; the application object reaches it by queued signals only.
//
// TLS: every request verifies the chain against the CA list alone and ignores
// no error. A panel is reached by its address but its certificate names its
// serial: with a known serial the PUT "pairing" checks the certificate
// against that serial instead of the address; with a typed address it passes
// a host-name mismatch only when the certificate names some panel serial,
// which the answer then hands on (see onSslErrors).

#include "net_global.h"

#include <QAuthenticator>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QSslPreSharedKeyAuthenticator>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkReply;
class QTimer;

class NET_EXPORT PairMan : public QObject
{
    Q_OBJECT

public:
    enum PairingStep
    {
        PAIRING_STEP_UNKNOWN = -1,
        PAIRING_STEP_IDLE = 0,
        PAIRING_STEP_REQUEST_CODE = 1,
        PAIRING_STEP_PENDING_CODE_CONFIRMATION = 2,
        PAIRING_STEP_CHECK_PAIRING_RESULT = 3,
        PAIRING_STEP_ABORTED = 4,
        PAIRING_STEP_FAILED = 5,
        PAIRING_STEP_TIMEOUT = 6,
        PAIRING_STEP_SUCCESS = 7,
        PAIRING_STEP_RESPONSE_TIMEOUT = 8,
    };
    Q_ENUM(PairingStep)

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

    enum PairingResponseCode
    {
        PAIRING_RESPONSE_CODE_UNKNOWN = -1,
        PAIRING_RESPONSE_CODE_ADD_USER_IMPOSSIBLE = 2,
        PAIRING_RESPONSE_CODE_USER_NOT_FOUND = 4,
        PAIRING_RESPONSE_CODE_WRONG_PIN = 101,
        PAIRING_RESPONSE_CODE_TRIES_EXCEEDED = 102,
        PAIRING_RESPONSE_CODE_PAIRMODE_UNAVAIL = 103,
        PAIRING_RESPONSE_CODE_ACCESS_DENIED = 401,
        PAIRING_RESPONSE_CODE_SERVER_ERROR = 500,
    };
    Q_ENUM(PairingResponseCode)

    // Positions in the list of processPairingCodeResponse. On a match the
    // list holds the panel's answer, the serial its certificate names and the
    // host it was sent to; takePairingPassword() empties the password before
    // the list goes on to the views. On a refusal DATA_CODE holds the code.
    enum PairingData
    {
        DATA_DESCRIPTION = 0,
        DATA_PASSWORD = 1,
        DATA_USERNAME = 2,
        DATA_INSTALLATION_ID = 3,
        DATA_SERIAL = 4,
        DATA_CODE = 4,
        DATA_HOST = 5,
    };

    // Intervals in milliseconds; tests shorten them.
    struct Timings
    {
        int codeRequestMs = 2000;
        int pendingCheckMs = 2000;
        int responseWaitMs = 10000;
        int deleteUserMs = 10000;
        // Added to the code lifetime for the confirmation timer.
        int confirmGraceMs = 10000;
    };

    static constexpr int codeLifetimeSeconds = 120;
    static constexpr int defaultPairingPort = 7000;

    Q_INVOKABLE explicit PairMan(QObject* parent = nullptr);
    ~PairMan() override;

    // Set before the thread starts (tests point them at a loopback server).
    void setCaCertificates(const QList<QSslCertificate>& certificates) { m_caCertificates = certificates; }
    QList<QSslCertificate> caCertificates() const { return m_caCertificates; }
    void setServiceBaseUrl(const QUrl& url) { m_serviceBase = url; }
    QUrl serviceBaseUrl() const { return m_serviceBase; }
    void setPairingPort(int port) { m_pairingPort = port; }
    void setTimings(const Timings& timings);

    PairingStep step() const { return m_step; }

    // Moves the broker password out of a matching answer's list: the list
    // keeps "" in its place and loses the host. Gives false (and leaves the
    // list alone) when the list is no such answer.
    static bool takePairingPassword(QStringList& data, QString* host, QString* password);

    // Whether host is an IP address or a host name (and nothing else, such
    // as a path or a port).
    static bool isValidHost(const QString& host);
    // The panel serial a certificate names: its subject common name or a DNS
    // entry of its alternative names that looks like a serial (letters,
    // digits and '-', at least one digit, no dots). Empty when none does.
    static QString certificateSerial(const QSslCertificate& certificate);

public slots:
    void generatePairCode(QString name);
    void abortPairing();
    void setConfirmationCodeMaxTries(int tries);
    // `serial` is the panel's serial number (empty when the address was
    // typed); the panel's certificate must name it.
    void sendPairingCode(QString code, QString host, QString serial);
    void removeUser(QString name);

    void onFinished(QNetworkReply* reply);
    void onSslErrors(QNetworkReply* reply, QList<QSslError> errors);
    void onAuthenticationRequired(QNetworkReply*, QAuthenticator*) { }
    void onEncrypted(QNetworkReply*) { }
    void onPreSharedKeyAuthenticationRequired(QNetworkReply*, QSslPreSharedKeyAuthenticator*) { }
    void onProxyAuthenticationRequired(QNetworkProxy, QAuthenticator*) { }

    void onGenerateCodeTimeout();
    void onConfirmCodeTimeout();
    void onPendingConfirmationCheck();
    void onDeleteUserTimeout();
    void onWaitResponseTimeout();

public:
    // Connected to nothing: Qt's accessibility report is deprecated and
    // unreliable, so it is no slot either.
#ifndef Q_MOC_RUN
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    void onNetworkAccessibleChanged(QNetworkAccessManager::NetworkAccessibility) { }
    QT_WARNING_POP
#endif

signals:
    void processPairingCode(QString code, int expirey, int max_tries);
    void processPairingFailed(int error_code);
    void processPairingSuccess(QString name);
    void processPairingCodeResponse(bool match, QStringList data);
    void processError(QString description, int err);

private:
    enum class Request
    {
        NewUser,
        CheckUser,
        Pairing,
        DeleteUser, // asked for by removeUser
        CleanupUser, // a user of an admission that did not finish
    };

    QUrl serviceUrl(const QStringList& segments) const;
    QNetworkRequest makeRequest(const QUrl& url) const;
    QNetworkReply* send(Request kind, const QByteArray& verb, const QUrl& url, const QByteArray& body,
        const QString& user = QString());
    QNetworkReply* send(Request kind, const QByteArray& verb, QNetworkRequest request, const QByteArray& body,
        const QString& user = QString());
    void setStep(PairingStep step);
    void failAdmission(int error);
    void endAdmission();
    void deleteUser(const QString& name, Request kind);
    void handleError(QNetworkReply* reply, Request kind, const QByteArray& body);
    void handleNewUser(const QJsonObject& json, bool current, int bodySize);
    void handleCheckUser(QNetworkReply* reply, const QJsonObject& json);
    void handlePairing(QNetworkReply* reply, const QJsonObject& json);
    bool isCurrent(QNetworkReply* reply) const;
    void armResponseWait();

    QNetworkAccessManager* m_manager = nullptr;
    QList<QSslCertificate> m_caCertificates;
    QUrl m_serviceBase;
    int m_pairingPort = defaultPairingPort;
    PairingStep m_step = PAIRING_STEP_UNKNOWN;
    int m_maxTries = 3;
    QString m_pendingName;
    QString m_pendingUserName;
    // Raised whenever an admission ends: answers of an earlier admission are
    // dropped (and a user they made deleted).
    quint64 m_admission = 0;
    bool m_checkInFlight = false;
    int m_deletionsInFlight = 0;

    QTimer* m_codeRequestTimer = nullptr;
    QTimer* m_confirmTimer = nullptr;
    QTimer* m_pendingCheckTimer = nullptr;
    QTimer* m_waitResponseTimer = nullptr;
    QTimer* m_deleteUserTimer = nullptr;
    // PUTs "pairing" in flight with the time each must be answered by; the
    // response-wait timer runs to the earliest.
    QHash<QNetworkReply*, qint64> m_pairingDeadlines;
    Timings m_timings;
    QElapsedTimer m_clock;
};
