#pragma once

#include <QObject>
#include <QString>

// The gallery's options and its window grabber, reached by the QML as "gallery".
class GalleryShots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int themeId READ themeId CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(int windowWidth READ windowWidth CONSTANT)
    Q_PROPERTY(int windowHeight READ windowHeight CONSTANT)
    Q_PROPERTY(QString shotsFolder READ shotsFolder CONSTANT)
    Q_PROPERTY(QString shotsPrefix READ shotsPrefix CONSTANT)

public:
    GalleryShots(int themeId, int columns, int width, int height, const QString& shotsFolder,
        QObject* parent = nullptr);

    int themeId() const { return m_themeId; }
    int columns() const { return m_columns; }
    int windowWidth() const { return m_width; }
    int windowHeight() const { return m_height; }
    QString shotsFolder() const { return m_shotsFolder; }
    // The start of every file name of this run: theme and window size.
    QString shotsPrefix() const;

    // Writes what the window shows to <shotsFolder>/<prefix>_<name>.png; false when it cannot.
    Q_INVOKABLE bool grab(QObject* window, const QString& name) const;
    Q_INVOKABLE void finish(int exitCode) const;

private:
    int m_themeId;
    int m_columns;
    int m_width;
    int m_height;
    QString m_shotsFolder;
};
