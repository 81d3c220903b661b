/*
 * Tests a cloud client against a real HTTPS server that runs in the same process on loopback with
 * certificates made for the run. A test usually installs a responder, builds a client, makes a
 * call and then checks both what the call returned and what the server recorded. Synchronous calls
 * hand back the answer itself, while asynchronous ones return at once and are followed through the
 * cloudReply signal. Server, certificates and login counter are shared by the tests, so they are
 * put back to a known state before each run. The client and the server depend on one event loop,
 * which is why waiting is done by the client's own calls or by the QTRY macros.
 */
#include <support/httpsserver.h>
#include <support/testpki.h>

#include <nimbrel/cloud.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>

// Lets QTest keep an Identity in a data table column; addColumn and QFETCH in the tlsRefused pair
// need the type to be known to QVariant.
Q_DECLARE_METATYPE(TestPki::Identity)

namespace {

// The same pair goes into the constructor and into userLogin(), so loginBody can compare both ways
// of logging in with one expected body.
const QString user = QStringLiteral("alice");
const QString secret = QStringLiteral("s3cret");

// Invalid JSON, or JSON that is not an object, gives an empty object, so a malformed body shows up
// as a failed comparison.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// An answer without an error object gives an empty one, so its fields can be read without a check
// beforehand.
QJsonObject errorOf(const QJsonObject& answer)
{
    return answer.value(QLatin1String("error")).toObject();
}

// Gives 0 when the answer holds no error; the tables with an expectedCode column use 0 for success
// in the same sense.
int errorCode(const QJsonObject& answer)
{
    return errorOf(answer).value(QLatin1String("code")).toInt();
}

// Builds the complete error object for a call that ended without an HTTP reply. Tests compare it
// as a whole, so an additional, missing or differently typed field in the client's answer fails
// them too.
QJsonObject errorWithoutReply(int code, const QString& message)
{
    return QJsonObject { { "error",
        QJsonObject { { "error", true }, { "code", code }, { "message", message }, { "reply_code", 0 },
            { "reply_message", "" }, { "request_url", "" } } } };
}

// Leaving validFor undefined omits valid_for altogether, which differs from sending null. It takes
// any JSON value so that refreshTimer can also send the number as text.
QByteArray tokenAnswer(const QString& token, const QJsonValue& validFor = QJsonValue::Undefined)
{
    QJsonObject result { { "token", token } };
    if (!validFor.isUndefined())
        result.insert("valid_for", validFor);
    return QJsonDocument(QJsonObject { { "result", result } }).toJson(QJsonDocument::Compact);
}

// Finds the timer by its object name among the direct children, so the client must keep both the
// name and the parent. Null means the client made no such timer.
QTimer* refreshTimerOf(Cloud& cloud)
{
    return cloud.findChild<QTimer*>(QStringLiteral("refreshTimer"), Qt::FindDirectChildrenOnly);
}

} // namespace

// QTest runs initTestCase() once and init() before each test function, and again before each row
// of its table. A function ending in _data fills the table for the test of the same name, which
// reads the current row with QFETCH.
class TestCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void authorities();
    void loginBody_data();
    void loginBody();
    void laterRequestsCarryTheToken();
    void operations_data();
    void operations();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void unauthorizedReplay_data();
    void unauthorizedReplay();
    void failedCall_data();
    void failedCall();
    void answerShapes_data();
    void answerShapes();
    void apiToken_data();
    void apiToken();
    void refreshTimer_data();
    void refreshTimer();
    void refreshTimerRenewsToken();
    void tlsRefused_data();
    void tlsRefused();
    void silentServerEndsAtTimeLimit_data();
    void silentServerEndsAtTimeLimit();
    void waitEndsOnlyOnOwnReply();
    void asyncExchange_data();
    void asyncExchange();
    void asyncLoginAlone();
    void destroyedWithRequestPending();

private:
    std::unique_ptr<Cloud> client(
        const QString& kind = QStringLiteral("user"), bool async = false, bool refresh = false);
    // Also used by answerShapes_data() while it builds its table. That works because QTest runs
    // initTestCase(), and with it the start of the server, before any data function.
    QString url(const QString& path) const { return server_.baseUrl() + path; }
    // Answers logins with token-1, token-2, ... and everything else with
    // {"ok": true}, unless a test's own responder answers first (status 0
    // leaves an exchange to these defaults).
    void respond(std::function<HttpAnswer(const HttpExchange&)> custom = {});

    TestPki pki_;
    HttpsServer server_;
    // Number of logins answered by the default responder since init(). It ends up in the token
    // text, so token-2 in a request proves that a second login took place. Logins answered by a
    // test's own responder do not count.
    int logins_ = 0;
};

