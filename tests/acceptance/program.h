#pragma once

// The whole program in the test's process, started as main starts it: the
// real start-up with its wiring tables and worker threads, the real root,
// runtime and preference windows, on a fresh data root, in one of three
// set-ups: demo mode, the offline local project, or the client of
// tavodesk-testcore --demo on a private mosquitto. A test drives it through
// its windows: items found by objectName, clicked and typed on with QTest's
// mouse and key events. Every Qt or QML warning of the run is kept, so that
// a test can fail on any that is not known to be harmless.

#include "../net/coreprocess.h"

#include <appcore/appcore.h>
#include <appcore/startup.h>

#include <support/mosquittobroker.h>

#include <QApplication>
#include <QJsonObject>
#include <QTest>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class DbMan;
class QFileDialog;

namespace acceptance {

enum class Setup { Demo, Offline, Client };

// The set-up of this run, from TAVODESK_ACCEPTANCE_SETUP ("demo", "offline" or "client").
Setup setupOfRun();
QString setupName(Setup setup);

// Every warning, critical and fatal message of the process, from install() on.
class Warnings
{
public:
    void install();
    void uninstall();
    // The messages since the last call that are not on the list of harmless ones.
    QStringList take();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static bool harmless(const QString& message);

    QtMessageHandler m_previous = nullptr;
    QMutex m_mutex;
    QStringList m_lines;
};

class Program
{
public:
    explicit Program(Setup setup);
    ~Program();

    // Before the application object exists: the data root and the user's preferences.
    bool prepare();
    // Starts the program (for a client first the broker and the core, and
    // the device files that point at them) and waits until the project is on screen.
    bool start();
    void stop();
    QString error() const { return m_error; }

    Setup setup() const { return m_setup; }
    // The program still runs: nothing has ended it (a closed window, a dialog of its own that
    // took it down, a termination request).
    bool running() const;
    AppCore* app() const { return m_app; }
    DbMan* db() const;
    QQuickWindow* window() const;
    QString dataRoot() const;
    // The local project's folder ("conf/0/") of the data root.
    QString localProject() const;

    // Items of the scene by objectName, in the visual tree of the window
    // (tiles and pages are not QObject children of the window).
    QList<QQuickItem*> findAll(const QString& objectName, bool visibleOnly = true) const;
    QQuickItem* find(const QString& objectName, bool visibleOnly = true) const;
    QQuickItem* waitFor(const QString& objectName, int ms = 5000) const;
    QQuickItem* findIn(QQuickItem* below, const QString& objectName, bool visibleOnly = true) const;
    // The first visible item below `below` (the whole window when null) for which `match` holds.
    QQuickItem* findWhere(const std::function<bool(QQuickItem*)>& match, QQuickItem* below = nullptr) const;

    // The tile of an element on the page strip, or null.
    QQuickItem* tileOf(const QString& elementKey) const;
    // Scrolls the flickable that holds the item until the item is in view.
    void reveal(QQuickItem* item);
    // The administrator's menu of a tile, opened with the right button as on a desktop.
    bool openTileMenu(const QString& elementKey);

