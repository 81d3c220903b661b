// The program as the client of a core (a private mosquitto and tavodesk-testcore --demo):
// what a user meets only in client mode.

#include "program.h"

#include <appcore/startup.h>

#include <dbman/dbman.h>

#include <QApplication>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

class TestAcceptanceClient : public QObject
{
    Q_OBJECT

public:
    explicit TestAcceptanceClient(Program& program)
        : m_program(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_program.setup() == Setup::Client, "this area runs in the client set-up only");
        m_warnings.install();
        QVERIFY2(m_program.start(), qPrintable(m_program.error()));
    }

    void cleanupTestCase()
    {
        m_program.stop();
        m_warnings.uninstall();
    }

    void cleanup()
    {
        const QStringList lines = m_program.endOfTest(m_warnings);
        if (!lines.isEmpty())
            QFAIL(qPrintable(QStringLiteral("warnings:\n") + lines.join(QLatin1Char('\n'))));
    }

    void startsQuietly() { }

    // The core's project starts anonymous; the administrator logs in with the PIN in the settings.
    // Rows the settings made meanwhile in the background are whole, and the home "+" shows.
    void adminLogsInAndCanAdd()
    {
        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.closeSettings());
        QVERIFY(m_program.waitFor(QStringLiteral("mainAdminAddButton")));
    }

private:
    Program& m_program;
    acceptance::Warnings m_warnings;
};

int main(int argc, char* argv[])
{
    Program program(acceptance::setupOfRun());
    if (!program.prepare()) {
        qCritical("%s", qPrintable(program.error()));
        return 1;
    }
    AppStartup::setIdentity();
    QApplication application(argc, argv);
    TestAcceptanceClient test(program);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_acceptance_client.moc"
