// The date/time synchronisation editor end to end: the program's network manager and database
// manager as a client of tavodesk-testcore --demo on a private mosquitto. What the editor saves is
// read off the wire with mosquitto_sub, and the editor shows the clock driver the core answers.

#include "../../db/dbmanchecks/democoreclient.h"
#include "clientpreffixture.h"

#include <support/mosquittobroker.h>

#include <QJsonDocument>
#include <QtQuickTest>

// What the program published, as mosquitto_sub received it.
class WireTap : public QObject
{
    Q_OBJECT

public:
    explicit WireTap(testsupport::MosquittoSubscriber* subscriber, QObject* parent)
        : QObject(parent), m_subscriber(subscriber)
    { }

    // The payloads ("d" of the envelope) of the messages whose topic ends in suffix.
    Q_INVOKABLE QVariantList payloads(const QString& suffix)
    {
        QVariantList found;
        for (const auto& message : m_subscriber->messages()) {
            if (message.topic.endsWith(suffix))
                found.append(QJsonDocument::fromJson(message.payload).object().value("d").toVariant());
        }
        return found;
    }

private:
    testsupport::MosquittoSubscriber* m_subscriber;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Made here rather than with the setup: they need the application object.
        m_client = std::make_unique<checks::DemoCoreClient>();
        m_manager = std::make_unique<checks::DemoDbMan>();
        if (!m_client->start() || !m_manager->wire(m_client->thread->netman))
            qFatal("the demo core did not start");
        m_wire = m_client->broker.subscribe(QStringLiteral("#"));
        if (!m_wire)
            qFatal("%s", qPrintable(m_client->broker.errorString()));
        m_manager->db.connectNetMan();
        m_manager->db.createDatabase(m_client->loaded);
        installClientPrefPages(engine, &m_manager->db,
            QStringLiteral(QUICK_TEST_SOURCE_DIR "/../qml/FakeAppCore.qml"),
            QStringLiteral(CLIENTPREF_WINDOW));
        engine->rootContext()->setContextProperty(QStringLiteral("wire"), new WireTap(m_wire.get(), engine));
    }

    // Runs once the engines are gone, while the application object still exists.
    void cleanupTestCase()
    {
        if (m_manager)
            m_manager->db.disconnectNetMan();
        m_wire.reset();
        m_manager.reset();
        m_client.reset();
    }

private:
    TemporaryHome m_home;
    std::unique_ptr<checks::DemoCoreClient> m_client;
    std::unique_ptr<checks::DemoDbMan> m_manager;
    std::unique_ptr<testsupport::MosquittoSubscriber> m_wire;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_clientprefpages_core, Setup)

#include "tst_qml_clientprefpages_core.moc"
