// The program as a user meets it: started, started again, closed. Each case
// runs the real executable with a data root of its own.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <support/jsonfiles.h>

#include <csignal>

namespace {

// Generous: a loaded machine may take long to start the program; no timing
// is asserted.
constexpr int startLimitMs = 60000;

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
        QElapsedTimer timer;
        timer.start();
        while (!output.contains(text)) {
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

    QString logFile() const
    {
        QFile file(m_home + "/data/Velko/Tavodesk/log/quillon.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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

private slots:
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
        QVERIFY(shell.waitForExit());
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
