#pragma once

// Process-level services the start-up needs from the platform: the console,
// the single-instance rule and raising the running instance's window.
//
// One instance per data root: the first start holds a lock file there and
// listens on a local socket; a second start finds the lock held, hands the
// first over that socket the files it was given, asks it to raise its window,
// and ends. The socket lies in a folder that only this user may enter, in the
// user's runtime folder (XDG_RUNTIME_DIR) or else in the data root: a socket
// in a shared folder could be taken first by another user, who would then be
// handed the paths of the files this user opens.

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

    // Where the lock lies, in the data root.
    static QString lockFilePath();
    // The socket's full path: in socketFolder(), named after the data root;
    // empty when that folder cannot be trusted (*problem says why).
    static QString serverName(QString* problem = nullptr);
    // The folder of the socket: "Tavodesk" in XDG_RUNTIME_DIR when that is a
    // folder of this user, else "run" in the data root. Made when missing,
    // with this user's access only; empty when it is no such folder (a link,
    // or someone else's), with *problem saying why.
    static QString socketFolder(QString* problem = nullptr);
};
