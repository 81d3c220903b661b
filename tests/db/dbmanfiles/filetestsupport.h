#pragma once

// What the tests of the manager's files share: a configuration root in a
// temporary folder, a logged-in user of a chosen permission, and a folder
// that really refuses writes (also to root, through the immutable flag).

#include <dbman/dbman.h>
#include <theme/theme.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace filetest {

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A manager whose data root is a fresh temporary folder, with the
// configuration root made, and a theme for the logged-in user.
struct Fixture
{
    QTemporaryDir dir;
    DbMan dbman;
    Theme theme;
    QSignalSpy errors { &dbman, &DbMan::dbError };

    Fixture()
    {
        dbman.setData_root(dir.path() + QLatin1Char('/'));
        dbman.setConf_root(dir.path() + QStringLiteral("/conf/"));
        QDir().mkpath(confRoot());
        dbman.setTheme_manager(&theme);
    }
    QString confRoot() const { return dir.path() + QStringLiteral("/conf/"); }
    QString deviceFolder(const QString& index) const { return confRoot() + index + QLatin1Char('/'); }
    void login(int permission)
    {
        theme.setCurrentUserPermission(permission & 0x8000 ? "99" : "1", permission);
    }
    // The codes of the errors raised so far.
    QList<int> errorCodes() const
    {
        QList<int> codes;
        for (const QList<QVariant>& error : errors)
            codes << error.at(1).toInt();
        return codes;
    }
};

// Makes a folder refuse new entries while it lives. Root ignores the mode
// bits, so the immutable flag is set as well where the file system has it.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path)
    {
        QFile::setPermissions(path_,
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (geteuid() == 0)
            immutable_ = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), path_ }) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (immutable_)
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), path_ });
        QFile::setPermissions(
            path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Whether a new file really cannot be made in it.
    bool holds() const
    {
        QFile probe(path_ + QStringLiteral("/.probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

private:
    QString path_;
    bool immutable_ = false;
};

} // namespace filetest

#define REQUIRE_READ_ONLY(folder)                                                                            \
    do {                                                                                                     \
        if (!(folder).holds())                                                                               \
            QSKIP("this file system lets the test write into a read-only folder");                           \
    } while (false)
