import QtQuick 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0
import Core.Controls 1.0

// The navigation header of the runtime view: date and time, the connection state, the indoor and
// outdoor temperatures and the row of navigation buttons.
Item {
    id: _headerRect

    property bool enableDateTime: true
    property bool enableIndoorTemperature: false
    property bool enableOutdoorTemperature: false
    property real btnSize: ThemeMan.btnSize
    property int btnCount: 5
    property string date: ""
    property string time: ""
    property real navBtnSpacing: 0

    property alias btnHome: _btnHome
    property alias btnFavorites: _btnFavorites
    property alias btnPlugins: _btnPlugins
    property alias btnSettings: _btnSettings
    property alias btnNotifications: _btnNotifications
    property alias connectivityIcon: _connectivityIcon
    property alias connectivityText: _connectivityText
    property alias temperatureOutsideIcon: _temperatureOutsideIcon
    property alias temperatureInsideIcon: _temperatureInsideIcon

    readonly property bool _multiColumn: ThemeMan.pageColumns > 1
    // The band the header's items lie in: with more columns the top three quarters of the header
    // below the top offset, with one column all of it.
    readonly property real _bandHeight: (height - ThemeMan.offsetMainTop) * (_multiColumn ? 0.75 : 1)
    readonly property real _infoHeight: Math.max(0, _bandHeight - _navRow.height)
    readonly property color _settingsIconColor: ThemeMan.cur_user !== "0" && ThemeMan.cur_user !== ""
                                                && !appcore.ideConfigMode ? ThemeMan.colorNavBarBtnPrefBorder
                                                                          : ThemeMan.colorNavBarBtnIcon

    signal btnClicked(int buttonEnum)

    function positionMain() {
        var h = height - ThemeMan.offsetMainTop
        var n = btnCount
        var s = ThemeMan.pageColumns > 1 ? Math.min(52, 0.75 * h - _connectivityIcon.height) : Math.min(52, h / 2)
        s = Math.max(0, s)
        var side = ThemeMan.pageColumns > 1 ? _dateTime.width : _temperatures.width
        var rowWidth = Math.min((2 * n + 1) * s, width - 2 * side - 2 * ThemeMan.pageLeftRightMargins)
        rowWidth = Math.max(0, rowWidth)
        _navRow.height = s
        _navRow.y = ThemeMan.pageColumns > 1 ? 0.75 * h - s + ThemeMan.offsetMainTop : height - s
        navBtnSpacing = Math.max(0, Math.min((rowWidth - n * s) / (n + 1), s / 2))
    }

    function setIndoorTemperatur(value) {
        _temperatureInsideText.text = value
    }

    function setOutdoorTemperatur(value) {
        _temperatureOutsideText.text = value
    }

    // Laid out once the change has settled: a change of the columns moves the header's height and
    // its icons in the same turn.
    onWidthChanged: Qt.callLater(positionMain)
    onHeightChanged: Qt.callLater(positionMain)
    onEnableDateTimeChanged: Qt.callLater(positionMain)
    Component.onCompleted: positionMain()

    Connections {
        target: ThemeMan
        function onOffsetMainTopChanged() { Qt.callLater(_headerRect.positionMain) }
        function onPageColumnsChanged() { Qt.callLater(_headerRect.positionMain) }
    }

    // A navigation button with a halo while it marks the current page: the theme's buttons are
    // frameless, so the halo goes round the icon.
    component NavButton: Item {
        id: navButton

        property alias button: navBtn
        property alias controlIcon: navBtn.controlIcon
        property alias glowEffect: navBtn.glowEffect
        property color iconColor: ThemeMan.colorNavBarBtnIcon
        property color borderColor: ThemeMan.colorNavBarBtnBorder
        property color borderColorPressed: ThemeMan.colorNavBarBtnBorderPressed
        property color backgroundPressed: ThemeMan.colorNavBarBtnBkgPressed
        property int buttonEnum: 0

        signal navClicked(int buttonEnum)

        width: parent ? parent.height : 0
        height: width

        Glow {
            objectName: "navGlow"
            anchors.fill: navBtn
            source: navBtn
            visible: navBtn.glowEffect && navButton.visible
            radius: 10
            samples: 21
            spread: 0.35
            color: ThemeMan.colorNavBarBtnIcon
            transparentBorder: true
        }

        Control_NavBtn {
            id: navBtn
            anchors.fill: parent
            controlEnabled: !ThemeMan.disableNavBarButtons
            // The theme's buttons are frameless: the icon may take most of the button.
            iconMargin: Math.min(width, height) * 0.12
            colorBackground: ThemeMan.colorNavBarBtnBkg
            colorBackgroundPressed: navButton.backgroundPressed
            colorBorder: navButton.borderColor
            colorBorderPressed: navButton.borderColorPressed
            borderWidth: ThemeMan.sizeNavBarBtnBorder
            controlIconColor: navButton.iconColor
            controlIconColorPressed: ThemeMan.colorNavBarBtnIconPressed
            opacity: (controlEnabled ? 1 : 0.5) * ThemeMan.opacityNavBarBtnIcon
            onControlClicked: navButton.navClicked(navButton.buttonEnum)
        }
    }

    Rectangle {
        objectName: "headerBand"
        y: _headerRect._multiColumn ? ThemeMan.offsetMainTop : 0
        width: parent.width
        height: _headerRect._multiColumn ? _headerRect._bandHeight : parent.height
        color: ThemeMan.fillStyleMainHeader
    }

    Control_Icon {
        id: _psi_status_icon
        objectName: "_psi_status_icon"

        readonly property var _pref: dbman.presence_simulation ? dbman.presence_simulation.pref : null
        readonly property string _state: _pref ? String(_pref.state) : ""
        readonly property int _connectivity: dbman.connectivity ? dbman.connectivity.status : 0
        readonly property bool _connected: [6, 7, 8, 9, 10].indexOf(_connectivity) >= 0

        x: 5
        y: ThemeMan.offsetMainTop + 5
        width: height
        height: 20
        visible: _connected && _pref !== null && _state !== "stop"
        controlIconImage.source: _state === "rec" ? ThemeMan.iconPathWithPrefix + "_ico_record"
                                 : _state === "play" ? ThemeMan.iconPathWithPrefix + "_ico_play" : ""
        controlIconColor: _state === "rec" ? ThemeMan.colorPluginPresSimIconRec
                          : _state === "play" ? ThemeMan.colorPluginPresSimIconPlay : ThemeMan.colorMainHeaderIcon

        SequentialAnimation on opacity {
            running: _psi_status_icon.visible && (_psi_status_icon._state === "rec" || _psi_status_icon._state === "play")
            loops: Animation.Infinite
            NumberAnimation { to: 0.2; duration: 1000 }
            NumberAnimation { to: 1; duration: 1000 }
            PauseAnimation { duration: 1000 }
            onRunningChanged: if (!running) _psi_status_icon.opacity = 1
        }
    }

    Rectangle {
        objectName: "headerLine"
        visible: !_headerRect._multiColumn
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: ThemeMan.strokeStyleMainHeader
    }

    Column {
        id: _dateTime
        objectName: "headerDateTime"
        x: ThemeMan.pageLeftRightMargins
        y: ThemeMan.offsetMainTop + Math.max(0, (_headerRect._infoHeight - height) / 2)
        width: Math.max(80, Math.min(140, Math.max(timeText.implicitWidth, dateText.implicitWidth)))
        visible: _headerRect.enableDateTime

        Control_Text {
            id: timeText
            objectName: "headerTime"
            width: parent.width
            text: _headerRect.time
            color: ThemeMan.colorHeaderText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
        }

        Control_Text {
            id: dateText
            objectName: "headerDate"
            width: parent.width
            text: _headerRect.date
            color: ThemeMan.colorHeaderText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Item {
        id: _connectivity
        x: (parent.width - width) / 2
        y: ThemeMan.offsetMainTop + Math.max(0, (_headerRect._infoHeight - height) / 2)
        width: _connectivityIcon.width
        height: _connectivityIcon.height

        Control_Icon {
            id: _connectivityIcon
            objectName: "connectivityIcon"
            width: _headerRect._multiColumn ? 44
                                              : Math.max(16, Math.min(44, (_headerRect.height - ThemeMan.offsetMainTop) / 2 - 4))
            height: width
            controlIconColor: ThemeMan.colorMainHeaderIcon
            opacity: ThemeMan.opacityMainHeaderIcon
        }

        Control_Text {
            id: _connectivityText
            anchors.top: _connectivityIcon.bottom
            anchors.horizontalCenter: _connectivityIcon.horizontalCenter
            visible: false
            text: ""
            color: ThemeMan.colorHeaderText
        }

        MouseArea {
            anchors.fill: parent
            onClicked: _headerRect.btnClicked(ThemeMan.NAVBAR_BTN_CONNECTIVITY_ICON)
        }
    }

    Row {
        id: _temperatures
        objectName: "headerTemperatures"
        anchors.right: parent.right
        anchors.rightMargin: ThemeMan.pageLeftRightMargins
        y: ThemeMan.offsetMainTop + Math.max(0, (_headerRect._infoHeight - height) / 2)
        spacing: 8

        Row {
            visible: _headerRect.enableIndoorTemperature
            spacing: 2

            Control_Icon {
                id: _temperatureInsideIcon
                width: 28
                height: 28
                controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_temperature"
                controlIconColor: ThemeMan.colorMainHeaderIcon
            }
            Control_Text {
                id: _temperatureInsideText
                objectName: "indoorTemperature"
                height: 28
                text: "-"
                color: ThemeMan.colorHeaderText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 20
                verticalAlignment: Text.AlignVCenter
            }
        }

        Row {
            visible: _headerRect.enableOutdoorTemperature
            spacing: 2

            Control_Icon {
                id: _temperatureOutsideIcon
                width: 28
                height: 28
                controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_weather"
                controlIconColor: ThemeMan.colorMainHeaderIcon
            }
            Control_Text {
                id: _temperatureOutsideText
                objectName: "outdoorTemperature"
                height: 28
                text: "-"
                color: ThemeMan.colorHeaderText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 20
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Row {
        id: _navRow
        objectName: "headerNavRow"
        // The row's width sets the spacing; the buttons that are shown sit centred under it.
        x: (_headerRect.width - implicitWidth) / 2
        spacing: _headerRect.navBtnSpacing

        NavButton {
            id: _btnPlugins
            objectName: "btnPlugins"
            buttonEnum: ThemeMan.NAVBAR_BTN_PLUGINS
            onNavClicked: _headerRect.btnClicked(buttonEnum)
            controlIcon: ThemeMan.iconPathWithPrefix + "_ico_plugins"
            visible: false
        }
        NavButton {
            id: _btnFavorites
            objectName: "btnFavorites"
            buttonEnum: ThemeMan.NAVBAR_BTN_FAVORITES
            onNavClicked: _headerRect.btnClicked(buttonEnum)
            controlIcon: ThemeMan.iconPathWithPrefix + "_ico_fav"
            visible: false
        }
        NavButton {
            id: _btnHome
            objectName: "btnHome"
            buttonEnum: ThemeMan.NAVBAR_BTN_HOME
            onNavClicked: _headerRect.btnClicked(buttonEnum)
            controlIcon: ThemeMan.iconPathWithPrefix + "_ico_room_1"
        }
        NavButton {
            id: _btnSettings
            objectName: "btnSettings"
            buttonEnum: ThemeMan.NAVBAR_BTN_SETTINGS
            onNavClicked: _headerRect.btnClicked(buttonEnum)
            controlIcon: ThemeMan.iconPathWithPrefix + "_ico_setting"
            iconColor: _headerRect._settingsIconColor
            borderColor: ThemeMan.colorNavBarBtnPrefBorder
            borderColorPressed: ThemeMan.colorNavBarBtnPrefBorderPressed
            backgroundPressed: ThemeMan.colorNavBarBtnPrefBkgPressed
            button.enableLongClick: true
        }
        NavButton {
            id: _btnNotifications
            objectName: "btnNotifications"
            buttonEnum: ThemeMan.NAVBAR_BTN_NOTIFICATIONS
            onNavClicked: _headerRect.btnClicked(buttonEnum)
            controlIcon: ThemeMan.iconPathWithPrefix + "_ico_notification"
            visible: false
        }
    }
}
