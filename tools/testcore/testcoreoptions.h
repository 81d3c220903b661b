#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace testcore {

// What the command line asks of the test core.
struct options_t
{
    QString host = QStringLiteral("127.0.0.1");
    int port = 1883;
    QString installation;
    QString clientId = QStringLiteral("server@testcore");
    QString user;
    QString password; // read from --password-file, never from the command line
    QString caFile; // TLS when set
    bool echo = false;
    QString project; // a folder with the project's database files; empty: none
    bool demo = false; // the demo project the program ships with
    int exitAfterRequests = 0; // 0: no limit
    int exitAfterSeconds = 0; // 0: no limit
    int logLevel = 2; // the library's log lines on standard error and output
    QString pairKey; // a device key of the program: its pairing file is written; empty: none
    QString dataFolder; // the program's data folder, where that file goes

    // Whether the core holds a data model (--project or --demo).
    bool hasDatabase() const { return demo || !project.isEmpty(); }

    // The broker configuration of the server role.
    QJsonObject brokerConfig() const;
};

enum class parse_t
{
    run,
    help, // the help text was asked for: print it, exit 0
    error, // error says why: print it with the help hint, exit 2
};

// Reads the arguments (program name first). On error nothing of options is
// to be used.
parse_t parseOptions(const QStringList& arguments, options_t* options, QString* error, QString* helpText);

} // namespace testcore
