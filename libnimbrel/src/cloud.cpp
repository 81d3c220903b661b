/*
 * Sends JSON requests with a bearer token and turns each outcome into a JSON answer or an error
 * object. The convenience calls all end in request(), which logs in first when no token is held.
 * In synchronous mode it waits in a local event loop and evaluateReply() judges the result; in
 * asynchronous mode handleAsyncReply() does so when the manager reports the reply finished. Both
 * paths answer a 401 with one login and one replay, and the isReplay flag keeps that from
 * repeating. Logins and refreshes pass their answers to extractToken(), which stores the token and
 * sets the refresh timer.
 */
#include "nimbrel/cloud.h"

#include <logs/classlogs.h>

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <limits>

using utility::logs::LOG_ERROR;
using utility::logs::LOG_INFO;

namespace {

const QString defaultBaseUrl = QStringLiteral("http://127.0.0.1:8080");
const QString installationKind = QStringLiteral("installation");

// These names are only keys into endpoints_; setUrls() maps them to full addresses.
const QString loginEndpoint = QStringLiteral("LOGIN");
const QString apiTokenEndpoint = QStringLiteral("GEN_API_TOKEN");
const QString refreshEndpoint = QStringLiteral("REFRESH_TOKEN");
const QString installationsEndpoint = QStringLiteral("INSTALLATIONS");
const QString installationEndpoint = QStringLiteral("INSTALLATION");

// Kept as constants because they serve twice: setUrls() builds the addresses from them, and
// handleAsyncReply() recognises login and refresh replies by the same endings.
const QString loginPath = QStringLiteral("/auth/login");
const QString refreshPath = QStringLiteral("/auth/refresh_token");

// Names of the dynamic properties that request() puts on a reply and the asynchronous handlers
// read back. They are the handlers' only link from a finished reply to the call that caused it.
const char* const isReplayProperty = "isReplay";
const char* const originProperty = "origin_req";

// The service's tokens come from a deployment whose server certificates chain
// up to one of these roots. Built on first use, only read afterwards.
const QStringList& builtInCaTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const char* name : { ":/nimbrel/certificates/ISRG_Root_X1.crt",
                 ":/nimbrel/certificates/DigiCert_Global_Root_G2.crt" }) {
            QFile file(QString::fromLatin1(name));
            // A resource that cannot be opened is left out without an error, so the list may be
            // shorter than the names above.
            if (file.open(QIODevice::ReadOnly))
                list.append(QString::fromUtf8(file.readAll()));
        }
        return list;
    }();
    return texts;
}

// Holds all that is needed to send a request again. replayAfterLogin() reads these same three
// keys, so both places must change together.
QJsonObject requestDescription(const QString& verb, const QString& url, const QJsonValue& body)
{
    return QJsonObject { { QStringLiteral("verb"), verb }, { QStringLiteral("url"), url },
        { QStringLiteral("body"), body } };
}

// Gives an invalid QVariant when no HTTP response arrived, for example after a refused connection
// or a TLS failure. Callers test isValid() before converting, since toInt() would turn that case
// into a plain 0.
QVariant httpStatus(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
}

// A reply handed to deleteLater() while nested event loops run may go away
// before the code that still reads it is done; release it on leaving instead.
class ReplyReleaser
{
public:
    // The reply must not be null, because the destructor uses it unchecked.
    explicit ReplyReleaser(QNetworkReply* reply) : reply_(reply) { }
    ~ReplyReleaser() { reply_->deleteLater(); }
    ReplyReleaser(const ReplyReleaser&) = delete;
    ReplyReleaser& operator=(const ReplyReleaser&) = delete;

private:
    QNetworkReply* reply_;
};

} // namespace

Cloud::Cloud(const QString& username, const QString& password, const QString& baseUrl, bool refresh,
    bool async, const QString& loginKind, const QStringList& caCertificates)
    : QObject(nullptr)
{
    init(username, password, baseUrl, refresh, async, loginKind, caCertificates);
}

Cloud::Cloud(const QString& username, const QString& password, bool refresh, bool async,
    const QString& loginKind, const QStringList& caCertificates)
    : QObject(nullptr)
{
    init(username, password, defaultBaseUrl, refresh, async, loginKind, caCertificates);
}

