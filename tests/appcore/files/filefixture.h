#pragma once

// What the file browser's suites and its picture tool share: a small folder
// tree on disk, the real folder listing of the application object, and the
// program's QML types the browser imports.

#include <appcore/appcore.h>
#include <datamodels/datamodeltypes.h>
#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>
#include <theme/themetypes.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include "../../support/fakeappcore.h"

// The tree: root/export is the folder of exported projects (two projects, a
// note, a folder "archive" with one more project), root/other holds a project
// the browser must not delete, and root/stick stands for a removable drive.
class FileFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString root READ root CONSTANT)
    Q_PROPERTY(QString exportFolder READ exportFolder CONSTANT)

public:
    explicit FileFixture(QObject* parent = nullptr) : QObject(parent) { reset(); }

    QString root() const { return m_dir.path(); }
    QString exportFolder() const { return m_dir.filePath(QStringLiteral("export")); }

    // Makes the tree afresh, so that a test's deletions do not reach the next.
    Q_INVOKABLE void reset()
    {
        QDir(root()).removeRecursively();
        QDir().mkpath(root());
        for (const char* file : { "export/backup.tvd", "export/old.tvd", "export/notes.txt",
                 "export/archive/2019.tvd", "other/foreign.tvd", "stick/photos/readme.txt" }) {
            const QString path = m_dir.filePath(QString::fromLatin1(file));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            f.open(QIODevice::WriteOnly);
        }
    }

    Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE bool isDir(const QString& path) const { return QFileInfo(path).isDir(); }
    Q_INVOKABLE bool remove(const QString& path) { return QFile::remove(path); }

    // The application object's own listing, so that the browser is tested against real folders.
    Q_INVOKABLE PrefModel* folderContent(const QString& path, const QStringList& filters)
    {
        return m_app.getFolderContent(path, filters);
    }

    // A drive list of the tree: the export folder and the stick.
    Q_INVOKABLE PrefModel* drives()
    {
        auto* model = new PrefModel(this);
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        const QList<QPair<QString, QString>> rows
            = { { QStringLiteral("Import and export folder"), exportFolder() },
                  { QStringLiteral("STICK"), m_dir.filePath(QStringLiteral("stick")) } };
        for (const auto& row : rows) {
            auto* entry = model->createObject();
            entry->setParent(model);
            entry->setEntryTitle(row.first);
            entry->setEntrySubtitle(row.second);
            entry->setEntryTarget(row.second);
            entry->setEntryEnableArrow(true);
            model->append(entry);
        }
        return model;
    }

private:
    QTemporaryDir m_dir;
    AppCore m_app;
};

inline void registerFileDialogTypes()
{
    registerDataModelTypes();
    registerThemeTypes();
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
}

// The stand-ins the browser finds by their context names: "appcore" and
// "dbman" from the suite's QML file, over the fixture's tree.
inline void installFileDialogStandIns(QQmlEngine* engine, const QString& standIns)
{
    engine->rootContext()->setContextProperty(QStringLiteral("fileFixture"), new FileFixture(engine));
    QObject* objects = testsupport::installFakeAppCore(engine, standIns);
    engine->rootContext()->setContextProperty(
        QStringLiteral("dbman"), objects->property("dbman").value<QObject*>());
}
