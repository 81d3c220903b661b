#pragma once

// The mouse wheel for the walks: one notch over an item, as the platform reports it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace acceptance {

// One notch down (a negative angle, as a wheel turned toward the user) or up over the item's middle.
inline void wheel(QQuickWindow* window, QQuickItem* over, int angle)
{
    // Each notch carries its own later time, as the platform's do: notches that all carry one
    // time move a list once and then no more.
    static QElapsedTimer clock;
    static ulong last = 0;
    if (!clock.isValid())
        clock.start();
    last = qMax(last + 1, ulong(clock.elapsed()) + 1);
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(last);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace acceptance
