#include "netbon.h"

#include <QMetaType>

NetBon* NetBon::getInstance()
{
    static NetBon* instance = new NetBon;
    return instance;
}

NetBon::NetBon(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
}

NetBon::~NetBon() = default;

void NetBon::scanForDevices()
{
    emit processScanDevicesResult({}, false);
}

void NetBon::resolveDeviceAddress(QString)
{
    emit processResolvedDeviceAddress(QString());
}
