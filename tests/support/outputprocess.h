#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// A tool under test run as a child process (the test core, for instance),
// its standard output read line by line while the test's event loop runs.
// Killed by the destructor when still running.
class OutputProcess
{
public:
    explicit OutputProcess(const QString& program) : program(program) { }
    ~OutputProcess() { stop(); }
    OutputProcess(const OutputProcess&) = delete;
    OutputProcess& operator=(const OutputProcess&) = delete;

    bool start(const QStringList& arguments);
    // Every complete line so far.
    QStringList lines();
    // The lines whose first word is word.
    QStringList linesStartingWith(const QString& word);
    // SIGTERM, then the program's own orderly end: its exit code, or -1 when
    // it crashed or did not end in time.
    int terminate(int waitMs = 10000);
    // SIGKILL, when still running.
    void stop();

    QProcess process;

private:
    QString program;
    QByteArray pending;
    QStringList collected;
};

} // namespace testsupport
