import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0

// The header bar of every detail and editor view: back or close, the
// underlined title with its icon, the tool row (favourite, scene, schedule,
// settings) and an optional save or next button.
Item {
    id: _detailHeader

    property string renderingHeaderDetailTitle: ""
    property string renderingHeaderDetailSubtitle: ""
    property int _addIconSize: 56
    property int maxLineLength: 50
    property bool renderingHeaderDetailHideToolbar: false
    property bool renderingHeaderDetailShowAddbutton: false
    readonly property int backButtonModeNone: 0
    readonly property int backButtonModeClose: 1
    readonly property int backButtonModeBack: 2
    property int backButtonMode: backButtonModeClose
    readonly property int saveButtonModeNone: 0
    readonly property int saveButtonModeSave: 1
    readonly property int saveButtonModeNext: 2
    property int saveButtonMode: saveButtonModeNone
    property string _favIconAdd: ThemeMan.iconPathWithPrefix + "_ico_fav_1"
    property string _favIconRemove: ThemeMan.iconPathWithPrefix + "_ico_fav_remove"
    property bool enableSchedule: false
    property bool enableScenario: false
    property bool enableSettings: false
    property bool hideFavorite: false
    property bool hideSchedule: false
    property bool hideScenario: false
    property bool hideSettings: true
    property bool favorite: false
    property string saveButtonNextText: ""
    property alias icon: _titleIcon

    readonly property bool _landscape: ThemeMan.orientationMode === ThemeMan.ORIENTATION_LANDSCAPE
    readonly property real _columnWidth: (width - (ThemeMan.pageColumns - 1) * ThemeMan.renderingMargins)
                                         / Math.max(1, ThemeMan.pageColumns)

    signal headerAddButonClicked()
    signal saveBtnClicked()
    signal backBtnClicked()
    signal favoriteBtnClicked()
    signal scenarioBtnClicked()
    signal schedulerBtnClicked()
    signal settingsBtnClicked()

    width: parent ? parent.width : 0
    height: parent ? Math.min(parent.height / 4, ThemeMan.renderingMaxHeight / 3) : 0

    function setHeaderIcon(value) {
        _titleIcon.controlIconImage.source = value ? String(value) : ""
    }

    function getHeaderIcon() {
        return String(_titleIcon.controlIconImage.source)
    }

    // --- back and save -----------------------------------------------------------------------

    Control_Icon {
        id: _backBtn
        objectName: "detailBackButton"
        x: 10
        y: ThemeMan.pageColumns > 1 ? 19 : 24
        width: 60
        height: 32
        visible: _detailHeader.backButtonMode !== _detailHeader.backButtonModeNone
        opacity: _backArea.pressed ? 0.5 : 1
        controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
        controlIconImage.source: ThemeMan.iconPathWithPrefix
                                 + (_detailHeader.backButtonMode === _detailHeader.backButtonModeClose
                                    ? "_ico_close" : "_ico_back")
        MouseArea {
            id: _backArea
            anchors.fill: parent
            onClicked: _detailHeader.backBtnClicked()
        }
    }

    Item {
        id: _saveArea
        objectName: "detailSaveArea"
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: ThemeMan.pageColumns > 1 ? 10 : 15
        height: 50
        width: Math.min(400, _detailHeader.width - _backBtn.width - 10)
        visible: _detailHeader.saveButtonMode !== _detailHeader.saveButtonModeNone
        opacity: _saveMouse.pressed ? 0.5 : 1

        Control_Text {
            anchors.right: _saveIcon.left
            anchors.rightMargin: 5
            anchors.verticalCenter: _saveIcon.verticalCenter
            width: parent.width - _saveIcon.width - 5
            visible: _detailHeader.saveButtonMode === _detailHeader.saveButtonModeNext
            text: _detailHeader.saveButtonNextText
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.Fit
            font.pixelSize: ThemeMan.sizePrefTableCellTitle
            color: ThemeMan.colorListEntryText
            elide: Text.ElideRight
        }

        Control_Icon {
            id: _saveIcon
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 32
            controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
            controlIconImage.source: ThemeMan.iconPathWithPrefix
                                     + (_detailHeader.saveButtonMode === _detailHeader.saveButtonModeNext
                                        ? "_ico_next" : "_ico_confirm")
        }

        MouseArea {
            id: _saveMouse
            anchors.fill: parent
            onClicked: _detailHeader.saveBtnClicked()
        }
    }

    // --- title -------------------------------------------------------------------------------

    Item {
        id: _titleRow
        y: 55
        width: _detailHeader._landscape ? _detailHeader.width / 2 : _detailHeader.width
        height: Math.max(0, _detailHeader.height - 55)

        Control_Text {
            id: _title
            objectName: "detailTitle"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.bottom: _underline.top
            anchors.bottomMargin: 4
            width: Math.min(implicitWidth, _detailHeader._landscape ? ThemeMan.renderingPrefWidth - 70
                                                                    : _detailHeader.width,
                            Math.max(0, _titleIcon.x - 30))
            height: Math.min(50, parent.height)
            text: _detailHeader.renderingHeaderDetailTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 20
            color: ThemeMan.colorRenderingTitle
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignBottom
        }

        Rectangle {
            id: _underline
            objectName: "detailTitleUnderline"
            anchors.left: _title.left
            anchors.bottom: parent.bottom
            height: 2
            width: Math.max(35, _detailHeader._columnWidth / 4)
            color: ThemeMan.colorRenderingTitleUnderline
        }

        Control_Icon {
            id: _titleIcon
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            height: Math.max(30, Math.min(_detailHeader._addIconSize, parent.height))
            width: height
            controlIconColor: ThemeMan.colorRenderingIcon
        }
    }

    Control_Text {
        objectName: "detailSubtitle"
        anchors.top: _titleRow.bottom
        x: 20
        width: _detailHeader.width - 40
        height: 20
        visible: _detailHeader.renderingHeaderDetailHideToolbar
        text: _detailHeader.renderingHeaderDetailSubtitle
        font.pixelSize: 20
        color: ThemeMan.colorRenderingTitle
        wrapMode: Text.Wrap
    }

    // --- tool row ----------------------------------------------------------------------------

    component ToolButton: Control_Icon {
        id: _tool
        // An inline component sees no outer ids: the header hands its size in.
        property int iconSize: 56
        property bool enabledLook: true
        property bool blockWhenDisabled: false
        signal activated()
        Layout.maximumWidth: iconSize
        Layout.maximumHeight: iconSize
        Layout.minimumWidth: iconSize / 2
        Layout.preferredWidth: iconSize
        Layout.preferredHeight: iconSize
        Layout.fillHeight: true
        controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
        opacity: _toolMouse.pressed ? 0.6 : (enabledLook ? 1 : 0.5)
        MouseArea {
            id: _toolMouse
            anchors.fill: parent
            onClicked: {
                if (_tool.blockWhenDisabled && !_tool.enabledLook)
                    return
                _tool.activated()
            }
        }
    }

    RowLayout {
        id: _toolRow
        objectName: "detailToolRow"
        visible: !_detailHeader.renderingHeaderDetailHideToolbar
        spacing: 5
        layoutDirection: Qt.LeftToRight
        x: _detailHeader._landscape ? _titleRow.width + 50 : 5
        y: _detailHeader._landscape ? _titleRow.y : _titleRow.y + _titleRow.height + 5
        width: _detailHeader._landscape ? _detailHeader.width - _titleRow.width - 100 : _detailHeader.width - 10
        height: Math.min(_detailHeader._addIconSize, _detailHeader._landscape ? _titleRow.height : _detailHeader._addIconSize)

        Item { Layout.fillWidth: true }
        ToolButton {
            iconSize: _detailHeader._addIconSize
            objectName: "detailFavoriteButton"
            visible: !_detailHeader.hideFavorite
            controlIconImage.source: _detailHeader.favorite ? _detailHeader._favIconRemove : _detailHeader._favIconAdd
            onActivated: _detailHeader.favoriteBtnClicked()
        }
        ToolButton {
            iconSize: _detailHeader._addIconSize
            objectName: "detailScenarioButton"
            visible: !_detailHeader.hideScenario
            enabledLook: _detailHeader.enableScenario
            blockWhenDisabled: true
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_szenario"
            onActivated: _detailHeader.scenarioBtnClicked()
        }
        ToolButton {
            iconSize: _detailHeader._addIconSize
            objectName: "detailScheduleButton"
            visible: !_detailHeader.hideSchedule
            enabledLook: _detailHeader.enableSchedule
            blockWhenDisabled: true
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_timer"
            onActivated: _detailHeader.schedulerBtnClicked()
        }
        ToolButton {
            iconSize: _detailHeader._addIconSize
            objectName: "detailSettingsButton"
            visible: !_detailHeader.hideSettings
            enabledLook: _detailHeader.enableSettings
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_setting"
            onActivated: _detailHeader.settingsBtnClicked()
        }
        Item { Layout.fillWidth: !_detailHeader._landscape }
    }
}
