#pragma once

// The mouse wheel for the walks: one notch over an item, as the platform reports it.

#include <QCoreApplication>
#include <QInputEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

namespace acceptance {

namespace detail {

// The time of the latest input event of the window, kept by the window from the first notch on.
class InputTime : public QObject
{
public:
    explicit InputTime(QObject* window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("acceptanceInputTime"));
        window->installEventFilter(this);
    }

    static InputTime* of(QQuickWindow* window)
    {
        auto* time = static_cast<InputTime*>(window->findChild<QObject*>(QStringLiteral("acceptanceInputTime")));
        return time ? time : new InputTime(window);
    }

    ulong next() { return ++m_last; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (auto* input = dynamic_cast<QInputEvent*>(event))
            m_last = qMax(m_last, input->timestamp());
        return false;
    }

private:
    ulong m_last = 0;
};

} // namespace detail

// One notch down (a negative angle, as a wheel turned toward the user) or up over the item's
// middle. The pointer is moved there first, as a hand moves it, and the notch comes after it in
// the time of the test's mouse events, as a platform times them: a list takes no notch that is
// not newer than the input it has seen.
inline void wheel(QQuickWindow* window, QQuickItem* over, int angle)
{
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    detail::InputTime* time = detail::InputTime::of(window);
    QTest::mouseMove(window, at.toPoint());
    QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(time->next());
    QCoreApplication::sendEvent(window, &event);
}

} // namespace acceptance
