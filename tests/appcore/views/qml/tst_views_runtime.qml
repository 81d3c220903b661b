import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.AppCore 1.0

// The runtime view inside the root window: the loading-screen lock, the glow of the navigation
// buttons, the header clock, the tile size down to one column and the display options.
TestCase {
    id: testCase
    name: "RuntimeView"
    when: windowShown

    property var root: null
    property var frame: null
    property var header: null

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found, "no object named " + name)
        return found
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
        var component = Qt.createComponent("qrc:/main_Loading.qml")
        compare(component.status, Component.Ready, component.errorString())
        root = component.createObject(null)
        verify(root)
        tryCompare(child(root, "mainLoader"), "status", Loader.Ready, 10000)
        frame = child(root, "appFrame")
        header = child(frame, "_mainheader")
    }

    function cleanupTestCase() {
        if (root)
            root.destroy()
    }

    function init() {
        programStandIns.reset()
        ThemeMan.setTheme(0)
        root.width = 1280
        root.height = 800
        tryCompare(frame, "width", 1280)
        frame.fixedNow = null
        // Release any lock a test left behind.
        if (frame._lockLoadingScreen !== AppCore.LSLID_NOLOCK)
            frame.showLoadingScreen(false, frame._lockLoadingScreen)
        frame.showLoadingScreen(false, AppCore.LSLID_NOLOCK)
    }

    // Each step: [show, lockId, visible afterwards].
    function test_loadingScreenLock_data() {
        return [
            { tag: "plain show and hide", steps: [[true, -1, true], [false, -1, false]] },
            { tag: "missing id is no lock", steps: [[true, undefined, true], [false, undefined, false]] },
            { tag: "held lock ignores other ids",
              steps: [[true, 100, true], [false, -1, true], [false, 101, true], [false, 100, false]] },
            { tag: "released lock frees the screen",
              steps: [[true, 101, true], [false, 101, false], [true, -1, true], [false, -1, false]] },
            { tag: "lock taken by a hide",
              steps: [[false, 100, false], [true, -1, false], [true, 101, false], [true, 100, true], [false, -1, false]] }
        ]
    }

    function test_loadingScreenLock(data) {
        var screen = child(root, "_loadingScreen")
        var shield = child(root, "_mouseShield")
        for (var i = 0; i < data.steps.length; ++i) {
            var step = data.steps[i]
            if (step[1] === undefined)
                frame.showLoadingScreen(step[0])
            else
                frame.showLoadingScreen(step[0], step[1])
            compare(screen.visible, step[2], "step " + i)
            compare(shield.visible, step[2], "shield at step " + i)
            compare(child(root, "mainLoader").enabled, !step[2])
        }
    }

    function test_loadingScreenDescription() {
        var label = child(root, "_loadingScreenLabel")
        frame.setLoadingScreenDescription("Loading rooms")
        compare(label.text, "")
        frame.showLoadingScreen(true, -1)
        frame.setLoadingScreenDescription("Loading rooms")
        compare(label.text, "Loading rooms")
        compare(label.textFormat, Text.PlainText)
        frame.showLoadingScreen(false, -1)
        compare(label.text, "")
    }

    function test_glow_data() {
        return [
            { tag: "home", page: "home", roomMode: 0, home: true, favorites: false, plugins: false },
            { tag: "favourites", page: "favorites", roomMode: 0, home: false, favorites: true, plugins: false },
            { tag: "plug-ins", page: "plugins", roomMode: 0, home: false, favorites: false, plugins: true },
            { tag: "room page", page: "room", roomMode: 0, home: false, favorites: false, plugins: false },
            { tag: "single room", page: "single", roomMode: 1, home: true, favorites: false, plugins: false },
            { tag: "home in single-room mode", page: "home", roomMode: 1, home: false, favorites: false, plugins: false }
        ]
    }

    function test_glow(data) {
        var appcore = programStandIns.appcore
        appcore.currentPage = data.page
        appcore.roomMode = data.roomMode
        appcore.mainSwipeViewCurrentIndexChanged(2)
        compare(header.btnHome.glowEffect, data.home)
        compare(header.btnFavorites.glowEffect, data.favorites)
        compare(header.btnPlugins.glowEffect, data.plugins)
        compare(findChild(header.btnHome, "navGlow").visible, data.home && header.btnHome.visible)
    }

    function test_navigationButtons() {
        var appcore = programStandIns.appcore
        verify(header.btnHome.visible)
        verify(!header.btnFavorites.visible)
        appcore.favoritesVisible = true
        appcore.pluginspageVisible = true
        verify(header.btnFavorites.visible)
        verify(header.btnPlugins.visible)
        // Home is the page after the plug-ins and favourites pages.
        header.btnClicked(ThemeMan.NAVBAR_BTN_HOME)
        compare(appcore.calls[appcore.calls.length - 1], { name: "gotoPage", args: [2] })
        appcore.favoritesVisible = false
        header.btnClicked(ThemeMan.NAVBAR_BTN_HOME)
        compare(appcore.calls[appcore.calls.length - 1], { name: "gotoPage", args: [1] })
    }

    function test_clockLocal() {
        frame.fixedNow = new Date(2026, 0, 31, 8, 5, 9)
        compare(header.time, "08:05")
        compare(header.date, "31.01.2026")
        compare(header.clockmode, header.clockmode_localhost)
        var time = child(header, "headerTime")
        var date = child(header, "headerDate")
        compare(time.text, "08:05")
        verify(time.y + time.height <= date.y, "time stands over the date")
        frame.fixedNow = new Date(2026, 11, 24, 23, 59, 0)
        compare(header.time, "23:59")
        compare(header.date, "24.12.2026")
    }

    function test_clockRemote() {
        frame.fixedNow = new Date(2026, 0, 31, 8, 5, 0)
        programStandIns.dbman.connectivity.status = ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL
        programStandIns.dbman.rtSystemDateTimeChanged(new Date(2025, 5, 1, 12, 0, 0))
        compare(header.clockmode, header.clockmode_remote)
        compare(header.time, "12:00")
        compare(header.date, "01.06.2025")
        // Two minutes later on the computer: the core's time moves on by two minutes.
        frame.fixedNow = new Date(2026, 0, 31, 8, 7, 0)
        compare(header.time, "12:02")
        // A core time that cannot be advanced leaves the header empty.
        programStandIns.dbman.rtSystemDateTimeChanged(new Date(NaN))
        compare(header.time, "")
        compare(header.date, "")
    }

    function test_connectivityIcon() {
        var icon = child(header, "connectivityIcon")
        compare(String(icon.controlIconImage.source), ThemeMan.iconPathWithPrefix + "_ico_connection_offline_demo")
        tryCompare(icon.controlIconImage, "status", Image.Ready)
        programStandIns.dbman.connectivity.status = ConnectivityModel.CONNECTIVITY_STATUS_OFFLINE
        compare(String(icon.controlIconImage.source), ThemeMan.iconPathWithPrefix + "_ico_connection_offline")
        tryCompare(icon.controlIconImage, "status", Image.Ready)
    }

    function test_renderingColumns_data() {
        return [
            { tag: "wide", width: 1280, minWidth: 270, columns: 3 },
            { tag: "two tiles", width: 700, minWidth: 270, columns: 2 },
            { tag: "narrow", width: 480, minWidth: 270, columns: 1 },
            // Narrower than one tile: still one column, as wide as the playground.
            { tag: "narrower than a tile", width: 400, minWidth: 500, columns: 1 }
        ]
    }

    function test_renderingColumns(data) {
        root.width = data.width
        tryCompare(frame, "width", data.width)
        ThemeMan.renderingMinWidth = data.minWidth
        frame.resizeRenderingSize()
        compare(ThemeMan.pageColumns, data.columns)
        var playground = child(frame, "_playground")
        var w = playground.width - 2 * ThemeMan.pageLeftRightMargins
        compare(ThemeMan.renderingPrefWidth, Math.floor(w / data.columns))
        verify(ThemeMan.renderingPrefHeight >= ThemeMan.renderingMinHeight)
        verify(ThemeMan.renderingPrefHeight <= ThemeMan.renderingMaxHeight)
        if (data.columns === 1)
            compare(ThemeMan.pageRows, -1)
        ThemeMan.setTheme(0)
    }

    // With one column the header is a third as high and its buttons half of that, never smaller.
    function test_headerLayout_data() {
        return [
            { tag: "three columns", width: 1280, columns: 3 },
            { tag: "one column", width: 480, columns: 1 }
        ]
    }

    function test_headerLayout(data) {
        root.width = data.width
        tryCompare(ThemeMan, "pageColumns", data.columns)
        var row = child(header, "headerNavRow")
        var h = header.height - ThemeMan.offsetMainTop
        var icon = child(header, "connectivityIcon")
        var expected = data.columns > 1 ? Math.min(52, 0.75 * h - icon.height) : Math.min(52, h / 2)
        tryVerify(function () { return Math.abs(row.height - expected) < 0.5 }, 20000,
                  "button size " + row.height + " instead of " + expected)
        verify(row.height >= 30)
        fuzzyCompare(header.btnHome.width, row.height, 0.5)
        verify(row.x >= 0 && row.x + row.width <= header.width)
        // The buttons sit in the header, under the clock's and the icon's line.
        verify(row.y + row.height <= header.height + 0.5)
    }

    function test_displayOptions() {
        var store = programStandIns.dbman.element_store
        var appcore = programStandIns.appcore
        store.optionFlags = ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN | ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE
                | ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME
        programStandIns.dbman.uiUpdateElementOptions({})
        compare(ThemeMan.layoutMode, ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN)
        compare(appcore.count("setSingleRoomMode"), 1)
        compare(header.enableDateTime, false)
        // The same options again switch nothing.
        programStandIns.dbman.uiUpdateElementOptions({})
        compare(appcore.count("setSingleRoomMode"), 1)
        store.optionFlags = 0
        programStandIns.dbman.uiUpdateElementOptions({})
        compare(ThemeMan.layoutMode, ThemeMan.LAYOUT_MODE_FIXED_GRID)
        compare(appcore.count("setSingleRoomMode"), 2)
        compare(appcore.roomMode, AppCore.ROOM_MODE_MULTIROOM)
        compare(header.enableDateTime, true)
    }

    function test_addButton() {
        var button = child(frame, "mainAdminAddButton")
        viewFixtures.setUser(ThemeMan, "0", 0)
        verify(!button.visible)
        viewFixtures.setUser(ThemeMan, "99", -1)
        tryCompare(button, "visible", true)
        programStandIns.appcore.adminOnPanel = true
        verify(!button.visible)
        programStandIns.appcore.adminOnPanel = false
        mouseClick(button)
        compare(programStandIns.appcore.count("adminAddBtnClicked"), 1)
        viewFixtures.setUser(ThemeMan, "0", 0)
    }

    function test_notificationIcon() {
        var store = programStandIns.dbman.notify_store
        var icon = header.btnNotifications.controlIcon
        verify(String(icon).match(/_ico_notification$/))
        store.hasUnreadUserNotifications = true
        verify(String(header.btnNotifications.controlIcon).match(/_ico_notification_user$/))
        store.hasUnreadSysNotifications = true
        verify(String(header.btnNotifications.controlIcon).match(/_ico_notification_system$/))
        store.hasUnreadSysNotifications = false
        store.hasUnreadUserNotifications = false
    }

    function test_runtimeLock() {
        var shield = child(frame, "runtimeMouseShield")
        frame.setLock(true)
        verify(shield.visible)
        // The same half-transparent grey in both themes.
        for (var theme of [ThemeMan.THEME_INDEX_DARK, ThemeMan.THEME_INDEX_LIGHT]) {
            ThemeMan.setTheme(theme)
            verify(Qt.colorEqual(shield.color, "#838383"), "theme " + theme + ": " + shield.color)
            compare(shield.opacity, 0.5)
        }
        frame.setLock(false)
        verify(!shield.visible)
    }
}
