import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of a venetian blind: the blind and its lamellae, each
// with its own buttons (short press steps, long press moves all the way),
// position and slider, as far as the blind offers them.
Template_RenderingDetail {
    id: _detail_raffstore
    objectName: "raffstoreDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagRaffstoreUp: 1
    readonly property int actionTagRaffstoreDown: 2
    readonly property int actionTagRaffstoreStepUp: 3
    readonly property int actionTagRaffstoreStepDown: 4
    readonly property int actionTagRaffstorePos: 5
    readonly property int actionTagLamellaeUp: 11
    readonly property int actionTagLamellaeDown: 12
    readonly property int actionTagLamellaeStepUp: 13
    readonly property int actionTagLamellaeStepDown: 14
    readonly property int actionTagLamellaePos: 15
    property var _bound: null
    property alias blindGroup: _blind
    property alias lamellaeGroup: _lamellae
    readonly property string _labelOpen: qsTr("open", "Venetian blind detail view: slider label at the minimum")
    readonly property string _labelClosed: qsTr("closed", "Venetian blind detail view: slider label at the maximum")

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_shutter")
    onCheckFlags: _readFlags()

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_RAFFSTORE) {
            console.warn("Wrong element type for Rendering_Raffstore_Detail: " + el)
            return
        }
        _bound = el
        checkGenericFlags()
        _readFlags()
        el.status_positionChanged.connect(setStatusPosition)
        el.status_position_lamellaeChanged.connect(setStatusLamellae)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_positionChanged.disconnect(setStatusPosition)
        el.status_position_lamellaeChanged.disconnect(setStatusLamellae)
    }

    function _readFlags() {
        if (!_bound)
            return
        var pos = _bound.getFlag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS)
        var lamellaePos = _bound.getFlag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE)
        var lamellaeStep = _bound.getFlag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE)
        _blind.positionShown = pos
        _lamellae.visible = lamellaePos || lamellaeStep
        _lamellae.buttonsShown = lamellaeStep
        _lamellae.positionShown = lamellaePos
        _blind.setPosition(_bound.getStatus_position(), false)
        _lamellae.setPosition(_bound.getStatus_position_lamellae(), false)
    }

    function setStatusPosition(value) {
        _blind.setPosition(value, true)
    }

    function setStatusLamellae(value) {
        _lamellae.setPosition(value, true)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        var known = (tag >= actionTagRaffstoreUp && tag <= actionTagRaffstorePos)
                || (tag >= actionTagLamellaeUp && tag <= actionTagLamellaePos)
        if (!known) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (!match || !_bound) {
            if (tag === actionTagRaffstorePos)
                _blind.restore(actionRollback)
            else if (tag === actionTagLamellaePos)
                _lamellae.restore(actionRollback)
            return
        }
        switch (tag) {
        case actionTagRaffstoreUp: _bound.cmd_up(); break
        case actionTagRaffstoreDown: _bound.cmd_down(); break
        case actionTagRaffstoreStepUp: _bound.cmd_step_up(); break
        case actionTagRaffstoreStepDown: _bound.cmd_step_down(); break
        case actionTagRaffstorePos: _bound.cmd_position(Number(actionValue)); break
        case actionTagLamellaeUp: _bound.cmd_up_lamellae(); break
        case actionTagLamellaeDown: _bound.cmd_down_lamellae(); break
        case actionTagLamellaeStepUp: _bound.cmd_step_up_lamellae(); break
        case actionTagLamellaeStepDown: _bound.cmd_step_down_lamellae(); break
        case actionTagLamellaePos: _bound.cmd_position_lamellae(Number(actionValue)); break
        }
    }

    function _ask(tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _detail_raffstore)
    }

    // One group: label and icon, the two buttons, the position with "%" and its slider.
    component BlindGroup: Item {
        id: _group
        // The view that asks for the actions; an inline component sees no outer ids.
        property var owner: null
        property int renderingFormat: ThemeMan.ORIENTATION_LANDSCAPE
        property bool statusOnly: false
        property string label: ""
        property string iconName: ""
        property bool buttonsShown: true
        property bool positionShown: true
        property int tagUp: 0
        property int tagDown: 0
        property int tagStepUp: 0
        property int tagStepDown: 0
        property int tagPos: 0
        property alias slider: _groupSlider
        property alias valueText: _groupValue.text
        property alias upButton: _upBtn
        property alias downButton: _downBtn

        function setPosition(value, animated) {
            var position = Number(value)
            _groupSlider.rollbackValue = position
            if (animated)
                _groupSlider.setStatusValueAnimated(position)
            else
                _groupSlider.setStatusValue(position)
            _groupValue.text = String(Math.round(position))
        }

        function restore(value) {
            _groupSlider.setStatusValue(Number(value))
            _groupValue.text = String(Math.round(Number(value)))
        }

        Control_Icon {
            id: _groupIcon
            x: 0
            y: 0
            width: 36
            height: 36
            controlIconColor: ThemeMan.colorRenderingIcon
            controlIconImage.source: ThemeMan.iconPathWithPrefix + _group.iconName
        }

        Control_Text {
            anchors.left: _groupIcon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: _groupIcon.verticalCenter
            width: Math.max(0, _buttonsRow.x - x - 8)
            // Only where the label fits beside its icon.
            visible: implicitWidth <= width
            text: _group.label
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 20
            color: ThemeMan.colorRenderingTitle
        }

        Row {
            id: _buttonsRow
            anchors.right: parent.right
            y: 0
            spacing: 10
            visible: _group.buttonsShown
            readonly property real _size: Math.max(36, Math.min(64, _group.height * 0.3))

            Control_BtnGeneric {
                id: _upBtn
                width: _buttonsRow._size
                height: width
                controlType: 3
                btnGenericEnableLongAction: true
                btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_arrow_up"
                btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_arrow_up"
                statusOnly: _group.statusOnly
                onValueAction: _group.owner._ask(_group.tagStepUp, 0, 0)
                onValueLongAction: _group.owner._ask(_group.tagUp, 0, 0)
            }
            Control_BtnGeneric {
                id: _downBtn
                width: _buttonsRow._size
                height: width
                controlType: 3
                btnGenericEnableLongAction: true
                btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_arrow_down"
                btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_arrow_down"
                statusOnly: _group.statusOnly
                onValueAction: _group.owner._ask(_group.tagStepDown, 0, 0)
                onValueLongAction: _group.owner._ask(_group.tagDown, 0, 0)
            }
        }

        Control_Text {
            id: _groupValue
            objectName: "raffstoreValue"
            visible: _group.positionShown
            anchors.left: parent.left
            anchors.top: _buttonsRow.bottom
            anchors.topMargin: 10
            height: Math.max(20, Math.min(80, _group.height * 0.3))
            font.family: ThemeMan.fontRegularBig.family
            font.pixelSize: height * 0.9
            color: ThemeMan.colorRenderingGenericValueText
        }

        Control_Text {
            visible: _group.positionShown
            anchors.left: _groupValue.right
            anchors.leftMargin: 4
            anchors.baseline: _groupValue.baseline
            text: "%"
            font.family: ThemeMan.fontRegularBig.family
            font.pixelSize: Math.max(1, _groupValue.height * 0.35)
            color: ThemeMan.colorRenderingGenericValueText
        }

        Control_Slider {
            id: _groupSlider
            visible: _group.positionShown
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Math.max(40, Math.min(90, _group.height * 0.3))
            sliderType: 2
            sliderMinValue: 0
            sliderMaxValue: 100
            sliderValueStep: 1
            sliderTickStep: 2
            sliderShowLimitLabels: true
            sliderMinValuelabel: _group.owner ? _group.owner._labelOpen : ""
            sliderMaxValuelabel: _group.owner ? _group.owner._labelClosed : ""
            gridMode: _group.renderingFormat
            statusOnly: _group.statusOnly
            onValueSliding: _groupValue.text = String(Math.round(value))
            onValueAction: {
                _groupValue.text = String(Math.round(value))
                _group.owner._ask(_group.tagPos, value, rollbackValue)
            }
        }
    }

    GridLayout {
        id: _groups
        anchors.fill: parent
        anchors.margins: 20
        columns: _detail_raffstore.renderingFormat === ThemeMan.ORIENTATION_LANDSCAPE ? 2 : 1
        columnSpacing: 30
        rowSpacing: 20

        BlindGroup {
            id: _blind
            objectName: "raffstoreBlindGroup"
            Layout.fillWidth: true
            Layout.fillHeight: true
            owner: _detail_raffstore
            renderingFormat: _detail_raffstore.renderingFormat
            statusOnly: _detail_raffstore.renderingStatusOnlyFlag
            label: qsTr("position", "Venetian blind detail view: label of the blind group")
            iconName: "_ico_shutter"
            tagUp: _detail_raffstore.actionTagRaffstoreUp
            tagDown: _detail_raffstore.actionTagRaffstoreDown
            tagStepUp: _detail_raffstore.actionTagRaffstoreStepUp
            tagStepDown: _detail_raffstore.actionTagRaffstoreStepDown
            tagPos: _detail_raffstore.actionTagRaffstorePos
        }

        BlindGroup {
            id: _lamellae
            objectName: "raffstoreLamellaeGroup"
            Layout.fillWidth: true
            Layout.fillHeight: true
            owner: _detail_raffstore
            renderingFormat: _detail_raffstore.renderingFormat
            statusOnly: _detail_raffstore.renderingStatusOnlyFlag
            label: qsTr("inclination", "Venetian blind detail view: label of the lamellae group")
            iconName: "_ico_lamellae"
            tagUp: _detail_raffstore.actionTagLamellaeUp
            tagDown: _detail_raffstore.actionTagLamellaeDown
            tagStepUp: _detail_raffstore.actionTagLamellaeStepUp
            tagStepDown: _detail_raffstore.actionTagLamellaeStepDown
            tagPos: _detail_raffstore.actionTagLamellaePos
        }
    }
}
