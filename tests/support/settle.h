#pragma once

// The screenshot tools' wait: lets the scene run for a while, so that
// animations end, images load and released objects are gone before a picture
// is taken.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace testsupport {

inline void settle(int ms = 300)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace testsupport
