import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// The gallery window: a bar to go from page to page and switch the theme, and the page below.
// With a shots folder it grabs every page (scrolled through where it is longer than the window)
// and quits.
Window {
    id: root

    property int pageIndex: 0
    readonly property var pages: [
        { name: "switches", title: "Switches by kind", source: "PageSwitches.qml" },
        { name: "sliders", title: "Sliders, up/down, push button, RGB", source: "PageSliders.qml" },
        { name: "basics", title: "Basic controls", source: "PageBasics.qml" },
        { name: "tablecells", title: "Preference rows", source: "PageTableCells.qml" },
        { name: "listpages", title: "Settings list pages", source: "PageListPages.qml" },
        { name: "etsrules", title: "ETS import rules", source: "PageEtsRules.qml" },
        { name: "itempicker", title: "Item picker drawer", source: "PageItemPicker.qml" },
        { name: "itempicker_end", title: "Item picker drawer, scrolled to the end", source: "PageItemPickerEnd.qml" },
        { name: "dialog", title: "Message dialog", source: "PageDialog.qml" },
        { name: "pickers", title: "Pickers, date range open", source: "PagePickers.qml" },
        { name: "pinpad", title: "PIN pad", source: "PagePinPad.qml" },
        { name: "contextmenu", title: "Context menu over tiles", source: "PageContextMenu.qml" },
        { name: "disclaimer", title: "Disclaimer", source: "PageDisclaimer.qml" }
    ]

    width: gallery.windowWidth
    height: gallery.windowHeight
    minimumWidth: 200
    minimumHeight: 200
    visible: true
    title: "Tavodesk controls"
    color: ThemeMan.colorMainBkg

    Component.onCompleted: {
        ThemeMan.setTheme(gallery.themeId)
        ThemeMan.pageColumns = gallery.columns
        if (gallery.shotsFolder !== "")
            shots.start()
    }

    Rectangle {
        id: bar
        width: parent.width
        height: 56
        color: ThemeMan.colorMainBkg

        Control_NavBtn {
            id: previous
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            controlIcon: ThemeMan.iconPath + "ico_pref_back"
            controlIconColor: ThemeMan.colorNavBarBtnIcon
            colorBackground: "transparent"
            colorBorder: ThemeMan.colorNavBarBtnIcon
            colorBackgroundPressed: "#404040"
            controlEnabled: root.pageIndex > 0
            onControlClicked: root.pageIndex -= 1
        }

        Control_Text {
            anchors.left: previous.right
            anchors.right: next.left
            anchors.margins: 10
            anchors.verticalCenter: parent.verticalCenter
            text: (root.pageIndex + 1) + "/" + root.pages.length + "  " + root.pages[root.pageIndex].title
                  + "  \u2014  " + (ThemeMan.themeId === ThemeMan.THEME_INDEX_DARK ? "dark" : "light")
            color: ThemeMan.colorHeaderText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 18
            elide: Text.ElideRight
        }

        Control_NavBtn {
            id: next
            anchors.right: themeButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            controlIcon: ThemeMan.iconPath + "ico_pref_menunext"
            controlIconColor: ThemeMan.colorNavBarBtnIcon
            colorBackground: "transparent"
            colorBorder: ThemeMan.colorNavBarBtnIcon
            colorBackgroundPressed: "#404040"
            controlEnabled: root.pageIndex + 1 < root.pages.length
            onControlClicked: root.pageIndex += 1
        }

        Control_NavBtn {
            id: themeButton
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            controlIcon: ThemeMan.iconPath + "ico_pref_refresh"
            controlIconColor: ThemeMan.colorNavBarBtnIcon
            colorBackground: "transparent"
            colorBorder: ThemeMan.colorNavBarBtnIcon
            colorBackgroundPressed: "#404040"
            onControlClicked: {
                var columns = ThemeMan.pageColumns
                ThemeMan.setTheme(ThemeMan.themeId === ThemeMan.THEME_INDEX_DARK ? ThemeMan.THEME_INDEX_LIGHT
                                                                                : ThemeMan.THEME_INDEX_DARK)
                ThemeMan.pageColumns = columns
            }
        }
    }

    Loader {
        id: pageLoader
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: root.pages[root.pageIndex].source
    }

    // Grabs page after page; a page longer than the window is grabbed once per screenful.
    QtObject {
        id: shots

        property int part: 0
        property int failures: 0

        function start() {
            root.pageIndex = 0
            settle.restart()
        }

        function flickable() {
            return pageLoader.item && pageLoader.item.scrollShots !== false ? pageLoader.item.flickable : null
        }

        function partCount() {
            var flick = flickable()
            if (!flick || flick.contentHeight <= flick.height)
                return 1
            return Math.ceil((flick.contentHeight - 1) / flick.height)
        }

        function scrollTo(index) {
            var flick = flickable()
            if (flick)
                flick.contentY = Math.max(0, Math.min(index * flick.height, flick.contentHeight - flick.height))
            scrollSettle.restart()
        }

        function grabPart() {
            var count = partCount()
            var name = (root.pageIndex < 9 ? "0" : "") + (root.pageIndex + 1) + "_" + root.pages[root.pageIndex].name
                       + (count > 1 ? "_" + (part + 1) : "")
            if (!gallery.grab(root, name))
                ++failures
            if (part + 1 < count) {
                ++part
                scrollTo(part)
            } else if (root.pageIndex + 1 < root.pages.length) {
                root.pageIndex += 1
                settle.restart()
            } else {
                gallery.finish(failures > 0 ? 1 : 0)
            }
        }
    }

    // Long enough for opening animations and pictures that load in the background.
    Timer {
        id: settle
        interval: 1200
        onTriggered: {
            shots.part = 0
            shots.scrollTo(0)
        }
    }

    Timer {
        id: scrollSettle
        interval: 400
        onTriggered: shots.grabPart()
    }
}
