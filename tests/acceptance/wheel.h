#pragma once

// The mouse wheel for the walks: one notch over an item, as the platform reports it.

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace acceptance {

// One notch down (a negative angle, as a wheel turned toward the user) or up over the item's middle.
inline void wheel(QQuickWindow* window, QQuickItem* over, int angle)
{
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace acceptance