Cloud::Cloud(const QString& username, const QString& password, const QString& loginKind,
    const QStringList& caCertificates)
    : QObject(nullptr)
{
    init(username, password, defaultBaseUrl, false, false, loginKind, caCertificates);
}

Cloud::~Cloud()
{
    // Replies destroyed with the manager must not reach the handlers of a
    // client that is half gone.
    disconnect(manager_, nullptr, this, nullptr);
    // The timer exists only when refreshing was requested, so it may be null here.
    if (refreshTimer_) {
        refreshTimer_->stop();
        delete refreshTimer_;
    }
    delete manager_;
}

void Cloud::init(const QString& username, const QString& password, const QString& baseUrl, bool refresh,
    bool async, const QString& loginKind, const QStringList& caCertificates)
{
    manager_ = new QNetworkAccessManager(this);
    username_ = username;
    password_ = password;
    async_ = async;
    refresh_ = refresh;
    loginKind_ = loginKind;
    // The caller's list replaces the built-in roots as a whole; the two are never merged.
    caTexts_ = caCertificates.isEmpty() ? builtInCaTexts() : caCertificates;
    setUrls(baseUrl);
    // One PEM text may hold several certificates, and fromData() returns them all as a list. A
    // text without a readable certificate adds nothing.
    for (const QString& text : qAsConst(caTexts_))
        caCertificates_.append(QSslCertificate::fromData(text.toUtf8(), QSsl::Pem));

    connect(manager_, &QNetworkAccessManager::sslErrors, this, &Cloud::onSslErrors);
    if (refresh_) {
        refreshTimer_ = new QTimer(this);
        refreshTimer_->setObjectName(QStringLiteral("refreshTimer"));
        connect(refreshTimer_, &QTimer::timeout, this, &Cloud::refreshToken);
    }
    // Only asynchronous clients listen to the manager's finished signal. In synchronous mode
    // request() evaluates and releases the reply itself, so a second handler would compete for the
    // same body.
    if (async_)
        connect(manager_, &QNetworkAccessManager::finished, this, &Cloud::handleAsyncReply);
}

void Cloud::setUrls(const QString& baseUrl)
{
    TLOGF(LOG_INFO, QStringLiteral("setUrls"), QStringLiteral("Set base url to ") + baseUrl);
    baseUrl_ = baseUrl;
    endpoints_.insert(loginEndpoint, baseUrl + loginPath);
    endpoints_.insert(apiTokenEndpoint, baseUrl + QStringLiteral("/installation/gen_api_token"));
    endpoints_.insert(refreshEndpoint, baseUrl + refreshPath);
    endpoints_.insert(installationsEndpoint, baseUrl + QStringLiteral("/installations"));
    endpoints_.insert(installationEndpoint, baseUrl + QStringLiteral("/installation"));
}

void Cloud::setCredentials(const QString& username, const QString& password, const QString& loginKind)
{
    username_ = username;
    password_ = password;
    loginKind_ = loginKind;
    token_ = QLatin1String("");
}

void Cloud::setRequestTimeout(int msec)
{
    // Zero or a negative value becomes 1 ms, so the time limit cannot be switched off this way.
    requestTimeoutMs_ = std::max(msec, 1);
}

bool Cloud::isInstallationLogin() const
{
    return loginKind_ == installationKind;
}

