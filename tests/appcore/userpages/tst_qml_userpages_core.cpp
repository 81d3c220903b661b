// The user pages end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto, the database manager wired
// to it, and everything on the broker captured with mosquitto_sub.

#include "../../db/dbmanchecks/democoreclient.h"
#include "userfixture.h"

#include <QtQuickTest>

// What crossed the broker, for the suite to search.
class WireLog : public QObject
{
    Q_OBJECT

public:
    WireLog(testsupport::MosquittoSubscriber* subscriber, QObject* parent)
        : QObject(parent), m_subscriber(subscriber)
    { }

    // The topics of the messages whose payload holds text.
    Q_INVOKABLE QStringList topicsWith(const QString& text)
    {
        QStringList topics;
        for (const auto& message : m_subscriber->messages()) {
            if (message.payload.contains(text.toUtf8()))
                topics.append(message.topic);
        }
        return topics;
    }

    Q_INVOKABLE int count() { return m_subscriber->messages().size(); }

private:
    testsupport::MosquittoSubscriber* m_subscriber;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // The harness makes this object before the application: everything else is made here.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_client = std::make_unique<checks::DemoCoreClient>();
        if (!m_client->start())
            qFatal("the demo core did not start");
        m_wire = m_client->broker.subscribe(QStringLiteral("#"));
        if (!m_wire)
            qFatal("mosquitto_sub did not start: %s", qPrintable(m_client->broker.errorString()));
        m_manager = std::make_unique<checks::DemoDbMan>();
        if (!m_manager->wire(m_client->thread->netman))
            qFatal("the database manager's folders could not be made");
        m_manager->db.connectNetMan();
        m_manager->db.createDatabase(m_client->loaded);
        installUserPages(engine, &m_manager->db,
            QStringLiteral(QUICK_TEST_SOURCE_DIR "/../qml/FakeAppCore.qml"), QStringLiteral(USERS_WINDOW));
        engine->rootContext()->setContextProperty(
            QStringLiteral("wireLog"), new WireLog(m_wire.get(), engine));
    }

    void cleanupTestCase()
    {
        if (m_manager)
            m_manager->db.disconnectNetMan();
        m_manager.reset();
        checks::flushDeletes();
        m_wire.reset();
        m_client.reset();
    }

private:
    std::unique_ptr<checks::DemoCoreClient> m_client;
    std::unique_ptr<testsupport::MosquittoSubscriber> m_wire;
    std::unique_ptr<checks::DemoDbMan> m_manager;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_userpages_core, Setup)

#include "tst_qml_userpages_core.moc"
