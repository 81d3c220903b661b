#pragma once

// Points the program's home, data, configuration and runtime folders into a
// folder of the test's own, before the application object is made, so that a
// test never touches a real installation's data.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

inline void useHome(const QString& path)
{
    const QDir home(path);
    qputenv("HOME", path.toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toLocal8Bit());
    home.mkpath(QStringLiteral("run"));
    QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace testsupport
