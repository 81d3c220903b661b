/*
 * Serves files and folders to the settings pages through one reused platform dialog, browse lists
 * made of PrefModel rows, and the desktop's file manager over D-Bus. A dialog request stores its
 * tag and returns; a picked file comes back later through AppCore to onFileDialogSelected, which
 * sends it out with that tag. Both kinds of browse list end in answer(), which keeps the newest
 * model and releases the one before. shareFile asks the file manager without waiting and falls
 * back to openFolder when the call fails.
 */
#include "appfiles.h"

#include "appcore.h"

#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>
#include <dbman/dbman.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

namespace {

// shareFile passes this string twice, as the service and as the interface, because the
// FileManager1 interface has the same name as its service.
const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
// A file manager that is slow to start still answers within this; past it the
// folder is opened instead.
constexpr int fileManagerTimeoutMs = 5000;

// Where removable media appear on the common Linux desktops.
const QStringList removableMediaRoots
    = { QStringLiteral("/media/"), QStringLiteral("/run/media/"), QStringLiteral("/mnt/") };

// driveRows compares targets as plain strings, so "/media/usb/" and "/media/usb" must come out
// alike or one place would get two rows. Only a single slash is removed.
QString withoutTrailingSlash(QString path)
{
    // The file-system root keeps its slash: an empty target could not be
    // entered from the drive list.
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

PrefModelElement* addRow(
    PrefModel* model, const QString& title, const QString& subtitle, const QString& target, bool arrow)
{
    auto* row = model->createObject();
    // The parent ties the row's life to its model: when answer() releases a list, its rows go with
    // it.
    row->setParent(model);
    row->setEntryTitle(title);
    row->setEntrySubtitle(subtitle);
    row->setEntryTarget(target);
    row->setEntryEnableArrow(arrow);
    model->append(row);
    return row;
}

} // namespace

AppFiles::AppFiles(AppCore& app) : m_app(app) { }

AppFiles::~AppFiles()
{
    // The QPointer is null when no list was ever answered or the model is already gone, and
    // deleting null does nothing. A deleteLater here could come too late for the event loop to
    // carry it out.
    delete m_lastModel.data();
}

// --- The platform file dialog ------------------------------------------------------------

void AppFiles::fileDialog(bool mode, const QString& title, const QString& suffix, const QString& defaultName,
    const QString& folder, const QStringList& filters, const QString& tag, const QString& dir)
{
    if (!m_dialog) {
        m_dialog = std::make_unique<QFileDialog>();
        // A window of its own that closes: the program goes on.
        m_dialog->setAttribute(Qt::WA_QuitOnClose, false);
        // Connected once, together with the dialog's creation; connecting on each request would
        // report one chosen file several times. Cancelling does not emit fileSelected, so the
        // requester then hears nothing.
        QObject::connect(m_dialog.get(), &QFileDialog::fileSelected, &m_app, &AppCore::onFileDialogSelected);
    }
    QFileDialog* dialog = m_dialog.get();
    dialog->setAcceptMode(mode ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setWindowTitle(title);
    dialog->setNameFilters(filters);
    // The dialog is reused, so the suffix is set even when empty, or the one of the previous
    // request would stay. With "tvd", a typed "plan" becomes "plan.tvd".
    dialog->setDefaultSuffix(suffix);
    // The folder first: changing it afterwards would drop the proposed name.
    if (!folder.isEmpty())
        dialog->setDirectoryUrl(QUrl(folder, QUrl::TolerantMode));
    // Comes after the folder URL, so dir wins when both are given. With both empty the dialog
    // stays in the directory it had before.
    if (!dir.isEmpty())
        dialog->setDirectory(dir);
    dialog->selectFile(defaultName);
    // A request while the dialog is open takes it over: only its tag answers.
    m_dialogTag = tag;
    dialog->setWindowModality(Qt::WindowModal);
    // show() returns at once, unlike exec(); the answer arrives through the signal.
    dialog->show();
}

void AppFiles::onFileDialogSelected(const QString& file)
{
    emit m_app.mainFileDialogAccepted(m_dialogTag, file);
}

void AppFiles::closeDialog()
{
    // Rejecting does not emit fileSelected, so no file is reported. The dialog is null until the
    // first request.
    if (m_dialog && m_dialog->isVisible())
        m_dialog->reject();
}

// --- Drives and folders ----------------------------------------------------------------------

QList<AppFiles::Drive> AppFiles::driveRows(const QList<Volume>& volumes, const DriveContext& context)
{
    QList<Drive> rows;
    // The first title for a target wins: when the export folder is the home folder, only the home
    // row appears.
    auto add = [&rows](const QString& title, const QString& target) {
        for (const Drive& row : qAsConst(rows)) {
            if (row.target == target)
                return;
        }
        rows.append({ title, target, target });
    };

    if (context.brand) {
        for (const Volume& volume : volumes) {
            const QString root = withoutTrailingSlash(volume.rootPath);
            // The title is what follows the last slash of the display name:
            // "/mnt/media_rw/1234-ABCD" is shown as "1234-ABCD". The internal storage below gets
            // "/0" appended, the directory of Android's first user, so "/storage/emulated" leads
            // to "/storage/emulated/0".
            if (volume.rootPath.contains(QLatin1String("/mnt/media_rw")))
                add(volume.displayName.section(QLatin1Char('/'), -1), root);
            else if (volume.rootPath.contains(QLatin1String("/storage/emulated")))
                add(context.internalMemoryLabel, QStringLiteral("%1/0").arg(root));
        }
        return rows;
    }

    // A desktop offers the places a user keeps files in, the media plugged in
    // and the whole file system, not every mount of the system.
    if (!context.home.isEmpty())
        add(QCoreApplication::translate(
                "AppCore", "Home folder", "FileDialog drive list: the user's home folder"),
            withoutTrailingSlash(context.home));
    if (!context.exportFolder.isEmpty())
        add(QCoreApplication::translate("AppCore", "Import and export folder",
                "FileDialog drive list: the folder of exported projects"),
            withoutTrailingSlash(context.exportFolder));
    // The root is only noted during the loop and added after it, so its row comes last wherever
    // "/" stands among the volumes.
    bool hasRoot = false;
    for (const Volume& volume : volumes) {
        if (volume.rootPath == QLatin1String("/")) {
            hasRoot = true;
            continue;
        }
        for (const QString& media : removableMediaRoots) {
            // The prefixes end in a slash, so "/mnt/disk" counts as a medium but "/mnt" itself and
            // "/media2" do not.
            if (volume.rootPath.startsWith(media)) {
                add(volume.displayName.isEmpty() ? volume.rootPath : volume.displayName,
                    withoutTrailingSlash(volume.rootPath));
                break;
            }
        }
    }
    if (hasRoot)
        add(QCoreApplication::translate(
                "AppCore", "File system", "FileDialog drive list: the root of the file system"),
            QStringLiteral("/"));
    return rows;
}

PrefModel* AppFiles::getDrives()
{
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (storage.isValid() && storage.isReady())
            volumes.append({ storage.rootPath(), storage.displayName() });
    }
    DriveContext context;
    context.brand = m_app.isBrandDevice() || m_app.isBrandClient();
    context.home = QDir::homePath();
    // Without a database manager the export folder stays empty and driveRows leaves its row out.
    if (DbMan* dbman = m_app.dbMan())
        context.exportFolder = dbman->getPersistentDbToFilePath();
    context.internalMemoryLabel = getLocalizedInternalMemoryString();

    auto* model = new PrefModel();
    for (const Drive& drive : driveRows(volumes, context))
        addRow(model, drive.title, drive.subtitle, drive.target, true);
    return answer(model);
}

PrefModel* AppFiles::getFolderContent(const QString& path, const QStringList& filters)
{
    auto* model = new PrefModel();
    QDir folder(path);
    // The empty path needs its own test, because QDir takes it as the current directory and would
    // list that. The caller gets an empty model here, not null.
    if (path.isEmpty() || !folder.exists()) {
        qWarning().noquote() << QStringLiteral("Directory %1 not existing!").arg(path);
        return answer(model);
    }

    // Must be read before the name filters are set: they apply to directories too, and "*.tvd"
    // would hide nearly every folder.
    const QStringList folders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);

