#pragma once

#include "nimbrel_global.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// REST client of the cloud service. It logs in with a user's or an
// installation's credentials, keeps the bearer token (optionally refreshing it
// before it runs out) and exchanges JSON with the endpoints under one base URL.
//
// Every operation returns the service's answer or an error object
// {"error": {"error": true, "code", "message", "reply_code", "reply_message",
// "request_url"}}. In asynchronous mode the operations return an empty object
// and the answer arrives through cloudReply().
//
// The client trusts only the authorities it was given (or its two built-in
// roots), never the system's, and refuses every TLS error.
class NIMBREL_EXPORT Cloud : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* version = "1.0.18";
    static constexpr int defaultRequestTimeoutMs = 30000;

    enum ErrorCode
    {
        UnknownVerb = 1,
        NoHttpStatus = 2,
        UnauthorizedOnReplay = 3,
        CallFailed = 4,
        InvalidBody = 5,
        ReloginFailed = 5,
        MissingInstallationId = 201,
        EmptyApiToken = 202,
    };

    // An empty caCertificates list keeps the built-in roots; a non-empty one
    // replaces them. loginKind "installation" logs in as an installation
    // (installation id and API token), anything else as a user.
    Cloud(const QString& username, const QString& password, const QString& baseUrl, bool refresh, bool async,
        const QString& loginKind, const QStringList& caCertificates);
    Cloud(const QString& username, const QString& password, bool refresh, bool async,
        const QString& loginKind, const QStringList& caCertificates);
    Cloud(const QString& username, const QString& password, const QString& loginKind,
        const QStringList& caCertificates);
    ~Cloud() override;

    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

    void setUrls(const QString& baseUrl);
    // Forgets the token, so the next request logs in with these credentials.
    void setCredentials(const QString& username, const QString& password, const QString& loginKind);

    QString getBaseUrl() const { return baseUrl_; }
    QString getUsername() const { return username_; }
    QString getPassword() const { return password_; }
    bool getIsAsync() const { return async_; }
    QList<QSslCertificate> getCaCertificates() const { return caCertificates_; }

    // Longest time one exchange may take before it is aborted and reported as
    // error NoHttpStatus. Applies to requests sent after the call.
    void setRequestTimeout(int msec);
    int requestTimeout() const { return requestTimeoutMs_; }

    // One exchange. isReplay marks logins, refreshes and replays: they never
    // start a further login. origin describes the request to replay after an
    // asynchronous login; a null origin stands for this request itself.
    QJsonObject request(const QString& verb, const QString& url, const QJsonValue& body,
        bool isReplay = false, const QJsonValue& origin = QJsonValue());

    bool login(const QString& username, const QString& password, const QJsonValue& origin = QJsonValue());
    bool login(const QJsonValue& origin = QJsonValue());
    bool userLogin(const QString& username, const QString& password);
    bool extractToken(const QJsonObject& reply);

    QJsonObject get(const QString& url);
    QJsonObject post(const QString& url, const QJsonObject& body);
    QJsonObject put(const QString& url, const QJsonObject& body);
    QJsonObject deleteResource(const QString& url);

    // An empty id lists every installation.
    QJsonObject getInstallations(const QString& id);
    QJsonObject getInstallation(const QString& id);
    QJsonObject postInstallation(const QJsonObject& body);
    QJsonObject putInstallation(const QString& id, const QJsonObject& body);
    QJsonObject deleteInstallation(const QString& id);

    // data must hold "installation_id". Gives the service's "result" object
    // (with "api_token"), an empty object when the exchange failed.
    QJsonObject generateAPIToken(const QJsonObject& data);

    static QJsonObject replyToJson(QNetworkReply* reply);
    static QJsonObject buildError(int code, const QString& message, QNetworkReply* reply = nullptr);

public slots:
    bool refreshToken();
    void handleAsyncReply(QNetworkReply* reply);
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

signals:
    void cloudReply(const QJsonObject& json);

private:
    void init(const QString& username, const QString& password, const QString& baseUrl, bool refresh,
        bool async, const QString& loginKind, const QStringList& caCertificates);
    QJsonObject evaluateReply(
        QNetworkReply* reply, const QString& verb, const QString& url, const QJsonValue& body, bool isReplay);
    void replayAfterLogin(QNetworkReply* loginReply);
    bool isInstallationLogin() const;

    QNetworkAccessManager* manager_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
    QString token_;
    QString username_;
    QString password_;
    bool async_ = false;
    QString loginKind_ { QStringLiteral("installation") };
    QStringList caTexts_;
    QList<QSslCertificate> caCertificates_;
    bool refresh_ = false;
    QString baseUrl_ { QStringLiteral("http://127.0.0.1:8080") };
    QHash<QString, QString> endpoints_;
    int requestTimeoutMs_ = defaultRequestTimeoutMs;
};
