/*
 * Handles both sides of pairing over HTTPS. As the admitting side it asks a service for a new user
 * and PIN, polls until that user is confirmed, and removes users; as the joining side it sends a
 * typed code to a panel and hands on the credentials it answers with. Requests leave through send,
 * which marks the reply with its kind and the current admission number, and come back through
 * onFinished, which acts on those marks. An admission runs from generatePairCode to success,
 * failure or abort, and raising m_admission at its end makes answers still under way stale.
 */
#include "pairman.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// Properties every reply carries, so that its answer is read for the request
// that asked it, whatever its address looks like.
const char* const kindProperty = "pairmanKind";
// The value of m_admission at sending time; isCurrent compares it to recognise answers that belong
// to an ended admission.
const char* const admissionProperty = "pairmanAdmission";
// The user a check or deletion is about; empty for new_user and pairing requests.
const char* const userProperty = "pairmanUser";
// The host a pairing code was sent to, handed back as the last item of a successful answer.
const char* const hostProperty = "pairmanHost";
// The serial the caller gave, or the one onSslErrors took from the certificate; empty while
// neither is known.
const char* const serialProperty = "pairmanSerial";
// Set on a reply whose answer no longer matters (timed out, admission over).
const char* const droppedProperty = "pairmanDropped";

// Used as Qt's transfer timeout, which counts the time in which no bytes move, not the whole
// duration of a request.
constexpr int backstopTimeoutMs = 30000;

// E must be registered with Qt's meta-object system. A value without a key gives an empty string,
// so an unknown code leaves a blank in the log.
template <typename E> QString enumKey(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

QList<QSslCertificate> readCaList()
{
    // The path is taken literally: QSslCertificate::fromPath would read it
    // as a wildcard pattern.
    QFile file(QStringLiteral(":/conf/data/CAs.pem"));
    // The empty list is still set on the requests, so verification fails instead of falling back
    // on the system's authorities.
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "The CA list" << file.fileName() << "is missing; no panel can be verified";
        return {};
    }
    return QSslCertificate::fromDevice(&file, QSsl::Pem);
}

// Tells a serial from an ordinary name in a certificate: 4 to 64 letters, digits or hyphens, at
// least one digit, and not an IP address. "AB-1234" passes; "panel" fails for lack of a digit,
// "panel1.local" because of the dot.
bool looksLikeSerial(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9-]{4,64}$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    return shape.match(text).hasMatch() && digit.match(text).hasMatch() && QHostAddress(text).isNull();
}

} // namespace

PairMan::PairMan(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_caCertificates(readCaList())
    , m_serviceBase(QStringLiteral("https://127.0.0.1:%1").arg(defaultPairingPort))
{
    // Pairing deadlines are readings of this clock, so it must run before the first code is sent.
    m_clock.start();
    // The timers are children of this object, which frees them. The queued connection delivers a
    // timeout as an event of its own instead of inside the timer's signal.
    auto makeTimer = [this](bool singleShot, void (PairMan::*slot)()) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(singleShot);
        connect(timer, &QTimer::timeout, this, slot, Qt::QueuedConnection);
        return timer;
    };
    m_codeRequestTimer = makeTimer(true, &PairMan::onGenerateCodeTimeout);
    m_confirmTimer = makeTimer(true, &PairMan::onConfirmCodeTimeout);
    // The only repeating timer; it polls until the user is confirmed or the admission ends.
    m_pendingCheckTimer = makeTimer(false, &PairMan::onPendingConfirmationCheck);
    m_waitResponseTimer = makeTimer(true, &PairMan::onWaitResponseTimeout);
    m_deleteUserTimer = makeTimer(true, &PairMan::onDeleteUserTimeout);
    // Must follow the creation of the timers, as it sets their intervals through the pointers.
    setTimings(Timings {});

    connect(
        m_manager, &QNetworkAccessManager::authenticationRequired, this, &PairMan::onAuthenticationRequired);
    connect(m_manager, &QNetworkAccessManager::encrypted, this, &PairMan::onEncrypted);
    connect(m_manager, &QNetworkAccessManager::finished, this, &PairMan::onFinished);
    connect(m_manager, &QNetworkAccessManager::preSharedKeyAuthenticationRequired, this,
        &PairMan::onPreSharedKeyAuthenticationRequired);
    connect(m_manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
        &PairMan::onProxyAuthenticationRequired);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &PairMan::onSslErrors);

    qInfo().noquote() << QStringLiteral("ssl build information: %1, ssl library information: %2")
                             .arg(QSslSocket::sslLibraryBuildVersionString(),
                                 QSslSocket::sslLibraryVersionString());
}

