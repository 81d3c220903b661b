/*
 * Exercises three flows of the pairing manager: admitting a client by PIN, sending a pairing code
 * to a panel, and deleting a user. The responder set in initTestCase() picks its answer by method
 * and path from members that init() resets and a test may change before it starts a request.
 * makePairMan() shortens the manager's timers to well under a second, so tests can wait past them
 * and see that nothing more is sent or reported. Outcomes are read from signal spies, the server's
 * recorded exchanges and the captured log.
 */
#include <pairman/pairman.h>
#include <support/httpsserver.h>
#include <support/qtmessages.h>
#include <support/testpki.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Both types are used as test data columns, which need a declared meta type; Qt then covers
// QList<HttpAnswer> by itself.
Q_DECLARE_METATYPE(HttpAnswer)
Q_DECLARE_METATYPE(TestPki::Identity)

namespace {

const QString clientName = QStringLiteral("Tablet");
const QString userName = QStringLiteral("client-7");
// This code and brokerPassword are searched for in the captured log, so neither may be a text that
// ordinary messages contain.
const QString pairingCode = QStringLiteral("123456");
const QString brokerPassword = QStringLiteral("s3cret-broker");

// The braces set the status and body; delayMs and silent keep their initial values until a test
// changes them on its own copy.
HttpAnswer json(int status, const QJsonObject& object)
{
    return { status, QJsonDocument(object).toJson(QJsonDocument::Compact) };
}

// The HTTP status and the service's own code are separate numbers: refusal(400, 101, ...) answers
// HTTP 400, while the body's 101 is what the manager passes on.
HttpAnswer refusal(int status, int code, const QString& message)
{
    return json(status, { { "code", code }, { "message", message } });
}

const QJsonObject accepted { { "description", "Panel hall" }, { "password_cleartext", brokerPassword },
    { "username", "designer-1" }, { "installation_id", "inst-9" } };

} // namespace

// The pairing manager against a loopback HTTPS server that plays a panel's
// pairing service, both the local one (new_user, check_username, users) and
// a panel's own (pairing).
class TestPairMan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void admission_data();
    void admission();
    void abortDeletesUser_data();
    void abortDeletesUser();
    void codeRequestFails_data();
    void codeRequestFails();

    void sendCode_data();
    void sendCode();
    void refusalWithoutBody_data();
    void refusalWithoutBody();
    void responseWaitTimeout();
    void hostCheck_data();
    void hostCheck();

    void panelCertificate_data();
    void panelCertificate();
    void serialCheckedOnEveryRequest();

    void removeUser_data();
    void removeUser();

private:
    // Port 0 stands for the test server's own port; refusalWithoutBody() passes a closed one
    // instead.
    std::unique_ptr<PairMan> makePairMan(quint16 port = 0);
    QList<QByteArray> linesStartingWith(const QByteArray& start) const;
    // Certificate and key must belong to the same identity. Call this before the request is
    // started, as the certificate is presented during the TLS handshake.
    void useIdentity(TestPki::Identity identity)
    {
        server_.setIdentity(pki_.certificate(identity), pki_.key(identity));
    }

    TestPki pki_;
    HttpsServer server_;
    QtMessages messages_;

    // What the service answers.
    HttpAnswer newUserAnswer_;
    QList<HttpAnswer> checkAnswers_; // the last one repeats
    HttpAnswer pairingAnswer_;
    HttpAnswer deleteAnswer_;
};

// Sets up what lasts for the whole run. The server's certificate is left to init(), because some
// tests switch to another one.
void TestPairMan::initTestCase()
{
    QString error;
    QVERIFY2(pki_.create(&error), qPrintable(error));
    QVERIFY(server_.listenOnLoopback());
    messages_.install();
    server_.setResponder([this](const HttpExchange& exchange) {
        if (exchange.method == "POST" && exchange.path == "/new_user")
            return newUserAnswer_;
        // Takes answers from the front until one is left. With pending, pending, confirmed the
        // list shrinks from 3 to 1, and a fourth check would read confirmed again. value(0) gives
        // a default answer for an empty list instead of reading out of range.
        if (exchange.method == "GET" && exchange.path.startsWith("/check_username/"))
            return checkAnswers_.size() > 1 ? checkAnswers_.takeFirst() : checkAnswers_.value(0);
        if (exchange.method == "PUT" && exchange.path.startsWith("/pairing/"))
            return pairingAnswer_;
        if (exchange.method == "DELETE" && exchange.path.startsWith("/users/"))
            return deleteAnswer_;
        // A request the service does not know gets a 404 but is still recorded, so the comparisons
        // of request lines reveal it.
        return HttpAnswer { 404, {} };
    });
}