    // Waits (at most ms) until the item stops moving: a sliding page or window has arrived.
    void waitStill(QQuickItem* item, int ms = 3000) const;
    // A click in the middle of the item, where a user would click it.
    bool click(QQuickItem* item);
    bool click(const QString& objectName);
    void type(const QString& text);
    // The input field of the settings row with that tag (or title), clicked as a user clicks into
    // it, its text selected with Ctrl+A and replaced by the text typed.
    bool fillField(const QString& rowTagOrTitle, const QString& text);
    // A text field clicked as a user clicks into it, once it has the keys what it holds selected
    // with Ctrl+A and replaced by the text typed (deleted when the text is empty).
    bool typeOver(QQuickItem* field, const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Keys in the PIN lock and Enter.
    bool enterPin(const QString& pin);
    // Opens the settings as a user does: the settings button, the PIN lock, the administrator's PIN.
    bool openSettingsAsAdmin();
    bool settingsShown() const;
    QQuickItem* prefWindow() const;
    QQuickItem* currentPage() const;
    // Closes the settings as a user does; false when they stay.
    bool closeSettings();

    // The dialog box of the root window while it shows, its title and text; answering it.
    bool dialogShown() const;
    QString dialogText() const;
    bool answerDialog(bool yes = true);

    // The project file of the offline local project as it is on disk.
    QJsonObject savedProject() const;
    // Client: what crossed the broker since the start, topic and payload.
    QStringList wire(const QString& topicPart) const;
    // Client: what the core last published on its status topic that ends with `place`
    // ("persistent/elements/objects_list/12"), as JSON; undefined when it published nothing there,
    // null for a deletion.
    QJsonValue coreStatus(const QString& place) const;
    netmantest::CoreProcess* core() const { return m_core.get(); }

    // A picture of the window, for looking at a failure.
    bool grab(const QString& file) const;

    // Lets the scene run for ms: animations end, deferred deletes run.
    static void settle(int ms = 300);

    // For a test's cleanup(): the warnings of the test function that just ended, after a picture
    // of the window in /tmp when it failed or warned.
    QStringList endOfTest(Warnings& warnings) const;
    // Client: the private broker the program and the core use.
    testsupport::MosquittoBroker* broker() const { return m_broker.get(); }
    // The program's log file as written so far.
    static QString logText();
    // The shown row (table cell) of the settings whose tag or title is that text, or null.
    QQuickItem* row(const QString& tagOrTitle) const;
    // Taps that row once, when the settings stand still, and waits until another page shows.
    bool openRow(const QString& tagOrTitle, int ms = 10000);
    // Whether the current settings page is the preference window's page of that property.
    bool showingPage(const char* pageProperty) const;
    // The first settings page, opened with the settings button as whoever is logged in and
    // reached with the back button.
    bool openSettingsMain();
    // The notifications over the home page, closed with their button when they show.
    void closeNotifications();
    // Slides a row to the left, as a finger does, to bare the buttons behind it.
    void swipeLeft(QQuickItem* row);
    // Any set-up: the private broker and `tavodesk-testcore --demo` on it, before start(), with
    // no device that points at them: the test adds that device as a user does.
    bool startBrokerAndCore();
    // The pairing file a panel's pairing leaves in a device's folder, for this broker: the test
    // core has no pairing service to hand one out.
    bool writePairingFile(const QString& deviceIndex) const;
    // The platform's file dialog while it shows, or null.
    static QFileDialog* shownFileDialog();
    // Waits for the platform's file dialog and answers it as a user does: the file typed into
    // its name field, then its accept button. False when none opened or it stayed open.
    static bool answerFileDialog(const QString& file);
    // The same dialog cancelled with Escape.
    static bool cancelFileDialog();
    // The program's own log lines at WARNING and above since the last call, but for the
    // ordinary ones.
    QStringList takeLogProblems();

private:
    Setup m_setup;
    QTemporaryDir m_home;
    // The broker, the test core and the device files that point at them.
    bool startCore();
    // False, with the lines in error(), when the start logged a problem.
    bool startedCleanly();
    // A tap on the runtime beside the settings; false when the settings leave no room or a wizard
    // would ignore it.
    bool tapBesideSettings();

    QString m_error;
    AppCore* m_app = nullptr;
    // How far the log has been read for its problems.
    qint64 m_logRead = 0;
    std::unique_ptr<testsupport::MosquittoBroker> m_broker;
    std::unique_ptr<netmantest::CoreProcess> m_core;
    std::unique_ptr<testsupport::MosquittoSubscriber> m_wire;
};

// The base of an area's test object: the program started once for the area, and after each
// test function the check that it wrote no warning. An area whose start or cleanup needs more
// declares the slot itself and calls these helpers.
class Suite : public QObject
{
    Q_OBJECT

public:
    explicit Suite(Program& program)
        : m_program(program)
    {
    }

private slots:
    void initTestCase() { QVERIFY2(startProgram(), qPrintable(m_program.error())); }
    void cleanupTestCase() { stopProgram(); }
    void cleanup() { endTest(); }

protected:
    // The warnings recorded from here on, then the program started; error() says why it did not.
    bool startProgram();
    void stopProgram();
    // Fails the test function that just ended if it warned; first puts away what a failure
    // left standing in the next one's way: a dialog, the settings.
    void endTest();

    Program& m_program;
    Warnings m_warnings;
};

// Runs the test inside the application's event loop, as main runs the program: Qt reports a
// closed last window only from there, and the program ends on it.
int execTest(QObject* test, int argc, char* argv[]);

// The main of an acceptance executable: the data root prepared before the
// application object exists, then the test, which takes the program.
template <typename Test>
int runAcceptance(int argc, char* argv[])
{
    Program program(setupOfRun());
    if (!program.prepare()) {
        qCritical("%s", qPrintable(program.error()));
        return 1;
    }
    AppStartup::setIdentity();
    QApplication application(argc, argv);
    Test test(program);
    return execTest(&test, argc, argv);
}

} // namespace acceptance