PairMan::~PairMan() = default;

// The confirmation wait outlasts the code by the grace time: a lifetime of 60 s and a grace of
// 5000 ms would give 65000 ms. The response timer is missing here because armResponseWait computes
// its interval for each start.
void PairMan::setTimings(const Timings& timings)
{
    m_timings = timings;
    m_codeRequestTimer->setInterval(timings.codeRequestMs);
    m_confirmTimer->setInterval(codeLifetimeSeconds * 1000 + timings.confirmGraceMs);
    m_pendingCheckTimer->setInterval(timings.pendingCheckMs);
    m_deleteUserTimer->setInterval(timings.deleteUserMs);
}

// --- Helpers for the caller and the tests --------------------------------------------------

bool PairMan::takePairingPassword(QStringList& data, QString* host, QString* password)
{
    // Expects the list of a successful answer, where the host comes last. With another size it
    // returns false and leaves data, host and password untouched.
    if (data.size() != DATA_HOST + 1)
        return false;
    *host = data.at(DATA_HOST);
    *password = data.at(DATA_PASSWORD);
    // The password is blanked, not removed, so the items after it keep their indices; only the
    // host at the end is taken off.
    data[DATA_PASSWORD] = QString();
    data.removeLast();
    return true;
}

bool PairMan::isValidHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    // Addresses are tested first, because the colons of an IPv6 address would not pass the name
    // pattern.
    if (!QHostAddress(host).isNull())
        return true;
    // At most 253 characters before an optional final dot, in labels of 1 to 63 characters with no
    // hyphen at either end. "panel-1.local" passes; "-panel.local", "a..b" and "panel:80" fail, so
    // a port or path cannot slip in with the host.
    static const QRegularExpression name(
        QStringLiteral("^(?=.{1,253}\\.?$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return name.match(host).hasMatch();
}

// Common names come before DNS names, and the first that looks like a serial wins. With the common
// name "Panel" and the DNS name "ab12-34" the result is "ab12-34"; with no match it is empty.
QString PairMan::certificateSerial(const QSslCertificate& certificate)
{
    for (const QString& name : certificate.subjectInfo(QSslCertificate::CommonName)) {
        if (looksLikeSerial(name))
            return name;
    }
    for (const QString& name : certificate.subjectAlternativeNames().values(QSsl::DnsEntry)) {
        if (looksLikeSerial(name))
            return name;
    }
    return {};
}

// --- Requests ------------------------------------------------------------------------------

QUrl PairMan::serviceUrl(const QStringList& segments) const
{
    QUrl url = m_serviceBase;
    QString path = url.path(QUrl::FullyEncoded);
    // Keeps a base path that ends in a slash from producing a double one.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Each segment is encoded by itself, so a slash inside a user name stays within its segment:
    // "users" and "a/b" give "/users/a%2Fb".
    for (const QString& segment : segments)
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    // The path is already encoded; the default decoded mode would encode its percent signs a
    // second time.
    url.setPath(path, QUrl::TolerantMode);
    return url;
}

// Shared by the requests to the local service and to panels, so both are verified against the same
// CA list.
QNetworkRequest PairMan::makeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Setting the list also keeps the system's authorities out.
    tls.setCaCertificates(m_caCertificates);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    return request;
}

QNetworkReply* PairMan::send(
    Request kind, const QByteArray& verb, const QUrl& url, const QByteArray& body, const QString& user)
{
    return send(kind, verb, makeRequest(url), body, user);
}

