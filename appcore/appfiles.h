#pragma once

// Files for the settings pages: the platform file dialog, the drive and
// folder lists of the scene's own file browser, the standard folders and
// showing a file in the desktop's file manager.

#include "appcore_global.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class AppCore;
class PrefModel;
class QFileDialog;

class APPCORE_EXPORT AppFiles
{
public:
    // A mounted volume as the drive list judges it.
    struct Volume
    {
        QString rootPath;
        QString displayName;
    };
    // One row of the drive list.
    struct Drive
    {
        QString title;
        QString subtitle;
        QString target;
    };
    // What the drive list is made from besides the volumes.
    struct DriveContext
    {
        bool brand = false; // the maker's panel or one of its clients
        QString home;
        QString exportFolder;
        QString internalMemoryLabel;
    };

    explicit AppFiles(AppCore& app);
    ~AppFiles();

    void fileDialog(bool mode, const QString& title, const QString& suffix, const QString& defaultName,
        const QString& folder, const QStringList& filters, const QString& tag, const QString& dir);
    void onFileDialogSelected(const QString& file);
    // Takes the dialog away unanswered (the program ends).
    void closeDialog();
    PrefModel* getDrives();
    PrefModel* getFolderContent(const QString& path, const QStringList& filters);
    QString getStandardLocation(int typeEnum) const;
    QString getLocalizedInternalMemoryString() const;
    void shareFile(const QString& file);

    // The drive rows for these volumes, in their order; pure, for the tests.
    static QList<Drive> driveRows(const QList<Volume>& volumes, const DriveContext& context);
    // The platform dialog, once a request has made it.
    QFileDialog* dialog() const { return m_dialog.get(); }

private:
    // Hands a browse list to the views and releases the one answered before:
    // the browser keeps only the latest as its list.
    PrefModel* answer(PrefModel* model);
    static void openFolder(const QString& folder);

    AppCore& m_app;
    std::unique_ptr<QFileDialog> m_dialog;
    QString m_dialogTag;
    QPointer<PrefModel> m_lastModel;
};
