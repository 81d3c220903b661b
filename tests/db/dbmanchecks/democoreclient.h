#pragma once

// The program's network manager as a client of tavodesk-testcore --demo on a
// private mosquitto: started, connected, and holding the core's project.
// Needs TESTCORE (the test core's path) defined for the test.

#include "offlinecore.h"

#include "../../net/coreprocess.h"

#include <datamodels/connectivitymodel.h>
#include <theme/theme.h>

#include <QDebug>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace checks {

struct DemoCoreClient
{
    testsupport::MosquittoBroker broker;
    netmantest::CoreProcess core;
    netmantest::ConfigRoot root;
    std::unique_ptr<netmantest::NetManThread> thread;
    // The project of the network manager's last reloadDb.
    QJsonObject loaded;
    QObject guard;

    bool start()
    {
        if (!broker.start()) {
            qWarning().noquote() << broker.errorString();
            return false;
        }
        if (!core.startOn(broker, { "--demo" }) || !root.writeBrokerConfig("1", netmantest::brokerGlobal(broker)))
            return false;
        thread = std::make_unique<netmantest::NetManThread>();
        netmantest::StatusTrail statuses(thread->netman);
        QObject::connect(
            thread->netman, &NetMan::reloadDb, &guard, [this](const QJsonObject& json) { loaded = json; });
        thread->initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, broker.host(), true);
        return QTest::qWaitFor(
            [&] { return statuses.connectStatuses().contains("6") && !loaded.isEmpty(); }, netmantest::WAIT_MS);
    }
};

// The project database manager as the program wires it to the client's
// network manager: folders of its own, device "1", the administrator logged
// in, and the connectivity the shell feeds it (file imports ask it whether
// the core is online).
struct DemoDbMan
{
    QTemporaryDir data;
    Theme theme;
    DbMan db;

    bool wire(NetMan* netman)
    {
        db.setData_root(data.path() + "/");
        db.setConf_root(data.path() + "/conf/");
        if (!QDir().mkpath(data.path() + "/conf/1"))
            return false;
        db.setDevice_key("1");
        db.setTheme_manager(&theme);
        theme.setCurrentUserPermission("99", DbMan::PERMISSION_ADMIN);
        db.setNetworkManager(netman);
        db.connectivity()->setStatus(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        QObject::connect(netman, &NetMan::connectStatusChanged, db.connectivity(), &ConnectivityModel::setStatus);
        return true;
    }
};

} // namespace checks
