#include "pickerproject.h"

#include <datamodels/datamodeltypes.h>
#include <storecore/storeregistration.h>
#include <theme/themetypes.h>

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// The picker drawer over the real ItemPickerList and ItemPickerListFilter: the small picker
// project of the model tests is installed as the database manager, and the QML tests make their
// lists from it (ItemPickerList reads the installed manager at updateData).
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        registerDataModelTypes();
        registerThemeTypes();
        stores::registerStoreTypes();
        m_project = new picker::Project;
    }

    void cleanupTestCase()
    {
        delete m_project;
        m_project = nullptr;
    }

private:
    picker::Project* m_project = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_itempicker, Setup)

#include "tst_qml_itempicker.moc"