// The defaults hand out a PIN and then stay pending, so an admission waits until the test ends it
// or the manager gives up.
void TestPairMan::init()
{
    useIdentity(TestPki::Identity::Loopback);
    server_.clearExchanges();
    messages_.clear();
    newUserAnswer_ = json(200, { { "pin", "4711" }, { "username", userName } });
    checkAnswers_ = { json(200, { { "pending", true } }) };
    pairingAnswer_ = json(200, accepted);
    deleteAnswer_ = HttpAnswer { 200, {} };
}

std::unique_ptr<PairMan> TestPairMan::makePairMan(quint16 port)
{
    auto pairman = std::make_unique<PairMan>();
    pairman->setCaCertificates(QSslCertificate::fromData(pki_.caPem(), QSsl::Pem));
    // The base URL serves the local requests (new_user, check_username, users), while the pairing
    // port is combined with the host given to sendPairingCode(). In these tests both lead to the
    // same server unless a port is passed in.
    pairman->setServiceBaseUrl(QUrl(server_.baseUrl()));
    pairman->setPairingPort(port ? port : server_.serverPort());
    // The waits and delays in the tests are chosen against these values: a PIN delayed by 900 ms
    // misses the 400 ms limit, and a wait of 800 ms outlasts the 600 ms ones. Check them when
    // changing a value here.
    PairMan::Timings timings;
    timings.codeRequestMs = 400;
    timings.pendingCheckMs = 40;
    timings.responseWaitMs = 600;
    timings.deleteUserMs = 600;
    pairman->setTimings(timings);
    return pairman;
}

// Compares the start of "METHOD /path", so "GET" selects the pending checks and "DELETE" the user
// deletions, in the order they arrived.
QList<QByteArray> TestPairMan::linesStartingWith(const QByteArray& start) const
{
    QList<QByteArray> lines;
    for (const QByteArray& line : server_.requestLines()) {
        if (line.startsWith(start))
            lines << line;
    }
    return lines;
}

void TestPairMan::admission_data()
{
    QTest::addColumn<HttpAnswer>("newUser");
    // An empty list leaves the pending default of init() in place.
    QTest::addColumn<QList<HttpAnswer>>("checks");
    QTest::addColumn<int>("failure"); // -1: confirmed

    const HttpAnswer pending = json(200, { { "pending", true } });
    const HttpAnswer confirmed = json(200, { { "pending", false } });
    const HttpAnswer pin = json(200, { { "pin", "4711" }, { "username", userName } });
    QTest::newRow("confirmed after a pending check")
        << pin << QList<HttpAnswer> { pending, pending, confirmed } << -1;
    // The service has made the user although the PIN is unusable, so admission() also expects that
    // user to be deleted.
    QTest::newRow("empty PIN") << json(200, { { "pin", "" }, { "username", userName } })
                               << QList<HttpAnswer> {} << int(PairMan::PAIRING_ERROR_FAILED_REQUEST_CODE);
    // A user that vanishes while its PIN is pending is reported as a timeout, not as a failed
    // request.
    QTest::newRow("user gone on the pending check")
        << pin << QList<HttpAnswer> { pending, refusal(404, 4, "no such user") }
        << int(PairMan::PAIRING_ERROR_TIMEOUT);
    // This answer names no user, so admission() has no deletion to wait for.
    QTest::newRow("new user refused") << refusal(500, 2, "cannot add") << QList<HttpAnswer> {}
                                      << int(PairMan::PAIRING_ERROR_FAILED_REQUEST_CODE);
}