QJsonObject Cloud::request(
    const QString& verb, const QString& url, const QJsonValue& body, bool isReplay, const QJsonValue& origin)
{
    const QString function = QStringLiteral("request");
    TLOGF(LOG_INFO, function, QStringLiteral("Request ") + verb + QStringLiteral(" to url: ") + url);
    // A login started on behalf of another request carries that request's description here, so its
    // reply knows what to replay. Without an origin the request describes itself.
    const QJsonValue description = (origin.isNull() || origin.isUndefined())
        ? QJsonValue(requestDescription(verb, url, body))
        : origin;
    const QString method = verb.toUpper();

    // Refuse what can never be sent before logging in for it: a login made for
    // a request that then fails here would be wasted, and in asynchronous mode
    // the refusal would be lost in the replay.
    QByteArray payload;
    // The body is checked for every verb, although only POST and PUT send it. That is why GET and
    // DELETE callers pass an empty object rather than a null value.
    if (body.isObject()) {
        payload = QJsonDocument(body.toObject()).toJson();
    } else if (body.isArray()) {
        payload = QJsonDocument(body.toArray()).toJson();
    } else {
        qWarning() << "unknown content; body must be an object or an array" << body;
        return buildError(InvalidBody, QStringLiteral("body content is not an object or array"));
    }
    const bool hasPayload = method == QLatin1String("POST") || method == QLatin1String("PUT");
    if (!hasPayload && method != QLatin1String("GET") && method != QLatin1String("DELETE")) {
        TLOGF(LOG_ERROR, function, QStringLiteral("Unknown verb:") + method);
        return buildError(UnknownVerb, QStringLiteral("unknown verb: ") + method);
    }

    // Logins and refreshes come in with isReplay set and skip this step; otherwise a login without
    // a token would call login() again without end. In asynchronous mode the login is merely on
    // its way at this point, so the request stops here and replayAfterLogin() sends it later.
    if (token_.isEmpty() && !isReplay) {
        TLOGF(LOG_INFO, function, QStringLiteral("Token is empty"));
        login(description);
        if (async_)
            return {};
    }

    QNetworkRequest networkRequest { QUrl(url) };
    QSslConfiguration tls = networkRequest.sslConfiguration();
    // Replaces the default authorities for this request, so the server's chain is checked against
    // the client's own list alone.
    tls.setCaCertificates(caCertificates_);
    networkRequest.setSslConfiguration(tls);
    if (!token_.isEmpty())
        networkRequest.setRawHeader("Authorization", "Bearer " + token_.toUtf8());
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    QNetworkReply* reply = nullptr;
    if (method == QLatin1String("GET"))
        reply = manager_->get(networkRequest);
    else if (method == QLatin1String("POST"))
        reply = manager_->post(networkRequest, payload);
    else if (method == QLatin1String("PUT"))
        reply = manager_->put(networkRequest, payload);
    else
        reply = manager_->deleteResource(networkRequest);
    reply->setProperty(isReplayProperty, isReplay);
    reply->setProperty(originProperty, QVariant::fromValue(description));

    // A service that accepts the connection and never answers must not hold
    // the caller forever; aborting ends the reply like any transport failure.
    auto* timeLimit = new QTimer(reply);
    timeLimit->setSingleShot(true);
    connect(timeLimit, &QTimer::timeout, reply, [reply, this] {
        TLOGF(LOG_ERROR, QStringLiteral("request"),
            QStringLiteral("No answer within %1 ms; aborting").arg(requestTimeoutMs_));
        reply->abort();
    });
    timeLimit->start(requestTimeoutMs_);

    if (async_)
        return {};

    // Wait for this reply only: a nested request finishing during the wait
    // must not end it early.
    if (!reply->isFinished()) {
        // Other events keep running during this wait, including the refresh timer, so members such
        // as token_ may have changed when it ends. The isFinished() test above matters because a
        // finished signal already sent would never come again, and the loop would not end.
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Evaluating a 401 runs further waits while this reply is still alive; a running limit could
    // fire during them and log a timeout for an exchange that is over.
    timeLimit->stop();
    ReplyReleaser releaser(reply);
    return evaluateReply(reply, verb, url, body, isReplay);
}

// Judges a finished reply in synchronous mode. After a 401 it logs in with the stored credentials
// and sends the request once more as a replay, whose result is returned as it is. A second 401
// therefore ends in UnauthorizedOnReplay instead of another login.
QJsonObject Cloud::evaluateReply(
    QNetworkReply* reply, const QString& verb, const QString& url, const QJsonValue& body, bool isReplay)
{
    const QString function = QStringLiteral("request");
    const QVariant status = httpStatus(reply);
    if (!status.isValid()) {
        TLOGF(
            LOG_ERROR, function, QStringLiteral("Status code not valid: ") + QString::number(reply->error()));
        return buildError(NoHttpStatus, QStringLiteral("status code not valid"), reply);
    }
    const int code = status.toInt();
    if (code == 401) {
        if (isReplay) {
            TLOGF(LOG_ERROR, function, QStringLiteral("Unauthorized while doing a replay; giving up"));
            return buildError(
                UnauthorizedOnReplay, QStringLiteral("unauthorized while doing a replay"), reply);
        }
        TLOGF(LOG_INFO, function, QStringLiteral("Token expired; new login required"));
        if (login())
            return request(verb, url, body, true);
        return buildError(ReloginFailed, QStringLiteral("unauthorized while doing a replay"), reply);
    }
    // Only 200 counts as success; other codes, 201 and 204 included, are reported as CallFailed.
    if (code == 200)
        return replyToJson(reply);
    TLOGF(LOG_ERROR, function, verb.toUpper() + QStringLiteral(" call failed"));
    return buildError(CallFailed, QStringLiteral("call failed"), reply);
}

// Uses the given credentials without storing them, while loginKind_ still decides which pair of
// fields is sent. Being marked as a replay, the login never triggers another one.
bool Cloud::login(const QString& username, const QString& password, const QJsonValue& origin)
{
    QJsonObject body;
    if (isInstallationLogin()) {
        body.insert(QStringLiteral("installation_id"), username);
        body.insert(QStringLiteral("api_token"), password);
    } else {
        body.insert(QStringLiteral("username"), username);
        body.insert(QStringLiteral("password"), password);
    }
    const QJsonObject result
        = request(QStringLiteral("post"), endpoints_.value(loginEndpoint), body, true, origin);
    // Here true means only that the login was sent. The token is taken later, in
    // replayAfterLogin().
    if (async_)
        return true;
    return extractToken(result);
}

bool Cloud::login(const QJsonValue& origin)
{
    return login(username_, password_, origin);
}

bool Cloud::userLogin(const QString& username, const QString& password)
{
    // Must come before the login, which picks its fields by the stored kind. Storing the
    // credentials also lets later logins after a 401 use them.
    setCredentials(username, password, QStringLiteral("user"));
    return login(username, password, QJsonValue());
}

// Takes the token from {"result": {"token", "valid_for"}}. On false nothing has changed: the
// former token and a running refresh timer both stay.
bool Cloud::extractToken(const QJsonObject& reply)
{
    if (reply.isEmpty() || !reply.contains(QLatin1String("result")))
        return false;
    const QJsonObject result = reply.value(QLatin1String("result")).toObject();
    const QJsonValue token = result.value(QLatin1String("token"));
    // Anything but a non-empty text would leave the client without a usable
    // token while reporting a successful login.
    if (!token.isString() || token.toString().isEmpty())
        return false;
    token_ = token.toString();

    // The flag also guards the pointer, since init() creates the timer only when refresh_ is set.
    if (refresh_) {
        refreshTimer_->stop();
        // A missing or non-numeric validity reads as 0, which leaves the timer stopped.
        const int validFor = result.value(QLatin1String("valid_for")).toInt(0);
        qWarning() << "token validity" << validFor;
        // With 9 seconds or less no refresh is planned. A validity of 10 gives 5000 ms, and 3600
        // gives 3595000 ms. The timer is not single-shot, so after a failed refresh it fires again
        // at the same interval. The 64-bit product matters from 2147489 seconds on, where the
        // milliseconds exceed an int.
        if (validFor > 9) {
            // Renew five seconds ahead; a validity beyond what a timer can
            // hold is renewed at the longest interval instead.
            const qint64 interval = (qint64(validFor) - 5) * 1000;
            refreshTimer_->start(int(std::min<qint64>(interval, std::numeric_limits<int>::max())));
        }
    }
    return true;
}

bool Cloud::refreshToken()
{
    if (token_.isEmpty())
        return login();
    // Sent as a replay, so a 401 on the refresh does not start a login. In asynchronous mode the
    // result is empty and false is returned; the new token arrives through handleAsyncReply().
    const QJsonObject result
        = request(QStringLiteral("get"), endpoints_.value(refreshEndpoint), QJsonObject(), true);
    return extractToken(result);
}

// Asynchronous counterpart of evaluateReply(), called for each reply the manager finishes, logins
// and refreshes included. Each path past the mode check either emits cloudReply() or starts a
// follow-up exchange whose own reply comes back here.
void Cloud::handleAsyncReply(QNetworkReply* reply)
{
    if (!reply)
        return;
    ReplyReleaser releaser(reply);
    if (!async_)
        return;

    const QString function = QStringLiteral("handleAsyncReply");
    const QString path = reply->url().path();
    TLOGF(LOG_INFO, function, QStringLiteral("Replay async from url : ") + path);

    const QVariant status = httpStatus(reply);
    if (!status.isValid()) {
        TLOGF(
            LOG_ERROR, function, QStringLiteral("Status code not valid: ") + QString::number(reply->error()));
        emit cloudReply(buildError(NoHttpStatus, QStringLiteral("status code not valid"), reply));
        return;
    }
    const int code = status.toInt();
    if (code == 401) {
        // A login is itself marked as a replay, so rejected credentials end here, and the caller
        // gets this error in place of the answer to the original request.
        if (reply->property(isReplayProperty).toBool()) {
            TLOGF(LOG_ERROR, function, QStringLiteral("Unauthorized while doing a replay; giving up"));
            emit cloudReply(
                buildError(UnauthorizedOnReplay, QStringLiteral("unauthorized while doing a replay"), reply));
            return;
        }
        TLOGF(LOG_INFO, function, QStringLiteral("Token expired; new login required (async call)"));
        // Nothing is emitted yet. The description travels on to the login's reply, and the caller
        // hears of the outcome after the replay.
        login(reply->property(originProperty).value<QJsonValue>());
        return;
    }
    if (code != 200) {
        const QJsonObject error = buildError(CallFailed, QStringLiteral("call failed"), reply);
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Error in async return")
                + error.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString());
        emit cloudReply(error);
        return;
    }
    // Compares only the end of the path, so a base URL with a path of its own still matches.
    // Failed logins have left above, so this one was answered with 200.
    if (path.endsWith(loginPath)) {
        replayAfterLogin(reply);
        return;
    }
    const QJsonObject answer = replyToJson(reply);
    // A refreshed token is only worth asking for when it is kept.
    if (path.endsWith(refreshPath))
        extractToken(answer);
    emit cloudReply(answer);
}

