// Connects with a last will, says "connected" on stdout once the broker has
// accepted it, and then waits to be killed, so that the broker publishes the
// will. Arguments: host port clientid willtopic willpayload [cafile].
#include <mqttsession/mosquittoqt.h>

#include <QCoreApplication>

#include <cstdio>

using comunication::mosquittopp::mosquittoqt;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: %s host port clientid willtopic willpayload [cafile]\n", argv[0]);
        return 2;
    }
    mosquittoqt client(args.at(3), true, false);
    if (args.size() > 6 && client.tls_set(args.at(6)) != 0)
        return 3;
    if (client.will_set(args.at(4), args.at(5), 1, false) != 0)
        return 4;
    QObject::connect(&client, &mosquittoqt::onConnect, [](int rc) {
        std::printf(rc == 0 ? "connected\n" : "refused %d\n", rc);
        std::fflush(stdout);
        if (rc != 0)
            QCoreApplication::exit(5);
    });
    QObject::connect(&client, &mosquittoqt::onDisconnect, [](int rc) { QCoreApplication::exit(10 + rc); });
    if (client.connect_sync(args.at(1), args.at(2).toInt(), 10) != 0)
        return 6;
    return app.exec();
}
