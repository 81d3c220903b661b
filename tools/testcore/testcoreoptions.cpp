/*
 * Turns the command line into a checked options_t, and an options_t into the JSON configuration
 * the broker connection is made from. parseOptions() declares the options, lets the Qt parser
 * split the arguments, then checks the values one after another and stops at the first problem
 * with a message for the user. The small helpers check a topic level, a number and the password
 * file. Values are gathered in a local copy that reaches the caller only when all checks have
 * passed. brokerConfig() is used later, both for the core's own connection and for the pairing
 * file.
 */
#include "testcoreoptions.h"

#include "pairingfile.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace testcore {

namespace {

// A topic level that MQTT can publish and the protocol can parse; the
// destination words of the protocol are no peer's id.
QString levelProblem(const QString& value)
{
    // A list of allowed characters keeps out the slash, which would split the value into two topic
    // levels, and the MQTT wildcards + and #.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9@._:-]+$"));
    static const QStringList reserved { QStringLiteral("all"), QStringLiteral("all_servers"),
        QStringLiteral("all_clients"), QStringLiteral("own_server") };
    // The result is the end of a sentence that the caller begins with the option's name, as in
    // "--id is empty". An empty result means the value is good.
    if (value.isEmpty())
        return QStringLiteral("is empty");
    if (!allowed.match(value).hasMatch())
        return QStringLiteral("may hold only letters, digits and @ . _ : -");
    if (reserved.contains(value))
        return QStringLiteral("is a destination word of the protocol");
    return QString();
}

// Writes *value only on success, so a rejected text leaves the old number in place. Text that is
// no decimal number or does not fit an int fails in toInt(); 70000 as a port parses but fails the
// maximum of 65535.
bool readNumber(const QString& text, int minimum, int maximum, int* value)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    *value = number;
    return true;
}

bool readPassword(const QString& path, QString* password, QString* error)
{
    QFile file(path);
    // Opened without text mode, so a Windows line end arrives as \r\n; that is why both characters
    // are stripped below. Spaces are kept as part of the password.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the password file %1: %2").arg(path, file.errorString());
        return false;
    }
    // The first line, without its line break; the rest of the file is ignored.
    const QByteArray line = file.readLine(4096);
    *password = QString::fromUtf8(line).remove(QRegularExpression(QStringLiteral("[\r\n]+$")));
    // Tested after the line break is gone, so a file that begins with a blank line is rejected
    // too, even if a later line has text.
    if (password->isEmpty()) {
        *error = QStringLiteral("the password file %1 holds no password").arg(path);
        return false;
    }
    return true;
}

} // namespace

// The one place that lays out this JSON: testcore_t::start() hands it to the server and
// writePairingFile() writes a pairing from it, so a changed key affects both. TLS is on exactly
// when a CA file is set. The result carries the password in plain text and should not be printed.
QJsonObject options_t::brokerConfig() const
{
    return QJsonObject {
        { QStringLiteral("global"),
            QJsonObject { { QStringLiteral("host"), host }, { QStringLiteral("port"), port },
                { QStringLiteral("installation_id"), installation },
                { QStringLiteral("autoconnect"), true } } },
        { QStringLiteral("connect"),
            QJsonObject { { QStringLiteral("username"), user }, { QStringLiteral("password"), password },
                { QStringLiteral("keepalive"), 10 }, { QStringLiteral("cleansession"), true } } },
        { QStringLiteral("security"),
            QJsonObject { { QStringLiteral("tls_enable"), !caFile.isEmpty() },
                { QStringLiteral("ca_file"), caFile }, { QStringLiteral("tls_insecure"), false } } },
    };
}