    // A pattern typed as "*. tvd" means "*.tvd".
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    QStringList patterns;
    for (QString pattern : filters) {
        pattern.remove(blanks);
        if (!pattern.isEmpty())
            patterns.append(pattern);
    }
    if (!patterns.isEmpty())
        folder.setNameFilters(patterns);
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);

    // Targets are bare names relative to path, unlike the full paths of the drive list. Only
    // folders get the arrow.
    for (const QString& name : folders)
        addRow(model, name, QString(), name, true);
    for (const QString& name : files)
        addRow(model, name, QString(), name, false);
    return answer(model);
}

PrefModel* AppFiles::answer(PrefModel* model)
{
    // Without this the QML engine could take a parentless object returned to it as its own and
    // collect it while m_lastModel still counts on it.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    // Deleted later rather than at once, since a view may still be using the old list during this
    // call. A pointer from an earlier call must not be kept past the next one, whichever browse
    // method made it.
    if (m_lastModel)
        m_lastModel->deleteLater();
    m_lastModel = model;
    return model;
}

QString AppFiles::getStandardLocation(int typeEnum) const
{
    // The number is checked against AppCore's enum but cast to Qt's, so the two must keep equal
    // values for each location.
    const QMetaEnum kinds = QMetaEnum::fromType<AppCore::StandardLocation>();
    if (!kinds.valueToKey(typeEnum)) {
        qWarning("getStandardLocation: %d is no standard location", typeEnum);
        return QString();
    }
    return QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(typeEnum));
}

