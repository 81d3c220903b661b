/*
 * Checks the two steps by which an API token is fetched: a login that yields a bearer, then a
 * token request that carries it. The responder set in initTestCase() reads loginAnswer_ and
 * tokenAnswer_ when a request comes in, so a test scripts the service by filling them before it
 * calls getCloudToken(). init() restores the defaults and clears the records before each test
 * function and data row. Results are read from signal spies, the server's recorded exchanges and
 * the captured log.
 */
#include <cloudman/cloudman.h>
#include <support/httpsserver.h>
#include <support/qtmessages.h>
#include <support/testpki.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// QTest::addColumn() and QFETCH keep values by meta type, so the type must be declared here before
// tokenRequest_data() uses it as a column.
Q_DECLARE_METATYPE(HttpAnswer)

namespace {

const QString cloudUser = QStringLiteral("anna@example.org");
// Looked up in the captured log by tokenRequest(), as is apiToken; a common word here could match
// an unrelated message.
const QString cloudPassword = QStringLiteral("cloud-pass-77");
const QString apiToken = QStringLiteral("api-token-5f2c");

HttpAnswer json(int status, const QJsonObject& object)
{
    return { status, QJsonDocument(object).toJson(QJsonDocument::Compact) };
}

// Status 0: the server logs the user in with a new bearer token each time.
const HttpAnswer loggedIn { 0, {} };

} // namespace

// The cloud token manager against a loopback HTTPS server that plays the
// cloud service's login and token endpoints.
class TestCloudMan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tokenRequest_data();
    void tokenRequest();
    void everyRequestLogsInAnew();

private:
    std::unique_ptr<CloudMan> makeCloudMan();
    QList<QByteArray> posts() const { return server_.requestLines(); }

    TestPki pki_;
    HttpsServer server_;
    QtMessages messages_;
    HttpAnswer loginAnswer_;
    HttpAnswer tokenAnswer_;
    // Counts the logins answered with a generated bearer since init(); the number ends up in the
    // bearer's name.
    int logins_ = 0;
};

void TestCloudMan::initTestCase()
{
    QString error;
    QVERIFY2(pki_.create(&error), qPrintable(error));
    QVERIFY(server_.listenOnLoopback());
    messages_.install();
    server_.setIdentity(pki_.certificate(TestPki::Identity::Loopback), pki_.key(TestPki::Identity::Loopback));
    // Each branch must return an HttpAnswer, since the lambda's return type is deduced; that is
    // why the last one spells the type out.
    server_.setResponder([this](const HttpExchange& exchange) {
        if (exchange.path == "/auth/login" && loginAnswer_.status == 0) {
            const QString bearer = QStringLiteral("bearer-%1").arg(++logins_);
            return json(200, { { "result", QJsonObject { { "token", bearer } } } });
        }
        // Reached when the status is not 0: the scripted answer goes out as it is and logins_
        // stays unchanged.
        if (exchange.path == "/auth/login")
            return loginAnswer_;
        if (exchange.path == "/installation/gen_api_token")
            return tokenAnswer_;
        return HttpAnswer { 404, {} };
    });
}

void TestCloudMan::init()
{
    server_.clearExchanges();
    messages_.clear();
    // Starting from 0 makes the first bearer of a test "bearer-1", whatever ran before.
    logins_ = 0;
    loginAnswer_ = loggedIn;
    tokenAnswer_ = json(200, { { "result", QJsonObject { { "api_token", apiToken } } } });
}

std::unique_ptr<CloudMan> TestCloudMan::makeCloudMan()
{
    auto cloudman = std::make_unique<CloudMan>();
    cloudman->setServiceUrl(server_.baseUrl());
    cloudman->setCaCertificates({ QString::fromLatin1(pki_.caPem()) });
    return cloudman;
}

