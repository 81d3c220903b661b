import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The design options of the visualisation, edited as page values and stored on save. Switching
// single room mode on asks which room survives before anything is deleted; cancelling that
// question stores nothing at all.
PrefStack_Template_List {
    id: _design

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property bool _designGridMode: false
    property bool _designDisableDateTime: true
    property bool _designSingleRoom: false
    property bool _designEnableTempOutdoor: false
    property bool _designEnableTempIndoor: false
    property string _designItemKeyTempOutdoor: ""
    property string _designItemKeyTempIndoor: ""
    property var _options: ({})
    property var fmap: ({})

    property alias singleroomActionPopup: _singleroomActionPopup
    property alias singleroomTumbler: _singleroomTumbler

    readonly property var _elements: database ? database.element_store : null
    readonly property var _guifuncs: database ? database.guifunc_store : null
    readonly property var _selectionView: prefStack ? prefStack.prefStackConfigVisuDesignSelectionView : null
    readonly property var _guiFuncPage: prefStack ? prefStack.prefStackConfigVisuDesignGuiFunc : null
    readonly property int _levelWarning: 2

    readonly property string _textDynamic: qsTr("Dynamic", "PrefStack_Config_Visu_Design: Design grid mode dynamic")
    readonly property string _textFixed: qsTr("Fixed", "PrefStack_Config_Visu_Design: Design grid mode fixed")

    preftitle: qsTr("Design", "PrefStack_Config_Visu_Design: Configuration design title")

    function _guiFunc(type) {
        return _guifuncs ? _guifuncs.getInstanceByKey(String(type)) : null
    }

    function updateValues() {
        if (!_elements)
            return
        _designGridMode = _elements.getOptionFlag(ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN)
        _designDisableDateTime = _elements.getOptionFlag(ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME)
        _designSingleRoom = _elements.getOptionFlag(ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE)
        _options = _elements.options
        var outdoor = _guiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR)
        var indoor = _guiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_INDOOR)
        _designEnableTempOutdoor = outdoor ? outdoor.enabled : false
        _designItemKeyTempOutdoor = outdoor ? outdoor.id : ""
        _designEnableTempIndoor = indoor ? indoor.enabled : false
        _designItemKeyTempIndoor = indoor ? indoor.id : ""
        mainListFilter.update()
    }

    function openGridSelection() {
        if (!_selectionView || !prefStack)
            return
        _selectionView.selectionMode = _selectionView.selectGridMode
        _selectionView.selection = _designGridMode ? 1 : 0
        prefStack.prefStackPush("PrefStack_Config_Visu_Design_Selection_View")
    }

    function openGuiFunc(type) {
        if (!prefStack)
            return
        if (_guiFuncPage)
            _guiFuncPage.functype = type
        prefStack.prefStackPush("PrefStack_Config_Visu_Design_Gui_Func")
    }

    function _roomName(key) {
        var room = _elements ? _elements.model.getInstanceByKey(key) : null
        return room ? room.name : key
    }

    function aboutToSave() {
        if (!_designSingleRoom) {
            saveData()
            return
        }
        var rooms = _elements ? _elements.getRoomsList() : []
        if (rooms.length === 0) {
            cleanupForSingleRoom(-1)
        } else if (rooms.length === 1) {
            saveData()
        } else {
            var entries = [qsTr("Create new empty room",
                                "PrefStack_Config_Visu_Design: Single room selection create new empty room")]
            for (var i = 0; i < rooms.length; ++i)
                entries.push(_roomName(rooms[i]))
            _singleroomTumbler.model = entries
            _singleroomTumbler.currentIndex = 0
            _singleroomActionPopup.open()
        }
    }

    // The new room is added before any other room goes, so a core that does not confirm it leaves
    // the project with all its rooms rather than with none.
    function cleanupForSingleRoom(room_index) {
        if (!_elements || !database)
            return
        var rooms = _elements.getRoomsList()
        var keep = room_index >= 0 && room_index < rooms.length ? rooms[room_index] : ""
        if (keep === "") {
            var room = _elements.createElementOfType(Element.ELEMENT_TYPE_ROOM)
            room.name = _elements.getSingleRoomDefaultName()
            room.room_picture = ThemeMan.getRoomDefaultPic()
            room.flags = Element.ELEMENT_FLAG_ENABLED | Element.ELEMENT_FLAG_VISIBLE
            room.rooms = ["0"]
            if (database.addElement(Element.ELEMENT_TYPE_ROOM, room) === "") {
                if (application)
                    application.dlgBox(qsTr("Room could not be added!", "PrefStack_Config_Visu_Design: Single room add failed title"),
                                       qsTr("The core did not confirm the new room; no room was deleted. Please try again.",
                                            "PrefStack_Config_Visu_Design: Single room add failed description"),
                                       _levelWarning, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
                return
            }
        }
        for (var i = 0; i < rooms.length; ++i) {
            if (rooms[i] !== keep)
                database.deleteElement(rooms[i])
        }
        var kept = keep !== "" ? _elements.model.getInstanceByKey(keep) : null
        if (kept && !(kept.getFlag(Element.ELEMENT_FLAG_VISIBLE) && kept.getFlag(Element.ELEMENT_FLAG_ENABLED))) {
            var copy = _elements.createElementFrom(kept)
            copy.flags = copy.flags | Element.ELEMENT_FLAG_VISIBLE | Element.ELEMENT_FLAG_ENABLED
            database.updateElement(keep, Element.ELEMENT_TYPE_ROOM, copy)
        }
        saveData()
    }

    function _guiFuncOf(name, key, enabled) {
        var func = _guifuncs.createGuiFunc()
        func.name = name
        func.id = key
        func.enabled = enabled
        func.type = "@item"
        return func
    }

    function saveData() {
        if (!database || !_elements || !_guifuncs)
            return
        var options = _elements.options
        var key = _elements.getOptionsFlagsKey()
        var flags = options[key] !== undefined ? Number(options[key]) : 0
        flags = database.setFlag(flags, ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN, _designGridMode)
        flags = database.setFlag(flags, ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME, _designDisableDateTime)
        flags = database.setFlag(flags, ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE, _designSingleRoom)
        options[key] = flags
        _options = options
        database.updateOptions(options)

        var map = _guifuncs.createMapGuiFunc()
        map[GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR]
                = _guiFuncOf("visu_temp_out", _designItemKeyTempOutdoor, _designEnableTempOutdoor)
        map[GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_INDOOR]
                = _guiFuncOf("visu_temp_in", _designItemKeyTempIndoor, _designEnableTempIndoor)
        fmap = map
        database.updateGuiFunction(map)
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    onPushed: {
        if (prefStack)
            prefStack.prefWizardMode = AppCore.PREF_MODE_WIZARD_VISU_DESIGN
        updateValues()
    }
    onPopped: {
        _singleroomActionPopup.close()
        if (prefStack) {
            prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        }
    }
    onVisibleChanged: {
        if (visible && prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            prefStack.visibleToolBtnAdd = false
        }
        if (visible)
            mainListFilter.update()
    }
    // The rows learn a changed value only when the filter is asked, once their bindings followed.
    on_DesignGridModeChanged: Qt.callLater(mainListFilter.update)
    on_DesignDisableDateTimeChanged: Qt.callLater(mainListFilter.update)
    on_DesignSingleRoomChanged: Qt.callLater(mainListFilter.update)

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "design_grid_mode"
                entryTitle: qsTr("Grid mode", "PrefStack_Config_Visu_Design: Design grid mode title")
                entrySubtitle: qsTr("Main layout grid mode", "PrefStack_Config_Visu_Design: Design grid mode subtitle")
                entryEnableSelectionText: true
                entrySelectionText: _design._designGridMode ? _design._textDynamic : _design._textFixed
                entryEnableArrow: true
                entryVisible: _design.application ? _design.application.getAppEnableVisuGridSelection() : false
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _design.openGridSelection()
            },
            PrefModelElement {
                entryTag: "design_enable_datetime"
                entryTitle: qsTr("Show date/time", "PrefStack_Config_Visu_Design: Show date time title")
                entrySubtitle: qsTr("Show date/time information", "PrefStack_Config_Visu_Design: Show date time subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: !_design._designDisableDateTime
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _design._designDisableDateTime = !value
            },
            PrefModelElement {
                entryTag: "design_outdoor_temp"
                entryTitle: qsTr("Outdoor temperature", "PrefStack_Config_Visu_Design: Outdoor temperature title")
                entrySubtitle: qsTr("Outdoor temperature information", "PrefStack_Config_Visu_Design: Outdoor temperature subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _design.openGuiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR)
            },
            PrefModelElement {
                entryTag: "design_indoor_temp"
                entryTitle: qsTr("Indoor temperature", "PrefStack_Config_Visu_Design: Indoor temperature title")
                entrySubtitle: qsTr("Indoor temperature information", "PrefStack_Config_Visu_Design: Indoor temperature subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _design.openGuiFunc(GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_INDOOR)
            },
            PrefModelElement {
                entryTag: "design_single_room"
                entryTitle: qsTr("Single room", "PrefStack_Config_Visu_Design: Single room mode title")
                entrySubtitle: qsTr("Enable single room mode ", "PrefStack_Config_Visu_Design: Single room mode subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _design._designSingleRoom
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _design._designSingleRoom = value
            }
        ]
    }

    Control_Dialog {
        id: _singleroomActionPopup
        objectName: "singleroomActionPopup"
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        standardButtons: Dialog.Ok | Dialog.Cancel
        forceTimestampHidden: true
        // Wide enough for the question to wrap in a few lines, narrow enough for a phone.
        minimumWidth: Math.min(_design.width * 0.9, 440)

        Column {
            spacing: 16
            width: _singleroomActionPopup.availableWidth

            Control_Text {
                width: parent.width
                wrapMode: Text.WordWrap
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgText
                text: qsTr("Choose which room to use in single room mode (all other rooms will be deleted)",
                           "PrefStack_Config_Visu_Design: Single room selection header")
            }

            Control_Tumbler {
                id: _singleroomTumbler
                objectName: "singleroomTumbler"
                width: parent.width
                height: 200
                wrap: false
                model: []
            }
        }

        onAccepted: _design.cleanupForSingleRoom(_singleroomTumbler.currentIndex - 1)
    }
}
