/*
 * Fills, changes and converts the card that a peer publishes about itself. A local card starts in
 * the long constructor, which sets the type before the client id because the id is composed from
 * it; the setters then keep broker, connection, date and master up to date, and toJson turns the
 * card into a payload. A received card goes the other way through fromJson, where the serializer
 * writes the properties straight into the members, so no setter and no change signal runs.
 */
#include "presentation.h"

#include "../define/topicscheme.h"
#include "clientid.h"
#include "exceptionguard_p.h"

#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QCryptographicHash>
#include <QFile>
#include <QMetaEnum>
#include <QNetworkInterface>
#include <QSysInfo>

namespace comunication {
namespace utility {

const QString system_t::ID_PREFIX = QStringLiteral("quillon-");

system_t::system_t(const QString& versionApp, service_t type, const QString& clientid, QObject* parent)
    : QObject(parent), idPrefix(ID_PREFIX)
{
    detail::guarded(QStringLiteral("system_t"), [&] {
        registerMetaType();
        this->versionApp = versionApp;
        // Goes before calculateId, which composes the client id from this member; with the type
        // still empty the id would lack its first part.
        this->type = type.getName();
        // Trimming serves the test alone: "  " leads to calculateId, while " a " is stored with
        // its blanks. A given id also means that os, hostname and versionLib stay empty until
        // calculateId is called, and that call replaces the id.
        if (clientid.trimmed().isEmpty())
            calculateId();
        else
            this->clientid = clientid;
    });
}

system_t::system_t(QObject* parent) : QObject(parent), idPrefix(ID_PREFIX) { }

void system_t::registerMetaType()
{
    detail::guarded(QStringLiteral("registerMetaType"), [] {
        // A function-local static is initialised once even when threads arrive together, so later
        // calls only pass the check. If the lambda throws, the next call tries again.
        static const int registered = [] {
            qRegisterMetaType<service_t>("comunication::utility::service_t");
            return qRegisterMetaType<system_t*>("comunication::utility::system_t*");
        }();
        Q_UNUSED(registered)
    });
}

service_t system_t::getServiceType() const
{
    return detail::guarded(QStringLiteral("getServiceType"), service_t::client(),
        [&] { return type == service_t::server().getName() ? service_t::server() : service_t::client(); });
}

void system_t::setBrokerip(const QString& value)
{
    detail::guarded(QStringLiteral("setBrokerip"), [&] { brokerip = value; });
}

void system_t::setClientId(const QString& name)
{
    detail::guarded(QStringLiteral("setClientId"), [&] { clientid = composeClientId(type, name); });
}

void system_t::setPublishDate(const QDateTime& date)
{
    detail::guarded(QStringLiteral("setPublishDate"), [&] { publishDate = date.toString(Qt::TextDate); });
}

void system_t::setConnected(bool value)
{
    connected = value;
}

void system_t::setMasterId(const QString& id)
{
    detail::guarded(QStringLiteral("setMasterId"), [&] {
        if (masterid == id)
            return;
        // Stored before the signal, so that a directly connected slot already reads the new id
        // from getMasterId.
        masterid = id;
        emit changeMasterIdEvent(masterid);
    });
}

void system_t::setMaster(const QString& id, const QJsonObject& data)
{
    detail::guarded(QStringLiteral("setMaster"), [&] {
        // The data comes first: a slot that setMasterId triggers then finds the data belonging to
        // the new id.
        masterData = data;
        setMasterId(id);
    });
}

void system_t::setMasterData(const QJsonObject& data)
{
    detail::guarded(QStringLiteral("setMasterData"), [&] { masterData = data; });
}

QString system_t::calculateId()
{
    return detail::guarded(QStringLiteral("calculateId"), clientid, [&] {
        os = QStringList { QSysInfo::prettyProductName(), QSysInfo::productType(), QSysInfo::productVersion(),
            QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture() }
                 .join(QLatin1Char('/'));
        hostname = QSysInfo::machineHostName();
        versionLib = TOPICLINK_VERSION;
        setClientId(hostname);
        return clientid;
    });
}

bool system_t::checkNetwork()
{
    networkUp = false;
    detail::guarded(QStringLiteral("checkNetwork"), [&] {
        TLOGF(::utility::logs::LOG_FULL, QStringLiteral("checkNetwork"), QStringLiteral("Check network"));
        const QMetaEnum interfaceTypes = QMetaEnum::fromType<QNetworkInterface::InterfaceType>();
        const QString noHardware = QStringLiteral("00:00:00:00:00:00");
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& interface : interfaces) {
            // Only this exact text is skipped; an interface that reports an empty string goes on
            // to its addresses.
            if (interface.hardwareAddress() == noHardware)
                continue;
            const QNetworkInterface::InterfaceFlags flags = interface.flags();
            const auto entries = interface.addressEntries();
            for (const QNetworkAddressEntry& entry : entries) {
                const QString address = entry.ip().toString();
                if (!address.contains(QLatin1Char('.')))
                    continue;
                QString status;
                if (flags.testFlag(QNetworkInterface::IsUp)) {
                    status = QStringLiteral("IsUp");
                    // One hit is enough and is not taken back by a later interface that is down;
                    // the loops go on so that the rest is logged too.
                    networkUp = true;
                } else {
                    status = QStringLiteral("IsDown");
                }
                if (flags.testFlag(QNetworkInterface::IsRunning))
                    status += QStringLiteral(" | IsRunning");
                if (flags.testFlag(QNetworkInterface::IsLoopBack))
                    status += QStringLiteral(" | IsLoopBack");
                if (flags.testFlag(QNetworkInterface::IsPointToPoint))
                    status += QStringLiteral(" | IsPointToPoint");
                TLOGF(::utility::logs::LOG_INFO, QStringLiteral("checkNetwork"),
                    QString::fromLatin1(interfaceTypes.valueToKey(interface.type())) + QStringLiteral(" -- ")
                        + status + QStringLiteral(" > ") + interface.humanReadableName()
                        + QStringLiteral(" - ") + address + QStringLiteral(" - ")
                        + interface.hardwareAddress());
            }
        }
    });
    return networkUp;
}

QString system_t::calculateHash(const QString& path) const
{
    return detail::guarded(QStringLiteral("calculateHash"), QString(), [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QCryptographicHash hash(QCryptographicHash::Md5);
        // False when the file cannot be read to its end, so the digest of a part is not returned.
        // An empty file is no failure: it gives the 32 hex digits for no data.
        if (!hash.addData(&file))
            return QString();
        return QString::fromLatin1(hash.result().toHex());
    });
}

void system_t::AddHash(const QString& path)
{
    // A file that cannot be read still gets an entry, with an empty digest. The map is not a
    // property, so toJson leaves it out.
    detail::guarded(QStringLiteral("AddHash"), [&] { hashes.insert(path, calculateHash(path)); });
}

QJsonObject system_t::toJson(const QJsonSerializer& serializer) const
{
    return detail::guarded(QStringLiteral("toJson"), QJsonObject(), [&] {
        registerMetaType();
        // The serializer only reads the properties; it takes a QObject pointer
        // in a variant, which cannot be const.
        return serializer.serializeObject(QVariant::fromValue(const_cast<system_t*>(this)));
    });
}

system_t* system_t::fromJson(
    const QJsonSerializer& serializer, const QJsonObject& json, QObject* parent, QString* error)
{
    if (error)
        error->clear();
    return detail::guarded(QStringLiteral("fromJson"), static_cast<system_t*>(nullptr), [&]() -> system_t* {
        registerMetaType();
        // Caught inside the guard because here the serializer's message can still reach *error.
        // Other exceptions pass this handler and leave *error empty, so success is judged by the
        // pointer.
        try {
            auto* peer = serializer.deserialize<system_t*>(json, parent);
            if (!peer) {
                if (error)
                    *error = QStringLiteral("no presentation was read");
                return nullptr;
            }
            return peer;
        } catch (const QJsonSerializerException& exception) {
            TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("fromJson"),
                QStringLiteral("Presentation not readable: ") + exception.message());
            if (error)
                *error = exception.message();
            return nullptr;
        }
    });
}

} // namespace utility
} // namespace comunication