QNetworkReply* PairMan::send(Request kind, const QByteArray& verb, QNetworkRequest request,
    const QByteArray& body, const QString& user)
{
    // A backstop for requests that no timer of their own watches. Long on
    // purpose: a "new_user" answer that comes after its admission ended
    // still names a user to delete.
    request.setTransferTimeout(backstopTimeoutMs);
    QNetworkReply* reply = m_manager->sendCustomRequest(request, verb, body);
    // The marks are in place before control returns to the event loop, where the reply finishes
    // and onFinished reads them.
    reply->setProperty(kindProperty, int(kind));
    reply->setProperty(admissionProperty, m_admission);
    reply->setProperty(userProperty, user);
    return reply;
}

// Starts an admission on the admitting side; handleNewUser takes the answer. Ending the old
// admission has to come before send, so that the new request is stamped with the raised number and
// counts as current.
void PairMan::generatePairCode(QString name)
{
    // A new request replaces an admission still running.
    if (m_codeRequestTimer->isActive() || !m_pendingUserName.isEmpty())
        endAdmission();
    setStep(PAIRING_STEP_REQUEST_CODE);
    qInfo().noquote() << "Generating new pairing code for: " + name;
    const QJsonObject body { { QStringLiteral("description"), name }, { QStringLiteral("type"), "device" } };
    m_codeRequestTimer->start();
    send(Request::NewUser, "POST", serviceUrl({ QStringLiteral("new_user") }), QJsonDocument(body).toJson());
    m_pendingName = name;
}

// At most one check is under way: ticks that fall into a slow answer are skipped. The flag is
// reset by the answer or by the end of the admission.
void PairMan::onPendingConfirmationCheck()
{
    if (m_pendingUserName.isEmpty() || m_checkInFlight)
        return;
    m_checkInFlight = true;
    send(Request::CheckUser, "GET", serviceUrl({ QStringLiteral("check_username"), m_pendingUserName }), {},
        m_pendingUserName);
}

// Joining side: sends the code to a panel. It does not touch the admission, and several codes may
// be under way at once, each with its own deadline. An unusable host or an empty code is reported
// through processError and nothing is sent.
void PairMan::sendPairingCode(QString code, QString host, QString serial)
{
    host = host.trimmed();
    if (!isValidHost(host)) {
        qWarning() << "Pairing code not sent: the host is neither an IP address nor a host name";
        emit processError(tr("The address \"%1\" is neither an IP address nor a host name.",
                              "Pairing: the panel address is not usable")
                              .arg(host),
            PAIRING_ERROR_FAILED_GENERIC);
        return;
    }
    if (code.isEmpty()) {
        emit processError(
            tr("No pairing code was entered.", "Pairing: empty pairing code"), PAIRING_ERROR_FAILED_GENERIC);
        return;
    }
    qInfo().noquote() << "Sending pairing code to host: " + host;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPort(m_pairingPort);
    url.setPath(
        QStringLiteral("/pairing/") + QString::fromLatin1(QUrl::toPercentEncoding(code)), QUrl::TolerantMode);
    QNetworkRequest request = makeRequest(url);
    // With a known serial the certificate is checked against the serial
    // instead of the address. That also keeps apart the connections (and
    // the TLS errors Qt remembers as ignored on them) of requests for
    // different serials.
    serial = serial.trimmed();
    if (!serial.isEmpty())
        request.setPeerVerifyName(serial);
    request.setRawHeader("Connection", "close");
    // Without shared sessions and tickets no earlier TLS session is resumed, so a new connection
    // does a full handshake in which the panel presents the certificate its serial is read from.
    QSslConfiguration tls = request.sslConfiguration();
    tls.setSslOption(QSsl::SslOptionDisableSessionSharing, true);
    tls.setSslOption(QSsl::SslOptionDisableSessionTickets, true);
    request.setSslConfiguration(tls);
    QNetworkReply* reply = send(Request::Pairing, "PUT", request, QJsonDocument(QJsonObject()).toJson());
    reply->setProperty(hostProperty, host);
    reply->setProperty(serialProperty, serial);
    // Sent at clock reading 4000 with a wait of 10000 ms, the reply expires at 14000.
    m_pairingDeadlines.insert(reply, m_clock.elapsed() + m_timings.responseWaitMs);
    armResponseWait();
}

