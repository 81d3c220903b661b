#pragma once

// The broker tests' core: tavodesk-testcore as a child process on a private
// mosquitto, and the broker settings a device needs to reach it.

#include "netmanfixture.h"

#include <support/mosquittobroker.h>
#include <support/outputprocess.h>

#include <QJsonObject>
#include <QStringList>
#include <QTest>

namespace netmantest {

class CoreProcess : public testsupport::OutputProcess
{
public:
    CoreProcess() : OutputProcess(QStringLiteral(TESTCORE)) { }

    // Starts the core with a project ("--demo" or "--project", folder) and
    // waits until it has presented itself.
    bool startOn(const testsupport::MosquittoBroker& broker, const QStringList& project)
    {
        return start(QStringList { "--host", broker.host(), "--port", QString::number(broker.port()),
                         "--installation", INSTALLATION }
                   + project)
            && QTest::qWaitFor([this] { return !linesStartingWith("connected").isEmpty(); }, WAIT_MS);
    }
};

inline QJsonObject brokerGlobal(const testsupport::MosquittoBroker& broker)
{
    return QJsonObject { { "host", broker.host() }, { "port", broker.port() },
        { "installation_id", INSTALLATION }, { "autoconnect", true } };
}

} // namespace netmantest
