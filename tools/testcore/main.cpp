// tavodesk-testcore: a stand-in core for end-to-end tests. See README.md.

#include "databasehook.h"
#include "pairingfile.h"
#include "testcore.h"
#include "testcoreoptions.h"

#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGINT and SIGTERM end the core like --exit-after does, with the offline
// presentation, so that the clients stop following it at once. The handler
// only writes a byte; the event loop does the rest.
int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(signalPipe[0], &byte, 1);
    Q_UNUSED(written)
}

bool watchSignals(testcore::testcore_t* core)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, core);
    QObject::connect(notifier, &QSocketNotifier::activated, core, [core, notifier] {
        notifier->setEnabled(false);
        char byte = 0;
        const ssize_t read = ::read(signalPipe[1], &byte, 1);
        Q_UNUSED(read)
        core->stop();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavodesk-testcore"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESTCORE_VERSION));

    testcore::options_t options;
    QString error;
    QString help;
    switch (testcore::parseOptions(QCoreApplication::arguments(), &options, &error, &help)) {
    case testcore::parse_t::help:
        QTextStream(stdout) << help;
        return 0;
    case testcore::parse_t::error:
        QTextStream(stderr) << "tavodesk-testcore: " << error << "\n"
                            << "Try 'tavodesk-testcore --help'.\n";
        return 2;
    case testcore::parse_t::run:
        break;
    }

    ::utility::logs::classlogs::getInstance()->setVerbosityStdout(unsigned(options.logLevel));

    // The project is read before the broker is reached: a core that cannot
    // serve its project must not present itself to the clients at all.
    std::unique_ptr<testcore::requesthook_t> hook;
    if (options.hasDatabase()) {
        auto database = std::make_unique<testcore::databasehook_t>();
        const bool loaded
            = options.demo ? database->loadDemo(&error) : database->loadProject(options.project, &error);
        if (!loaded) {
            QTextStream(stderr) << "tavodesk-testcore: cannot load the project: " << error << "\n";
            return 2;
        }
        hook = std::move(database);
    } else {
        hook = std::make_unique<testcore::echohook_t>(options.echo);
    }

    // The pairing a client would get from the panel, so that the program can be pointed at
    // this core without the panel's pairing service.
    if (!options.pairKey.isEmpty()) {
        const QString written = testcore::writePairingFile(options, &error);
        if (written.isEmpty()) {
            QTextStream(stderr) << "tavodesk-testcore: cannot write the pairing: " << error << "\n";
            return 2;
        }
        QTextStream(stdout) << "paired " << options.pairKey << " " << written << "\n";
    }

    testcore::testcore_t core(options, std::move(hook));
    QObject::connect(
        &core, &testcore::testcore_t::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    if (!watchSignals(&core))
        QTextStream(stderr) << "tavodesk-testcore: cannot watch SIGINT and SIGTERM\n";
    core.start();
    return app.exec();
}
