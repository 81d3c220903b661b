// Files of the application object: folder lists of the file browser, the
// drive list, the platform file dialog's answer and its tag.

#include <appcore/appcore.h>
#include <appcore/appfiles.h>
#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rows as "title|target" with a trailing "/" on rows the browser enters.
QStringList rowsOf(PrefModel* model)
{
    // A target is compared as the model gives it: the folder alpha becomes "alpha|alpha/", the
    // file a.tvd "a.tvd|a.tvd".
    QStringList rows;
    for (int i = 0; i < model->count(); ++i) {
        const PrefModelElement* row = model->get(i);
        rows << row->entryTitle() + QLatin1Char('|') + row->entryTarget()
                + (row->entryEnableArrow() ? QStringLiteral("/") : QString());
    }
    return rows;
}

// Drives are plain values with no arrow flag, so the row holds title, subtitle and target instead,
// and a wrong subtitle shows up too.
QStringList rowsOf(const QList<AppFiles::Drive>& drives)
{
    QStringList rows;
    for (const AppFiles::Drive& drive : drives)
        rows << drive.title + QLatin1Char('|') + drive.subtitle + QLatin1Char('|') + drive.target;
    return rows;
}

} // namespace

// Lets the volume list travel through a test data column: addColumn() and QFETCH in the driveRows
// pair need it as a metatype.
Q_DECLARE_METATYPE(QList<AppFiles::Volume>)

class TstAppFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, this one first; a slot ending in _data
    // fills the table for the test of the same name, which then runs once for each row.
    void initTestCase();
    void folderContent_data();
    void folderContent();
    void folderContentReleasesThePreviousAnswer();
    void driveRows_data();
    void driveRows();
    void drivesOfThisMachine();
    void standardLocation();
    void fileDialogConfiguresTheRequest_data();
    void fileDialogConfiguresTheRequest();
    void secondRequestTakesTheAnswer();
    void cancelledDialogAnswersNothing();

private:
    QTemporaryDir m_dir;
    // One object serves the whole run, so a dialog left open or a model still held carries over
    // into the next test.
    AppCore m_app;
};

void TstAppFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The drive list is expected to begin with the home folder as an existing folder, which a bare
    // test environment may not have.
    QVERIFY(QDir().mkpath(QDir::homePath()));
    const QDir root(m_dir.path());
    // Names chosen so that sorting, not creation order, decides the list.
    for (const char* folder : { "zeta", "alpha", "beta.tvd" })
        QVERIFY(root.mkdir(QString::fromLatin1(folder)));
    // backup.tvd.bak contains ".tvd" without ending in it, so it shows that a filter has to match
    // the whole name.
    for (const char* name : { "b.tvd", "a.tvd", "notes.txt", "backup.tvd.bak" }) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

// folder is appended to the temporary folder's path. Empty rows mark a path that is no folder, and
// the test then also expects a warning.
void TstAppFiles::folderContent_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("rows");

    const QStringList folders = { "alpha|alpha/", "beta.tvd|beta.tvd/", "zeta|zeta/" };
    QTest::newRow("everything, folders first") << QString() << QStringList()
                                               << folders
            + QStringList { "a.tvd|a.tvd", "b.tvd|b.tvd", "backup.tvd.bak|backup.tvd.bak",
                  "notes.txt|notes.txt" };
    // Folders never take the filter, even one whose name matches it.
    QTest::newRow("suffix filter") << QString() << QStringList { "*.tvd" }
                                   << folders + QStringList { "a.tvd|a.tvd", "b.tvd|b.tvd" };
    // Blanks are dropped inside a pattern as well as around it: "*. tvd" has to list the same
    // files as "*.tvd".
    QTest::newRow("blank in the pattern")
        << QString() << QStringList { "*. tvd" } << folders + QStringList { "a.tvd|a.tvd", "b.tvd|b.tvd" };
    // A file needs to match just one pattern, and the list is sorted by name, not by pattern:
    // notes.txt comes last although its pattern is first.
    QTest::newRow("two patterns") << QString() << QStringList { " *.txt", "*.tvd" }
                                  << folders
            + QStringList { "a.tvd|a.tvd", "b.tvd|b.tvd", "notes.txt|notes.txt" };
    QTest::newRow("trailing slash") << QStringLiteral("/") << QStringList { "*.txt" }
                                    << folders + QStringList { "notes.txt|notes.txt" };
    QTest::newRow("missing folder") << QStringLiteral("/missing") << QStringList() << QStringList();
    QTest::newRow("a file is no folder") << QStringLiteral("/notes.txt") << QStringList() << QStringList();
}

