#pragma once

// Panel discovery on the local network: scans for the panels' mDNS service and
// resolves a panel's host name to its IPv4 address. It lives on a thread of
// its own; requests arrive queued and results leave as queued signals.
//
// Nothing found here is stored: an address becomes part of a device only once
// a TLS check of that panel has passed, which is the caller's business.

#include "net_global.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace mdns {
class Browser;
class Cache;
class Resolver;
class Server;
struct Service;
} // namespace mdns

class QHostAddress;

class NET_EXPORT NetBon : public QObject
{
    Q_OBJECT

public:
    // Columns of a scan row.
    enum ScanColumn
    {
        ColumnAddress,
        ColumnHostName,
        ColumnSerial,
        ColumnDescription,
        ColumnCount
    };

    static constexpr int DefaultScanMs = 5000;
    static constexpr int DefaultResolveMs = 5000;

    // The process-wide discovery object, made on the first call.
    static NetBon* getInstance();

    explicit NetBon(QObject* parent = nullptr);
    ~NetBon() override;

    // How long a scan runs and how long a resolution waits; before the object
    // moves to its thread (tests shorten them).
    void setScanInterval(int ms);
    void setResolveInterval(int ms);

public slots:
    void scanForDevices();
    void resolveDeviceAddress(QString name);
    void scanTimeout();
    void resolveTimeout();

signals:
    void processScanDevicesResult(QList<QStringList> list, bool running);
    void processResolvedDeviceAddress(QString address);

private:
    void onServiceAdded(const mdns::Service& service);
    void onResolved(const QHostAddress& address);
    void stopScan();
    void stopResolution();

    QTimer m_scanTimer;
    QTimer m_resolveTimer;
    // Declared so that the browser and resolver go before the server and
    // cache they use.
    std::unique_ptr<mdns::Server> m_scanServer;
    std::unique_ptr<mdns::Cache> m_scanCache;
    std::unique_ptr<mdns::Browser> m_browser;
    std::unique_ptr<mdns::Server> m_resolveServer;
    std::unique_ptr<mdns::Resolver> m_resolver;
    QList<QStringList> m_results;
    // Whether the running resolution still owes its caller an answer; a timeout
    // already queued when the address arrived must not report "" after it.
    bool m_resolveOpen = false;
};