void Cloud::replayAfterLogin(QNetworkReply* loginReply)
{
    TLOGF(LOG_INFO, QStringLiteral("handleAsyncReply"),
        QStringLiteral("Successful login, try to original request "));
    // Reading the reply empties it, so the answer is parsed once and used for both the token and
    // the signal.
    const QJsonObject answer = replyToJson(loginReply);
    extractToken(answer);
    const QJsonObject origin = loginReply->property(originProperty).value<QJsonValue>().toObject();
    const QString url = origin.value(QLatin1String("url")).toString();
    // A login made on its own has itself as origin; replaying it would log in
    // again without end. Its answer goes to the caller instead.
    if (url == endpoints_.value(loginEndpoint)) {
        emit cloudReply(answer);
        return;
    }
    // Marked as a replay, so another 401 is reported rather than answered with a new login. An
    // empty result means the request was sent and will answer later; anything else is an immediate
    // refusal that no reply would ever deliver.
    const QJsonObject refused = request(
        origin.value(QLatin1String("verb")).toString(), url, origin.value(QLatin1String("body")), true);
    if (!refused.isEmpty())
        emit cloudReply(refused);
}

// Reads the whole body, so a second call on the same reply finds no data. The body [1,2] becomes
// {"data": [1,2]}, while an empty or unreadable one becomes an object with "request_url" alone.
// The result is thus never empty, unlike the placeholder returned in asynchronous mode.
QJsonObject Cloud::replyToJson(QNetworkReply* reply)
{
    const QByteArray data = reply->readAll();
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (document.isArray())
        return QJsonObject { { QStringLiteral("data"), document.array() } };
    if (!data.isEmpty() && !document.isObject())
        qWarning() << "answer from" << reply->url().toString()
                   << "is not a JSON object:" << parseError.errorString();
    QJsonObject answer = document.object();
    answer.insert(QStringLiteral("request_url"), reply->url().toString());
    return answer;
}

