/*
 * Carries files named on a command line, or handed over by a later start, to the import that fits
 * their suffix. fromArguments turns arguments into absolute paths; the constructor's list and
 * handOver both end in one queue, m_pending. passOnWhenReady empties that queue one file at a time
 * through passOn, and waits by timer until the program is ready. A project file interrupts this:
 * askToReplaceProject sets m_asking, which holds the queue back until dlgCallback clears it and
 * either calls importProject or keeps the open project.
 */
#include "outsidefiles.h"

#include "appcore.h"
#include "buildconfig.h"
#include "guibuild.h"

#include <dbman/dbman.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>
#include <QVariant>

namespace {

// Qt's own command-line options that take the next argument as their value.
const char* const qtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "geometry", "qwindowicon", "qwindowtitle", "title", "display", "style", "stylesheet",
    "session", "name", "visual" };

// While the program is not ready yet, it looks again this often.
constexpr int readyPollMs = 200;

const QString etsSuffix = QStringLiteral("esf");
const QString etsWizardPage = QStringLiteral("PrefStack_Config_Datapoint_Ets_Import");
const QString importPage = QStringLiteral("PrefStack_Config_Export_Import");
// The tag of the question whether a project file may replace the project.
constexpr int replaceProjectTag = 1;

void note(utility::logs::LogLevel level, const QString& text)
{
    utility::logs::classlogs::getInstance()->log(text, level, QStringLiteral("OutsideFiles"), __FILE__, __LINE__);
    // The text is an argument of "%s" and not the format itself, so a percent sign in a file name
    // is printed as it stands.
    if (level <= utility::logs::LOG_WARNING)
        qWarning("%s", qPrintable(text));
    else
        qInfo("%s", qPrintable(text));
}

} // namespace

QStringList OutsideFiles::fromArguments(int argc, char** argv)
{
    QStringList files;
    bool optionsEnded = false;
    // With the arguments -platform offscreen ../a.esf and a start in /home/x, the result is the
    // single path /home/a.esf: the option is dropped, its value skipped with it, and the rest
    // resolved.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // After a bare "--" the dash test no longer applies, so a file such as "-x.esf" can still
        // be named. The mark itself is dropped; a second one would be taken as a file name.
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg.startsWith(QLatin1Char('-'))) {
            QString name = arg;
            while (name.startsWith(QLatin1Char('-')))
                name.remove(0, 1);
            // Only an exact name makes the next argument a value: "--style" skips one more, while
            // "--style=fusion" matches no entry and carries its value itself. With the option last
            // on the line, the extra step just ends the loop.
            for (const char* option : qtOptionsWithValue) {
                if (name == QLatin1String(option)) {
                    ++i;
                    break;
                }
            }
            continue;
        }
        // Made absolute against the directory of this start, because a running instance that
        // receives the path may have another one.
        if (!arg.isEmpty())
            files.append(QDir::cleanPath(QDir::current().absoluteFilePath(arg)));
    }
    return files;
}

OutsideFiles::Kind OutsideFiles::kindOf(const QString& file, const AppCore& app)
{
    // suffix() gives what follows the last dot, so "house.old.ESF" yields "ESF", which the
    // comparison below takes for "esf".
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.compare(QString::fromLatin1(buildconfig::confFileSuffix), Qt::CaseInsensitive) == 0)
        return Kind::Project;
    if (suffix.compare(etsSuffix, Qt::CaseInsensitive) == 0)
        return Kind::EtsExport;
    // The terminal suffix must not be empty: a file without any suffix would otherwise equal it
    // and pass as a terminal export.
    const QString terminal = app.getAppTerminalSuffix();
    if (app.getAppTerminalSupport() && !terminal.isEmpty() && suffix.compare(terminal, Qt::CaseInsensitive) == 0)
        return Kind::TerminalExport;
    return Kind::Unknown;
}

// Becomes a child of the application object and is deleted with it. The command line's files wait
// in m_commandLine until a status change takes them into the queue.
OutsideFiles::OutsideFiles(AppCore& app, const QStringList& commandLine)
    : QObject(&app)
    , m_app(app)
    , m_commandLine(commandLine)
{
    connect(&app, &AppCore::appGuiStatusChanged, this, [this](int status) {
        // The log file is open once the start-up leaves the first status.
        if (status != NetMan::APP_GUI_STATUS_UNINITIALIZED)
            takeCommandLine();
        // After the step that changed the status: the login that follows a
        // loaded project comes right after the change to ready.
        QTimer::singleShot(0, this, &OutsideFiles::passOnWhenReady);
    });
}

void OutsideFiles::takeCommandLine()
{
    for (const QString& file : qAsConst(m_commandLine))
        note(utility::logs::LOG_INFO, QStringLiteral("File named on the command line: \"%1\"").arg(file));
    // Files of the first start go ahead of those already handed over. Clearing the list lets later
    // status changes find nothing to add, so no file is queued twice.
    m_pending = m_commandLine + m_pending;
    m_commandLine.clear();
}