// A failure here makes QTest skip all the tests, since none can work without certificates and a
// listening server.
void TestCloud::initTestCase()
{
    QString error;
    QVERIFY2(pki_.create(&error), qPrintable(error));
    QVERIFY(server_.listenOnLoopback());
}

// Undoes what the previous run left behind. tlsRefused() swaps the server's certificate, and many
// tests install responders that capture their local variables by reference; such a responder must
// not be called after its test has returned, so the defaults replace it here.
void TestCloud::init()
{
    server_.setIdentity(pki_.certificate(TestPki::Identity::Loopback), pki_.key(TestPki::Identity::Loopback));
    server_.clearExchanges();
    logins_ = 0;
    respond();
}

void TestCloud::respond(std::function<HttpAnswer(const HttpExchange&)> custom)
{
    // Captures custom by value because the server calls the responder long after respond() has
    // returned.
    server_.setResponder([this, custom](const HttpExchange& exchange) {
        if (custom) {
            const HttpAnswer answer = custom(exchange);
            // Status 0 is no HTTP status, so it can serve as the mark for "not handled here" and
            // lets a test override one path while logins go on working.
            if (answer.status != 0)
                return answer;
        }
        // The counter goes up before it is used, so the first login after init() yields token-1.
        if (exchange.path == "/auth/login")
            return HttpAnswer { 200, tokenAnswer(QStringLiteral("token-%1").arg(++logins_)) };
        return HttpAnswer { 200, R"({"ok":true})" };
    });
}

// The order of the flags differs: this helper takes async before refresh, while the constructor
// takes refresh before async. Swapping them would still compile, as both are bool. The test
// authority is handed over so that the server's certificate is accepted.
std::unique_ptr<Cloud> TestCloud::client(const QString& kind, bool async, bool refresh)
{
    return std::make_unique<Cloud>(user, secret, server_.baseUrl(), refresh, async, kind,
        QStringList { QString::fromUtf8(pki_.caPem()) });
}

void TestCloud::authorities()
{
    // The short constructor takes neither a URL nor flags, so the checks below pin its defaults:
    // base URL, synchronous operation and no refresh timer.
    Cloud builtIn(user, secret, QStringLiteral("user"), {});
    QStringList names;
    for (const QSslCertificate& certificate : builtIn.getCaCertificates())
        names += certificate.subjectInfo(QSslCertificate::CommonName);
    // The lists are compared element by element, so the order of the built-in roots matters as
    // well as their names.
    QCOMPARE(names, QStringList({ "ISRG Root X1", "DigiCert Global Root G2" }));
    QCOMPARE(builtIn.getBaseUrl(), QStringLiteral("http://127.0.0.1:8080"));
    QVERIFY(!builtIn.getIsAsync());
    QVERIFY(!refreshTimerOf(builtIn));

    // A given list replaces the built-in roots; text without a certificate adds nothing.
    Cloud given(user, secret, url(""), false, false, QStringLiteral("user"),
        { QString::fromUtf8(pki_.caPem()), QStringLiteral("not a certificate") });
    QCOMPARE(given.getCaCertificates(), QSslCertificate::fromData(pki_.caPem()));
}

// The first row builds an installation client but calls userLogin(), which must send user keys
// whatever the kind. The last row shows that only the exact spelling "installation" selects the
// installation keys; "Installation" is treated like a user.
void TestCloud::loginBody_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("asUser");
    QTest::addColumn<QString>("nameKey");
    QTest::addColumn<QString>("secretKey");

    QTest::newRow("user login") << "installation" << true << "username"
                                << "password";
    QTest::newRow("installation") << "installation" << false << "installation_id"
                                  << "api_token";
    QTest::newRow("kind is case-sensitive") << "Installation" << false << "username"
                                            << "password";
}

void TestCloud::loginBody()
{
    QFETCH(QString, kind);
    QFETCH(bool, asUser);
    QFETCH(QString, nameKey);
    QFETCH(QString, secretKey);

    auto cloud = client(kind);
    QVERIFY(asUser ? cloud->userLogin(user, secret) : cloud->login());

    QCOMPARE(server_.requestLines(), QList<QByteArray> { "POST /auth/login" });
    const HttpExchange& login = server_.exchanges().first();
    // Comparing the whole object also proves that no key of the other login form is sent along.
    QCOMPARE(parse(login.body), QJsonObject({ { nameKey, user }, { secretKey, secret } }));
    QCOMPARE(login.headers.value("content-type"), QByteArray("application/json"));
    // A login must go out without a bearer token, as it is the request that obtains one.
    QVERIFY(!login.headers.contains("authorization"));
}

