// The time-schedule editor's pages in Qt Quick Tests, over the demo project's
// real elements, schedules and tasks and a recording application object.

#include "schedulefixtures.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installScheduleProject(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"));
        engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"))->setTheme(0);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_scheduleviews, Setup)

#include "tst_qml_scheduleviews.moc"