QString AppFiles::getLocalizedInternalMemoryString() const
{
    // Context, source text and disambiguation together form the key of the translation; changing
    // one of them loses the translated label.
    return QCoreApplication::translate(
        "AppCore", "Internal memory", "Get Pavonis drives internal memory label");
}

// --- Showing a file ----------------------------------------------------------------------------

void AppFiles::shareFile(const QString& file)
{
    if (file.isEmpty()) {
        qWarning("shareFile: no file given");
        return;
    }
    const QFileInfo info(file);
    const bool isFolder = info.isDir();
    const QString target = info.absoluteFilePath();
    // For "/home/user/plan.tvd" the fallback folder is "/home/user"; for a directory it is the
    // directory itself.
    const QString folder = isFolder ? target : info.absolutePath();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder(folder);
        return;
    }
    // The file manager gets the file as one URI argument: no command line is
    // ever built from the name.
    QDBusMessage call = QDBusMessage::createMethodCall(fileManagerService, fileManagerPath,
        fileManagerService, isFolder ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems"));
    // Encoding turns a blank in the name into "%20", as a URI needs. The second argument is the
    // startup id, left empty.
    call << QStringList { QString::fromUtf8(QUrl::fromLocalFile(target).toEncoded()) } << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, fileManagerTimeoutMs), &m_app);
    // The folder is captured by value because shareFile has long returned when the reply comes. A
    // timeout counts as an error too and leads to the fallback.
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &m_app, [folder](QDBusPendingCallWatcher* done) {
            const QDBusPendingReply<> reply = *done;
            if (reply.isError()) {
                qInfo().noquote() << "No file manager answered:" << reply.error().message();
                openFolder(folder);
            }
            done->deleteLater();
        });
}

// Callers pass a folder, not the file, as opening the file itself would start the program
// registered for its type.
void AppFiles::openFolder(const QString& folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
