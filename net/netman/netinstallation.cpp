/*
 * Passes the GUI's wishes for the core's installation on to the realtime database's objects and
 * reports the installation's values back through NetMan's signals. A setter first asks the
 * requests helper whether it may go on, then calls a request method. In the other direction
 * installationChanged() uses the packet only to choose the signals and reads the values from the
 * database, which must hold the new state by then. Nothing is cached here: each access starts
 * again at m.database(), so a realtime database has to be loaded.
 */
#include "netinstallation.h"

#include "netjson.h"
#include "netman.h"
#include "netrequests.h"

#include <database/database.h>
#include <logs/classlogs.h>

#include <QStringList>

using utility::logs::LOG_ERROR;

namespace {

// The chain is followed without a null check. Callers need a loaded database, which
// NetMan::getRtInstallationCloud() for one ensures through requireDatabase().
database::realtime::dbs::rt_installation_t* installationOf(NetMan& m)
{
    return m.database()->getRealtime()->getData()->getInstallation();
}

} // namespace

// Emits nothing itself: the GUI learns the new switch position through installationChanged().
void NetInstallation::setEnableCloud(bool enable)
{
    if (m.m_requests->refusedInDemo(
            QStringLiteral("set cloud enabled"), QStringLiteral("onRequestSetEnableCloud")))
        return;
    installationOf(m)->requestSetCloudEnabled(enable);
}

void NetInstallation::setCloudApiToken(const QString& token)
{
    if (m.m_requests->refusedInDemo(
            QStringLiteral("set cloud API token"), QStringLiteral("onRequestSetCloudApiToken")))
        return;
    // The token belongs to the installation's cloud object, while the cloud switch is a field of
    // the installation itself.
    installationOf(m)->getCloud()->requestSetCloudAPIToken(token);
}

void NetInstallation::setDescription(const QString& description)
{
    // The demo test stands first, so online() is not even asked once the demo has refused the
    // request.
    if (m.m_requests->refusedInDemo(QStringLiteral("set installation description"),
            QStringLiteral("onRequestSetInstallationDescription"))
        || !m.m_requests->online())
        return;
    installationOf(m)->requestSetDescription(description);
}

void NetInstallation::getInstallationId()
{
    // Either refusal returns before the emit, so a caller waiting for
    // processRtInstallationIdChanged gets no such signal from here.
    if (m.m_requests->refusedInDemo(
            QStringLiteral("get installation id"), QStringLiteral("onRequestGetInstallationId"))
        || !m.m_requests->online())
        return;
    emit m.processRtInstallationIdChanged(installationOf(m)->getInstallationid());
}

void NetInstallation::getDescription()
{
    if (m.m_requests->refusedInDemo(QStringLiteral("get installation description"),
            QStringLiteral("onRequestGetInstallationDescription"))
        || !m.m_requests->online())
        return;
    // The answer is the description held in the realtime database at this moment; no request goes
    // out for it.
    emit m.processRtInstallationDescriptionChanged(installationOf(m)->getDescription());
}

// Has no demo or online test, so it reports the device map in every mode. A map that cannot be
// serialized comes back as an undefined value, which toObject() turns into an empty object: the
// signal is still sent, with no users in it.
void NetInstallation::getRtUsers()
{
    emit m.processRtUsersChanged(netjson::serializeValue(
        QVariant::fromValue(installationOf(m)->getMqttDevices()), QStringLiteral("onRequestGetRtUsers"))
                                     .toObject());
}

void NetInstallation::setUserEnabled(const QString& key, bool enabled)
{
    const QString function = QStringLiteral("onRequestSetUserEnabled");
    if (m.m_requests->refusedInDemo(QStringLiteral("set user enabled"), function))
        return;
    auto* installation = installationOf(m);
    // The key is looked up before list(key), because the result of that call is dereferenced
    // straight away below.
    if (!installation->getMqttDevices().contains(key)) {
        // The key is filled in last, so a percent sign in it is not taken for a placeholder. With
        // enabled true and key "a1" the text reads: Cannot set enable "1" for realtime user with
        // key: a1.
        TLOGF(LOG_ERROR, function,
            QStringLiteral(
                "Cannot set enable \"%1\" for realtime user with key: %2, due key not available in users "
                "map, aborting")
                .arg(enabled ? 1 : 0)
                .arg(key));
        return;
    }
    installation->list(key)->requestSetEnabled(enabled);
}

