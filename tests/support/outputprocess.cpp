#include "outputprocess.h"

namespace testsupport {

bool OutputProcess::start(const QStringList& arguments)
{
    process.start(program, arguments);
    return process.waitForStarted(5000);
}

QStringList OutputProcess::lines()
{
    pending += process.readAllStandardOutput();
    int end;
    while ((end = pending.indexOf('\n')) >= 0) {
        collected << QString::fromUtf8(pending.left(end));
        pending.remove(0, end + 1);
    }
    return collected;
}

QStringList OutputProcess::linesStartingWith(const QString& word)
{
    QStringList found;
    for (const QString& line : lines()) {
        if (line.startsWith(word + QLatin1Char(' ')))
            found << line;
    }
    return found;
}

int OutputProcess::terminate(int waitMs)
{
    process.terminate();
    if (!process.waitForFinished(waitMs))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void OutputProcess::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

} // namespace testsupport