QJsonObject Cloud::buildError(int code, const QString& message, QNetworkReply* reply)
{
    QJsonObject inner;
    inner.insert(QStringLiteral("error"), true);
    inner.insert(QStringLiteral("code"), code);
    inner.insert(QStringLiteral("message"), message);
    // The reply fields tell three cases apart: 0 when no reply was involved, 1 when a reply had no
    // HTTP status, and otherwise the status itself. A missing page reported by evaluateReply()
    // gives "code" 4, "reply_code" 404 and "reply_message" 203, the number of Qt's
    // ContentNotFoundError.
    const QVariant status = reply ? httpStatus(reply) : QVariant();
    if (!reply) {
        inner.insert(QStringLiteral("reply_code"), 0);
        inner.insert(QStringLiteral("reply_message"), QString());
        inner.insert(QStringLiteral("request_url"), QString());
    } else if (!status.isValid()) {
        inner.insert(QStringLiteral("reply_code"), 1);
        inner.insert(QStringLiteral("reply_message"), QStringLiteral("invalid reply"));
        inner.insert(QStringLiteral("request_url"), QString());
    } else {
        inner.insert(QStringLiteral("reply_code"), status.toInt());
        inner.insert(QStringLiteral("reply_message"), int(reply->error()));
        inner.insert(QStringLiteral("request_url"), reply->url().toString());
    }
    return QJsonObject { { QStringLiteral("error"), inner } };
}

