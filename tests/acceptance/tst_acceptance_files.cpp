// The project file in the whole program: Configuration > Export/Import, the
// platform's file dialog answered as a user answers it, the feedback the
// user sees (the loading screen while the file is read, then "done" or a
// clear error), what the log says, and that a broken file changes nothing.

#include "program.h"

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>

#include <QApplication>
#include <QFileDialog>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include <atomic>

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

    // A project handed over before the user ever opened the settings: the import page that carries
    // it out does not exist yet, and Yes must still import it. First, before any walk opens them.
    // Only the local project: demo mode refuses the file, and a core's project takes it only after
    // the administrator's login, which opens the settings.
    void projectHandedOverBeforeTheSettingsOpened()
    {
        if (m_program.setup() != Setup::Offline)
            QSKIP("only the local project takes a file before the settings were opened");
        QVERIFY(!m_program.settingsShown());
        QProcess make;
        make.start(QStringLiteral("python3"), { QStringLiteral(MAKE_FIXTURES), QStringLiteral("write"), m_folder.path() });
        QVERIFY(make.waitForFinished(30000));
        QCOMPARE(make.exitCode(), 0);
        const QString file = m_folder.filePath(QStringLiteral("valid.tvd"));

        QVERIFY(handOver(file));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogText().contains(QLatin1String("replaces the open project")), answerMs);
        QVERIFY(m_program.answerDialog(true));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogText().contains(QLatin1String("Import done")), answerMs);
        QVERIFY(m_program.answerDialog());
        QTRY_COMPARE_WITH_TIMEOUT(m_program.savedProject()
                                      .value(QStringLiteral("items")).toObject()
                                      .value(QStringLiteral("objects_list")).toObject()
                                      .value(QStringLiteral("7")).toObject()
                                      .value(QStringLiteral("name")).toString(),
            QStringLiteral("Hall light"), answerMs);
        waitUntilShown();
        // The file's one item names no bus driver: the program says so, and only that.
        for (const QString& line : m_warnings.take() + m_program.takeLogProblems())
            QVERIFY2(line.contains(QLatin1String("missing driver information")), qPrintable(line));
    }

    // Cancel in either dialog: no file, no change, and the program goes on.
    void cancelledDialogChangesNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("export") << QStringLiteral("Export");
        QTest::newRow("import") << QStringLiteral("Import");
    }

    void cancelledDialogChangesNothing()
    {
        QFETCH(QString, entry);
        const QStringList files = QDir(m_folder.path()).entryList(QDir::Files);
        const QStringList before = elementNames();
        QVERIFY(openExportImportPage());
        QVERIFY(clickRow(entry));
        QVERIFY(Program::cancelFileDialog());
        m_program.settle(1000);
        QVERIFY2(m_program.running(), "cancelling the file dialog ended the program");
        QVERIFY(!m_program.window()->property("loadingScreenVisible").toBool());
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), files);
        QCOMPARE(elementNames(), before);
        // The page still answers: the dialog opens again.
        QVERIFY(clickRow(entry));
        QVERIFY(Program::cancelFileDialog());
        QVERIFY(m_program.running());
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
        // The program's own words on a foreign file are expected here, and only those.
        for (const QString& line : m_warnings.take())
            QVERIFY2(line.contains(QLatin1String("Incompatible signing identity in backup file")), qPrintable(line));
        for (const QString& line : m_program.takeLogProblems())
            QVERIFY2(line.contains(QStringLiteral("Import of \"%1\" failed").arg(file))
                    || line.contains(QLatin1String("too short for a project file")),
                qPrintable(line));
    }

    // Export writes the file; a room added after it is gone again once the file is imported back,
    // with the loading screen while it is read, then "done", and both logged.
    void exportAndImportBack()
    {
        const QStringList before = elementNames();
        const QString file = m_folder.filePath(QStringLiteral("project.tvd"));
        QVERIFY(exportTo(file));

        addRoom(QStringLiteral("Nach dem Export"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(elementNames().contains(QStringLiteral("Nach dem Export")));

        QVERIFY(openExportImportPage());
        QVERIFY(chooseFile(QStringLiteral("Import"), file));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        // The user saw the loading screen while the file was read.
        QVERIFY(loadingScreenWasShown());
        QVERIFY2(m_program.dialogText().contains(QLatin1String("Import done")), qPrintable(m_program.dialogText()));
        QTRY_VERIFY(!m_program.window()->property("loadingScreenVisible").toBool());
        QVERIFY(m_program.answerDialog());
        QTRY_COMPARE_WITH_TIMEOUT(elementNames(), before, answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!lastingNames().contains(QStringLiteral("Nach dem Export")), answerMs);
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
        QVERIFY(exportTo(file));
        QVERIFY(openExportImportPage());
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

    // A project file handed over by a second start of the program: the running one asks first,
    // naming the file. No keeps the project; Yes imports it with the progress and outcome of the
    // import page. Demo mode has no device in use and refuses the file with a message.
    void handedOverProjectAsksFirst()
    {
        waitUntilShown();
        const QString exported = m_folder.filePath(QStringLiteral("handed.tvd"));
        QVERIFY(exportTo(exported));
        QVERIFY(m_program.closeSettings());
        addRoom(QStringLiteral("Vor der Übergabe"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_program.closeSettings());
        const QStringList changed = elementNames();
        const QJsonObject saved = m_program.savedProject();

        QVERIFY(handOver(exported));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.running(), "the hand-over ended the program");
        if (m_program.setup() == Setup::Demo) {
            QVERIFY2(m_program.dialogText().contains(QLatin1String("without selected device")),
                qPrintable(m_program.dialogText()));
            QVERIFY(m_program.answerDialog());
            m_program.settle(1000);
            QCOMPARE(elementNames(), changed);
            for (const QString& line : m_warnings.take())
                QVERIFY2(line.contains(QLatin1String("refused")) || line.contains(QLatin1String("did not run"))
                        || line.contains(QLatin1String("without selected device")),
                    qPrintable(line));
            m_program.takeLogProblems();
            return;
        }
        QVERIFY2(m_program.dialogText().contains(QDir::toNativeSeparators(exported)), qPrintable(m_program.dialogText()));
        QVERIFY2(m_program.dialogText().contains(QLatin1String("replaces the open project")),
            qPrintable(m_program.dialogText()));
        QVERIFY(m_program.answerDialog(false));
        m_program.settle(1500);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QCOMPARE(elementNames(), changed);
        QCOMPARE(m_program.savedProject(), saved);
        QVERIFY(Program::logText().contains(
            QStringLiteral("\"%1\": the user kept the open project; nothing changed").arg(exported)));

        QVERIFY(handOver(exported));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY(m_program.answerDialog(true));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window()->property("loadingScreenVisible").toBool()
                || m_program.dialogText().contains(QLatin1String("Import done")),
            answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogText().contains(QLatin1String("Import done")), answerMs);
        QVERIFY(m_program.answerDialog());
        QTRY_VERIFY_WITH_TIMEOUT(!elementNames().contains(QStringLiteral("Vor der Übergabe")), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!lastingNames().contains(QStringLiteral("Vor der Übergabe")), answerMs);
        const QString log = Program::logText();
        QVERIFY2(log.contains(QStringLiteral("A second start handed over \"%1\"").arg(exported)), qPrintable(log.right(2000)));
        QVERIFY2(log.contains(QStringLiteral("\"%1\": the user agreed to replace the open project").arg(exported)),
            qPrintable(log.right(2000)));
        waitUntilShown();
    }

    // An ETS export handed over by a second start opens the ETS import wizard with it, the
    // program still there; demo mode refuses it as it refuses a project file.
    void handedOverEtsExportOpensTheWizard()
    {
        waitUntilShown();
        // A core's project takes a file from outside once the administrator has logged in.
        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.closeSettings());
        const QString file = m_folder.filePath(QStringLiteral("house.esf"));
        QFile::remove(file);
        QVERIFY(QFile::copy(QStringLiteral(ACCEPTANCE_DATA "/house.esf"), file));
        QVERIFY(handOver(file));
        QVERIFY(m_program.running());
        if (m_program.setup() == Setup::Demo) {
            QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
            QVERIFY2(m_program.dialogText().contains(QLatin1String("without selected device")),
                qPrintable(m_program.dialogText()));
            QVERIFY(m_program.answerDialog());
            m_warnings.take();
            m_program.takeLogProblems();
            return;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(
            m_program.settingsShown() && m_program.showingPage("prefStackConfigDatapointEtsImport"),
            qPrintable(m_program.dialogText() + QLatin1Char('\n') + Program::logText().right(1500)), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QVERIFY(Program::logText().contains(QStringLiteral("\"%1\": the ETS import wizard is open").arg(file)));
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

    // The entry opens the platform's file dialog; the user types the file's name and accepts it.
    // The program is still there when the dialog has closed.
    bool chooseFile(const QString& entry, const QString& file)
    {
        if (!clickRow(entry))
            return false;
        watchLoadingScreen();
        if (!Program::answerFileDialog(file))
            return false;
        m_program.settle(300);
        return m_program.running() && !Program::shownFileDialog();
    }

    // Export into that file, the hint that may follow it closed as the user closes it.
    bool exportTo(const QString& file)
    {
        if (!openExportImportPage() || !chooseFile(QStringLiteral("Export"), file))
            return false;
        if (!QTest::qWaitFor([&] { return QFileInfo(file).size() > 0
                    && !m_program.window()->property("loadingScreenVisible").toBool(); }, answerMs))
            return false;
        m_program.settle(500);
        if (m_program.dialogShown() && !m_program.answerDialog())
            return false;
        if (QQuickItem* close = m_program.find(QStringLiteral("disclaimerConfirm")))
            m_program.click(close);
        m_program.settle(300);
        return m_program.running();
    }

    // Home "+", a name, save: a new room, as a user adds one.
    void addRoom(const QString& name)
    {
        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.closeSettings());
        QVERIFY(m_program.click(QStringLiteral("mainAdminAddButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
        m_program.waitStill(m_program.prefWindow());
        QVERIFY(m_program.fillField(QStringLiteral("roomDetailName"), name));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_VERIFY_WITH_TIMEOUT(elementNames().contains(name), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(lastingNames().contains(name), answerMs);
    }

    // The element names where the project lasts: the saved local project offline; in client mode
    // the core's copy, its last whole project with the elements it changed since. Demo mode keeps
    // nothing: the program's own.
    QStringList lastingNames() const
    {
        if (m_program.setup() == Setup::Demo)
            return elementNames();
        if (m_program.setup() == Setup::Offline)
            return savedNames();
        QJsonObject elements = m_program.coreStatus(QStringLiteral("persistent/DB"))
                                   .toObject().value("elements").toObject().value("objects_list").toObject();
        // The elements the core published one by one after its last whole project.
        const QStringList wire = m_program.wire(QStringLiteral("/status/DB/persistent/"));
        int whole = -1;
        for (int i = 0; i < wire.size(); ++i) {
            if (wire.at(i).section(QLatin1Char(' '), 0, 0).endsWith(QLatin1String("persistent/DB")))
                whole = i;
        }
        const QString place = QStringLiteral("persistent/elements/objects_list/");
        for (int i = whole + 1; i < wire.size(); ++i) {
            const QString topic = wire.at(i).section(QLatin1Char(' '), 0, 0);
            const int at = topic.indexOf(place);
            if (at < 0 || topic.mid(at + place.size()).contains(QLatin1Char('/')))
                continue;
            const QJsonValue value = QJsonDocument::fromJson(wire.at(i).mid(wire.at(i).indexOf(QLatin1Char(' ')) + 1).toUtf8())
                                         .object().value(QLatin1String("d"));
            const QString key = topic.mid(at + place.size());
            if (value.isObject())
                elements.insert(key, value);
            else
                elements.remove(key);
        }
        QStringList names;
        for (auto it = elements.begin(); it != elements.end(); ++it)
            names << it->toObject().value("name").toString();
        return names;
    }

    // The names of the elements in the saved local project.
    QStringList savedNames() const
    {
        QStringList names;
        const QJsonObject elements
            = m_program.savedProject().value("elements").toObject().value("objects_list").toObject();
        for (auto it = elements.begin(); it != elements.end(); ++it)
            names << it->toObject().value("name").toString();
        return names;
    }

    // A second start of the program with the file, as a file manager starts it: it hands the
    // file to this one and ends.
    bool handOver(const QString& file)
    {
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QStringLiteral(TAVODESK_PROGRAM), { file });
        if (!second.waitForStarted(5000))
            return false;
        // This program answers the hand-over on its event loop while the second one waits.
        if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, answerMs))
            return false;
        const QString output = QString::fromUtf8(second.readAll());
        if (second.exitCode() != 0 || !output.contains(QLatin1String("to the running instance"))) {
            qWarning().noquote() << "second start:" << second.exitCode() << output;
            return false;
        }
        return true;
    }

    QTemporaryDir m_folder;
    // Whether a frame since the last file was chosen held the loading screen. A small project's
    // import can come and go between two looks, so every frame is watched; the window waits for
    // the scene's synchronisation, and its property is read then.
    void watchLoadingScreen()
    {
        disconnect(m_frameWatch);
        m_loadingShown = false;
        QQuickWindow* window = m_program.window();
        m_frameWatch = connect(window, &QQuickWindow::afterSynchronizing, window,
            [this, window] {
                if (window->property("loadingScreenVisible").toBool())
                    m_loadingShown = true;
            },
            Qt::DirectConnection);
    }

    bool loadingScreenWasShown()
    {
        disconnect(m_frameWatch);
        return m_loadingShown;
    }

    QMetaObject::Connection m_frameWatch;
    std::atomic<bool> m_loadingShown { false };
};

int main(int argc, char* argv[]) { return acceptance::runAcceptance<TestAcceptanceFiles>(argc, argv); }

#include "tst_acceptance_files.moc"
