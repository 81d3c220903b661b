/*
 * Registers the store types once the application exists, before Qt Quick Test loads any QML.
 */
#include <storecore/storeregistration.h>

#include <QObject>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { stores::registerStoreTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_driverstore, Setup)

#include "tst_qml_driverstore.moc"