void TestPairMan::admission()
{
    QFETCH(HttpAnswer, newUser);
    QFETCH(QList<HttpAnswer>, checks);
    QFETCH(int, failure);
    newUserAnswer_ = newUser;
    if (!checks.isEmpty())
        checkAnswers_ = checks;

    auto pairman = makePairMan();
    // Must exceed the three checks of the confirmed row, or the limit would end it early. The PIN
    // signal is expected to carry the same 5 as its last argument.
    pairman->setConfirmationCodeMaxTries(5);
    QSignalSpy code(pairman.get(), &PairMan::processPairingCode);
    QSignalSpy failed(pairman.get(), &PairMan::processPairingFailed);
    QSignalSpy success(pairman.get(), &PairMan::processPairingSuccess);
    pairman->generatePairCode(clientName);

    if (failure < 0) {
        // generatePairCode() only starts the exchange; the QTRY macros run the event loop until
        // the signal comes or their time is up.
        QTRY_COMPARE(success.count(), 1);
        QCOMPARE(success.first().first().toString(), clientName);
        QCOMPARE(code.count(), 1);
        QCOMPARE(code.first(), QVariantList({ "4711", 125, 5 }));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(pairman->step(), PairMan::PAIRING_STEP_IDLE);
        // A confirmed client keeps its user.
        QTest::qWait(150);
        QVERIFY(linesStartingWith("DELETE").isEmpty());
        // Two pending answers and the confirmation make three checks. The 150 ms wait above spans
        // three more 40 ms intervals, so a check timer left running would raise the count.
        QCOMPARE(linesStartingWith("GET").size(), 3);
    } else {
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toInt(), failure);
        QCOMPARE(success.count(), 0);
        QCOMPARE(pairman->step(), PairMan::PAIRING_STEP_IDLE);
        // A deletion is due whenever the answer named a user, even if its PIN was empty or the
        // service has already lost it.
        if (QJsonDocument::fromJson(newUser.body).object().contains("username"))
            QTRY_COMPARE(linesStartingWith("DELETE"), QList<QByteArray> { "DELETE /users/client-7" });
        // Every timer is stopped: no further check, no second failure.
        const int checksSent = linesStartingWith("GET").size();
        // Outlasts the 400 ms code-request timer and about twelve check intervals.
        QTest::qWait(500);
        QCOMPARE(linesStartingWith("GET").size(), checksSent);
        QCOMPARE(failed.count(), 1);
    }

    const HttpExchange first = server_.exchanges().first();
    QCOMPARE(first.method + ' ' + first.path, QByteArray("POST /new_user"));
    QCOMPARE(first.headers.value("content-type"), QByteArray("application/json"));
    // Whole objects are compared, so an additional key in the request would fail too.
    QCOMPARE(QJsonDocument::fromJson(first.body).object(),
        QJsonObject({ { "description", clientName }, { "type", "device" } }));
    // The path takes the user name from the service's answer, not the description "Tablet" that
    // the client sent.
    for (const QByteArray& line : linesStartingWith("GET"))
        QCOMPARE(line, QByteArray("GET /check_username/client-7"));
    QVERIFY(!messages_.contains("4711"));
    // Matches the row by its tag, so renaming that row would silently drop this check.
    if (QByteArray(QTest::currentDataTag()) == "empty PIN")
        QVERIFY(messages_.contains("critical: Pairing failed due receiving empty pairing code in response"));
}

void TestPairMan::abortDeletesUser_data()
{
    QTest::addColumn<bool>("beforePin");
    QTest::newRow("before the PIN arrives") << true;
    QTest::newRow("while the PIN waits for confirmation") << false;
}

