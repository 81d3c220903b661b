import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0
import "qrc:/PageStripGeometry.js" as Geometry

// Puts one schedule page at a time into the window, as the editor shows it.
Window {
    id: window
    visible: true
    color: ThemeMan.colorMainBkg
    property Item current: null

    // Margins and columns as the runtime view sets them for its size.
    onWidthChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
    onHeightChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)

    function show(file, properties) {
        if (current)
            current.destroy()
        var component = Qt.createComponent("qrc:/" + file)
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return null
        }
        var props = properties || {}
        props.visible = true
        current = component.createObject(_host, props)
        current.anchors.fill = _host
        return current
    }

    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function openRgbWheels() {
        var picker = find(current, "rgbPicker")
        if (picker)
            picker._popup.open()
    }

    function shutter() { return fixtures.scheduleList("32") }

    // Scene name -> the page made for it.
    function prepare(name) {
        fixtures.resetProject()
        fixtures.setAstro(true)
        var list = shutter()
        var schedule = list.getScheduleAtIndex(0)
        var tasks = schedule.getTasks()
        if (name === "overview") {
            var all = fixtures.scheduleList("32")
            var second = all.createSchedule(fixtures.element("32"))
            second.name = "Holidays"
            var s = all.getScheduleAtIndex(0)
            s.enabled = false
            return show("TimeSchedule_Overview.qml", { schedules: all, element: fixtures.element("32") })
        }
        if (name === "tasklist") {
            var v = schedule.validity
            v.fromMonth = 3
            v.untilDay = 30
            v.untilMonth = 9
            schedule.validity = v
            var t = tasks.getTaskAtIndex(0)
            t.weekday = "1,5"
            fixtures.setAstro(false)
            return show("TimeSchedule_TaskList.qml", { schedule: schedule, tasks: tasks, element: fixtures.element("32") })
        }
        if (name === "detail-friday") {
            var cron = tasks.getTaskAtIndex(0)
            cron.day = "8-14"
            cron.weekday = "5"
            return show("TimeSchedule_TaskList_Detail.qml", { task: cron })
        }
        if (name === "detail-sunrise") {
            var astro = tasks.changeToAstroSunriseTask(tasks.getTaskAtIndex(2))
            astro.offset = -75
            return show("TimeSchedule_TaskList_Detail.qml", { task: astro })
        }
        if (name === "actions-rgb" || name === "actions-rgb-open") {
            var rgbList = fixtures.scheduleList("12")
            var rgbSchedule = rgbList.createSchedule(fixtures.element("12"))
            rgbSchedule.name = "Ambient"
            var task = rgbSchedule.getTasks().createCronTask()
            var actions = fixtures.actionsFor(task)
            actions.createAction()
            actions.changeFunctionSelection(0, dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB))
            actions.setFunctionValueByValue(0, "FF;80;00")
            return show("TimeSchedule_ActionList.qml", { schedule: rgbSchedule, task: task, actions: actions })
        }
        return null
    }

    Item {
        id: _host
        anchors.fill: parent
    }
}