void TstAppFiles::folderContent()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, rows);

    // Joined as plain text, so that the "/" row really passes a path with a trailing slash.
    const QString path = m_dir.path() + folder;
    // An expected message that never comes fails the test, so this checks the warning as well as
    // silencing it. It has to be set up before the call.
    if (rows.isEmpty())
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("Directory %1 not existing!").arg(path)));
    // Even a missing folder gives a model, an empty one, so the caller never has to deal with
    // null.
    PrefModel* model = m_app.getFolderContent(path, filters);
    QVERIFY(model);
    QCOMPARE(rowsOf(model), rows);
    // Handed to QML for good: the engine must not collect it, and nothing else may delete it.
    QCOMPARE(QQmlEngine::objectOwnership(model), QQmlEngine::CppOwnership);
    QVERIFY(!model->parent());
    for (int i = 0; i < model->count(); ++i)
        QVERIFY(model->get(i)->entrySubtitle().isEmpty());
}

void TstAppFiles::folderContentReleasesThePreviousAnswer()
{
    // A QPointer turns null when its object is deleted, which makes the release visible. The
    // second call asks for drives, not a folder, because both kinds of answer replace each other.
    QPointer<PrefModel> first = m_app.getFolderContent(m_dir.path(), {});
    QPointer<PrefModel> second = m_app.getDrives();
    // A deferred deletion waits for the event loop, which does not run inside this test, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The browser shows the latest answer; the one it replaced goes.
    QVERIFY(!first);
    QVERIFY(second);
}

void TstAppFiles::driveRows_data()
{
    using Volumes = QList<AppFiles::Volume>;
    QTest::addColumn<bool>("brand");
    QTest::addColumn<Volumes>("volumes");
    QTest::addColumn<QStringList>("rows");

    // Each volume is a mount path and a name. They cover a trailing slash (STICK), an empty name
    // (CARD, titled by its path), a name equal to the path, and system mounts such as /boot/efi
    // and /proc that appear in neither list.
    const Volumes mounted = {
        { "/", "/" },
        { "/boot/efi", "efi" },
        { "/media/lena/STICK/", "STICK" },
        { "/run/media/lena/CARD", "" },
        { "/proc", "proc" },
        { "/mnt/media_rw/1A2B-3C4D", "/mnt/media_rw/1A2B-3C4D" },
        { "/storage/emulated/", "/storage/emulated" },
    };
    // Home and export folder come first, then the media in the order mounted, and the root last
    // although it is the first volume given.
    QTest::newRow("desktop")
        << false << mounted
        << QStringList { "Home folder|/home/lena|/home/lena",
               "Import and export "
               "folder|/home/lena/Documents/Velko/Quillon|/home/lena/Documents/Velko/Quillon",
               "STICK|/media/lena/STICK|/media/lena/STICK",
               "/run/media/lena/CARD|/run/media/lena/CARD|/run/media/lena/CARD",
               "/mnt/media_rw/1A2B-3C4D|/mnt/media_rw/1A2B-3C4D|/mnt/media_rw/1A2B-3C4D",
               // The root keeps its slash, so that it can be entered.
               "File system|/|/" };
    // The panel shows neither home, export folder, root nor the /media mounts. A name that is a
    // path is cut to its last part, and /storage/emulated becomes its subfolder 0 under the label
    // from the context.
    QTest::newRow("panel") << true << mounted
                           << QStringList { "1A2B-3C4D|/mnt/media_rw/1A2B-3C4D|/mnt/media_rw/1A2B-3C4D",
                                  "Internal memory|/storage/emulated/0|/storage/emulated/0" };
    // Home and export folder do not depend on the volumes, while the "File system" row appears
    // only when "/" is among them.
    QTest::newRow("desktop without a root volume")
        << false << Volumes { { "/media/x", "x" } }
        << QStringList { "Home folder|/home/lena|/home/lena",
               "Import and export "
               "folder|/home/lena/Documents/Velko/Quillon|/home/lena/Documents/Velko/Quillon",
               "x|/media/x|/media/x" };
}

void TstAppFiles::driveRows()
{
    QFETCH(bool, brand);
    QFETCH(QList<AppFiles::Volume>, volumes);
    QFETCH(QStringList, rows);

    // driveRows() gets everything through its arguments, so these paths need not exist on the
    // machine running the test.
    AppFiles::DriveContext context;
    context.brand = brand;
    // The trailing slash is deliberate: the expected rows have /home/lena without it.
    context.home = QStringLiteral("/home/lena/");
    context.exportFolder = QStringLiteral("/home/lena/Documents/Velko/Quillon");
    context.internalMemoryLabel = QStringLiteral("Internal memory");
    QCOMPARE(rowsOf(AppFiles::driveRows(volumes, context)), rows);
}