void TestPairMan::abortDeletesUser()
{
    QFETCH(bool, beforePin);
    // Leaves time to abort while the request is open, yet stays under the 400 ms limit, so the
    // abort ends the pairing and not the timer.
    if (beforePin)
        newUserAnswer_.delayMs = 300;

    auto pairman = makePairMan();
    QSignalSpy code(pairman.get(), &PairMan::processPairingCode);
    QSignalSpy failed(pairman.get(), &PairMan::processPairingFailed);
    QSignalSpy success(pairman.get(), &PairMan::processPairingSuccess);
    pairman->generatePairCode(clientName);
    if (beforePin) {
        QTRY_COMPARE(server_.exchanges().size(), 1);
    } else {
        QTRY_COMPARE(code.count(), 1);
        // One check has been seen, so the abort hits a running check timer.
        QTRY_VERIFY(!linesStartingWith("GET").isEmpty());
    }
    // Before the PIN arrives, the name to delete is known only from the answer still to come. The
    // request therefore has to outlive the abort, while the step must be idle as soon as the call
    // returns.
    pairman->abortPairing();
    QCOMPARE(pairman->step(), PairMan::PAIRING_STEP_IDLE);

    // The user the service made goes, also when its PIN arrives afterwards,
    // and that PIN changes nothing.
    QTRY_COMPARE(linesStartingWith("DELETE"), QList<QByteArray> { "DELETE /users/client-7" });
    const int checksSent = linesStartingWith("GET").size();
    // Counted from the deletion, this outlasts both the code-request timer and many check
    // intervals, so a timer the abort left running would show.
    QTest::qWait(600);
    QCOMPARE(code.count(), beforePin ? 0 : 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(success.count(), 0);
    QCOMPARE(linesStartingWith("GET").size(), checksSent);
    QCOMPARE(pairman->step(), PairMan::PAIRING_STEP_IDLE);
}

void TestPairMan::codeRequestFails_data()
{
    QTest::addColumn<TestPki::Identity>("identity");
    QTest::addColumn<int>("answerDelay");
    // The complete traffic expected. A failed TLS handshake leaves it empty, because no HTTP
    // request gets through.
    QTest::addColumn<QList<QByteArray>>("requests");

    // The code-request timer runs out after 400 ms; the PIN that comes
    // later changes nothing, but the user it names is deleted.
    QTest::newRow("PIN after the code-request timeout")
        << TestPki::Identity::Loopback << 900
        << QList<QByteArray> { "POST /new_user", "DELETE /users/client-7" };
    // Named after the panel's serial, not after the loopback address: only
    // a panel's own pairing request may pass that.
    QTest::newRow("local service certificate for another host")
        << TestPki::Identity::Serial << 0 << QList<QByteArray> {};
}

void TestPairMan::codeRequestFails()
{
    QFETCH(TestPki::Identity, identity);
    QFETCH(int, answerDelay);
    QFETCH(QList<QByteArray>, requests);
    // Replaces the loopback identity that init() has just set.
    useIdentity(identity);
    newUserAnswer_.delayMs = answerDelay;

    auto pairman = makePairMan();
    QSignalSpy code(pairman.get(), &PairMan::processPairingCode);
    QSignalSpy failed(pairman.get(), &PairMan::processPairingFailed);
    pairman->generatePairCode(clientName);

    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toInt(), int(PairMan::PAIRING_ERROR_FAILED_REQUEST_CODE));
    // With the late PIN the failure comes at about 400 ms and the answer at 900 ms, so the
    // deletion follows roughly half a second later and has to be waited for.
    QTRY_COMPARE(server_.requestLines(), requests);
    // Gives a pending check, due every 40 ms, or a second deletion time to appear if the late PIN
    // had restarted anything.
    QTest::qWait(200);
    QCOMPARE(server_.requestLines(), requests);
    QCOMPARE(code.count(), 0);
    QCOMPARE(failed.count(), 1);
}

void TestPairMan::sendCode_data()
{
    QTest::addColumn<HttpAnswer>("answer");
    QTest::addColumn<bool>("match");
    // The places are description, password, user name, installation id, then the panel's serial
    // or, in a refusal, the service's code as text; an accepted answer adds the host as a sixth
    // entry.
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<int>("error"); // processError's code, 0 for none
    QTest::addColumn<QString>("description");

    // Fills the places without a value; Qt treats a null and an empty QString as equal, so it
    // matches either.
    const QString e;
    QTest::newRow("accepted") << json(200, accepted) << true
                              << QStringList { "Panel hall", brokerPassword, "designer-1", "inst-9", e,
                                     "127.0.0.1" }
                              << 0 << e;
    QTest::newRow("wrong PIN") << refusal(400, 101, "wrong pin") << false << QStringList { e, e, e, e, "101" }
                               << 0 << e;
    QTest::newRow("tries exceeded") << refusal(403, 102, "too many") << false
                                    << QStringList { e, e, e, e, "102" } << 0 << e;
    // The service's code 4 reaches the receiver as "2", whereas 101 and 102 pass unchanged.
    QTest::newRow("user not found reads as 2")
        << refusal(404, 4, "gone") << false << QStringList { e, e, e, e, "2" } << 0 << e;
    // Unlike 101 and 102, this code goes out through processError with the service's own message,
    // and no response signal follows.
    QTest::newRow("not in pairing mode")
        << refusal(409, 103, "pairing mode off") << false << QStringList {} << 103 << "pairing mode off";
    // HTTP 200 does not make an acceptance: a body that holds a code, even 0, gives no match and
    // an empty list, but no error either.
    QTest::newRow("success holding a code")
        << json(200, { { "code", 0 }, { "message", "later" } }) << false << QStringList {} << 0 << e;
    // An acceptance without password_cleartext is useless to the receiver and is reported as a
    // generic failure instead of a match.
    QTest::newRow("answer without a password")
        << json(200, { { "description", "x" }, { "username", "u" }, { "installation_id", "i" } }) << false
        << QStringList {} << int(PairMan::PAIRING_ERROR_FAILED_GENERIC)
        << "The panel's pairing answer is incomplete.";
}