// On entry *options supplies the defaults for host, port, client id and log level; on parse_t::run
// it is replaced as a whole. With help or error it stays untouched. *helpText is filled in every
// case, *error only with parse_t::error.
parse_t parseOptions(const QStringList& arguments, options_t* options, QString* error, QString* helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A stand-in core: connects to a broker as the master server of an installation, "
                       "answers the clients'\n"
                       "ready announcements and prints one line per routed request."));
    const QCommandLineOption help(
        QStringList { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Shows this help."));
    // The default comes from *options, but the value named in the description is fixed text. The
    // two have to be changed together, here and for the port, the id and the log level.
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Broker address (127.0.0.1)."),
        QStringLiteral("address"), options->host);
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Broker port (1883)."),
        QStringLiteral("port"), QString::number(options->port));
    const QCommandLineOption installation(
        QStringLiteral("installation"), QStringLiteral("Installation id (required)."), QStringLiteral("id"));
    const QCommandLineOption id(QStringLiteral("id"),
        QStringLiteral("Client id of the core (server@testcore)."), QStringLiteral("id"), options->clientId);
    const QCommandLineOption user(
        QStringLiteral("user"), QStringLiteral("Broker user name."), QStringLiteral("name"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
        QStringLiteral("File whose first line is the broker password."), QStringLiteral("file"));
    const QCommandLineOption caFile(QStringLiteral("ca-file"),
        QStringLiteral("CA certificate; connects with TLS when given."), QStringLiteral("file"));
    const QCommandLineOption echo(QStringLiteral("echo"),
        QStringLiteral("Answers each request on the matching status channel with its own payload."));
    const QCommandLineOption project(QStringLiteral("project"),
        QStringLiteral("Folder with database_persistent.json and database_realtime.json: the core "
                       "holds this project,\nsends it to ready clients and applies their requests."),
        QStringLiteral("folder"));
    const QCommandLineOption demo(
        QStringLiteral("demo"), QStringLiteral("As --project, with the demo project built into the core."));
    const QCommandLineOption exitAfterRequests(QStringLiteral("exit-after-requests"),
        QStringLiteral("Leaves after this many routed requests."), QStringLiteral("count"));
    const QCommandLineOption exitAfter(QStringLiteral("exit-after"),
        QStringLiteral("Leaves after this many seconds."), QStringLiteral("seconds"));
    const QCommandLineOption logLevel(QStringLiteral("log-level"),
        QStringLiteral("Library log lines up to this level, 0 fatal to 6 full (2)."), QStringLiteral("level"),
        QString::number(options->logLevel));
    const QCommandLineOption pair(QStringLiteral("pair"),
        QStringLiteral("Writes the pairing file for the program's device with this key (its folder "
                       "name under conf/),\nwith this core's broker, installation and credentials; "
                       "needs --user and --password-file."),
        QStringLiteral("key"));
    const QCommandLineOption dataFolder(QStringLiteral("data-folder"),
        QStringLiteral("The program's data folder for --pair (%1).").arg(defaultDataFolder()),
        QStringLiteral("folder"));
    // Has to come before helpText(), which lists what was added. An option left out here would be
    // reported as unknown.
    parser.addOptions({ help, host, port, installation, id, user, passwordFile, caFile, echo, project, demo,
        exitAfterRequests, exitAfter, logLevel, pair, dataFolder });
    *helpText = parser.helpText();

    // parse() returns on a bad option, where process() would print and end the program itself;
    // main chooses the output and the exit code.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return parse_t::error;
    }
    // Looked at before the required options, so --help works without --installation. An unknown
    // option next to it still gives the error.
    if (parser.isSet(help))
        return parse_t::help;
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return parse_t::error;
    }

    // Starts from the defaults of options_t, not from the caller's values; those come in only
    // through the parser defaults above.
    options_t read;
    read.host = parser.value(host).trimmed();
    if (read.host.isEmpty()) {
        *error = QStringLiteral("--host is empty");
        return parse_t::error;
    }
    // Without --port this reads the default as text, so the default passes through the same range
    // check.
    if (!readNumber(parser.value(port), 1, 65535, &read.port)) {
        *error
            = QStringLiteral("--port must be a number from 1 to 65535, not \"%1\"").arg(parser.value(port));
        return parse_t::error;
    }
    // Asked separately so that a missing option is called required, while one given with no text
    // gets "is empty" from levelProblem().
    if (!parser.isSet(installation)) {
        *error = QStringLiteral("--installation is required");
        return parse_t::error;
    }
    read.installation = parser.value(installation);
    QString problem = levelProblem(read.installation);
    if (!problem.isEmpty()) {
        *error = QStringLiteral("--installation ") + problem;
        return parse_t::error;
    }
    read.clientId = parser.value(id);
    problem = levelProblem(read.clientId);
    if (!problem.isEmpty()) {
        *error = QStringLiteral("--id ") + problem;
        return parse_t::error;
    }
    read.user = parser.value(user);
    // A user without a password file is accepted here; only --pair below insists on both.
    if (parser.isSet(passwordFile)) {
        if (read.user.isEmpty()) {
            *error = QStringLiteral("--password-file needs --user");
            return parse_t::error;
        }
        // readPassword() has already put its reason in *error.
        if (!readPassword(parser.value(passwordFile), &read.password, error))
            return parse_t::error;
    }
    if (parser.isSet(caFile)) {
        // brokerConfig() derives TLS from this field, so an unreadable file has to end the start
        // here with its path in the message.
        read.caFile = parser.value(caFile);
        if (!QFileInfo(read.caFile).isReadable()) {
            *error = QStringLiteral("cannot read the CA file ") + read.caFile;
            return parse_t::error;
        }
    }
    read.echo = parser.isSet(echo);
    if (parser.isSet(project)) {
        read.project = parser.value(project);
        // Only the folder is checked; whether its two files exist and load is found out by
        // loadProject().
        if (!QFileInfo(read.project).isDir()) {
            *error = QStringLiteral("--project %1 is no folder").arg(read.project);
            return parse_t::error;
        }
    }
    read.demo = parser.isSet(demo);
    // main looks at demo first, so with both set the project folder would be ignored without a
    // word.
    if (read.demo && !read.project.isEmpty()) {
        *error = QStringLiteral("--project and --demo exclude each other");
        return parse_t::error;
    }
    // With a data model the requests are answered by it, not echoed.
    if (read.echo && read.hasDatabase()) {
        *error = QStringLiteral("--echo cannot be used with --project or --demo");
        return parse_t::error;
    }
    // When the option is absent the number is not read and the field keeps its default. A given 0
    // is refused, because testcore_t treats 0 as no limit.
    if (parser.isSet(exitAfterRequests)
        && !readNumber(parser.value(exitAfterRequests), 1, 100000000, &read.exitAfterRequests)) {
        *error = QStringLiteral("--exit-after-requests must be a positive number");
        return parse_t::error;
    }
    if (parser.isSet(exitAfter)
        && !readNumber(parser.value(exitAfter), 1, 86400 * 365, &read.exitAfterSeconds)) {
        *error = QStringLiteral("--exit-after must be a positive number of seconds");
        return parse_t::error;
    }
    // main casts the level to unsigned, so a negative number must not get past this check.
    if (!readNumber(parser.value(logLevel), 0, 6, &read.logLevel)) {
        *error = QStringLiteral("--log-level must be a number from 0 to 6");
        return parse_t::error;
    }
    if (parser.isSet(pair)) {
        read.pairKey = parser.value(pair);
        // The key becomes a folder name under conf, so nothing but 1 to 18 digits may pass: 12 is
        // fine, 12a and ../12 are not.
        if (!isDeviceKey(read.pairKey)) {
            *error = QStringLiteral("--pair needs a device key of decimal digits, not \"%1\"").arg(read.pairKey);
            return parse_t::error;
        }
        // The program connects with a pairing only when it names a user and a password; a
        // broker that lets anyone in accepts any.
        if (read.user.isEmpty() || read.password.isEmpty()) {
            *error = QStringLiteral("--pair needs --user and --password-file: the program connects only "
                                    "with a user name and a password");
            return parse_t::error;
        }
        // trimmed() serves only the emptiness test; the path itself is used as typed.
        const QString folder = parser.isSet(dataFolder) ? parser.value(dataFolder) : defaultDataFolder();
        if (folder.trimmed().isEmpty()) {
            *error = QStringLiteral("--data-folder is empty");
            return parse_t::error;
        }
        // Resolved against the current directory now, so data given in /tmp becomes /tmp/data.
        read.dataFolder = QFileInfo(folder).absoluteFilePath();
    } else if (parser.isSet(dataFolder)) {
        *error = QStringLiteral("--data-folder needs --pair");
        return parse_t::error;
    }
    *options = read;
    return parse_t::run;
}

} // namespace testcore
