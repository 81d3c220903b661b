// The device pages in Qt Quick Tests: the real database manager with its device list, device
// folders and pairing files on a temporary data root, a recording application object and a
// stand-in preference window.

#include "devicesetup.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        if (!m_home.isValid())
            qFatal("no temporary folder");
        useTemporaryDeviceHome(m_home);
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installDevicePages(engine, m_home.path() + QStringLiteral("/data"),
            QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"), QStringLiteral(DEVICE_WINDOW));
    }

private:
    QTemporaryDir m_home;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_devicepages, Setup)

#include "tst_qml_devicepages.moc"