void TestPairMan::sendCode()
{
    QFETCH(HttpAnswer, answer);
    QFETCH(bool, match);
    QFETCH(QStringList, data);
    QFETCH(int, error);
    QFETCH(QString, description);
    pairingAnswer_ = answer;

    auto pairman = makePairMan();
    QSignalSpy response(pairman.get(), &PairMan::processPairingCodeResponse);
    QSignalSpy errors(pairman.get(), &PairMan::processError);
    pairman->sendPairingCode(pairingCode, QStringLiteral("127.0.0.1"), QString());

    // A row expects exactly one of the two signals; error 0 selects the response.
    if (error) {
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.first(), QVariantList({ description, error }));
        QCOMPARE(response.count(), 0);
    } else {
        QTRY_COMPARE(response.count(), 1);
        QCOMPARE(response.first().at(0).toBool(), match);
        QCOMPARE(response.first().at(1).toStringList(), data);
        QCOMPARE(errors.count(), 0);
    }
    // The pairing code travels in the path, and the body carries no fields.
    QCOMPARE(server_.requestLines(), QList<QByteArray> { "PUT /pairing/123456" });
    QCOMPARE(QJsonDocument::fromJson(server_.exchanges().first().body).object(), QJsonObject());

    // The response-wait timer was stopped by the answer.
    QTest::qWait(800);
    // The 800 ms wait outlasts the 600 ms response timer; had it kept running, the count would be
    // one higher.
    QCOMPARE(errors.count(), error ? 1 : 0);

    if (match) {
        // What the views get holds "" in the password's place and no host.
        QStringList forViews = response.first().at(1).toStringList();
        QString host;
        QString password;
        // Works on the list in place: it moves host and password out, so the six entries become
        // five with "" where the password was.
        QVERIFY(PairMan::takePairingPassword(forViews, &host, &password));
        QCOMPARE(host, QStringLiteral("127.0.0.1"));
        QCOMPARE(password, brokerPassword);
        QCOMPARE(forViews, QStringList({ "Panel hall", "", "designer-1", "inst-9", "" }));
        // The password place is now empty and the host is gone, so a second call has nothing to
        // take.
        QVERIFY(!PairMan::takePairingPassword(forViews, &host, &password));
    }
    QVERIFY(!messages_.contains(brokerPassword));
    // The code is part of the request's path, so logging the URL would already fail this check.
    QVERIFY(!messages_.contains(pairingCode));
}

void TestPairMan::refusalWithoutBody_data()
{
    QTest::addColumn<bool>("closedPort");
    // With no JSON body to read a code from, the manager reports Qt's network error number and
    // text.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("server error") << false << int(QNetworkReply::InternalServerError) << "server replied";
    QTest::newRow("connection refused") << true << int(QNetworkReply::ConnectionRefusedError) << "refused";
}

