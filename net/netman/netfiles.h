#pragma once

// NetMan's database files: the installation folder and the file paths, the
// load with migration and backup, the wiring of the database's signals, and
// saving. A persistent or realtime change is saved once its burst is over
// (2 s of quiet) and at the latest 1 h after the first unsaved change; the
// demo project is never written.

#include <QString>

class NetMan;

class NetFiles
{
public:
    explicit NetFiles(NetMan& netman) : m(netman) { }

    void initConfigurationFiles();
    bool initDatabase();
    int connectDatabase(bool connect);

    // A change of the persistent (true) or realtime (false) database.
    void databaseChanged(bool persistent);
    void timerSaveMan();
    void timerSaveWaitTraffic();
    void saveAll();
    void savePersistent();
    void saveRealtime();
    // Writes what is still waiting, at once (teardown).
    void flush();

    // The backup copy of a persistent file before a migration from major.
    static QString backupPath(const QString& persistentFilePath, const QString& major);

private:
    bool writePersistentFile();
    // The core's cloud API token stays in memory: the file never holds it.
    bool writeRealtimeFile();
    // A failed save stays pending and is tried again by the 1 h timer at the latest.
    void keepPending();

    NetMan& m;
};
