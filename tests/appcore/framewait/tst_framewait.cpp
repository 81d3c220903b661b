// Work that waits for a window's next frame: it runs after a frame that shows
// what the scene held when it asked, once, and not for a receiver that is gone.

#include <appcore/framewait.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

class TestFrameWait : public QObject
{
    Q_OBJECT

private slots:
    // A shown window: the work runs after the frame that took the change, well before the limit.
    void runsAfterTheFrameThatShowsTheChange()
    {
        QQuickWindow window;
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem item(window.contentItem());
        item.setVisible(false);

        int frames = 0;
        bool visibleAtSync = false;
        connect(&window, &QQuickWindow::afterSynchronizing, &window,
            [&] { visibleAtSync = item.isVisible(); }, Qt::DirectConnection);
        connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; }, Qt::DirectConnection);

        item.setVisible(true);
        bool shownWhenRun = false;
        int runs = 0;
        QElapsedTimer waited;
        waited.start();
        framewait::afterNextFrame(&window, this,
            [&] {
                ++runs;
                shownWhenRun = visibleAtSync && frames > 0;
            },
            10000);
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
        QVERIFY(shownWhenRun);
        QVERIFY(waited.elapsed() < 5000);
        QTest::qWait(200);
        QCOMPARE(runs, 1);
    }

    // A window that draws nothing still gets its work done, once, after the limit.
    void hiddenWindowRunsAfterTheLimit()
    {
        QQuickWindow window;
        int runs = 0;
        QElapsedTimer waited;
        waited.start();
        framewait::afterNextFrame(&window, this, [&] { ++runs; }, 300);
        QTest::qWait(100);
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QVERIFY(waited.elapsed() >= 300);
        QTest::qWait(200);
        QCOMPARE(runs, 1);
    }

    // The receiver gone before the frame: nothing runs.
    void goneReceiverGetsNothing()
    {
        QQuickWindow window;
        int runs = 0;
        auto receiver = std::make_unique<QObject>();
        framewait::afterNextFrame(&window, receiver.get(), [&] { ++runs; }, 50);
        receiver.reset();
        QTest::qWait(200);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(TestFrameWait)

#include "tst_framewait.moc"
