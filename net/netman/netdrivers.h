#pragma once

// NetMan's bus drivers: interface scans and the KNX physical address, each
// carried by a single-shot answer limit, the BAOS device operations, the
// realtime driver changes and the status requests.

#include <QJsonObject>
#include <QString>

class NetMan;

class NetDrivers
{
public:
    explicit NetDrivers(NetMan& netman) : m(netman) { }

    void scanKnx();
    void scanBaos();
    void setKnxPhysicalAddress(int index, const QString& address);
    void setEtsProgrammingMode(bool mode);
    void writeOnBaosDevice();
    void reloadFromBaosDevice();
    void knxStatus();
    void baosStatus();
    void knxDriver();
    void baosDriver();

    void driversKnxChanged(const QJsonObject& packet);
    void driversBaosChanged(const QJsonObject& packet);
    void knxInterfacesChanged();
    void baosInterfacesChanged();
    void baosStatusChanged(const QString& key);

    void knxScanTimedOut();
    void baosScanTimedOut();
    void knxPhysicalAddressTimedOut();

private:
    NetMan& m;
};