void TestPairMan::refusalWithoutBody()
{
    QFETCH(bool, closedPort);
    QFETCH(int, code);
    QFETCH(QString, text);
    pairingAnswer_ = HttpAnswer { 500, {} };
    quint16 port = 0;
    if (closedPort) {
        // Listening on port 0 lets the system choose a free port. The probe closes at the end of
        // this block, before the request is sent, so nothing listens there and the connection is
        // refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }

    auto pairman = makePairMan(port);
    QSignalSpy response(pairman.get(), &PairMan::processPairingCodeResponse);
    QSignalSpy errors(pairman.get(), &PairMan::processError);
    pairman->sendPairingCode(pairingCode, QStringLiteral("127.0.0.1"), QString());
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), code);
    // Only a part of Qt's message is compared, as the full wording can hold details such as the
    // URL.
    QVERIFY2(errors.first().at(0).toString().contains(text, Qt::CaseInsensitive),
        qPrintable(errors.first().at(0).toString()));
    QCOMPARE(response.count(), 0);
}

void TestPairMan::responseWaitTimeout()
{
    // The server takes the request but never answers, so only the 600 ms response timer can end
    // the attempt.
    pairingAnswer_.silent = true;
    auto pairman = makePairMan();
    QSignalSpy response(pairman.get(), &PairMan::processPairingCodeResponse);
    QSignalSpy errors(pairman.get(), &PairMan::processError);
    pairman->sendPairingCode(pairingCode, QStringLiteral("127.0.0.1"), QString());

    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(PairMan::PAIRING_ERROR_FAILED_TIMEOUT_WAIT_RESPONSE));
    QCOMPARE(pairman->step(), PairMan::PAIRING_STEP_IDLE);
    // The request was given up: its end reports nothing more.
    QTest::qWait(300);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(response.count(), 0);
}

void TestPairMan::hostCheck_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    QTest::newRow("IPv4") << "192.168.1.20" << true;
    // Colons are fine in an IPv6 address, while "panel:7000" below is rejected because there the
    // colon sets off a port.
    QTest::newRow("IPv6") << "fe80::1" << true;
    QTest::newRow("host name") << "panel-7.local" << true;
    // Put into a URL, this text would supply its own path and query; the port and user info rows
    // would likewise change other parts of the address.
    QTest::newRow("path and query") << "1.2.3.4/x?y" << false;
    QTest::newRow("port") << "panel:7000" << false;
    QTest::newRow("user info") << "me@panel" << false;
    QTest::newRow("blank inside") << "my panel" << false;
    QTest::newRow("empty label") << "a..b" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPairMan::hostCheck()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    QCOMPARE(PairMan::isValidHost(host), valid);
    // Valid hosts stop here, so the test never contacts those addresses.
    if (valid)
        return;

    auto pairman = makePairMan();
    QSignalSpy errors(pairman.get(), &PairMan::processError);
    pairman->sendPairingCode(pairingCode, host, QString());
    // Compared without waiting: the refusal has to be reported before sendPairingCode() returns.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(PairMan::PAIRING_ERROR_FAILED_GENERIC));
    QTest::qWait(100);
    QVERIFY(server_.exchanges().isEmpty());
}

void TestPairMan::panelCertificate_data()
{
    QTest::addColumn<TestPki::Identity>("identity");
    QTest::addColumn<QString>("serial");
    // A given serial must be the one the certificate names. Without one, the certificate must fit
    // the address or name a serial, which is then returned. An unknown authority or a validity
    // that has not begun rules it out.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("returnedSerial");

    const QString serial = TestPki::panelSerial();
    QTest::newRow("certificate for the address") << TestPki::Identity::Loopback << "" << true << "";
    QTest::newRow("another host naming the serial") << TestPki::Identity::Serial << serial << true << serial;
    QTest::newRow("address typed, serial from the certificate")
        << TestPki::Identity::Serial << "" << true << serial;
    QTest::newRow("serial mismatch") << TestPki::Identity::Serial << "TQ2024999999" << false << "";
    // A matching address does not help once a serial is asked for: the certificate has to name it.
    QTest::newRow("certificate for the address, another serial")
        << TestPki::Identity::Loopback << serial << false << "";
    QTest::newRow("another host without a serial") << TestPki::Identity::OtherHost << "" << false << "";
    QTest::newRow("not yet valid") << TestPki::Identity::NotYetValid << "" << false << "";
    QTest::newRow("unknown authority") << TestPki::Identity::UnknownCa << "" << false << "";
}

