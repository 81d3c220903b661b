import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import "qrc:/PageStripGeometry.js" as Geometry

// The scenes the notification and presence-simulation pictures show. The
// tool calls stage(name) and grabs the window once it has settled.
ApplicationWindow {
    id: shots
    visible: true
    color: ThemeMan.colorMainBkg

    property var current: null
    property var element: null
    property var centre: null

    onWidthChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
    onHeightChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)

    readonly property var notifications: ({
        system: [
            { key: "1765958400", name: "6001", verbosity: "info", datetime: "2026-12-17T08:00:00", read: true },
            { key: "1765963800", name: "1003", verbosity: "alarm", args: ["1.1.1"], datetime: "2026-12-17T09:30:00", read: false }
        ],
        user: [
            { key: "1765962000", name: "Window", verbosity: "warning", message: "Kitchen window open while it rains <b>now</b>",
              datetime: "2026-12-17T09:00:00", read: false },
            { key: "1765965600", name: "Door", verbosity: "alarm", message: "Front door open for more than 10 minutes",
              datetime: "2026-12-17T10:00:00", read: true },
            { key: "1765900800", name: "Laundry", verbosity: "info", message: "Washing machine finished",
              datetime: "2026-12-16T16:00:00", read: true }
        ]
    })

    Component { id: elementComponent; QtObject {} }

    Control_Dialog {
        id: box
        objectName: "shotBox"
        standardButtons: Dialog.Ok
        contentItem: Control_Text {
            id: boxText
            color: ThemeMan.colorDlgText
            font.pixelSize: ThemeMan.sizeDlgText
            wrapMode: Text.Wrap
        }
    }

    function clear() {
        box.close()
        if (centre) {
            centre.close()
            centre.destroy()
            centre = null
        }
        if (current) {
            current.destroy()
            current = null
        }
        appcore.reset()
    }

    function make(file, properties) {
        var component = Qt.createComponent("qrc:/" + file)
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return null
        }
        return component.createObject(shots.contentItem, properties || {})
    }

    // A popup keeps the overlay as its parent, as the runtime view's own does.
    function makePopup(file) {
        var component = Qt.createComponent("qrc:/" + file)
        return component.status === Component.Ready ? component.createObject(shots) : null
    }

    function view(file, parameters) {
        current = make(file, { width: shots.width, height: shots.height })
        current.parameters = parameters || []
        current.visible = true
        current.attachElement(element)
        return current
    }

    function showLastDialog() {
        var dialog = appcore.dialogs[appcore.dialogs.length - 1]
        box.title = dialog.text
        boxText.text = dialog.description
        box.open()
    }

    function stage(name) {
        clear()
        notifyFixture.setUser("99", -1)
        notifyFixture.setNotifications(notifications.system, notifications.user)
        element = dbman.element_store.model.getInstanceByKey("plugin_pressim")
        element.synch_status(0)
        dbman.connectivity.status = 6
        switch (name) {
        case "centre":
        case "centre_empty":
        case "centre_drawer":
            if (name === "centre_empty")
                notifyFixture.setNotifications([], [])
            centre = makePopup("NotificationCenter.qml")
            centre.open()
            if (name === "centre_drawer")
                centre.burgerMenu.open()
            break
        case "tile_stopped":
        case "tile_playing":
            element.synch_status(name === "tile_playing" ? 1 : 0)
            current = make("Rendering_PresenceSimulation.qml", {
                               x: 20, y: 20, width: ThemeMan.renderingPrefWidth, height: ThemeMan.renderingPrefHeight })
            current.element = element
            break
        case "detail":
            element.synch_status(1)
            element.synch_lastActions(["07:05 Kitchen light - Switch: Off", "07:15 Living room light - Switch: On"])
            element.synch_nextActions(["07:40 Living room light - Switch: Off", "08:10 Kitchen light - Switch: On"])
            view("Rendering_PresenceSimulation_Detail.qml")
            break
        case "hub_offline":
            dbman.connectivity.status = 1
            view("Rendering_PresenceSimulation_DetailSettings.qml")
            break
        case "data_1":
        case "data_2":
        case "data_3":
            view("Rendering_PresenceSimulation_DetailSettingsData.qml")
            if (name !== "data_1")
                current.openWeekday("3")
            if (name === "data_3")
                current.openHour("7")
            break
        case "editor_invalid":
            view("Rendering_PresenceSimulation_DetailSettingsEdit.qml", ["", "3", "7", "20", "", "", ""])
            current.aboutToSave()
            showLastDialog()
            break
        case "elements":
            view("Rendering_PresenceSimulation_DetailSettingsElements.qml")
            break
        }
    }
}