void PairMan::removeUser(QString name)
{
    qInfo().noquote() << "Send remove request to remove user: " + name;
    // An empty name would leave the URL pointing at the users path itself instead of one user.
    if (name.isEmpty()) {
        emit processError(tr("Deletion failed"), PAIRING_ERROR_FAILED_DELETE_USER);
        return;
    }
    // One timer watches the requested deletions together: a further one restarts it, and it stops
    // when the count is back at zero.
    ++m_deletionsInFlight;
    m_deleteUserTimer->start();
    deleteUser(name, Request::DeleteUser);
}

// The kind decides what a failure does: DeleteUser was asked for by the caller and reports it by
// signal, CleanupUser is housekeeping whose failure is only logged.
void PairMan::deleteUser(const QString& name, Request kind)
{
    send(kind, "DELETE", serviceUrl({ QStringLiteral("users"), name }), {}, name);
}

// --- Admission state -----------------------------------------------------------------------

void PairMan::setStep(PairingStep step)
{
    // Emits no signal, so a step that is replaced at once, such as ABORTED before IDLE, shows only
    // in the log.
    m_step = step;
    qInfo().noquote() << "Pairing status changed: " + enumKey(step);
}

// Common end of an admission that did not succeed or is being replaced; step and signals are left
// to the caller. The deletion has to be sent before the name is cleared, and the raised number
// makes answers still under way stale.
void PairMan::endAdmission()
{
    m_codeRequestTimer->stop();
    m_confirmTimer->stop();
    m_pendingCheckTimer->stop();
    // The service keeps a user it made until told otherwise.
    if (!m_pendingUserName.isEmpty())
        deleteUser(m_pendingUserName, Request::CleanupUser);
    m_pendingName.clear();
    m_pendingUserName.clear();
    m_checkInFlight = false;
    ++m_admission;
}

// Receivers get the error while the admission's state is still in place; endAdmission then removes
// a user already made.
void PairMan::failAdmission(int error)
{
    emit processPairingFailed(error);
    setStep(PAIRING_STEP_IDLE);
    endAdmission();
}

// Emits neither success nor failure. With no admission running it still raises the number and
// passes through the same steps.
void PairMan::abortPairing()
{
    qInfo("Aborting pairing process now");
    endAdmission();
    setStep(PAIRING_STEP_ABORTED);
    setStep(PAIRING_STEP_IDLE);
}

// A request stamped 3 is no longer current once an abort has raised m_admission to 4.
bool PairMan::isCurrent(QNetworkReply* reply) const
{
    return reply->property(admissionProperty).toULongLong() == m_admission;
}

// --- Timers --------------------------------------------------------------------------------

void PairMan::onGenerateCodeTimeout()
{
    // The request itself is not aborted: its late answer names the user that handleNewUser then
    // has to delete.
    failAdmission(PAIRING_ERROR_FAILED_REQUEST_CODE);
}

void PairMan::onConfirmCodeTimeout()
{
    setStep(PAIRING_STEP_FAILED);
    failAdmission(PAIRING_ERROR_TIMEOUT);
    qWarning("Pairing timed out, aborting.");
}

// One single-shot timer serves all open pairing requests by aiming at the earliest deadline. It
// has to be called again whenever an entry is added or removed.
void PairMan::armResponseWait()
{
    if (m_pairingDeadlines.isEmpty()) {
        m_waitResponseTimer->stop();
        return;
    }
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (qint64 deadline : qAsConst(m_pairingDeadlines))
        earliest = std::min(earliest, deadline);
    // With deadlines 14000 and 12500 and the clock at 12000 the timer runs 500 ms; a deadline
    // already past gives 0 and fires at the next turn of the event loop.
    m_waitResponseTimer->start(int(std::max<qint64>(0, earliest - m_clock.elapsed())));
}

