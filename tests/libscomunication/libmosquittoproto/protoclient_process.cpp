// A client role in a process of its own, for the tests that kill it: reads
// the configuration file given as first argument, connects under the name
// given as second, and runs until it is killed. Exits 1 when the connection
// cannot be made.

#include <libmosquittoproto/protoclient.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;

    comunication::protoclient_t client(QStringLiteral("1.0.0"), arguments.at(1), QString(), false);
    QObject::connect(&client, &comunication::protobase_t::onBrokerConnection, &app, [](int rc, int) {
        if (rc != 0)
            QCoreApplication::exit(1);
    });
    if (client.connect(arguments.at(2), false) != 0)
        return 1;
    return app.exec();
}
