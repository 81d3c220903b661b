import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsRgbBox"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: boxComponent
        // 11 columns of 40 and 8 rows of 40.
        Control_RgbBox {
            width: 440
            height: 320
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function test_setColorFramesItsCell_data() {
        return [
            { tag: "first colour", rgb: [255, 168, 26], x: 0, y: 0 },
            { tag: "a colour in the middle", rgb: [255, 99, 136], x: 40, y: 200 },
            { tag: "last colour", rgb: [24, 80, 255], x: 400, y: 280 },
        ]
    }

    function test_setColorFramesItsCell(data) {
        var box = createTemporaryObject(boxComponent, testCase)
        box.setColor(data.rgb[0], data.rgb[1], data.rgb[2], false)
        var frame = findChild(box, "frame")
        verify(frame.visible)
        compare(frame.x, data.x)
        compare(frame.y, data.y)
    }

    function test_setColorOutsideTheListFramesNothing() {
        var box = createTemporaryObject(boxComponent, testCase)
        box.setColor(255, 168, 26, false)
        box.setColor(1, 2, 3, true)
        verify(!findChild(box, "frame").visible)
    }

    // Dragging over the box moves the frame; the release sends the colour under the finger.
    function test_dragSendsColourOnRelease() {
        var box = createTemporaryObject(boxComponent, testCase)
        var values = spy(box, "valueAction")
        var running = spy(box, "interactionRunning")
        box.setColor(0, 251, 135, false)
        mousePress(box, 20, 20)
        mouseMove(box, 60, 100, -1, Qt.LeftButton)
        mouseMove(box, 60, 220, -1, Qt.LeftButton)
        compare(values.count, 0)
        mouseRelease(box, 60, 220)
        compare(values.count, 1)
        var sent = values.signalArguments[0]
        compare([sent[0], sent[1], sent[2]], [255, 99, 136])
        compare(box.rollbackValueGreen, 251)
        compare(box._statusGreen, 99)
        compare(running.count, 2)
        tryCompare(findChild(box, "frame"), "y", 200)
    }

    function test_statusOnlyIgnoresTouches() {
        var box = createTemporaryObject(boxComponent, testCase, { statusOnly: true })
        var values = spy(box, "valueAction")
        mouseClick(box, 100, 100)
        compare(values.count, 0)
        verify(!findChild(box, "frame").visible)
    }
}