void PairMan::onWaitResponseTimeout()
{
    const qint64 now = m_clock.elapsed();
    // Late replies are collected first, because handling them removes entries from the container
    // being walked, here and again in onFinished, which abort triggers.
    QList<QNetworkReply*> late;
    for (auto it = m_pairingDeadlines.cbegin(); it != m_pairingDeadlines.cend(); ++it) {
        if (it.value() <= now)
            late.append(it.key());
    }
    for (QNetworkReply* reply : qAsConst(late)) {
        m_pairingDeadlines.remove(reply);
        // Must be set before abort, or onFinished would report the cancelled request as a second
        // error.
        reply->setProperty(droppedProperty, true);
        setStep(PAIRING_STEP_RESPONSE_TIMEOUT);
        qWarning("Response timeout reached, retry");
        setStep(PAIRING_STEP_IDLE);
        reply->abort();
        emit processError(tr("The panel did not answer in time.", "Pairing: no answer to the pairing code"),
            PAIRING_ERROR_FAILED_TIMEOUT_WAIT_RESPONSE);
    }
    armResponseWait();
}

void PairMan::onDeleteUserTimeout()
{
    // The manager is the parent of the replies it creates, so its children include the deletions
    // still open. Only DeleteUser is cancelled; CleanupUser requests are left to the backstop
    // timeout.
    const QList<QNetworkReply*> replies = m_manager->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies) {
        if (reply->property(kindProperty).toInt() == int(Request::DeleteUser) && !reply->isFinished()) {
            reply->setProperty(droppedProperty, true);
            reply->abort();
        }
    }
    // onFinished does not count down for dropped replies, so the counter is reset here. One error
    // stands for all deletions that were open.
    m_deletionsInFlight = 0;
    emit processError(tr("Deletion failed"), PAIRING_ERROR_FAILED_DELETE_USER);
}

// --- Answers -------------------------------------------------------------------------------

void PairMan::onSslErrors(QNetworkReply* reply, QList<QSslError> errors)
{
    // Only a panel's own service is reached by its address. With a known
    // serial Qt already checks the certificate against it, so nothing is
    // tolerated; the local service tolerates nothing either.
    const bool pairing = reply->property(kindProperty).toInt() == int(Request::Pairing);
    const bool serialKnown = !reply->property(serialProperty).toString().isEmpty();
    bool hostMismatch = false;
    QSslCertificate certificate;
    // Returning without ignoring the errors lets Qt fail the request, which then reaches
    // onFinished as a network error.
    for (const QSslError& error : qAsConst(errors)) {
        if (pairing && !serialKnown && error.error() == QSslError::HostNameMismatch) {
            hostMismatch = true;
            certificate = error.certificate();
            continue;
        }
        qWarning().noquote() << "SSL: STOPPING at error" << error.errorString();
        return;
    }
    if (!hostMismatch)
        return;
    // If the error carries no certificate, the one the peer presented on this connection is used.
    if (certificate.isNull())
        certificate = reply->sslConfiguration().peerCertificate();

    // The chain verified (no other error): a typed address passes when the
    // certificate names a panel serial, which the answer hands on.
    const QString named = certificateSerial(certificate);
    if (named.isEmpty()) {
        qWarning() << "SSL: STOPPING at error: the certificate names no panel serial";
        return;
    }
    reply->setProperty(serialProperty, named);
    // Only host name mismatches are left in the list at this point, as any other error has already
    // returned.
    reply->ignoreSslErrors(errors);
}

