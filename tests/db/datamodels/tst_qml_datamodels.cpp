/*
 * Runs the QML tests after registering the data model types they need.
 */
#include <datamodels/datamodeltypes.h>

#include <QObject>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerDataModelTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_datamodels, Setup)

#include "tst_qml_datamodels.moc"
