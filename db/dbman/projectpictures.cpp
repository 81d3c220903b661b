#include "dbman.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

// Room pictures of the project live in its "bkg" folder, and the name comes from the project
// data, which anybody who can edit or import a project controls: it must never reach a file
// outside that folder, neither by its own text nor through a link inside the folder.
QString DbMan::getProjectPictureUrl(QString name) const
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return QString();
    const QString folder = QFileInfo(m_conf_root + m_device_key + QStringLiteral("/bkg")).canonicalFilePath();
    if (folder.isEmpty())
        return QString();
    const QFileInfo picture(folder + QLatin1Char('/') + name);
    const QString resolved = picture.canonicalFilePath();
    if (resolved.isEmpty() || !resolved.startsWith(folder + QLatin1Char('/')) || !QFileInfo(resolved).isFile())
        return QString();
    return QUrl::fromLocalFile(resolved).toString();
}