void OutsideFiles::handOver(const QStringList& files)
{
    for (const QString& file : files)
        note(utility::logs::LOG_INFO, QStringLiteral("A second start handed over \"%1\"").arg(file));
    m_pending += files;
    // Out of the channel's read first: an import may take a while.
    QTimer::singleShot(0, this, &OutsideFiles::passOnWhenReady);
}

bool OutsideFiles::ready() const
{
    // The login that follows a loaded project runs in the step that turns the
    // status ready, or when the preference window is made.
    return m_app.dbMan() && m_app.appGuiStatus() == NetMan::APP_GUI_STATUS_READY && m_app.guiBuild()
        && m_app.guiBuild()->preferenceLoaded;
}

void OutsideFiles::passOnWhenReady()
{
    // The timer, status changes and queued shots may all call this at a bad moment: with nothing
    // to do, with a file in hand whose import runs the event loop, or with a question still open.
    // The last two need no timer, since the running loop or dlgCallback takes the queue up again.
    if (m_pending.isEmpty() || m_passing || !m_asking.isEmpty())
        return;
    if (!ready()) {
        // A repeating timer is needed because ready() also reads values whose changes this object
        // gets no signal for.
        if (!m_waitTimer) {
            m_waitTimer = new QTimer(this);
            m_waitTimer->setInterval(readyPollMs);
            connect(m_waitTimer, &QTimer::timeout, this, &OutsideFiles::passOnWhenReady);
        }
        m_waitTimer->start();
        return;
    }
    if (m_waitTimer)
        m_waitTimer->stop();
    // An import may run the event loop while it waits: files that arrive
    // meanwhile queue behind the one in hand.
    m_passing = true;
    // Stops once passOn has opened a question: with a project file and then an ETS export queued,
    // the export stays in the queue until the user has answered.
    while (!m_pending.isEmpty() && m_asking.isEmpty())
        passOn(m_pending.takeFirst());
    m_passing = false;
}

void OutsideFiles::passOn(const QString& file)
{
    const QString accepted = QStringLiteral("*.%1, *.%2").arg(QString::fromLatin1(buildconfig::confFileSuffix), etsSuffix)
        + (m_app.getAppTerminalSupport() && !m_app.getAppTerminalSuffix().isEmpty()
                ? QStringLiteral(", *.%1").arg(m_app.getAppTerminalSuffix())
                : QString());
    // Opened as well as looked up, since a file can exist and still not be readable. isFile also
    // turns away directories.
    QFile readable(file);
    if (!QFileInfo(file).isFile() || !readable.open(QIODevice::ReadOnly)) {
        refuse(file, QStringLiteral("it cannot be read"),
            QCoreApplication::translate("AppCore", "\"%1\" cannot be read.", "Outside file: unreadable file description")
                .arg(QDir::toNativeSeparators(file)));
        return;
    }
    readable.close();

    const Kind kind = kindOf(file, m_app);
    if (kind == Kind::Unknown) {
        refuse(file, QStringLiteral("not a file it imports (%1)").arg(accepted),
            QCoreApplication::translate("AppCore", "\"%1\" is not a file %2 imports (%3).",
                "Outside file: unknown file kind description; %2 the program's name, %3 the file kinds")
                .arg(QDir::toNativeSeparators(file), m_app.getAppInfoAppname(), accepted));
        return;
    }

    DbMan* dbman = m_app.dbMan();
    // The manager's errors go into the log line that says what became of the
    // file; the manager shows its own messages.
    QString error;
    QString etsCopy;
    // Both lambdas write into locals of this call, so the connections must be cut before it
    // returns; a later signal would write to variables that are gone.
    const auto errorSeen = connect(dbman, &DbMan::dbError, this,
        [&error](const QString& description, int code) { error = QStringLiteral("%1 (%2)").arg(description).arg(code); });
    const auto etsSeen
        = connect(dbman, &DbMan::startEtsImportwithFile, this, [&etsCopy](const QString& copy) { etsCopy = copy; });

    QString outcome;
    switch (kind) {
    case Kind::Project:
        if (dbman->checkExternalFileImport()) {
            askToReplaceProject(file);
            outcome = QStringLiteral("asking the user whether it replaces the open project");
        } else {
            outcome = QStringLiteral("the project import did not run");
        }
        break;
    case Kind::EtsExport:
        note(utility::logs::LOG_INFO, QStringLiteral("\"%1\": starting the ETS import with it").arg(file));
        dbman->onImportExternalEts(file);
        // The copy's name arrives through startEtsImportwithFile. If it is still empty after the
        // call, no copy was announced and the import counts as not started.
        if (!etsCopy.isEmpty())
            outcome = QStringLiteral("the ETS import wizard %1 with the copy \"%2\"")
                          .arg(etsWizardShown() ? QStringLiteral("is open") : QStringLiteral("did not open"), etsCopy);
        else
            outcome = QStringLiteral("the ETS import did not start");
        break;
    case Kind::TerminalExport:
        note(utility::logs::LOG_INFO, QStringLiteral("\"%1\": converting it as a terminal project").arg(file));
        dbman->onImportExternalTerminal(file);
        outcome = error.isEmpty() ? QStringLiteral("the terminal conversion started")
                                  : QStringLiteral("the terminal conversion did not start");
        break;
    case Kind::Unknown:
        break;
    }
    disconnect(errorSeen);
    disconnect(etsSeen);
    if (!error.isEmpty())
        outcome += QStringLiteral(": %1").arg(error);
    note(error.isEmpty() ? utility::logs::LOG_INFO : utility::logs::LOG_WARNING,
        QStringLiteral("\"%1\": %2").arg(file, outcome));
}