// Aborted replies pass through here too. The bookkeeping comes before the test for dropped
// replies, because deadlines and the response timer must be brought up to date in either case.
void PairMan::onFinished(QNetworkReply* reply)
{
    // Qt does not allow a reply to be deleted directly in a slot of its finished signal, hence the
    // deferred deletion.
    reply->deleteLater();
    const QNetworkReply::NetworkError networkError = reply->error();
    qWarning().noquote() << "Pairing reply error: " + enumKey(networkError);

    const auto kind = Request(reply->property(kindProperty).toInt());
    if (kind == Request::Pairing) {
        m_pairingDeadlines.remove(reply);
        armResponseWait();
    } else if (kind == Request::DeleteUser && !reply->property(droppedProperty).toBool()) {
        if (m_deletionsInFlight > 0 && --m_deletionsInFlight == 0)
            m_deleteUserTimer->stop();
    } else if (kind == Request::CheckUser && isCurrent(reply)) {
        // Reset only by an answer of the current admission; a stale one would otherwise allow a
        // second check beside the one under way.
        m_checkInFlight = false;
    }
    if (reply->property(droppedProperty).toBool())
        return;

    const QByteArray body = reply->readAll();
    if (networkError != QNetworkReply::NoError) {
        handleError(reply, kind, body);
        return;
    }

    // Text that is not a JSON object also yields an empty one, so a deletion answered without a
    // body ends here.
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    if (json.isEmpty())
        return;
    switch (kind) {
    case Request::NewUser:
        handleNewUser(json, isCurrent(reply), body.size());
        return;
    case Request::CheckUser:
        handleCheckUser(reply, json);
        return;
    case Request::Pairing:
        handlePairing(reply, json);
        return;
    case Request::DeleteUser:
    case Request::CleanupUser:
        break;
    }
    qWarning().noquote()
        << QStringLiteral("Response: %1 bytes, for unsupported request: %2 %3 received, skipping")
               .arg(body.size())
               .arg(QString::fromLatin1(
                        reply->request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray()),
                   reply->url().path());
}

// Works out one code and one description, then reports them in the way the kind of request calls
// for. Failures of an ended admission are dropped for new_user and check requests.
void PairMan::handleError(QNetworkReply* reply, Request kind, const QByteArray& body)
{
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    int code = 0;
    QString description;
    if (!json.isEmpty()) {
        code = json.value(QStringLiteral("code")).toInt();
        description = json.value(QStringLiteral("message")).toString();
    }
    if (description.isEmpty())
        description = reply->errorString();
    // The service's own code is preferred; without JSON, or with a negative code such as -1, Qt's
    // network error takes its place. JSON that has no code gives 0.
    if (json.isEmpty() || code < 0)
        code = int(reply->error());

    switch (kind) {
    case Request::NewUser:
        if (isCurrent(reply)) {
            qWarning().noquote() << QStringLiteral("Pairing code request refused (code %1)").arg(code);
            failAdmission(PAIRING_ERROR_FAILED_REQUEST_CODE);
        }
        return;
    case Request::CheckUser:
        if (!isCurrent(reply) || reply->property(userProperty).toString() != m_pendingUserName)
            return;
        setStep(PAIRING_STEP_FAILED);
        // During polling, a user the service no longer knows is reported as a timeout, other codes
        // as a generic failure.
        failAdmission(code == PAIRING_RESPONSE_CODE_USER_NOT_FOUND ? PAIRING_ERROR_TIMEOUT
                                                                   : PAIRING_ERROR_FAILED_GENERIC);
        return;
    case Request::CleanupUser:
        qWarning().noquote() << QStringLiteral("Removing the unconfirmed user %1 failed (code %2)")
                                    .arg(reply->property(userProperty).toString())
                                    .arg(code);
        return;
    case Request::DeleteUser:
        emit processError(description, PAIRING_ERROR_FAILED_DELETE_USER);
        return;
    case Request::Pairing:
        break;
    }

    const QString none;
    // A refusal is sent as five items with the reason in the last one. A success holds the serial
    // in that position, so receivers must look at the flag before reading the list.
    switch (code) {
    case PAIRING_RESPONSE_CODE_USER_NOT_FOUND:
    case PAIRING_RESPONSE_CODE_ADD_USER_IMPOSSIBLE:
        emit processPairingCodeResponse(false, { none, none, none, none, QStringLiteral("2") });
        return;
    case PAIRING_RESPONSE_CODE_WRONG_PIN:
    case PAIRING_RESPONSE_CODE_TRIES_EXCEEDED:
        emit processPairingCodeResponse(false, { none, none, none, none, QString::number(code) });
        return;
    default:
        emit processError(description, code);
    }
}

