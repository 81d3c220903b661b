/*
 * Keeps the gallery's options for the QML and saves pictures of its window. grab() puts each file
 * into the shots folder under a name that starts with shotsPrefix(), so runs with another theme or
 * size do not overwrite each other.
 */
#include "shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTextStream>

GalleryShots::GalleryShots(
    int themeId, int columns, int width, int height, const QString& shotsFolder, QObject* parent)
    : QObject(parent)
    , m_themeId(themeId)
    , m_columns(columns)
    , m_width(width)
    , m_height(height)
    , m_shotsFolder(shotsFolder)
{ }

// Theme 1 at 1280 by 800 gives "dark_1280x800".
QString GalleryShots::shotsPrefix() const
{
    return QStringLiteral("%1_%2x%3")
        .arg(m_themeId == 1 ? QStringLiteral("dark") : QStringLiteral("light"))
        .arg(m_width)
        .arg(m_height);
}

bool GalleryShots::grab(QObject* window, const QString& name) const
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    QTextStream err(stderr);
    if (!quickWindow || m_shotsFolder.isEmpty()) {
        err << "gallery: nothing to grab into\n";
        return false;
    }
    if (!QDir().mkpath(m_shotsFolder)) {
        err << "gallery: cannot create " << m_shotsFolder << "\n";
        return false;
    }
    // One arg() call fills both places, so a "%1" inside the name is not replaced again.
    const QString path = QDir(m_shotsFolder).filePath(QStringLiteral("%1_%2.png").arg(shotsPrefix(), name));
    const QImage image = quickWindow->grabWindow();
    if (image.isNull() || !image.save(path, "PNG")) {
        err << "gallery: cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

void GalleryShots::finish(int exitCode) const
{
    // Makes the running event loop return this code; before exec() has started the call has no
    // effect.
    QCoreApplication::exit(exitCode);
}