void NetInstallation::setUserDescription(const QString& key, const QString& description)
{
    const QString function = QStringLiteral("onRequestSetUserDescription");
    if (m.m_requests->refusedInDemo(QStringLiteral("set user description"), function))
        return;
    auto* installation = installationOf(m);
    if (!installation->getMqttDevices().contains(key)) {
        // Joined with + instead of arg(), so a description such as "%1 left" appears in the log as
        // typed.
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Cannot set description \"") + description
                + QStringLiteral("\" for realtime user with key: ") + key
                + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    installation->list(key)->requestSetDescription(description);
}

void NetInstallation::deleteUser(const QString& key)
{
    const QString function = QStringLiteral("onRequestDeleteUser");
    if (m.m_requests->refusedInDemo(QStringLiteral("delete user"), function))
        return;
    auto* installation = installationOf(m);
    if (!installation->getMqttDevices().contains(key)) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Cannot delete realtime user with key: ") + key
                + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    // Deletion is requested from the installation, not from the device's own entry, and the map is
    // not touched here.
    installation->requestSetDeleteMqttDevice(key);
}

QString NetInstallation::token() const
{
    auto* installation = installationOf(m);
    // The token is the core's secret for the cloud: not handed out while the cloud is off.
    return installation->getCloud_enabled() ? installation->getCloud()->getCloud_api_token() : QString();
}

// Example: the topic "x/installation/description" gives the level "description" and emits only
// that signal, while "x/installation" counts as the whole and runs every block. Without a topic
// the split still yields one empty part, so last() is valid and nothing is emitted.
void NetInstallation::installationChanged(const QJsonObject& packet)
{
    const QString level = packet.value(QStringLiteral("topic")).toString().split(QLatin1Char('/')).last();
    const bool whole = level == QLatin1String("installation");
    auto* installation = installationOf(m);
    // A change of the master also sends the device list again, ahead of the master itself.
    if (whole || level == QLatin1String("master")) {
        getRtUsers();
        emit m.processRtInstallationMasterChanged(installation->getMaster());
    }
    if (whole || level == QLatin1String("installation_id"))
        emit m.processRtInstallationIdChanged(installation->getInstallationid());
    if (whole || level == QLatin1String("description"))
        emit m.processRtInstallationDescriptionChanged(installation->getDescription());
    if (whole || level == QLatin1String("cloud_enabled")) {
        emit m.processRtInstallationCloudEnabledChanged(installation->getCloud_enabled());
        // The token shown follows the switch: blank while off, the stored one once on.
        if (!whole)
            emit m.processRtInstallationCloudTokenChanged(token());
    }
    if (whole || level == QLatin1String("cloud"))
        emit m.processRtInstallationCloudTokenChanged(token());
    if (whole || level == QLatin1String("cloud_api_token"))
        emit m.processRtInstallationCloudTokenChanged(token());
}

// Sends the one device in full, whichever of its fields changed. If list() gives null or
// serializing fails, the key goes out with an empty object.
void NetInstallation::mqttDeviceChanged(const QString& key)
{
    emit m.processRtUserChanged(key,
        netjson::serializeObject(installationOf(m)->list(key),
            "database::realtime::objects::rt_object_installation_mqtt_device_t*",
            QStringLiteral("onRealtimeChangeInstallationMqttDevice")));
}

// An empty token can mean that the cloud is off or that none is stored; the first member tells the
// two apart.
QPair<bool, QString> NetInstallation::cloud() const
{
    return qMakePair(installationOf(m)->getCloud_enabled(), token());
}
