// The channel over which a second start hands its files to the running
// program: its socket lies in a folder only this user can enter, and neither
// side trusts a folder or socket of another user.

#include <appcore/winutils.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

struct stat statOf(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QStringList m_received;
    int m_raised = 0;

    QString runtime() const { return m_home.filePath("run"); }
    QString dataRoot() const { return m_home.filePath("data/Velko/Tavodesk"); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("Velko");
        QCoreApplication::setApplicationName("Tavodesk");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
        WinUtils::setFileReceiver([this](const QString& file) { m_received << file; });
    }

    void init()
    {
        QDir(runtime()).removeRecursively();
        QDir(dataRoot()).removeRecursively();
        QVERIFY(QDir().mkpath(runtime()));
        QVERIFY(QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
        m_received.clear();
        m_raised = 0;
    }

    void cleanup() { WinUtils::releaseInstance(); }

    // The first start listens in the user's runtime folder, or in the data root when there is
    // none of this user's; the folder and the socket are the user's alone, and a later start's
    // file arrives through it.
    void listensInAFolderOfTheUsersOwn_data()
    {
        QTest::addColumn<QString>("runtimeSetting");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("folderOpenBefore");
        QTest::newRow("runtime folder") << "run" << "run/Tavodesk" << false;
        QTest::newRow("runtime folder, socket folder open to others") << "run" << "run/Tavodesk" << true;
        QTest::newRow("no runtime folder") << "" << "data/Velko/Tavodesk/run" << false;
        QTest::newRow("runtime folder missing") << "missing" << "data/Velko/Tavodesk/run" << false;
        QTest::newRow("runtime folder relative") << "relative/run" << "data/Velko/Tavodesk/run" << false;
    }
    void listensInAFolderOfTheUsersOwn()
    {
        QFETCH(QString, runtimeSetting);
        QFETCH(QString, folder);
        QFETCH(bool, folderOpenBefore);
        if (runtimeSetting.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else if (runtimeSetting.startsWith("relative"))
            qputenv("XDG_RUNTIME_DIR", runtimeSetting.toUtf8());
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.filePath(runtimeSetting)));
        const QString socketFolder = m_home.filePath(folder);
        if (folderOpenBefore) {
            QVERIFY(QDir().mkpath(socketFolder));
            QVERIFY(QFile::setPermissions(socketFolder, QFile::Permissions(0x7777)));
        }

        QVERIFY(!WinUtils::isAlreadyRunning());
        QVERIFY(WinUtils::listenForRaise([this] { ++m_raised; }));
        const QString socket = WinUtils::serverName();
        QCOMPARE(QFileInfo(socket).path(), socketFolder);

        const struct stat folderInfo = statOf(socketFolder);
        QVERIFY(S_ISDIR(folderInfo.st_mode));
        QCOMPARE(folderInfo.st_uid, ::geteuid());
        QCOMPARE(folderInfo.st_mode & 0777, mode_t(0700));
        const struct stat socketInfo = statOf(socket);
        QVERIFY(S_ISSOCK(socketInfo.st_mode));
        QCOMPARE(socketInfo.st_uid, ::geteuid());
        QCOMPARE(socketInfo.st_mode & 077, mode_t(0));

        QLocalSocket later;
        later.connectToServer(socket);
        QVERIFY(later.waitForConnected(2000));
        later.write("open " + QByteArray("/home/a b.tvd").toPercentEncoding() + "\nraise\n");
        QVERIFY(later.waitForBytesWritten(2000));
        QTRY_COMPARE(m_received, QStringList { "/home/a b.tvd" });
        QTRY_COMPARE(m_raised, 1);
    }

    // A socket folder that is a link, or another user's (with a socket of that user in it): the
    // running program does not listen there, and a later start hands it no file.
    void trustsNoFolderOrSocketOfAnother_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("folder is a link") << true;
        QTest::newRow("folder of another user") << false;
    }
    void trustsNoFolderOrSocketOfAnother()
    {
        QFETCH(bool, link);
        const QString socketFolder = runtime() + "/Tavodesk";
        const QString elsewhere = m_home.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        if (link) {
            QVERIFY(QFile::link(elsewhere, socketFolder));
        } else {
            if (::geteuid() != 0)
                QSKIP("making a folder of another user needs root");
            QVERIFY(QDir().mkpath(socketFolder));
            QVERIFY(::chown(QFile::encodeName(socketFolder).constData(), nobody, nobody) == 0);
            QVERIFY(QFile::setPermissions(socketFolder, QFile::Permissions(0x7777)));
        }
        QVERIFY(WinUtils::serverName().isEmpty());

        // Someone listens under the name the program would use.
        const QByteArray hash
            = QCryptographicHash::hash(QFile::encodeName(dataRoot()), QCryptographicHash::Sha1).toHex();
        const QString taken = socketFolder + "/instance-" + QString::fromLatin1(hash.left(16));
        QLocalServer other;
        QVERIFY(other.listen(taken));
        if (!link)
            QVERIFY(::lchown(QFile::encodeName(taken).constData(), nobody, nobody) == 0);
        QSignalSpy reached(&other, &QLocalServer::newConnection);

        // The program holds the lock; this start is the later one.
        QVERIFY(QDir().mkpath(dataRoot()));
        QLockFile running(WinUtils::lockFilePath());
        QVERIFY(running.tryLock(0));
        WinUtils::setHandOverFiles({ "/home/secret.tvd" });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not hand \"/home/secret.tvd\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not ask the running instance"));
        QVERIFY(WinUtils::isAlreadyRunning());
        QTest::qWait(200);
        QCOMPARE(reached.count(), 0);
        QVERIFY(other.nextPendingConnection() == nullptr);
        running.unlock();

        // Started first, it does not listen there either.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot listen for later starts"));
        QVERIFY(!WinUtils::listenForRaise([this] { ++m_raised; }));
        QCOMPARE(statOf(taken).st_uid, link ? ::geteuid() : nobody);
        QVERIFY(S_ISSOCK(statOf(taken).st_mode));
        other.close();
        WinUtils::setHandOverFiles({});
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
