#include "startuptrace.h"

#include <QElapsedTimer>
#include <QFile>

#ifdef Q_OS_LINUX
#include <ctime>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcStartup, "tavodesk.startup", QtInfoMsg)

namespace {

#ifdef Q_OS_LINUX
// The process's start on the boot clock, from /proc (clock ticks), or -1 where
// there is none; then the time is counted from the first call instead.
double processStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces: the fields count from its closing parenthesis.
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // starttime is field 22 of the line, the 20th after the name.
    constexpr int startField = 19;
    bool ok = false;
    const qulonglong ticks = fields.value(startField).toULongLong(&ok);
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0)
        return -1;
    return double(ticks) * 1000.0 / double(perSecond);
}

double bootClockMs()
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}
#else
double processStartMs()
{
    return -1;
}

double bootClockMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return double(timer.nsecsElapsed()) / 1e6;
}
#endif

} // namespace

double startuptrace::sinceProcessStart()
{
    static const double start = [] {
        const double fromProc = processStartMs();
        return fromProc >= 0 ? fromProc : bootClockMs();
    }();
    return bootClockMs() - start;
}

void startuptrace::mark(const char* phase)
{
    if (lcStartup().isDebugEnabled())
        qCDebug(lcStartup, "%8.1f ms  %s", sinceProcessStart(), phase);
}
