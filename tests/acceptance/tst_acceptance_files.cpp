// The project file in the whole program: Configuration > Export/Import, the
// platform's file dialog answered as a user answers it, the feedback the
// user sees (the loading screen while the file is read, then "done" or a
// clear error), what the log says, and that a broken file changes nothing.

#include "program.h"

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>

#include <QApplication>
#include <QFileDialog>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int answerMs = 12000;

QStringList elementNames()
{
    QStringList names;
    ElementStore* store = DbMan::getInstance()->element_store();
    if (!store)
        return names;
    const auto elements = store->getObjects_list();
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (it.value())
            names << it.value()->getName();
    }
    names.sort();
    return names;
}


} // namespace

class TestAcceptanceFiles : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceFiles(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        QVERIFY(m_folder.isValid());
    }

    void cleanup()
    {
        if (QFileDialog* dialog = Program::shownFileDialog())
            dialog->reject();
        endTest();
    }

    // A file that is no project file: a clear error, the log says why, nothing changes.
    void brokenFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("too short") << QByteArray("tvd");
        QTest::newRow("foreign bytes") << QByteArray(4096, 'x');
    }

    void brokenFileIsRefused()
    {
        QFETCH(QByteArray, content);
        const QString file = m_folder.filePath(QStringLiteral("broken.tvd"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write(content) == content.size());
        out.close();
        const QStringList before = elementNames();
        const QJsonObject saved = m_program.savedProject();

        QVERIFY(openExportImportPage());
        QVERIFY(chooseFile(QStringLiteral("Import"), file));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.dialogText().contains(QLatin1String("Import failed!")), qPrintable(m_program.dialogText()));
        QVERIFY2(!m_program.dialogText().contains(QLatin1String("done")), qPrintable(m_program.dialogText()));
        QTRY_VERIFY(!m_program.window()->property("loadingScreenVisible").toBool());
        QVERIFY(m_program.answerDialog());
        m_program.settle(1000);
        QVERIFY(!m_program.dialogShown());
        QCOMPARE(elementNames(), before);
        QCOMPARE(m_program.savedProject(), saved);
        QVERIFY(Program::logText().contains(QStringLiteral("Import of \"%1\" failed").arg(file)));
        // The program's own message on a foreign file is expected here, and only that.
        for (const QString& line : m_warnings.take())
            QVERIFY2(line.contains(QLatin1String("Incompatible signing identity in backup file")), qPrintable(line));
    }

    // Export writes the file; importing it back shows the loading screen, then "done", and logs both.
    void exportAndImportBack()
    {
        const QStringList before = elementNames();
        const QString file = m_folder.filePath(QStringLiteral("project.tvd"));
        QVERIFY(openExportImportPage());
        QVERIFY(chooseFile(QStringLiteral("Export"), file));
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(file).size() > 0, qPrintable(QDir(m_folder.path()).entryList().join(QLatin1Char(','))), answerMs);
        QTRY_VERIFY(!m_program.window()->property("loadingScreenVisible").toBool());
        QVERIFY2(!m_program.dialogShown() || m_program.dialogText().contains(QLatin1String("Export done")),
            qPrintable(m_program.dialogText()));
        // The hint on the panel's software version may follow an export; the user closes it.
        if (QObject* hint = m_program.window()->findChild<QObject*>(QStringLiteral("exportUpdateHint"))) {
            QMetaObject::invokeMethod(hint, "close");
            m_program.settle(500);
        }

        QVERIFY(chooseFile(QStringLiteral("Import"), file));
        // The loading screen is up when the file dialog has closed, before the file is read: it can show.
        QVERIFY(m_loadingShown);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.dialogText().contains(QLatin1String("Import done")), qPrintable(m_program.dialogText()));
        QTRY_VERIFY(!m_program.window()->property("loadingScreenVisible").toBool());
        QVERIFY(m_program.answerDialog());
        QTRY_COMPARE_WITH_TIMEOUT(elementNames(), before, answerMs);
        const QString log = Program::logText();
        QVERIFY2(log.contains(QStringLiteral("Import of \"%1\" started").arg(file)), qPrintable(log.right(2000)));
        QVERIFY2(log.contains(QStringLiteral("Import of \"%1\" done").arg(file)), qPrintable(log.right(2000)));
    }

    // After an import the settings open on their first list, its rows where the user sees them,
    // and Configuration opens with its rows.
    void settingsAfterAnImportShowTheirRows()
    {
        waitUntilShown();
        const QString file = m_folder.filePath(QStringLiteral("again.tvd"));
        QVERIFY(openExportImportPage());
        QVERIFY(chooseFile(QStringLiteral("Export"), file));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, answerMs);
        QTRY_VERIFY(!m_program.window()->property("loadingScreenVisible").toBool());
        if (m_program.dialogShown())
            QVERIFY(m_program.answerDialog());
        if (QObject* hint = m_program.window()->findChild<QObject*>(QStringLiteral("exportUpdateHint"))) {
            QMetaObject::invokeMethod(hint, "close");
            m_program.settle(500);
        }
        QVERIFY(chooseFile(QStringLiteral("Import"), file));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.dialogText().contains(QLatin1String("Import done")), qPrintable(m_program.dialogText()));
        QVERIFY(m_program.answerDialog());
        waitUntilShown();

        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.openSettingsMain());
        // The first page stands in the settings window, not beside it where the last push left it.
        QQuickItem* page = m_program.currentPage();
        QVERIFY(page);
        QCOMPARE(page->x(), 0.0);
        QVERIFY(clickRow(QStringLiteral("Configuration")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigMain"), 5000);
        QVERIFY(clickRow(QStringLiteral("Export/Import")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigExportImport"), 5000);
    }

private:
    // The project on screen: ready, the loading screen gone, the settings put away by the load.
    void waitUntilShown()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_program.app()->appGuiStatus() == NetMan::APP_GUI_STATUS_READY
                && !m_program.window()->property("loadingScreenVisible").toBool(),
            answerMs);
        m_program.settle(1500);
    }

    // Settings as the administrator, Configuration, Export/Import.
    bool openExportImportPage()
    {
        if (QQuickItem* page = m_program.currentPage();
            m_program.settingsShown() && page && page->objectName() == QLatin1String("PrefStack_Config_Export_Import"))
            return true;
        m_program.closeSettings();
        // The settings open again on the page they were left on; the list starts on the first.
        if (!m_program.openSettingsAsAdmin() || !m_program.openSettingsMain())
            return false;
        if (!clickRow(QStringLiteral("Configuration")) || !clickRow(QStringLiteral("Export/Import")))
            return false;
        return QTest::qWaitFor(
            [this] {
                QQuickItem* page = m_program.currentPage();
                return page && page->objectName() == QLatin1String("PrefStack_Config_Export_Import");
            },
            5000);
    }

    // A row of the settings' current list, by its title.
    bool clickRow(const QString& title)
    {
        QQuickItem* row = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                row = m_program.findWhere(
                    [&](QQuickItem* item) {
                        return QByteArray(item->metaObject()->className()).startsWith("Control_TableCell")
                            && item->property("title").toString() == title && item->isVisible()
                            && item->height() > 0;
                    },
                    m_program.prefWindow());
                return row != nullptr;
            },
            10000);
        if (!m_program.click(row))
            return false;
        m_program.settle(600);
        return true;
    }

    // The entry opens the platform's file dialog; the user picks the file and it closes.
    bool chooseFile(const QString& entry, const QString& file)
    {
        if (!clickRow(entry) || !Program::answerFileDialog(file))
            return false;
        m_loadingShown = m_program.window()->property("loadingScreenVisible").toBool();
        m_program.settle(50);
        return !Program::shownFileDialog();
    }

    QTemporaryDir m_folder;
    // Whether the loading screen showed right after the file was chosen.
    bool m_loadingShown = false;
};

int main(int argc, char* argv[]) { return acceptance::runAcceptance<TestAcceptanceFiles>(argc, argv); }

#include "tst_acceptance_files.moc"