void OutsideFiles::askToReplaceProject(const QString& file)
{
    // Set before the dialog opens, so the queue already stands still should other files arrive
    // while dlgBox runs.
    m_asking = file;
    m_app.dlgBox(QCoreApplication::translate("AppCore", "Replace the project?", "Outside file: replace question title"),
        QCoreApplication::translate("AppCore",
            "\"%1\" was handed to %2. Importing it replaces the open project with the project of that file. "
            "Import it?",
            "Outside file: replace question; %1 the file, %2 the program's name")
            .arg(QDir::toNativeSeparators(file), m_app.getAppInfoAppname()),
        NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO, replaceProjectTag, false, this);
}

void OutsideFiles::dlgCallback(int tag, bool result)
{
    // An answer with another tag, or a second answer to the same question, changes nothing.
    if (tag != replaceProjectTag || m_asking.isEmpty())
        return;
    // Copied and cleared before the import: if m_asking stayed set, passOnWhenReady would return
    // early each time and the queue would stand still.
    const QString file = m_asking;
    m_asking.clear();
    if (result)
        importProject(file);
    else
        note(utility::logs::LOG_INFO, QStringLiteral("\"%1\": the user kept the open project; nothing changed").arg(file));
    // The files that came meanwhile.
    QTimer::singleShot(0, this, &OutsideFiles::passOnWhenReady);
}

void OutsideFiles::importProject(const QString& file)
{
    DbMan* dbman = m_app.dbMan();
    QObject* page = prefPage(importPage);
    // Asked again: a login may have ended while the question was open.
    if (!dbman || !page || !dbman->checkExternalFileImport()) {
        note(utility::logs::LOG_WARNING,
            QStringLiteral("\"%1\": not imported, %2; nothing changed")
                .arg(file, page ? QStringLiteral("the import is not allowed now") : QStringLiteral("no import page")));
        return;
    }
    // The import works on the copy, so the copy's name goes to the page. An empty name means that
    // copying failed.
    const QString copy = dbman->copyExternalFile(file);
    if (copy.isEmpty()) {
        refuse(file, QStringLiteral("it cannot be copied to the import folder"),
            QCoreApplication::translate("AppCore", "\"%1\" cannot be read.", "Outside file: unreadable file description")
                .arg(QDir::toNativeSeparators(file)));
        return;
    }
    note(utility::logs::LOG_INFO,
        QStringLiteral("\"%1\": the user agreed to replace the open project; importing its copy \"%2\"").arg(file, copy));
    // The page shows the progress and tells the outcome; the log says how it ended.
    if (!QMetaObject::invokeMethod(page, "importFile", Q_ARG(QVariant, copy)))
        note(utility::logs::LOG_ERROR, QStringLiteral("\"%1\": the import page did not take the file").arg(file));
}

QObject* OutsideFiles::prefPage(const QString& name) const
{
    QObject* prefWindow = m_app.getPrefWindow();
    if (!prefWindow)
        return nullptr;
    // The window makes its pages once it is first shown; a file from outside can come before the
    // user ever opened it, and its page must exist all the same.
    if (!QMetaObject::invokeMethod(prefWindow, "ensurePages")) {
        note(utility::logs::LOG_ERROR, QStringLiteral("The preference window did not make its pages"));
        return nullptr;
    }
    QVariant page;
    // A QML function without declared types takes and returns QVariant, hence the wrapped name and
    // result. If the variant holds no QObject, the value is null, which callers treat as a missing
    // page.
    if (!QMetaObject::invokeMethod(prefWindow, "page", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, name)))
        return nullptr;
    return page.value<QObject*>();
}

void OutsideFiles::refuse(const QString& file, const QString& reason, const QString& description)
{
    // The reason goes untranslated into the log, the description, already translated, to the user.
    // m_asking stays empty, so this message does not hold up the files behind the refused one.
    note(utility::logs::LOG_WARNING, QStringLiteral("\"%1\": refused, %2; nothing changed").arg(file, reason));
    m_app.dlgBox(QCoreApplication::translate("AppCore", "File not imported", "Outside file: refused file title"),
        description, NetMan::MSG_LEVEL_ERROR, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false);
}

bool OutsideFiles::etsWizardShown() const
{
    QObject* prefWindow = m_app.getPrefWindow();
    // Without the stack the answer is false, and the pages are not made merely to find that out. A
    // wizard page that exists but is not the current item also gives false.
    QObject* stack = prefWindow ? prefWindow->findChild<QObject*>(QStringLiteral("prefStack")) : nullptr;
    QObject* wizard = stack ? prefPage(etsWizardPage) : nullptr;
    return wizard && stack->property("currentItem").value<QObject*>() == wizard;
}