void PairMan::handleNewUser(const QJsonObject& json, bool current, int bodySize)
{
    const QString pin = json.value(QStringLiteral("pin")).toString();
    const QString userName = json.value(QStringLiteral("username")).toString();
    if (!current) {
        // An answer to an admission already given up: its user must go.
        if (!userName.isEmpty())
            deleteUser(userName, Request::CleanupUser);
        return;
    }
    // Stored before the test below: if only the PIN is missing, failAdmission still finds the name
    // and has the user deleted.
    m_pendingUserName = userName;
    if (pin.isEmpty() || userName.isEmpty()) {
        setStep(PAIRING_STEP_FAILED);
        failAdmission(PAIRING_ERROR_FAILED_REQUEST_CODE);
        qCritical().noquote() << QStringLiteral(
            "Pairing failed due receiving empty pairing code in response: %1 bytes")
                                     .arg(bodySize);
        return;
    }
    setStep(PAIRING_STEP_PENDING_CODE_CONFIRMATION);
    // The signal carries 5 s more than the code's lifetime, so 60 would be announced as 65; the
    // admission itself ends by m_confirmTimer.
    emit processPairingCode(pin, codeLifetimeSeconds + 5, m_maxTries);
    m_codeRequestTimer->stop();
    m_confirmTimer->start();
    m_pendingCheckTimer->start();
}

void PairMan::handleCheckUser(QNetworkReply* reply, const QJsonObject& json)
{
    if (!isCurrent(reply) || reply->property(userProperty).toString() != m_pendingUserName)
        return;
    // A pending user is asked about again at the next tick. An answer without this key counts as
    // confirmed.
    if (json.value(QStringLiteral("pending")).toBool(false))
        return;
    m_pendingCheckTimer->stop();
    m_confirmTimer->stop();
    emit processPairingSuccess(m_pendingName);
    // The state is cleared by hand because endAdmission would delete the user that has just been
    // confirmed. Raising the number still makes leftover answers stale.
    m_pendingName.clear();
    m_pendingUserName.clear();
    m_checkInFlight = false;
    ++m_admission;
    setStep(PAIRING_STEP_SUCCESS);
    setStep(PAIRING_STEP_IDLE);
}

void PairMan::handlePairing(QNetworkReply* reply, const QJsonObject& json)
{
    // A "code" in an answer without a network error is a refusal as well, reported with an empty
    // list.
    if (json.contains(QStringLiteral("code"))) {
        emit processPairingCodeResponse(false, {});
        return;
    }
    QStringList data;
    // The order of the keys fixes the positions in the list, which takePairingPassword relies on.
    // A missing or non-string value ends the answer with an error, while an empty string passes.
    for (const char* key : { "description", "password_cleartext", "username", "installation_id" }) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isString()) {
            qWarning().noquote() << QStringLiteral("Pairing answer without \"%1\"").arg(QLatin1String(key));
            emit processError(tr("The panel's pairing answer is incomplete.", "Pairing: answer incomplete"),
                PAIRING_ERROR_FAILED_GENERIC);
            return;
        }
        data << value.toString();
    }
    QString serial = reply->property(serialProperty).toString();
    // Reached when the caller gave no serial and no host mismatch led onSslErrors to find one. It
    // may stay empty if the certificate names none.
    if (serial.isEmpty())
        serial = certificateSerial(reply->sslConfiguration().peerCertificate());
    data << serial << reply->property(hostProperty).toString();
    emit processPairingCodeResponse(true, data);
}

// Zero and negative values are ignored and the earlier limit stays. The limit is only announced
// with the pairing code; tries are not counted here.
void PairMan::setConfirmationCodeMaxTries(int tries)
{
    if (tries > 0)
        m_maxTries = tries;
}
