#pragma once

#include "testcoreoptions.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTextStream>

#include <memory>

namespace comunication {
class protoserver_t;
}

namespace testcore {

// What a hook answers: the status packets for the core to publish
// ({"topic", "payload", "destination"}), and whether it refused the request.
struct answer_t
{
    QList<QJsonObject> packets;
    bool refused = false;
};

// What the test core does with a client's ready announcement and with a
// request the server role routed to it.
class requesthook_t
{
public:
    virtual ~requesthook_t() = default;
    // The status packets that answer client's ready announcement ("1");
    // server is the core's client id.
    virtual QList<QJsonObject> onReady(const QString& client, const QString& server) = 0;
    // channel is "persistent", "realtime", "presencesimulation" or "command";
    // packet is the server's request packet.
    virtual answer_t onRequest(const QString& channel, const QJsonObject& packet) = 0;
};

// The core without a data model: ready gets a small status that says so
// ("status/DB/persistent/ready", {"ready": true, "server": id}); requests get
// nothing, or with echo each database request is answered on its status
// channel ("request/DB/realtime/x" -> "status/DB/realtime/x") with the
// request's payload, to its sender. The command channel has no status and
// gets no echo.
class echohook_t : public requesthook_t
{
public:
    explicit echohook_t(bool echo) : echo(echo) { }
    QList<QJsonObject> onReady(const QString& client, const QString& server) override;
    answer_t onRequest(const QString& channel, const QJsonObject& packet) override;

private:
    bool echo;
};

// The core: the server role as master of one installation, wired to a hook
// and to one line of standard output per event. Lines start with a word a
// test can pick them by: "connected", "client", "ready", "request",
// "unknown", "disconnected". Payloads never appear, only their size.
class testcore_t : public QObject
{
    Q_OBJECT

public:
    testcore_t(const options_t& options, std::unique_ptr<requesthook_t> hook, QObject* parent = nullptr);
    ~testcore_t() override;

    // Connects; finished() follows with 1 when that fails at once.
    void start();

public slots:
    // Leaves the broker with the offline presentation, then finished(0).
    void stop();

signals:
    void finished(int exitCode);

private:
    void say(const QString& line);
    void complain(const QString& line);
    void routeRequest(const QString& channel, const QJsonObject& packet);
    void answerReady(const QJsonObject& packet);
    void finish(int exitCode);

    options_t options;
    std::unique_ptr<requesthook_t> hook;
    std::unique_ptr<comunication::protoserver_t> server;
    QTextStream out;
    QTextStream err;
    int routed = 0;
    bool subscribed = false;
    bool everConnected = false;
    bool stopping = false;
    bool done = false;
};

} // namespace testcore
