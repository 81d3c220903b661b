#pragma once

// Process-level services the start-up needs from the platform: the console,
// the single-instance rule and raising the running instance's window.
//
// One instance per data root: the first start holds a lock file there and
// listens on a local socket; a second start finds the lock held, hands the
// first over that socket the files it was given, asks it to raise its window,
// and ends.

#include "appcore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class APPCORE_EXPORT WinUtils : public QObject
{
    Q_OBJECT

public:
    explicit WinUtils(QObject* parent = nullptr);
    ~WinUtils() override;

    // True when standard error goes to a terminal: console output is seen.
    static bool attachParentConsole();
    // True when another process of this program holds the data root; that
    // process has then been handed the files of setHandOverFiles and asked to
    // raise its window. Otherwise this process now holds the lock for the rest
    // of its life.
    static bool isAlreadyRunning();
    // The files (absolute paths) a second start of this process hands to the
    // running instance.
    static void setHandOverFiles(const QStringList& files);
    // Runs `receive` on the GUI thread for each file a later start hands
    // over; set before listenForRaise.
    static void setFileReceiver(std::function<void(const QString&)> receive);
    // The text the main window's title holds.
    static QString getMainWindowTitle();
    // Listens for raise requests of later starts (needs the application
    // object); `raise` runs on the GUI thread for each request.
    static bool listenForRaise(std::function<void()> raise);
    // Runs `close` on the GUI thread when the process is asked to end
    // (SIGTERM, SIGINT, SIGHUP), so the program shuts down as when its window
    // is closed.
    static bool closeOnTerminationSignals(std::function<void()> close);
    // Gives up the lock and the socket (tests run several starts in one process).
    static void releaseInstance();

    // Where the lock lies and the socket's name, both derived from the data root.
    static QString lockFilePath();
    static QString serverName();
};
