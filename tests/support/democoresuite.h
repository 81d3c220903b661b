#pragma once

// The end-to-end page suites' setup: the program's network manager as a client
// of tavodesk-testcore --demo on a private mosquitto, and the database manager
// wired to it as the program wires it, on the project the core sent. Needs
// TESTCORE defined for the test (tavodesk_add_qml_suite(... DEMO_CORE)).
//
// Made in the setup's qmlEngineAvailable, not with the setup object: the
// manager's theme needs the application, which the test main makes after the
// setup. Stopped in the setup's cleanupTestCase, once the engines are gone and
// while the application still exists to run the deferred deletes.

#include "../db/dbmanchecks/democoreclient.h"
#include "wiretap.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace testsupport {

class DemoCoreSuite
{
public:
    enum Capture { NoCapture, CaptureWire };

    // Fails the whole run when the broker, the core or the client does not come up: no case could
    // say anything without them. With CaptureWire, everything on the broker is kept from before the
    // manager first talks to the core.
    void start(Capture capture = NoCapture)
    {
        m_client = std::make_unique<checks::DemoCoreClient>();
        if (!m_client->start())
            qFatal("the demo core did not start");
        if (capture == CaptureWire) {
            m_wire = m_client->broker.subscribe(QStringLiteral("#"));
            if (!m_wire)
                qFatal("mosquitto_sub did not start: %s", qPrintable(m_client->broker.errorString()));
        }
        m_manager = std::make_unique<checks::DemoDbMan>();
        if (!m_manager->wire(netman()))
            qFatal("the database manager's folders could not be made");
        m_manager->db.connectNetMan();
        m_manager->db.createDatabase(m_client->loaded);
    }

    // The captured traffic offered to the suite's QML under name (start with CaptureWire).
    void offerWire(QQmlEngine* engine, const QString& name)
    {
        engine->rootContext()->setContextProperty(name, new WireTap(m_wire.get(), engine));
    }

    void stop()
    {
        if (m_manager)
            m_manager->db.disconnectNetMan();
        m_manager.reset();
        checks::flushDeletes();
        m_wire.reset();
        m_client.reset();
    }

    DbMan* db() { return &m_manager->db; }
    NetMan* netman() { return m_client->thread->netman; }

private:
    // Declared so that the manager goes before the client whose network manager it talks to.
    std::unique_ptr<checks::DemoCoreClient> m_client;
    std::unique_ptr<MosquittoSubscriber> m_wire;
    std::unique_ptr<checks::DemoDbMan> m_manager;
};

} // namespace testsupport
