#pragma once

// NetMan's connection to the core: wiring the topic protocol client, the
// broker configuration it connects with, its thread, the broker's answers and
// the core's presentation (the connect status), pause and resume, and the
// orderly end of the client.

#include <QJsonObject>
#include <QPointer>
#include <QString>

class NetMan;

class NetConnection
{
public:
    explicit NetConnection(NetMan& netman) : m(netman) { }

    void initComunication();
    int connectProtoclient(bool connect);
    void initConnection(bool start);

    void serverPresentation(bool status, const QJsonObject& payload);
    void masterIdError(const QJsonObject& packet);
    void publishError(const QJsonObject& packet, const QString& reason);
    void brokerConnection(int rc);
    void brokerDisconnection(int rc);
    void pause();
    void resume();

    // The client's status signals are taken only while the core is online. They
    // are forwarded from the client's start: the client announces itself ready
    // and the core answers with its whole databases on the client's thread,
    // before NetMan has seen the core's presentation, and a status emitted while
    // nothing listened would be lost (a run without any live value). Whether a
    // status is taken is decided when NetMan handles it, after the presentation
    // that came before it. Returns how many links changed (0 or 3).
    int connectStatusLinks(bool connect);
    // Asks the client to publish its will and leave, waits until it has (at
    // least 1.1 s, at most the configured wait) and stops its thread. Waits by
    // looking at the client's connected flag: no event loop runs on NetMan's
    // thread meanwhile.
    void stopClientThread();
    // Deletes the client on its own thread and ends that thread.
    void releaseClient();

    // The text of a broker answer (after a connection or a disconnection).
    static QString brokerAnswerText(int rc, bool afterConnection);
    // Where the client finds its CA list: the configured file when it is an
    // absolute path that exists, a relative one inside the installation
    // folder, else "CAs.pem" of the configuration root, written from the
    // program's own list when missing. Never the working directory.
    static QString resolveCaFile(
        const QString& configured, const QString& installationFolder, const QString& configRootPath);

private:
    QString brokerAddress() const;
    // Forwards the client's status signals to NetMan, once per client.
    void forwardStatuses();

    NetMan& m;
    QPointer<QObject> m_forwardedClient;
    bool m_statusesTaken = false;
};
