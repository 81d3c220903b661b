// Showing a file in the desktop's file manager: the request on the session
// bus, and the folder opened instead when no file manager answers. The test
// runs its own bus daemon that can start no service, so nothing on the
// machine is ever opened.

#include <appcore/appcore.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The part of the freedesktop file manager interface the program calls.
class FileManagerStub : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList calls;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        record("ShowItems", uris, startupId);
    }
    void ShowFolders(const QStringList& uris, const QString& startupId)
    {
        record("ShowFolders", uris, startupId);
    }

private:
    void record(const char* method, const QStringList& uris, const QString& startupId)
    {
        calls << QStringLiteral("%1 %2 [%3]")
                     .arg(QString::fromLatin1(method), uris.join(QLatin1Char(',')), startupId);
    }
};

class TstShareFile : public QObject
{
    Q_OBJECT

public slots:
    void openedUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void fileManagerShowsIt_data();
    void fileManagerShowsIt();
    void folderOpensWithoutFileManager_data();
    void folderOpensWithoutFileManager();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    FileManagerStub m_fileManager;
    QList<QUrl> m_opened;
    AppCore m_app;
};

void TstShareFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub folder")));
    QFile file(m_dir.filePath(QStringLiteral("my backup.tvd")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // A bus of the test's own: no service directories, so a call to a missing
    // file manager fails at once instead of starting one.
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                       "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                       "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n")
            .arg(m_dir.path())
            .toUtf8());
    config.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=%1").arg(config.fileName()), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
    QTRY_VERIFY(m_daemon.canReadLine());
    const QByteArray address = m_daemon.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());

    // The file manager on a connection of its own, as a separate program would be.
    QDBusConnection fileManagerBus
        = QDBusConnection::connectToBus(QString::fromLatin1(address), "filemanager");
    QVERIFY(fileManagerBus.isConnected());
    QVERIFY(fileManagerBus.registerObject(
        QStringLiteral("/org/freedesktop/FileManager1"), &m_fileManager, QDBusConnection::ExportAllSlots));

    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openedUrl");
}

void TstShareFile::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDBusConnection::disconnectFromBus(QStringLiteral("filemanager"));
    m_daemon.terminate();
    m_daemon.waitForFinished(3000);
}

void TstShareFile::init()
{
    m_opened.clear();
    m_fileManager.calls.clear();
}

void TstShareFile::fileManagerShowsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("call");

    const QString base = QUrl::fromLocalFile(m_dir.path()).toString(QUrl::FullyEncoded);
    QTest::newRow("file") << QStringLiteral("my backup.tvd")
                          << QStringLiteral("ShowItems %1/my%20backup.tvd []").arg(base);
    QTest::newRow("folder") << QStringLiteral("sub folder")
                            << QStringLiteral("ShowFolders %1/sub%20folder []").arg(base);
}

void TstShareFile::fileManagerShowsIt()
{
    QFETCH(QString, name);
    QFETCH(QString, call);

    QDBusConnection bus
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("filemanager"));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    m_app.shareFile(m_dir.filePath(name), QString());
    QTRY_COMPARE(m_fileManager.calls, QStringList { call });
    // The answer came: nothing else is opened.
    QTest::qWait(100);
    QCOMPARE(m_opened, QList<QUrl>());
    QVERIFY(bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
}

void TstShareFile::folderOpensWithoutFileManager_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");

    QTest::newRow("file: its folder") << QStringLiteral("my backup.tvd") << QString();
    QTest::newRow("folder: itself") << QStringLiteral("sub folder") << QStringLiteral("sub folder");
    // A file that went away still has a folder to show.
    QTest::newRow("missing file") << QStringLiteral("gone.tvd") << QString();
}

void TstShareFile::folderOpensWithoutFileManager()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);

    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.FileManager1")));
    m_app.shareFile(m_dir.filePath(name), QStringLiteral("application/octet-stream"));
    const QString expected = folder.isEmpty() ? m_dir.path() : m_dir.filePath(folder);
    QTRY_COMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(expected) });
    QCOMPARE(m_fileManager.calls, QStringList());
}

QTEST_MAIN(TstShareFile)

#include "tst_sharefile.moc"