void TestCloud::laterRequestsCarryTheToken()
{
    // No token yet: the first request logs in on its own, then goes out with the new token.
    auto cloud = client(QStringLiteral("installation"));
    const QJsonObject first = cloud->getInstallations({});
    QCOMPARE(first.value("ok"), QJsonValue(true));
    // The client adds request_url to the answer itself; the server sent only the ok field.
    QCOMPARE(first.value("request_url").toString(), url("/installations"));
    cloud->getInstallations(QStringLiteral("42"));

    // One login serves both requests. The id also changes the path: without one the plural
    // /installations is asked for, with 42 the singular /installation/42.
    QCOMPARE(server_.requestLines(),
        QList<QByteArray>({ "POST /auth/login", "GET /installations", "GET /installation/42" }));
    // QJsonObject returns its keys sorted, hence api_token before installation_id regardless of
    // the order in which they were sent.
    QCOMPARE(parse(server_.exchanges().at(0).body).keys(), QStringList({ "api_token", "installation_id" }));
    QCOMPARE(server_.exchanges().at(1).headers.value("authorization"), QByteArray("Bearer token-1"));
    QCOMPARE(server_.exchanges().at(2).headers.value("authorization"), QByteArray("Bearer token-1"));
}

// The operation column holds a method name and, after a space, its argument. For "request" that
// argument is the verb, so "request delete" checks that a lower-case verb reaches the server as
// DELETE.
void TestCloud::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("requestLine");
    QTest::addColumn<bool>("sendsBody");

    QTest::newRow("get") << "get" << QByteArray("GET /any") << false;
    QTest::newRow("post") << "post" << QByteArray("POST /any") << true;
    QTest::newRow("put") << "put" << QByteArray("PUT /any") << true;
    QTest::newRow("deleteResource") << "deleteResource" << QByteArray("DELETE /any") << false;
    QTest::newRow("lower-case delete verb") << "request delete" << QByteArray("DELETE /any") << false;
    QTest::newRow("all installations") << "getInstallations" << QByteArray("GET /installations") << false;
    QTest::newRow("one installation") << "getInstallation 42" << QByteArray("GET /installation/42") << false;
    QTest::newRow("new installation") << "postInstallation" << QByteArray("POST /installation") << true;
    QTest::newRow("change installation") << "putInstallation 7" << QByteArray("PUT /installation/7") << true;
    QTest::newRow("remove installation")
        << "deleteInstallation 7" << QByteArray("DELETE /installation/7") << false;
}

void TestCloud::operations()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, requestLine);
    QFETCH(bool, sendsBody);

    auto cloud = client();
    QVERIFY(cloud->userLogin(user, secret));
    // Drops the login from the record, so the single expected request line is the operation's own.
    server_.clearExchanges();

    const QJsonObject body { { "name", "Villa" }, { "rooms", QJsonArray { 1, 2 } } };
    // Splits at the first space: "putInstallation 7" gives the id 7 and the name putInstallation.
    // Without a space the id is empty, which getInstallations() must take as a request for the
    // whole list.
    const QString id = operation.section(' ', 1);
    const QString name = operation.section(' ', 0, 0);
    QJsonObject answer;
    if (name == "get")
        answer = cloud->get(url("/any"));
    else if (name == "post")
        answer = cloud->post(url("/any"), body);
    else if (name == "put")
        answer = cloud->put(url("/any"), body);
    else if (name == "deleteResource")
        answer = cloud->deleteResource(url("/any"));
    else if (name == "request")
        answer = cloud->request(id, url("/any"), QJsonObject());
    else if (name == "getInstallations")
        answer = cloud->getInstallations(id);
    else if (name == "getInstallation")
        answer = cloud->getInstallation(id);
    else if (name == "postInstallation")
        answer = cloud->postInstallation(body);
    else if (name == "putInstallation")
        answer = cloud->putInstallation(id, body);
    else if (name == "deleteInstallation")
        answer = cloud->deleteInstallation(id);
    else
        QFAIL("unknown operation in the table");

    QCOMPARE(answer.value("ok"), QJsonValue(true));
    QCOMPARE(server_.requestLines(), QList<QByteArray> { requestLine });
    const HttpExchange& exchange = server_.exchanges().first();
    QCOMPARE(exchange.headers.value("authorization"), QByteArray("Bearer token-1"));
    QCOMPARE(exchange.headers.value("content-type"), QByteArray("application/json"));
    if (sendsBody) {
        // Compared as parsed JSON, so spacing and key order in the sent text do not matter.
        QCOMPARE(parse(exchange.body), body);
    } else {
        QVERIFY(exchange.body.isEmpty());
        // A request without a body may leave the header out or send 0; the default value makes
        // both pass.
        QCOMPARE(exchange.headers.value("content-length", "0"), QByteArray("0"));
    }
}

