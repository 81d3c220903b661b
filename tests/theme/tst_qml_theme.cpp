#include <datamodels/datamodeltypes.h>
#include <theme/themetypes.h>

#include <QObject>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        registerDataModelTypes();
        registerThemeTypes();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_theme, Setup)

#include "tst_qml_theme.moc"
