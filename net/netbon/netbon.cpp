/*
 * Finds devices over mDNS in two independent jobs: a scan that collects services until its time is
 * up, and the lookup of one host name's IPv4 address. Each job has its own server and single-shot
 * timer, and a new call replaces the running job of its kind. A scan sends the whole list so far
 * with true at each find and with false at the end; a lookup that times out answers with an empty
 * string.
 */
#include "netbon.h"

#include <mdns/browser.h>
#include <mdns/cache.h>
#include <mdns/resolver.h>
#include <mdns/server.h>

#include <QDebug>
#include <QMetaType>

namespace {
const QByteArray ServiceType = QByteArrayLiteral("_TAVOLIN._tcp.local.");
} // namespace

NetBon* NetBon::getInstance()
{
    // Made by the first caller, whose thread it then belongs to, and not deleted here.
    static NetBon* instance = new NetBon;
    return instance;
}

NetBon::NetBon(QObject* parent) : QObject(parent), m_scanTimer(this), m_resolveTimer(this)
{
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    qRegisterMetaType<mdns::Message>("Message");
    m_scanTimer.setSingleShot(true);
    m_scanTimer.setInterval(DefaultScanMs);
    m_resolveTimer.setSingleShot(true);
    m_resolveTimer.setInterval(DefaultResolveMs);
    // Queued, so a timeout can arrive after the timer was restarted or stopped; both handlers
    // check for that.
    connect(&m_scanTimer, &QTimer::timeout, this, &NetBon::scanTimeout, Qt::QueuedConnection);
    connect(&m_resolveTimer, &QTimer::timeout, this, &NetBon::resolveTimeout, Qt::QueuedConnection);
}

NetBon::~NetBon()
{
    stopScan();
    stopResolution();
}

void NetBon::setScanInterval(int ms)
{
    m_scanTimer.setInterval(ms);
}

void NetBon::setResolveInterval(int ms)
{
    m_resolveTimer.setInterval(ms);
}

void NetBon::scanForDevices()
{
    stopScan();
    m_scanServer = std::make_unique<mdns::Server>();
    m_scanCache = std::make_unique<mdns::Cache>();
    m_results.clear();
    m_scanTimer.start();
    // The scan goes on without a socket: its timer is running, so scanTimeout still reports the
    // end.
    if (!m_scanServer->isOpen())
        qWarning() << "Device scan: no mDNS socket could be opened";
    m_browser = std::make_unique<mdns::Browser>(m_scanServer.get(), ServiceType, m_scanCache.get());
    connect(m_browser.get(), &mdns::Browser::serviceAdded, this, &NetBon::onServiceAdded);
}

void NetBon::onServiceAdded(const mdns::Service& service)
{
    QString address;
    // The first IPv4 address is taken; without one the row is still added, with an empty address.
    for (const QHostAddress& candidate : service.addresses) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
            address = candidate.toString();
            break;
        }
    }
    QString hostName = QString::fromUtf8(service.hostName);
    hostName.remove(QStringLiteral(".local."), Qt::CaseInsensitive);

    QStringList row;
    row.reserve(ColumnCount);
    row << address << hostName << QString::fromUtf8(service.attributes.value("serial"))
        << QString::fromUtf8(service.attributes.value("description"));
    m_results.append(row);
    emit processScanDevicesResult(m_results, true);
}

void NetBon::scanTimeout()
{
    // A stale timeout of a scan that was restarted meanwhile is not the end.
    if (m_scanTimer.isActive() || !m_browser)
        return;
    emit processScanDevicesResult(m_results, false);
    stopScan();
}

void NetBon::stopScan()
{
    // The browser goes first because it was given pointers to the cache and the server.
    m_browser.reset();
    m_scanCache.reset();
    m_scanServer.reset();
}

void NetBon::resolveDeviceAddress(QString name)
{
    const QByteArray hostName = QStringLiteral("%1.local.").arg(name).toUtf8();
    m_resolveTimer.start();
    m_resolveOpen = true;
    stopResolution();
    m_resolveServer = std::make_unique<mdns::Server>();
    if (!m_resolveServer->isOpen())
        qWarning() << "Device resolution: no mDNS socket could be opened";
    m_resolver = std::make_unique<mdns::Resolver>(m_resolveServer.get(), hostName);
    connect(m_resolver.get(), &mdns::Resolver::resolved, this, &NetBon::onResolved);
}

void NetBon::onResolved(const QHostAddress& address)
{
    qInfo().noquote() << QStringLiteral("Resolved address ") + address.toString();
    // An IPv6 answer leaves the timer running, so an IPv4 one can still arrive in time.
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    m_resolveTimer.stop();
    // Stopping the timer does not recall a timeout already queued; this flag makes resolveTimeout
    // ignore it. The resolver stays, since resetting it here would destroy the sender of the
    // running signal.
    m_resolveOpen = false;
    emit processResolvedDeviceAddress(address.toString());
}

void NetBon::resolveTimeout()
{
    if (m_resolveTimer.isActive() || !m_resolveOpen)
        return;
    m_resolveOpen = false;
    qCritical("Resolving device failed due timeout reached, returning empty address");
    emit processResolvedDeviceAddress(QString());
    stopResolution();
}

void NetBon::stopResolution()
{
    m_resolver.reset();
    m_resolveServer.reset();
}
