#include "framewait.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

namespace framewait {

namespace {

// Shared by the render thread's handlers and the GUI thread's time limit.
struct Wait
{
    std::atomic<bool> synchronised { false };
    std::atomic<bool> done { false };
    QMetaObject::Connection sync;
    QMetaObject::Connection swap;
};

} // namespace

void afterNextFrame(QQuickWindow* window, QObject* context, std::function<void()> done, int limitMs)
{
    auto wait = std::make_shared<Wait>();
    QPointer<QObject> guard(context);
    auto finish = [wait, guard, done = std::move(done)] {
        if (wait->done.exchange(true))
            return;
        QObject::disconnect(wait->sync);
        QObject::disconnect(wait->swap);
        if (guard)
            QMetaObject::invokeMethod(guard.data(), done, Qt::QueuedConnection);
    };
    if (window) {
        // Both run on the render thread (or the GUI thread with a basic render
        // loop). The synchronisation copies the scene as it stands now, with
        // the GUI thread waiting: the frame swapped after it shows it.
        wait->sync = QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window, [wait] { wait->synchronised = true; },
            Qt::DirectConnection);
        wait->swap = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [wait, finish] {
                if (wait->synchronised)
                    finish();
            },
            Qt::DirectConnection);
        window->update();
    }
    QTimer::singleShot(window ? limitMs : 0, context, finish);
}

} // namespace framewait