void TestCloud::refusedBeforeSending_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QJsonValue>("body");
    QTest::addColumn<QJsonObject>("expected");

    const QJsonObject badBody = errorWithoutReply(5, "body content is not an object or array");
    // The verb is given in lower case but reported as PATCH, so the message shows it after
    // conversion to upper case.
    QTest::newRow("unknown verb") << "patch" << QJsonValue(QJsonObject())
                                  << errorWithoutReply(1, "unknown verb: PATCH");
    QTest::newRow("no body") << "get" << QJsonValue() << badBody;
    QTest::newRow("text body") << "post" << QJsonValue("name=Villa") << badBody;
    QTest::newRow("number body") << "put" << QJsonValue(7) << badBody;
    // Both the verb and the body are wrong here. Code 5 instead of 1 fixes the order of the
    // checks: the body is looked at before the verb.
    QTest::newRow("no body, unknown verb") << "PATCH" << QJsonValue() << badBody;
}

void TestCloud::refusedBeforeSending()
{
    QFETCH(QString, verb);
    QFETCH(QJsonValue, body);
    QFETCH(QJsonObject, expected);

    // QTest fails a test whose announced message never arrives, so the warning is announced only
    // for rows whose body is not an object. It has to be done before the call that prints it.
    if (!body.isObject())
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("^unknown content; body must be an object or an array"));
    // No token yet: a refused request must not even log in.
    auto cloud = client();
    QCOMPARE(cloud->request(verb, url("/any"), body), expected);
    // The login would have been the first exchange, so an empty record proves that the check
    // happens before a token is fetched.
    QVERIFY(server_.exchanges().isEmpty());
}

void TestCloud::unauthorizedReplay_data()
{
    QTest::addColumn<QList<int>>("statuses"); // answers to GET /any, one after the other
    QTest::addColumn<int>("loginStatus");
    QTest::addColumn<int>("expectedCode"); // 0: the answer of the service
    QTest::addColumn<QList<QByteArray>>("expectedRequests");

    const QList<QByteArray> replayed { "GET /any", "POST /auth/login", "GET /any" };
    QTest::newRow("replay accepted") << QList<int> { 401, 200 } << 200 << 0 << replayed;
    // The third 401 should stay unused. It is there so that a mistaken second replay would still
    // get an answer and show up in the request list, and not make takeFirst() run on an empty
    // list.
    QTest::newRow("replay refused too") << QList<int> { 401, 401, 401 } << 200 << 3 << replayed;
    // The new login fails, so GET /any is not sent again and the 200 stays unused. The code is 5
    // here and 3 when the replay itself is refused, with the same message for both.
    QTest::newRow("new login refused")
        << QList<int> { 401, 200 } << 401 << 5 << QList<QByteArray> { "GET /any", "POST /auth/login" };
}

void TestCloud::unauthorizedReplay()
{
    QFETCH(QList<int>, statuses);
    QFETCH(int, loginStatus);
    QFETCH(int, expectedCode);
    QFETCH(QList<QByteArray>, expectedRequests);

    auto cloud = client();
    QVERIFY(cloud->userLogin(user, secret));
    server_.clearExchanges();
    respond([&](const HttpExchange& exchange) {
        // A loginStatus of 200 becomes status 0 and so falls through to the default login, which
        // issues the next token; any other status is sent as it stands.
        if (exchange.path == "/auth/login")
            return HttpAnswer { loginStatus == 200 ? 0 : loginStatus, {} };
        return HttpAnswer { statuses.takeFirst(), R"({"ok":true})" };
    });

    const QJsonObject answer = cloud->get(url("/any"));
    QCOMPARE(server_.requestLines(), expectedRequests);
    if (expectedCode == 0) {
        QCOMPARE(answer.value("ok"), QJsonValue(true));
        // The login at the start of the test took token-1. Seeing token-2 shows that the replay
        // uses the new token and not the refused one.
        QCOMPARE(server_.exchanges().last().headers.value("authorization"), QByteArray("Bearer token-2"));
    } else {
        QCOMPARE(errorCode(answer), expectedCode);
        QCOMPARE(
            errorOf(answer).value("message").toString(), QStringLiteral("unauthorized while doing a replay"));
        QCOMPARE(errorOf(answer).value("reply_code").toInt(), 401);
    }
}

// A POST answered with 201 or 204 counts as failed just as 404 and 500 do, although Qt reports no
// network error for the first two.
void TestCloud::failedCall_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("networkError");

    QTest::newRow("server error") << 500 << int(QNetworkReply::InternalServerError);
    QTest::newRow("created") << 201 << int(QNetworkReply::NoError);
    QTest::newRow("no content") << 204 << int(QNetworkReply::NoError);
    QTest::newRow("not found") << 404 << int(QNetworkReply::ContentNotFoundError);
}

