#pragma once

// Panel discovery on the local network: scans for panels and resolves a
// panel's host name. It lives on a thread of its own; requests arrive queued.
//
// The mDNS dialogue comes with the discovery work; until then a scan ends at
// once without finding anything and a name resolves to nothing.

#include "net_global.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class NET_EXPORT NetBon : public QObject
{
    Q_OBJECT

public:
    // The process-wide discovery object, made on the first call.
    static NetBon* getInstance();

    explicit NetBon(QObject* parent = nullptr);
    ~NetBon() override;

public slots:
    void scanForDevices();
    void resolveDeviceAddress(QString address);

signals:
    void processScanDevicesResult(QList<QStringList> list, bool running);
    void processResolvedDeviceAddress(QString address);
};
