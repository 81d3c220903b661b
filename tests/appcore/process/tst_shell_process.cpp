// The program as a user meets it: started, started again, closed. Each case
// runs the real executable with a data root of its own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <support/jsonfiles.h>

#include <csignal>

namespace {

// Generous: a loaded machine may take long to start the program; no timing
// is asserted.
constexpr int startLimitMs = 60000;
// How long the program may take to end once asked to. A stop that waits on a
// manager that is gone takes ten seconds a request; an ordinary stop, well under one.
constexpr int endLimitMs = 8000;
// Enough items that loading the slow project takes seconds.
constexpr int slowItems = 300;

// The items of the slow project below, by their key and name.
QString slowItemKey(int i) { return QString::number(7 + i); }
QString slowItemName(int i) { return QStringLiteral("Light %1").arg(i); }

// A project file in the exported layout whose many items lack their bus driver: loading it, the
// program repairs each one and waits for the manager's answer, so the load after an import takes
// seconds, most of them inside those waits.
bool writeSlowProject(const QString& path, int items)
{
    QJsonObject list;
    for (int i = 0; i < items; ++i)
        list.insert(slowItemKey(i), QJsonObject { { "name", slowItemName(i) }, { "type", "dtp_1" } });
    auto triple = [](const QString& major, const QString& minor, const QString& revision) {
        return QJsonObject { { "major", major }, { "minor", minor }, { "revision", revision } };
    };
    const QJsonObject sections[] = {
        { { "configurator", triple("1", "0", "22") }, { "dca", triple("", "", "") }, { "device", triple("", "", "") } },
        { { "versions", QJsonObject { { "database", "1.0.2" } } }, { "items", QJsonObject { { "objects_list", list } } } },
        { { "enabled", true }, { "objects_list", QJsonObject() } },
        { { "enabled", false }, { "objects_list", QJsonObject() } },
    };
    // Each section: its size (little-endian int32), then the big-endian text length and the zlib
    // stream that qCompress writes; the identity closes the file.
    auto sized = [](const QByteArray& data) {
        const qint32 size = data.size();
        QByteArray field(4, '\0');
        for (int i = 0; i < 4; ++i)
            field[i] = char((size >> (8 * i)) & 0xff);
        return field + data;
    };
    QByteArray bytes;
    for (const QJsonObject& section : sections)
        bytes += sized(qCompress(QJsonDocument(section).toJson(), 9));
    bytes += sized(QByteArray("##FF0004|tvd", 12) + '\0');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Whether a saved project holds every item of the slow project, under its name: the import's
// project, repaired in part or not at all.
bool holdsSlowProject(const QJsonObject& project, int items)
{
    const QJsonObject list = project.value("items").toObject().value("objects_list").toObject();
    if (list.size() != items)
        return false;
    for (int i = 0; i < items; ++i) {
        if (list.value(slowItemKey(i)).toObject().value("name").toString() != slowItemName(i))
            return false;
    }
    return true;
}

// A desktop tool run to its end; whether it succeeded, and its output.
bool runTool(const QString& tool, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// The lowest row of the message box in column x of a picture of the window: the backdrop that
// the box dims runs up from the window's lower edge in one shade, and the box, far lighter or far
// darker, begins where it ends. -1 when the column holds no box.
int lowerEdgeOfBox(const QImage& shot, int x)
{
    const int backdrop = qGray(shot.pixel(x, shot.height() - 1));
    for (int y = shot.height() - 1; y >= 0; --y) {
        if (qAbs(qGray(shot.pixel(x, y)) - backdrop) > 80)
            return y;
    }
    return -1;
}

class Shell
{
public:
    explicit Shell(const QString& home)
        : m_home(home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_RUNTIME_DIR", home + "/run");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProgram(QStringLiteral(TAVODESK_PROGRAM));
    }

    // Reads the program's output until it holds `text` or the limit passes.
    bool waitForOutput(const QString& text, int limitMs = startLimitMs)
    {
        return waitForOutputAfter(QString(), text, limitMs);
    }

    // The same for `text` after the first `after` in the output (an empty `after`: anywhere).
    bool waitForOutputAfter(const QString& after, const QString& text, int limitMs = startLimitMs)
    {
        auto seen = [&] {
            const int from = output.indexOf(after);
            return from >= 0 && output.indexOf(text, from) >= 0;
        };
        QElapsedTimer timer;
        timer.start();
        while (!seen()) {
            if (timer.elapsed() > limitMs || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(200);
            output += QString::fromUtf8(process.readAll());
        }
        return true;
    }

    bool waitForExit(int limitMs = startLimitMs)
    {
        const bool ended = process.waitForFinished(limitMs);
        output += QString::fromUtf8(process.readAll());
        return ended;
    }

    // The folder where the program keeps its copy of each imported file.
    QString importFolder() const { return m_home + "/Documents/Velko/Quillon"; }

    QString logFile() const
    {
        QFile file(m_home + "/data/Velko/Tavodesk/log/quillon.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The project as the program saved it for the device it works on without a core.
    QByteArray savedProject() const
    {
        QFile file(m_home + "/data/Velko/Tavodesk/conf/0/database_persistent.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Answers the open message box with Yes as a user does, with a click on the button: the box
    // takes no key for it (Escape is its No). The box stands in the middle of the window with its
    // buttons along its lower edge, No left of the middle and Yes right of it. Empty when the
    // click was made, else why not.
    QString clickYes()
    {
        QByteArray windows;
        runTool("xdotool", { "search", "--onlyvisible", "--pid", QString::number(process.processId()) }, &windows);
        const QString window = QString::fromLatin1(windows).section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            return QStringLiteral("no window of the program on the display");
        // The box grows in as it opens: its edge is taken once two pictures agree on it.
        int x = -1;
        int edge = -1;
        for (int tries = 0; tries < 50; ++tries) {
            QByteArray picture;
            runTool("import", { "-window", window, "png:-" }, &picture);
            const QImage shot = QImage::fromData(picture, "PNG");
            if (shot.isNull())
                return QStringLiteral("the window could not be grabbed");
            x = shot.width() / 2 + 40;
            const int found = lowerEdgeOfBox(shot, x);
            if (found >= 0 && found == edge)
                break;
            edge = found;
            QTest::qWait(200);
        }
        if (edge < 0)
            return QStringLiteral("no message box in the window");
        if (!runTool("xdotool",
                { "mousemove", "--window", window, QString::number(x), QString::number(edge - 25), "click", "1" }))
            return QStringLiteral("xdotool did not click");
        return QString();
    }

    QProcess process;
    QString output;

private:
    QString m_home;
};

} // namespace

class TestShellProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_fixtures;
    QString m_projectFile;
    QString m_etsFile;
    QString m_slowProjectFile;

    void endCleanly(Shell& shell)
    {
        shell.process.terminate();
        QVERIFY2(shell.waitForExit(), qPrintable(shell.output.right(2000)));
        QCOMPARE(shell.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.process.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        // A project file as the program exports it, written from the format alone.
        QProcess make;
        make.start("python3", { MAKE_FIXTURES, "write", m_fixtures.path() });
        QVERIFY(make.waitForFinished(30000));
        QCOMPARE(make.exitCode(), 0);
        m_projectFile = m_fixtures.path() + "/valid.tvd";
        QVERIFY(QFile::exists(m_projectFile));
        m_etsFile = m_fixtures.path() + "/wizard.esf";
        QVERIFY(QFile::copy(ETS_FIXTURE, m_etsFile));
        m_slowProjectFile = m_fixtures.path() + "/slow.tvd";
        QVERIFY(writeSlowProject(m_slowProjectFile, slowItems));
    }

    // A project file from outside waits for the user's answer; a termination request that comes
    // meanwhile, or while the project the user agreed to import is being loaded, ends the program
    // promptly, as an ordinary stop does. The saved project is the old one or the imported one,
    // whole: with the question open, nothing is imported.
    void aStopDuringAnImportEnds_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<bool>("answeredYes");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("on the command line, as the question shows") << false << false << 0;
        QTest::newRow("on the command line, with the question open") << false << false << 1000;
        QTest::newRow("handed over, with the question open") << true << false << 1000;
        QTest::newRow("on the command line, as the agreed import loads") << false << true << 0;
        QTest::newRow("on the command line, while the agreed import loads") << false << true << 1000;
        QTest::newRow("handed over, while the agreed import loads") << true << true << 1000;
    }

    void aStopDuringAnImportEnds()
    {
        QFETCH(bool, handedOver);
        QFETCH(bool, answeredYes);
        QFETCH(int, delayMs);
        if (answeredYes && (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable("xdotool").isEmpty()
                               || QStandardPaths::findExecutable("import").isEmpty()))
            QSKIP("Answering the program's question takes an X display, xdotool and ImageMagick's import "
                  "(scripts/setup.sh installs them)");
        QTemporaryDir home;
        // No software update hint over the question.
        QVERIFY(testsupport::writeJson(home.path() + "/data/Velko/Tavodesk/conf/user_pref.json",
            { { "last_ver", "1.0.22" }, { "discl_update", true } }));
        Shell shell(home.path());
        if (!handedOver)
            shell.process.setArguments({ m_slowProjectFile });
        shell.process.start();
        if (handedOver) {
            QVERIFY2(shell.waitForOutput("APP_GUI_STATUS_READY"), qPrintable(shell.output));
            Shell second(home.path());
            second.process.setArguments({ m_slowProjectFile });
            second.process.start();
            QVERIFY(second.waitForExit());
        }
        QString after = QStringLiteral("asking the user whether it replaces the open project");
        QVERIFY2(shell.waitForOutput(after), qPrintable(shell.output.right(2000)));
        const QByteArray before = shell.savedProject();
        QVERIFY(QJsonDocument::fromJson(before).isObject());
        if (answeredYes) {
            const QString clicked = shell.clickYes();
            QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
            after = QStringLiteral("the user agreed to replace the open project");
            QVERIFY2(shell.waitForOutputAfter(after, "APP_GUI_STATUS_LOADING"), qPrintable(shell.output.right(2000)));
        }
        QTest::qWait(delayMs);
        // Still asking or loading: the request comes before the program is ready again.
        shell.output += QString::fromUtf8(shell.process.readAll());
        QVERIFY2(!shell.output.mid(shell.output.indexOf(after)).contains("APP_GUI_STATUS_READY"),
            qPrintable(shell.output.right(2000)));
        shell.process.terminate();
        const bool ended = shell.waitForExit(endLimitMs);
        if (!ended) {
            shell.process.kill();
            shell.waitForExit();
        }
        QVERIFY2(ended, qPrintable(shell.output.right(3000)));
        QCOMPARE(shell.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.process.exitCode(), 0);
        // The loads that the end cut short wait for nobody: no request runs into its time limit.
        QVERIFY2(!shell.output.contains("No answer of the core"), qPrintable(shell.output.right(3000)));
        const QString log = shell.logFile();
        const int exiting = log.lastIndexOf("Exiting application...");
        QVERIFY2(exiting >= 0, qPrintable(log.right(3000)));
        QVERIFY2(log.indexOf("Network manager stopped", exiting) > 0, qPrintable(log.right(3000)));

        // The saved project is whole: every section there, whatever the start-up's own repairs
        // changed meanwhile. Its items are the old project's or the imported ones.
        const QJsonObject old = QJsonDocument::fromJson(before).object();
        QJsonParseError error;
        const QJsonObject saved = QJsonDocument::fromJson(shell.savedProject(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        QCOMPARE(saved.keys(), old.keys());
        const bool oldItems = saved.value("items") == old.value("items");
        if (answeredYes) {
            QVERIFY2(oldItems || holdsSlowProject(saved, slowItems),
                qPrintable(QString::fromUtf8(QJsonDocument(saved.value("items").toObject()).toJson()).left(3000)));
        } else {
            // Nobody answered: nothing was copied or imported.
            QVERIFY2(!log.contains("Import of"), qPrintable(log.right(3000)));
            QVERIFY(QDir(shell.importFolder()).entryList(QDir::Files).isEmpty());
            QVERIFY(oldItems);
        }
    }

    // A file given on the command line of the first start goes, once the project is loaded, to
    // the import its suffix asks for: a project file first asks the user whether it may replace
    // the project (it is copied and imported only on yes), an ETS export opens its wizard on a
    // copy in the import folder.
    void aFileFromOutsideIsImported_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("copied");
        QTest::newRow("project file")
            << QStringList() << m_projectFile << "asking the user whether it replaces the open project" << false;
        // A Qt option's value is no file.
        QTest::newRow("ETS export after a Qt option, with the wizard")
            << QStringList { "-style", "Fusion" } << m_etsFile << "the ETS import wizard is open" << true;
    }

    void aFileFromOutsideIsImported()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(QString, outcome);
        QFETCH(bool, copied);
        QTemporaryDir home;
        Shell shell(home.path());
        shell.process.setArguments(options + QStringList { file });
        shell.process.start();
        QVERIFY2(shell.waitForOutput(QString("\"%1\": %2").arg(file, outcome)), qPrintable(shell.output));
        QVERIFY2(!shell.output.contains("FAILED") && !shell.output.contains("CORRUPT"), qPrintable(shell.output));
        QCOMPARE(QFile::exists(shell.importFolder() + "/" + QFileInfo(file).fileName()), copied);
        endCleanly(shell);
        const QString log = shell.logFile();
        QVERIFY2(log.contains(QString("File named on the command line: \"%1\"").arg(file)), qPrintable(log));
        QVERIFY2(log.contains(outcome), qPrintable(log));
        QVERIFY2(!log.contains("Fusion\""), qPrintable(log));
    }

    // A second start with a file, named relative to its own folder, hands it to the running
    // instance and ends; the running one starts the import.
    void aSecondStartHandsItsFileOver()
    {
        QTemporaryDir home;
        Shell first(home.path());
        first.process.start();
        QVERIFY2(first.waitForOutput("APP_GUI_STATUS_READY"), qPrintable(first.output));

        Shell second(home.path());
        second.process.setWorkingDirectory(m_fixtures.path());
        second.process.setArguments({ "wizard.esf" });
        second.process.start();
        QVERIFY(second.waitForExit());
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(second.output.contains(QString("Handed \"%1\" to the running instance").arg(m_etsFile)),
            qPrintable(second.output));

        QVERIFY2(first.waitForOutput(QString("A second start handed over \"%1\"").arg(m_etsFile)),
            qPrintable(first.output));
        QVERIFY2(first.waitForOutput(QString("\"%1\": the ETS import wizard is open").arg(m_etsFile)),
            qPrintable(first.output));
        endCleanly(first);
    }

    // A file the program does not import gets a message, and nothing is copied or imported.
    void aFileItCannotImportChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown suffix") << "notes.txt" << "not a file it imports (*.tvd, *.esf)";
        QTest::newRow("missing file") << "gone.tvd" << "it cannot be read";
        QTest::newRow("folder") << "folder.esf" << "it cannot be read";
    }

    void aFileItCannotImportChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir home, files;
        QFile notes(files.path() + "/notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a project\n");
        notes.close();
        QVERIFY(QDir(files.path()).mkdir("folder.esf"));
        const QString file = files.path() + "/" + name;

        Shell shell(home.path());
        shell.process.setArguments({ file });
        shell.process.start();
        QVERIFY2(shell.waitForOutput(QString("\"%1\": refused, %2; nothing changed").arg(file, reason)),
            qPrintable(shell.output));
        QVERIFY2(!shell.output.contains("importing it as") && !shell.output.contains("starting the ETS import"),
            qPrintable(shell.output));
        QVERIFY(QDir(shell.importFolder()).entryList(QDir::Files).isEmpty());
        // Still running, and ends as usual.
        QCOMPARE(shell.process.state(), QProcess::Running);
        endCleanly(shell);
    }

    void secondStartRaisesTheFirstAndEnds()
    {
        QTemporaryDir home;
        Shell first(home.path());
        first.process.start();
        QVERIFY(first.waitForOutput("********** Start Application **********"));

        Shell second(home.path());
        second.process.start();
        QVERIFY(second.waitForExit());
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(second.output.contains("Application is already running, exiting now!"), qPrintable(second.output));
        QVERIFY2(first.waitForOutput("A second start asked to raise the window"), qPrintable(first.output));

        first.process.terminate();
        QVERIFY(first.waitForExit());
        QCOMPARE(first.process.exitCode(), 0);
    }

    void anotherDataRootIsAnotherInstance()
    {
        QTemporaryDir homeA, homeB;
        Shell a(homeA.path()), b(homeB.path());
        a.process.start();
        QVERIFY(a.waitForOutput("********** Start Application **********"));
        b.process.start();
        QVERIFY2(b.waitForOutput("********** Start Application **********"), qPrintable(b.output));
        for (Shell* shell : { &a, &b }) {
            shell->process.terminate();
            QVERIFY(shell->waitForExit());
            QCOMPARE(shell->process.exitCode(), 0);
        }
    }

    void theDemoProjectComesUp()
    {
        QTemporaryDir home;
        QVERIFY(testsupport::writeJson(
            home.path() + "/data/Velko/Tavodesk/conf/user_pref.json", { { "demo_mode", true } }));
        Shell shell(home.path());
        shell.process.start();
        QVERIFY2(shell.waitForOutput("APP_GUI_STATUS_READY"), qPrintable(shell.output));
        QVERIFY2(!shell.output.contains("could not be loaded"), qPrintable(shell.output));
        shell.process.terminate();
        QVERIFY(shell.waitForExit());
        QCOMPARE(shell.process.exitCode(), 0);
    }

    void closingEndsCleanlyAndSaysSo()
    {
        QTemporaryDir home;
        Shell shell(home.path());
        shell.process.start();
        // Up and ready, so that the log can hold the start of every manager: the start-up line
        // comes before the managers' threads have reported, which a loaded machine may delay past
        // an early end.
        QVERIFY2(shell.waitForOutput("APP_GUI_STATUS_READY"), qPrintable(shell.output));
        // A termination request closes the window as a user would.
        shell.process.terminate();
        QVERIFY2(shell.waitForExit(), qPrintable(shell.output.right(2000)));
        QCOMPARE(shell.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.process.exitCode(), 0);
        const QString log = shell.logFile();
        QVERIFY2(log.contains("Exiting application..."), qPrintable(log));
        QVERIFY2(log.contains("Stopping network manager..."), qPrintable(log));
        QVERIFY2(log.contains("Network manager started"), qPrintable(log));
        // A stale lock of a process that is gone does not block the next start.
        Shell again(home.path());
        again.process.start();
        QVERIFY(again.waitForOutput("********** Start Application **********"));
        again.process.terminate();
        QVERIFY(again.waitForExit());
    }
};

QTEST_GUILESS_MAIN(TestShellProcess)
#include "tst_shell_process.moc"