void TestCloud::failedCall()
{
    QFETCH(int, status);
    QFETCH(int, networkError);

    auto cloud = client();
    QVERIFY(cloud->userLogin(user, secret));
    // Installed only after the login, because this responder answers each path with the row's
    // status and would make the login fail as well.
    respond([&](const HttpExchange&) {
        return HttpAnswer { status, status == 204 ? "" : R"({"ok":true})" };
    });

    // reply_message carries the number of the QNetworkReply error, not its text; for 201 and 204
    // it is therefore 0, the value of NoError.
    const QJsonObject expected { { "error",
        QJsonObject { { "error", true }, { "code", 4 }, { "message", "call failed" },
            { "reply_code", status }, { "reply_message", networkError }, { "request_url", url("/any") } } } };
    QCOMPARE(cloud->post(url("/any"), { { "a", 1 } }), expected);
}

// An object is returned with request_url added to it. An array is wrapped under data and gets no
// request_url. Text that is not JSON, or no text at all, leaves just request_url and is not
// reported as an error.
void TestCloud::answerShapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QJsonObject>("expected");

    const QString at = url("/any");
    QTest::newRow("object") << QByteArray(R"({"a":1})") << QJsonObject { { "a", 1 }, { "request_url", at } };
    QTest::newRow("array") << QByteArray(R"([1,{"b":2}])")
                           << QJsonObject { { "data", QJsonArray { 1, QJsonObject { { "b", 2 } } } } };
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << QJsonObject { { "request_url", at } };
    QTest::newRow("empty") << QByteArray() << QJsonObject { { "request_url", at } };
}

void TestCloud::answerShapes()
{
    QFETCH(QByteArray, body);
    QFETCH(QJsonObject, expected);

    auto cloud = client();
    QVERIFY(cloud->userLogin(user, secret));
    respond([&](const HttpExchange&) { return HttpAnswer { 200, body }; });
    // The warning is demanded only for the HTML row, the one body here that starts with an angle
    // bracket.
    if (body.startsWith('<'))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not a JSON object"));
    QCOMPARE(cloud->get(url("/any")), expected);
}

void TestCloud::apiToken_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QJsonObject>("expected");
    QTest::addColumn<int>("tokenRequests");

    const QJsonObject request { { "installation_id", "inst-9" }, { "description", "Villa" } };
    const QByteArray issuedAnswer = R"({"result":{"api_token":"api-1"}})";
    const QJsonObject issued { { "api_token", "api-1" } };
    QTest::newRow("issued") << request << false << 200 << issuedAnswer << issued << 1;
    // An api_token in the data does not make up for the missing installation_id; the call is
    // refused with code 201 and no token request goes out.
    QTest::newRow("no installation id")
        << QJsonObject { { "description", "Villa" }, { "api_token", "x" } } << false << 200 << issuedAnswer
        << errorWithoutReply(201, "unable to generate API token: missing installation_id") << 0;
    // Although the body would hold a valid token, status 500 makes the result an empty object. The
    // error details of the failed call are not passed on to the caller.
    QTest::newRow("exchange failed") << request << false << 500 << issuedAnswer << QJsonObject() << 1;
    QTest::newRow("answer without result")
        << request << false << 200 << QByteArray(R"({"status":"ok"})") << QJsonObject() << 1;
    // The asynchronous call returns before the server has answered, so it reports code 202 even
    // though the request succeeds. The token itself arrives later through cloudReply.
    QTest::newRow("empty answer (asynchronous)")
        << request << true << 200 << issuedAnswer << errorWithoutReply(202, "empty API token") << 1;
}

void TestCloud::apiToken()
{
    QFETCH(QJsonObject, data);
    QFETCH(bool, async);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QJsonObject, expected);
    QFETCH(int, tokenRequests);

    // Set before the login, unlike in failedCall(), so other paths must be left to the defaults
    // for the login to succeed.
    respond([&](const HttpExchange& exchange) {
        if (exchange.path != "/installation/gen_api_token")
            return HttpAnswer { 0, {} };
        return HttpAnswer { status, answer };
    });
    auto cloud = client(QStringLiteral("user"), async);
    QSignalSpy replies(cloud.get(), &Cloud::cloudReply);
    // The asynchronous client is not logged in here; it fetches its token on its own before the
    // request. That hidden login must not be reported, or the count of one reply below would be
    // wrong.
    if (!async)
        QVERIFY(cloud->userLogin(user, secret));

    QCOMPARE(cloud->generateAPIToken(data), expected);
    if (async)
        QTRY_COMPARE(replies.count(), 1);
    const QList<QByteArray> lines = server_.requestLines();
    QCOMPARE(lines.count("POST /installation/gen_api_token"), tokenRequests);
    // The data must be sent unchanged, including fields such as description that the client has no
    // need to look at.
    if (tokenRequests > 0)
        QCOMPARE(parse(server_.exchanges().last().body), data);
    if (async)
        QCOMPARE(replies.first().first().toJsonObject().value("result").toObject(),
            QJsonObject({ { "api_token", "api-1" } }));
}

