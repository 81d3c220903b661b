// The notification centre and the presence-simulation views in Qt Quick Tests,
// over the real database manager and its stores and a recording application
// object.

#include "../../support/fakeappcore.h"

#include <dbman/dbman.h>
#include <notifystore/notifystore.h>
#include <theme/theme.h>

#include <database/realtime/objects/rt_object_notify.h>

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "notifyfixture.h"

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        auto* fixture = NotifyFixture::install(engine);
        testsupport::installFakeAppCore(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"));
        Q_UNUSED(fixture)
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_notifyviews, Setup)

#include "tst_qml_notifyviews.moc"