// Only writes a log entry. Qt drops the connection by itself unless ignoreSslErrors() is called
// during this signal.
void Cloud::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    Q_UNUSED(reply)
    // No TLS error is ever ignored, "not yet valid" included: a certificate
    // that the clock disagrees with is as untrustworthy as any other, and the
    // request fails as a transport error.
    if (!errors.isEmpty())
        qWarning() << "SSL: STOPPING at error" << errors.first();
}

QJsonObject Cloud::get(const QString& url)
{
    return request(QStringLiteral("get"), url, QJsonObject());
}

QJsonObject Cloud::post(const QString& url, const QJsonObject& body)
{
    return request(QStringLiteral("post"), url, body);
}

QJsonObject Cloud::put(const QString& url, const QJsonObject& body)
{
    return request(QStringLiteral("put"), url, body);
}

QJsonObject Cloud::deleteResource(const QString& url)
{
    return request(QStringLiteral("delete"), url, QJsonObject());
}

QJsonObject Cloud::getInstallations(const QString& id)
{
    if (id.isEmpty())
        return get(endpoints_.value(installationsEndpoint));
    return get(endpoints_.value(installationEndpoint) + QLatin1Char('/') + id);
}

QJsonObject Cloud::getInstallation(const QString& id)
{
    // Shares the rule for an empty id, which therefore gives the whole list here too.
    return getInstallations(id);
}

QJsonObject Cloud::postInstallation(const QJsonObject& body)
{
    return post(endpoints_.value(installationEndpoint), body);
}

QJsonObject Cloud::putInstallation(const QString& id, const QJsonObject& body)
{
    return put(endpoints_.value(installationEndpoint) + QLatin1Char('/') + id, body);
}

QJsonObject Cloud::deleteInstallation(const QString& id)
{
    return deleteResource(endpoints_.value(installationEndpoint) + QLatin1Char('/') + id);
}

QJsonObject Cloud::generateAPIToken(const QJsonObject& data)
{
    // Checked before anything is sent. Only the presence of the key counts, not its value.
    if (!data.contains(QLatin1String("installation_id")))
        return buildError(
            MissingInstallationId, QStringLiteral("unable to generate API token: missing installation_id"));
    const QJsonObject answer = post(endpoints_.value(apiTokenEndpoint), data);
    if (answer.isEmpty())
        return buildError(EmptyApiToken, QStringLiteral("empty API token"));
    return answer.value(QLatin1String("result")).toObject();
}