// The timer is to fire 5 seconds before the token expires: 10 s gives 10000 - 5000 = 5000 ms, and
// 3600 s gives 3595000 ms. With 9 s no timer runs, although 4 s would remain. 100000000 s would
// need 99999995000 ms, more than an int holds, so the interval stops at the largest int.
void TestCloud::refreshTimer_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QJsonValue>("validFor");
    QTest::addColumn<int>("interval"); // -1: no timer running

    QTest::newRow("ten seconds") << true << QJsonValue(10) << 5000;
    QTest::newRow("one hour") << true << QJsonValue(3600) << 3595000;
    QTest::newRow("nine seconds") << true << QJsonValue(9) << -1;
    QTest::newRow("missing") << true << QJsonValue(QJsonValue::Undefined) << -1;
    QTest::newRow("as text") << true << QJsonValue("3600") << -1;
    QTest::newRow("beyond a timer's range")
        << true << QJsonValue(100000000) << std::numeric_limits<int>::max();
    QTest::newRow("refresh off") << false << QJsonValue(3600) << -1;
}

void TestCloud::refreshTimer()
{
    QFETCH(bool, refresh);
    QFETCH(QJsonValue, validFor);
    QFETCH(int, interval);

    respond([&](const HttpExchange& exchange) {
        return exchange.path == "/auth/login" ? HttpAnswer { 200, tokenAnswer("token-1", validFor) }
                                              : HttpAnswer { 0, {} };
    });
    auto cloud = client(QStringLiteral("user"), false, refresh);
    // The warning is expected in each row with refresh on, including those where the validity is
    // missing or unusable and no timer starts.
    if (refresh)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^token validity"));
    QVERIFY(cloud->userLogin(user, secret));

    QTimer* timer = refreshTimerOf(*cloud);
    // Whether the timer object exists depends on the refresh flag alone; whether it runs depends
    // on the validity as well. The two are checked separately.
    QCOMPARE(timer != nullptr, refresh);
    QCOMPARE(timer && timer->isActive(), interval >= 0);
    if (interval >= 0)
        QCOMPARE(timer->interval(), interval);
}

void TestCloud::refreshTimerRenewsToken()
{
    // The refresh answer has another token and another validity than the login, so the checks can
    // tell which of the two the client is working with.
    respond([&](const HttpExchange& exchange) {
        if (exchange.path == "/auth/login")
            return HttpAnswer { 200, tokenAnswer("token-1", 60) };
        if (exchange.path == "/auth/refresh_token")
            return HttpAnswer { 200, tokenAnswer("token-2", 30) };
        return HttpAnswer { 0, {} };
    });
    auto cloud = client(QStringLiteral("user"), false, true);
    QTest::ignoreMessage(QtWarningMsg, "token validity 60");
    QVERIFY(cloud->userLogin(user, secret));
    QTimer* timer = refreshTimerOf(*cloud);
    QVERIFY(timer);

    // Let the timer fire now rather than in 55 s.
    QTest::ignoreMessage(QtWarningMsg, "token validity 30");
    // This also sets the interval to 1 ms. The 25000 ms found below (30 s less 5 s) can therefore
    // only come from the client setting the timer anew after the refresh.
    timer->start(1);
    QTRY_COMPARE(server_.requestLines().count("GET /auth/refresh_token"), 1);
    // The renewal is authorized with the token that is about to expire; only the requests after it
    // carry token-2.
    QCOMPARE(server_.exchanges().last().headers.value("authorization"), QByteArray("Bearer token-1"));
    QCOMPARE(timer->interval(), 25000);

    cloud->get(url("/any"));
    QCOMPARE(server_.exchanges().last().headers.value("authorization"), QByteArray("Bearer token-2"));
}

void TestCloud::tlsRefused_data()
{
    QTest::addColumn<TestPki::Identity>("identity");
    QTest::addColumn<bool>("builtInRoots");
    QTest::addColumn<int>("tlsError");

    QTest::newRow("another host") << TestPki::Identity::OtherHost << false
                                  << int(QSslError::HostNameMismatch);
    QTest::newRow("expired") << TestPki::Identity::Expired << false << int(QSslError::CertificateExpired);
    QTest::newRow("not yet valid") << TestPki::Identity::NotYetValid << false
                                   << int(QSslError::CertificateNotYetValid);
    QTest::newRow("unknown authority")
        << TestPki::Identity::UnknownCa << false << int(QSslError::UnableToGetLocalIssuerCertificate);
    // The server shows its good certificate, but the empty list makes the client fall back to its
    // built-in roots, which do not include the test authority.
    QTest::newRow("only the built-in roots")
        << TestPki::Identity::Loopback << true << int(QSslError::UnableToGetLocalIssuerCertificate);
}

