#pragma once

// Files handed to the program from outside: named on the command line of the
// first start, or handed over by a later start through the single-instance
// channel (WinUtils). Each goes by its suffix to the project database
// manager's import of a project file, of an ETS export or of a terminal
// project export, once the project is loaded and the preference window made
// (the ETS import wizard lives there, and the import needs the login that
// follows the load). Any other file gets a message and changes nothing. A
// project file replaces the open project: the user is asked first, and the
// import then runs on the export and import page, with its progress and its
// outcome, as one chosen there.

#include "appcore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

class AppCore;
class QTimer;

class APPCORE_EXPORT OutsideFiles : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        Project,
        EtsExport,
        TerminalExport,
        Unknown,
    };

    // The files named on a command line, as absolute paths: every argument
    // but the program, options ("-x", "--x") and the values of Qt's own
    // options that take one. Read before the application object exists.
    static QStringList fromArguments(int argc, char** argv);
    // What the file's suffix asks for in this build (case does not matter).
    static Kind kindOf(const QString& file, const AppCore& app);

    // commandLine: the files of the program's own command line (made before
    // the event loop and the log exist; they are logged and passed on once
    // the program runs).
    OutsideFiles(AppCore& app, const QStringList& commandLine);

    // Queues the files; they are passed on in this order once the program is
    // ready, at once when it is.
    void handOver(const QStringList& files);

    // The answer to the question whether a project file may replace the project.
    Q_INVOKABLE void dlgCallback(int tag, bool result);

private:
    void takeCommandLine();
    bool ready() const;
    void passOnWhenReady();
    void passOn(const QString& file);
    void refuse(const QString& file, const QString& reason, const QString& description);
    bool etsWizardShown() const;
    QObject* prefPage(const QString& name) const;
    void askToReplaceProject(const QString& file);
    void importProject(const QString& file);

    AppCore& m_app;
    QStringList m_commandLine;
    QStringList m_pending;
    QTimer* m_waitTimer = nullptr;
    bool m_passing = false;
    // The project file the user is being asked about; nothing else is passed on meanwhile.
    QString m_asking;
};