void TestPairMan::panelCertificate()
{
    QFETCH(TestPki::Identity, identity);
    QFETCH(QString, serial);
    QFETCH(bool, accepted);
    QFETCH(QString, returnedSerial);
    useIdentity(identity);

    auto pairman = makePairMan();
    QSignalSpy response(pairman.get(), &PairMan::processPairingCodeResponse);
    QSignalSpy errors(pairman.get(), &PairMan::processError);
    pairman->sendPairingCode(pairingCode, QStringLiteral("127.0.0.1"), serial);

    if (accepted) {
        QTRY_COMPARE(response.count(), 1);
        QVERIFY(response.first().at(0).toBool());
        // value() returns an empty string when the list is too short, where at() would read out of
        // range.
        QCOMPARE(response.first().at(1).toStringList().value(PairMan::DATA_SERIAL), returnedSerial);
        QCOMPARE(server_.requestLines(), QList<QByteArray> { "PUT /pairing/123456" });
    } else {
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(1).toInt(), int(QNetworkReply::SslHandshakeFailedError));
        QCOMPARE(response.count(), 0);
        // The connection ends during the handshake, so the request with the pairing code in its
        // path never reaches the server.
        QVERIFY(server_.exchanges().isEmpty());
        QVERIFY(messages_.contains("SSL: STOPPING at error"));
    }
}

void TestPairMan::serialCheckedOnEveryRequest()
{
    // An accepted certificate must not let the next request, for another
    // serial, through on the same connection or TLS session.
    useIdentity(TestPki::Identity::Serial);
    auto pairman = makePairMan();
    QSignalSpy response(pairman.get(), &PairMan::processPairingCodeResponse);
    QSignalSpy errors(pairman.get(), &PairMan::processError);
    pairman->sendPairingCode(pairingCode, QStringLiteral("127.0.0.1"), TestPki::panelSerial());
    QTRY_COMPARE(response.count(), 1);
    // Only the expected serial differs from the first call; the server still presents the same
    // certificate.
    pairman->sendPairingCode(pairingCode, QStringLiteral("127.0.0.1"), QStringLiteral("TQ2024999999"));
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(QNetworkReply::SslHandshakeFailedError));
    QCOMPARE(response.count(), 1);
    // Only the first request got through; the second was stopped before any HTTP was sent.
    QCOMPARE(server_.exchanges().size(), 1);
}

void TestPairMan::removeUser_data()
{
    QTest::addColumn<HttpAnswer>("answer");
    // Text first, then code, as processError sends them. A refusal shows the service's message,
    // while a missing answer gets the manager's own text.
    QTest::addColumn<QVariantList>("error"); // empty: none

    QTest::newRow("removed") << HttpAnswer { 200, {} } << QVariantList {};
    QTest::newRow("refused") << refusal(404, 4,
        "no such user") << QVariantList { "no such user", int(PairMan::PAIRING_ERROR_FAILED_DELETE_USER) };
    HttpAnswer silent;
    // With no answer at all, the 600 ms deletion timer has to report the failure.
    silent.silent = true;
    QTest::newRow("no answer") << silent
                               << QVariantList { "Deletion failed",
                                      int(PairMan::PAIRING_ERROR_FAILED_DELETE_USER) };
}

void TestPairMan::removeUser()
{
    QFETCH(HttpAnswer, answer);
    QFETCH(QVariantList, error);
    deleteAnswer_ = answer;

    auto pairman = makePairMan();
    QSignalSpy errors(pairman.get(), &PairMan::processError);
    pairman->removeUser(QStringLiteral("tablet 2"));
    // The blank in the name must be percent-encoded, as a raw one would break the request line.
    // Comparing the full list also shows that a single deletion was sent.
    QTRY_COMPARE(server_.requestLines(), QList<QByteArray> { "DELETE /users/tablet%202" });
    if (!error.isEmpty())
        QTRY_COMPARE(errors.count(), 1);
    // Past the deletion timer: an answered deletion stopped it.
    QTest::qWait(800);
    // After 800 ms the 600 ms timer would have fired: a success would show one error and a refusal
    // two.
    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(errors.first(), error);
}

// Signals and network replies need an event loop but no windows, so a QCoreApplication will do.
QTEST_GUILESS_MAIN(TestPairMan)
#include "tst_pairman.moc"