void TestCloud::tlsRefused()
{
    QFETCH(TestPki::Identity, identity);
    QFETCH(bool, builtInRoots);
    QFETCH(int, tlsError);

    server_.setIdentity(pki_.certificate(identity), pki_.key(identity));
    // Built directly, since client() would hand over the test authority in each case.
    Cloud cloud(user, secret, server_.baseUrl(), false, false, QStringLiteral("user"),
        builtInRoots ? QStringList() : QStringList { QString::fromUtf8(pki_.caPem()) });
    // The expected text is taken from Qt by error number, so it follows the Qt in use. It is
    // escaped because it may contain characters with a meaning in a regular expression.
    const QRegularExpression stopped("^SSL: STOPPING at error \""
        + QRegularExpression::escape(QSslError(QSslError::SslError(tlsError)).errorString()));

    QTest::ignoreMessage(QtWarningMsg, stopped);
    QVERIFY(!cloud.userLogin(user, secret));

    // An announced message is used up by one match, so the second connection attempt needs its
    // own.
    QTest::ignoreMessage(QtWarningMsg, stopped);
    const QJsonObject answer = cloud.request("get", url("/any"), QJsonObject(), true);
    // A failed handshake yields no HTTP status. The client reports that as code 2 with a
    // reply_code of 1, which is not a status of the server.
    QCOMPARE(errorCode(answer), 2);
    QCOMPARE(errorOf(answer).value("message").toString(), QStringLiteral("status code not valid"));
    QCOMPARE(errorOf(answer).value("reply_code").toInt(), 1);
    QCOMPARE(errorOf(answer).value("reply_message").toString(), QStringLiteral("invalid reply"));

    // The server has recorded no request at all, so neither the credentials nor the request left
    // the client before the certificate was checked.
    QVERIFY(server_.exchanges().isEmpty());
}

void TestCloud::silentServerEndsAtTimeLimit_data()
{
    QTest::addColumn<QByteArray>("silentPath");
    QTest::addColumn<bool>("async");
    QTest::addColumn<QByteArray>("lastRequest");

    QTest::newRow("login") << QByteArray("/auth/login") << false << QByteArray("POST /auth/login");
    QTest::newRow("request") << QByteArray("/any") << false << QByteArray("GET /any");
    QTest::newRow("asynchronous request") << QByteArray("/any") << true << QByteArray("GET /any");
}

void TestCloud::silentServerEndsAtTimeLimit()
{
    QFETCH(QByteArray, silentPath);
    QFETCH(bool, async);
    QFETCH(QByteArray, lastRequest);

    respond([&](const HttpExchange& exchange) {
        HttpAnswer answer { 0, {} };
        // The last member keeps the server from answering this path, so only the client's own time
        // limit can end the exchange.
        if (exchange.path == silentPath)
            answer = HttpAnswer { 200, {}, 0, true };
        return answer;
    });
    auto cloud = client(QStringLiteral("user"), async);
    cloud->setRequestTimeout(1000);
    QSignalSpy replies(cloud.get(), &Cloud::cloudReply);

    QElapsedTimer clock;
    clock.start();
    if (silentPath == "/auth/login") {
        QVERIFY(!cloud->userLogin(user, secret));
    } else if (!async) {
        QVERIFY(cloud->userLogin(user, secret));
        // Leaves the time of the login out, so the lower bound below measures the silent request
        // alone.
        clock.restart();
        QCOMPARE(errorCode(cloud->get(url("/any"))), 2);
    } else {
        QVERIFY(cloud->get(url("/any")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 5000); // the login's own answer is not passed on
        QCOMPARE(errorCode(replies.last().first().toJsonObject()), 2);
    }
    // The limit is 1000 ms. 900 allows for coarse timers, and the upper bound of 5000 shows that
    // the limit set here ended the wait and not some much longer one.
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // The silent request must be the last one, so running into the limit does not lead to a retry
    // or a new login.
    QCOMPARE(server_.requestLines().last(), lastRequest);
}

void TestCloud::waitEndsOnlyOnOwnReply()
{
    respond([&](const HttpExchange& exchange) {
        if (exchange.path == "/slow")
            return HttpAnswer { 200, R"({"which":"slow"})", 400 };
        if (exchange.path == "/fast")
            return HttpAnswer { 200, R"({"which":"fast"})" };
        return HttpAnswer { 0, {} };
    });
    auto cloud = client();
    QVERIFY(cloud->userLogin(user, secret));

    // A second request started (and finished) while the first one waits.
    QJsonObject fast;
    // Fires while get() for /slow is waiting in its event loop, so the second call runs nested
    // inside the first. /fast is answered at about 50 ms, /slow not before 400 ms. If the outer
    // wait ended on whichever reply came first, it would return without the slow answer.
    QTimer::singleShot(50, cloud.get(), [&] { fast = cloud->get(url("/fast")); });
    const QJsonObject slow = cloud->get(url("/slow"));

    QCOMPARE(fast.value("which").toString(), QStringLiteral("fast"));
    QCOMPARE(slow.value("which").toString(), QStringLiteral("slow"));
}

void TestCloud::asyncExchange_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QList<int>>("statuses"); // answers to GET /any, one after the other
    QTest::addColumn<QList<QByteArray>>("expectedRequests");
    QTest::addColumn<int>("expectedCode"); // 0: the answer of the service

    const QList<QByteArray> loginFirst { "POST /auth/login", "GET /any" };
    const QList<QByteArray> replayed { "GET /any", "POST /auth/login", "GET /any" };
    QTest::newRow("no token yet") << false << QList<int> { 200 } << loginFirst << 0;
    QTest::newRow("token refused once") << true << QList<int> { 401, 200 } << replayed << 0;
    // Two refusals lead to one replay and then code 3; a further attempt would appear as an extra
    // GET in the list.
    QTest::newRow("token refused twice") << true << QList<int> { 401, 401 } << replayed << 3;
    QTest::newRow("call failed") << true << QList<int> { 500 } << QList<QByteArray> { "GET /any" } << 4;
}

