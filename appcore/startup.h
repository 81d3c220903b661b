#pragma once

// Start-up, worker threads and shutdown of the application object.
//
// exec() is the whole life of the program; startUp() and shutDown() are its
// middle and its end, usable on an application object that already exists
// (the tests start the shell in their own process that way).

#include "appcore_global.h"

#include <QString>

class AppCore;
class QObject;

class APPCORE_EXPORT AppStartup
{
public:
    explicit AppStartup(AppCore& app);

    int exec(int& argc, char** argv);

    // Organisation and application names; they decide the data root, so they
    // are set before anything looks for it (static setters, no application
    // object needed).
    static void setIdentity();

    // Steps from the event filter to the queued GUI build. False when a step
    // that the program cannot run without failed (it is logged).
    bool startUp();
    // Stops the worker threads after the event loop has ended.
    void shutDown();

    // The checks of the start-up, on the database manager's user preference
    // and devices.
    void checkDeviceKind();
    void resetAutostart();
    void checkVersion();
    void checkDeviceSelection();

    // Hands the checks their managers without the rest of the start-up
    // (tools and tests that run one check).
    void useManagers(class DbMan* dbman, class NetMan* netman);

    void startNetManager();
    void stopNetManager();
    void exitApp();
    void raiseWindow();
    void closeWindow();
    // Whether the program has been asked to end (a termination signal, the last window closed).
    bool endRequested() const { return m_endRequested; }

    // One info line through the log with the given function name.
    static void logInfo(const char* function, const QString& text);

private:
    // The program ends when its own window is gone, never with a dialog of its own.
    void endWithTheWindow();
    bool wireWorkers();
    bool wireScene();
    void endEventLoop();

    AppCore& m_app;
    bool m_endRequested = false;
};