// The volumes differ from machine to machine, so this checks only what must hold on each: home
// comes first, and every row can be entered and is an existing folder.
void TstAppFiles::drivesOfThisMachine()
{
    PrefModel* model = m_app.getDrives();
    QVERIFY(model);
    QVERIFY(model->count() >= 1);
    QCOMPARE(model->get(0)->entryTarget(), QDir::homePath());
    for (int i = 0; i < model->count(); ++i) {
        QVERIFY(model->get(i)->entryEnableArrow());
        QVERIFY(QFileInfo(model->get(i)->entryTarget()).isDir());
    }
}

void TstAppFiles::standardLocation()
{
    QCOMPARE(m_app.getStandardLocation(AppCore::DocumentsLocation),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(m_app.getStandardLocation(AppCore::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // A number outside the known locations gives a warning and an empty string.
    QTest::ignoreMessage(QtWarningMsg, "getStandardLocation: 99 is no standard location");
    QCOMPARE(m_app.getStandardLocation(99), QString());
}

void TstAppFiles::fileDialogConfiguresTheRequest_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("folderUrl");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expectedFolder");

    const QString alpha = m_dir.filePath(QStringLiteral("alpha"));
    const QString zeta = m_dir.filePath(QStringLiteral("zeta"));
    // Url and folder name different existing folders, so the dialog's directory tells which of
    // them was used.
    QTest::newRow("save, the folder wins over the url")
        << true << QUrl::fromLocalFile(alpha).toString() << zeta << zeta;
    QTest::newRow("open, the url alone")
        << false << QUrl::fromLocalFile(alpha).toString() << QString() << alpha;
}

void TstAppFiles::fileDialogConfiguresTheRequest()
{
    QFETCH(bool, save);
    QFETCH(QString, folderUrl);
    QFETCH(QString, dir);
    QFETCH(QString, expectedFolder);

    // The call returns while the dialog is still open, which is why the test can inspect it and
    // has to close it itself.
    m_app.fileDialog(save, QStringLiteral("Save file"), QStringLiteral("tvd"), QStringLiteral("backup"),
        folderUrl, { QStringLiteral("*.tvd") }, QStringLiteral("export"), dir);
    QFileDialog* dialog = m_app.files()->dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save file"));
    QCOMPARE(dialog->nameFilters(), QStringList { QStringLiteral("*.tvd") });
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("tvd"));
    QCOMPARE(dialog->directory().absolutePath(), expectedFolder);
    // Closes the dialog so that the next row or test does not start with it on screen.
    dialog->reject();
}

void TstAppFiles::secondRequestTakesTheAnswer()
{
    QSignalSpy answers(&m_app, &AppCore::mainFileDialogAccepted);
    const QString folder = m_dir.path();
    m_app.fileDialog(false, QStringLiteral("Select file"), QString(), QString(), QString(), {},
        QStringLiteral("first"), folder);
    // Kept from the first request, to compare with the dialog after the second.
    QFileDialog* dialog = m_app.files()->dialog();
    m_app.fileDialog(false, QStringLiteral("Select file"), QString(), QString(), QString(), {},
        QStringLiteral("second"), folder);
    // One dialog, reconfigured by the second request.
    QCOMPARE(m_app.files()->dialog(), dialog);
    // An existing file, since a dialog in open mode does not accept a missing one.
    const QString chosen = m_dir.filePath(QStringLiteral("a.tvd"));
    // accept() is protected in QFileDialog but public in QDialog; called through the base, it
    // still runs the file dialog's override.
    dialog->selectFile(chosen);
    // The dialog's own check of the chosen name, as its Open button runs it.
    static_cast<QDialog*>(dialog)->accept();
    QCOMPARE(answers.count(), 1);
    // The answer carries the tag of the second request; the first one gets none.
    QCOMPARE(answers.at(0), (QVariantList { QStringLiteral("second"), chosen }));
}

void TstAppFiles::cancelledDialogAnswersNothing()
{
    QSignalSpy answers(&m_app, &AppCore::mainFileDialogAccepted);
    m_app.fileDialog(true, QString(), QStringLiteral("tvd"), QStringLiteral("backup"), QString(), {},
        QStringLiteral("export"), m_dir.path());
    m_app.files()->dialog()->reject();
    // Gives an answer queued by mistake the chance to arrive before the count is read.
    QCoreApplication::processEvents();
    QCOMPARE(answers.count(), 0);
}

// Creates the application before the test object, which the file dialog needs as a widget.
QTEST_MAIN(TstAppFiles)

#include "tst_appfiles.moc"
