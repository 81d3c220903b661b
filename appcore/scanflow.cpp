// The panel scan as the views see it: NetBon's rows become the settings list of the device scan
// page. Nothing found by mDNS is stored here; an address is saved only once a pairing or a broker
// connection to that panel has passed its TLS check.

#include "appcore.h"

#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>

#include <QQmlEngine>

void AppCore::onProcessScanDevicesResult(QList<QStringList> list, bool running)
{
    // A new model per result: the page may still show the previous one until it takes this one.
    auto* model = new PrefModel(this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    for (const QStringList& row : qAsConst(list)) {
        // Rows are (address, host name, serial, description); a short row leaves the rest empty.
        auto* entry = model->createObject();
        entry->setParent(model);
        entry->setEntryTag(row.value(0));
        entry->setEntryTitle(row.value(1));
        entry->setEntrySubtitle(row.value(2));
        entry->setEntryTarget(row.value(3));
        model->append(entry);
    }
    PrefModel* previous = m_scanModel;
    m_scanModel = model;
    emit processScanDevicesResult(model, running);
    if (previous)
        previous->deleteLater();
}

void AppCore::onProcessResolvedDeviceAddress(QString address)
{
    // The connection flow of the preference stack takes the address over; until it lands there
    // is no current device to give it to, and it is never saved from here.
    Q_UNUSED(address)
}