void TestCloud::asyncExchange()
{
    QFETCH(bool, loggedIn);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<QByteArray>, expectedRequests);
    QFETCH(int, expectedCode);

    auto cloud = client(QStringLiteral("user"), true);
    QSignalSpy replies(cloud.get(), &Cloud::cloudReply);
    if (loggedIn) {
        QVERIFY(cloud->userLogin(user, secret));
        // An explicit login does report its answer. It has to arrive before the spy is cleared, or
        // it would be counted as the reply to the later request.
        QTRY_COMPARE(replies.count(), 1);
        replies.clear();
        server_.clearExchanges();
    }
    respond([&](const HttpExchange& exchange) {
        if (exchange.path != "/any")
            return HttpAnswer { 0, {} };
        return HttpAnswer { statuses.takeFirst(), R"({"ok":true})" };
    });

    // The asynchronous call returns an empty object even when it will fail later; success and
    // error both come through the signal.
    QCOMPARE(cloud->get(url("/any")), QJsonObject());
    QTRY_COMPARE(replies.count(), 1);
    QTest::qWait(100); // nothing further may follow
    QCOMPARE(replies.count(), 1);
    QCOMPARE(server_.requestLines(), expectedRequests);
    const QJsonObject answer = replies.first().first().toJsonObject();
    if (expectedCode == 0) {
        QCOMPARE(answer.value("ok"), QJsonValue(true));
        // Only the prefix is checked because the number depends on the row: token-1 when the
        // request logs in first, token-2 after a refused token.
        QVERIFY(server_.exchanges().last().headers.value("authorization").startsWith("Bearer token-"));
    } else {
        QCOMPARE(errorCode(answer), expectedCode);
    }
}

void TestCloud::asyncLoginAlone()
{
    // A login with no request behind it must not be "replayed" into a loop of logins.
    auto cloud = client(QStringLiteral("user"), true);
    QSignalSpy replies(cloud.get(), &Cloud::cloudReply);
    // For an asynchronous client, true means that the login was started; its answer is not in yet,
    // which is why the test then waits for the signal.
    QVERIFY(cloud->userLogin(user, secret));
    QTRY_COMPARE(replies.count(), 1);
    QTest::qWait(100);
    QCOMPARE(server_.requestLines(), QList<QByteArray> { "POST /auth/login" });
    QCOMPARE(replies.first().first().toJsonObject().value("result").toObject().value("token").toString(),
        QStringLiteral("token-1"));

    cloud->get(url("/any"));
    QTRY_COMPARE(replies.count(), 2);
    // The token from the separate login was kept, so this request goes out with token-1 and needs
    // no second login.
    QCOMPARE(server_.exchanges().last().headers.value("authorization"), QByteArray("Bearer token-1"));
}

void TestCloud::destroyedWithRequestPending()
{
    respond([](const HttpExchange& exchange) {
        return exchange.path == "/any" ? HttpAnswer { 200, {}, 0, true } : HttpAnswer { 0, {} };
    });
    auto cloud = client(QStringLiteral("user"), true);
    QSignalSpy replies(cloud.get(), &Cloud::cloudReply);
    cloud->get(url("/any"));
    // Waits until the request has reached the server, so the client is certain to have a reply
    // outstanding when it is destroyed.
    QTRY_COMPARE(server_.requestLines().count("GET /any"), 1);
    cloud.reset();
    // Runs the event loop for a while, so that a late callback into the destroyed client would
    // have the chance to show itself.
    QTest::qWait(50);
    // The spy outlives the client and keeps its count. Zero means that neither the implicit login
    // nor the abandoned request was reported.
    QCOMPARE(replies.count(), 0);
}

// Creates a QCoreApplication, which gives the network code its event loop without needing a
// display. The moc file is included below because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestCloud)
#include "tst_cloud.moc"
