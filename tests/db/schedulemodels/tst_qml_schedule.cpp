/*
 * Registers the program's types before Qt Quick Test creates the QML engine.
 */
#include <dbman/registrations.h>

#include <QObject>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { dbman::registerAllTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_schedule, Setup)

#include "tst_qml_schedule.moc"