void TestCloudMan::tokenRequest_data()
{
    QTest::addColumn<HttpAnswer>("login");
    QTest::addColumn<HttpAnswer>("token");
    QTest::addColumn<int>("failure"); // -1: the token arrives
    // The request lines in order; loginOnly shows that a failed login keeps the token request from
    // being sent.
    QTest::addColumn<QList<QByteArray>>("requests");

    const QList<QByteArray> both { "POST /auth/login", "POST /installation/gen_api_token" };
    const QList<QByteArray> loginOnly { "POST /auth/login" };
    const HttpAnswer issued = json(200, { { "result", QJsonObject { { "api_token", apiToken } } } });
    QTest::newRow("issued") << loggedIn << issued << -1 << both;
    // The token endpoint would still issue a token here, so a manager that went on after the
    // refusal would show up in both the signals and the request list.
    QTest::newRow("login refused") << json(401, { { "message", "bad credentials" } }) << issued
                                   << int(CloudMan::INVALID_CREDENTIALS) << loginOnly;
    // HTTP 200 alone is not a login: without a token in "result" it counts as invalid credentials.
    QTest::newRow("login without a token") << json(200, { { "result", QJsonObject {} } }) << issued
                                           << int(CloudMan::INVALID_CREDENTIALS) << loginOnly;
    QTest::newRow("empty api_token") << loggedIn
                                     << json(200, { { "result", QJsonObject { { "api_token", "" } } } })
                                     << int(CloudMan::INVALID_TOKENREQUEST) << both;
    QTest::newRow("token refused") << loggedIn << json(500, { { "message", "no" } })
                                   << int(CloudMan::INVALID_TOKENREQUEST) << both;
}

void TestCloudMan::tokenRequest()
{
    QFETCH(HttpAnswer, login);
    QFETCH(HttpAnswer, token);
    QFETCH(int, failure);
    QFETCH(QList<QByteArray>, requests);
    loginAnswer_ = login;
    tokenAnswer_ = token;

    auto cloudman = makeCloudMan();
    // The spies must be connected before the call, because the signals are sent while
    // getCloudToken() is still running.
    QSignalSpy succeeded(cloudman.get(), &CloudMan::processCloudTokenSuccess);
    QSignalSpy failed(cloudman.get(), &CloudMan::processCloudTokenFailed);
    cloudman->getCloudToken(cloudUser, cloudPassword, QStringLiteral("inst-42"), QStringLiteral("Villa"));

    // The request runs to its end before the slot returns.
    if (failure < 0) {
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(succeeded.first().first().toString(), apiToken);
        QCOMPARE(failed.count(), 0);
    } else {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toInt(), failure);
        QCOMPARE(succeeded.count(), 0);
    }
    QCOMPARE(server_.requestLines(), requests);
    // Exchange 0 is the login and 1 the token request. The comparison above returns on a mismatch,
    // so at(1) stays in range.
    if (requests.size() > 1) {
        const QJsonObject body = QJsonDocument::fromJson(server_.exchanges().at(1).body).object();
        QCOMPARE(body.value("installation_id").toString(), QStringLiteral("inst-42"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Villa"));
    }
    QVERIFY(!messages_.contains(apiToken));
    QVERIFY(!messages_.contains(cloudPassword));
}

// One manager serves both calls, so a bearer kept from the first would leave out the second login.
void TestCloudMan::everyRequestLogsInAnew()
{
    auto cloudman = makeCloudMan();
    QSignalSpy succeeded(cloudman.get(), &CloudMan::processCloudTokenSuccess);
    cloudman->getCloudToken(cloudUser, cloudPassword, QStringLiteral("inst-42"), QStringLiteral("Villa"));
    cloudman->getCloudToken(cloudUser, cloudPassword, QStringLiteral("inst-42"), QStringLiteral("Villa"));
    QCOMPARE(succeeded.count(), 2);
    QCOMPARE(server_.requestLines(),
        QList<QByteArray>({ "POST /auth/login", "POST /installation/gen_api_token", "POST /auth/login",
            "POST /installation/gen_api_token" }));
    // Each token request carries the bearer of its own login.
    QCOMPARE(server_.exchanges().at(1).headers.value("authorization"), QByteArray("Bearer bearer-1"));
    // Exchange 2 is the second login, which raised logins_ from 1 to 2; a reused bearer would
    // still read "bearer-1".
    QCOMPARE(server_.exchanges().at(3).headers.value("authorization"), QByteArray("Bearer bearer-2"));
}

// The tests need an event loop but no windows, so a QCoreApplication is enough. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCloudMan)
#include "tst_cloudman.moc"
