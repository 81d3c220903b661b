// The program as the client of a core (a private mosquitto and tavodesk-testcore --demo):
// what a user meets only in client mode.

#include "program.h"

#include <appcore/startup.h>

#include <dbman/dbman.h>
#include <libmosquittoproto/protoclient.h>

#include <QApplication>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int answerMs = 12000;

// Every line the program writes to the console (debug and info included), from before its start.
QStringList& consoleLines()
{
    static QStringList lines;
    return lines;
}
QtMessageHandler consolePrevious = nullptr;
void recordConsole(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    consoleLines() << message;
    if (consolePrevious)
        consolePrevious(type, context, message);
}
// The demo core's living room, whose only thermostat reports its temperature through item 11.
const QString livingRoom = QStringLiteral("1");
const QString livingRoomTemperatureItem = QStringLiteral("11");

} // namespace

class TestAcceptanceClient : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceClient(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_program.setup() == Setup::Client, "this area runs in the client set-up only");
        // Below the warnings' handler, which hands every message on.
        consolePrevious = qInstallMessageHandler(recordConsole);
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
    }

    void cleanupTestCase()
    {
        stopProgram();
        qInstallMessageHandler(consolePrevious);
    }

    // No warning at the start, nor the network manager's notes on its threads on the console.
    void startsQuietly()
    {
        const QStringList threadNotes = consoleLines().filter(QStringLiteral("thread is"));
        QVERIFY2(threadNotes.isEmpty(), qPrintable(threadNotes.join(QLatin1Char('\n'))));
    }

    // The core's project starts anonymous; the administrator logs in with the PIN in the settings.
    // Rows the settings made meanwhile in the background are whole, and the home "+" shows.
    void adminLogsInAndCanAdd()
    {
        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.closeSettings());
        QVERIFY(m_program.waitFor(QStringLiteral("mainAdminAddButton")));
    }

    // A second panel asks the core for new temperatures; the core publishes each to every client,
    // and each reaches the living room's tile on the home page, however soon after the start.
    void coreValuesReachTheTiles()
    {
        comunication::protoclient_t other(QStringLiteral("1.0.22"),
            QJsonObject { { "global", netmantest::brokerGlobal(*m_program.broker()) },
                { "connect", QJsonObject { { "keepalive", 10 } } } },
            QStringLiteral("client@secondpanel"), false);
        QCOMPARE(other.connect(QString(), true), 0);
        QTRY_VERIFY_WITH_TIMEOUT(other.isReady(), answerMs);
        for (const QString& value : { QStringLiteral("27.3"), QStringLiteral("18.6"), QStringLiteral("21.9") }) {
            other.publish(QJsonObject { { "topic", "request/DB/realtime/items/objects_list/" + livingRoomTemperatureItem },
                { "payload", QJsonObject { { "value", value } } } });
            QTRY_VERIFY2_WITH_TIMEOUT(roomTemperature(livingRoom).contains(value),
                qPrintable(QStringLiteral("the tile shows \"%1\", not %2").arg(roomTemperature(livingRoom), value)),
                answerMs);
        }
        other.disconnection(true);
        m_program.settle(1200);
    }

    // Configuration mode switched on and off again while the settings stay open: the settings'
    // rows follow without a script error.
    void configurationModeOffWithSettingsOpen()
    {
        QVERIFY(m_program.openSettingsAsAdmin());
        AppCore* app = m_program.app();
        QVERIFY(!app->property("ideConfigMode").toBool());
        QVERIFY(m_program.click(configModeSwitch()));
        QTRY_VERIFY_WITH_TIMEOUT(app->property("ideConfigMode").toBool(), answerMs);
        m_program.settle(500);
        QVERIFY(m_program.click(configModeSwitch()));
        QTRY_VERIFY_WITH_TIMEOUT(!app->property("ideConfigMode").toBool(), answerMs);
        m_program.settle(800);
        QVERIFY(m_program.settingsShown());
        QVERIFY(m_program.closeSettings());
    }

private:
    // The temperature text of a room's tile on the home page.
    QString roomTemperature(const QString& roomKey) const
    {
        QQuickItem* tile = m_program.tileOf(roomKey);
        QQuickItem* text = tile ? m_program.findIn(tile, QStringLiteral("roomTemperature")) : nullptr;
        return text ? text->property("text").toString() : QString();
    }

    QQuickItem* configModeSwitch() const
    {
        QQuickItem* cell = m_program.findWhere([](QQuickItem* item) {
            return item->property("tag").toString() == QLatin1String("main_config_mode") && item->isVisible();
        });
        return cell ? m_program.findIn(cell, QStringLiteral("cellSwitch")) : nullptr;
    }

};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceClient>(argc, argv);
}

#include "tst_acceptance_client.moc"
