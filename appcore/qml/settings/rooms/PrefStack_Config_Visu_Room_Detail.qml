import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// One room, new or stored, edited as a working copy that the sub-pages change directly; the save
// builds a fresh room from it and hands it to the database manager. The store learns the room
// from the core's answer, never from this page.
PrefStack_Template_List {
    id: _roomDetail

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property var element: null
    property bool _elementReady: false
    property bool _element_init: false
    property bool _firstFocus: false
    property alias dummyRoom: _dummyRoom

    readonly property var _elements: database ? database.element_store : null
    readonly property var _picPage: prefStack ? prefStack.prefStackConfigVisuRoomDetailPicSelection : null
    readonly property bool _basicWizard: prefStack ? prefStack.prefWizardMode === AppCore.PREF_MODE_WIZARD_BASIC : false
    readonly property int _levelNeutral: 0
    readonly property int _levelWarning: 2
    readonly property int _defaultFlags: Element.ELEMENT_FLAG_ENABLED | Element.ELEMENT_FLAG_VISIBLE
                                         | Element_room.ROOM_FLAG_LIGHT_ENABLED | Element_room.ROOM_FLAG_MUSIC_ENABLED
                                         | Element_room.ROOM_FLAG_SHUTTER_ENABLED | Element_room.ROOM_FLAG_TEMPERATURE_ENABLED
    readonly property bool _pictureIsColour: _dummyRoom.room_picture.charAt(0) === "#"

    preftitle: _basicWizard || !element ? qsTr("Add room", "PrefStack_Config_Visu_Room_Detail: Add room title")
                                        : element.name

    Element_room {
        id: _dummyRoom
    }

    function setElement(value) {
        element = null
        _elementReady = false
        if (value !== null && value !== undefined) {
            try {
                if (value.getTypeIndex() !== Element.ELEMENT_TYPE_ROOM) {
                    console.warn("Wrong element type for room detail configuration page: " + value)
                    return
                }
            } catch (error) {
                console.warn("Error element check in room detail configuration page: " + error)
                return
            }
            element = value
        }
        _elementReady = true
    }

    // Maps stay maps and lists stay lists, so that nothing the sub-pages write is dropped by a
    // property of the other kind.
    function init() {
        var room = element
        _dummyRoom.name = room ? room.name : ""
        _dummyRoom.description = room ? room.description : ""
        _dummyRoom.element_list = room ? room.element_list : []
        _dummyRoom.function_map = room ? room.function_map : ({})
        _dummyRoom.room_picture = room ? room.room_picture : ThemeMan.getRoomDefaultPic()
        _dummyRoom.flags = room ? room.flags : _defaultFlags
        _dummyRoom.auth = room ? room.auth : ({})
        _element_init = true
        _firstFocus = true
        initElementValues()
    }

    function initElementValues() {
        mainListFilter.update()
    }

    function uninit() {
        _elementReady = false
        _element_init = false
        element = null
    }

    // A built-in picture is a plain file name: anything that could climb out of the program's
    // pictures shows the default background instead.
    function _safePictureName(name) {
        return name !== "" && name !== "." && name.indexOf("/") < 0 && name.indexOf("\\") < 0
                && name.indexOf("..") < 0
    }

    // Built-in pictures the theme's artwork lacks are the program's own drawings, as the room view
    // shows them.
    readonly property var _ownPictures: ["Room_bedroom.png", "Room_garden.png"]

    function _builtInPath(picture) {
        if (picture === "")
            return ""
        if (_ownPictures.indexOf(picture) >= 0)
            return "qrc:/resources/rooms/" + ThemeMan.iconPrefix + "_bkg_" + picture.replace(/\.png$/, ".svg")
        return "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_" + picture
    }

    function getThumbnailPath() {
        var picture = _dummyRoom.room_picture
        if (picture.charAt(0) === "#")
            return picture
        if (picture === "")
            return ""
        // The flags are read as a property so that a binding on this path follows them.
        if ((_dummyRoom.flags & Element_room.ROOM_FLAG_CUSTOM_PIC) !== 0) {
            // The manager checks that the picture really is one of the project's own.
            var own = database ? database.getProjectPictureUrl(picture) : ""
            return own !== "" ? own : _builtInPath(ThemeMan.getRoomDefaultPic())
        }
        if (!_safePictureName(picture))
            return _builtInPath(ThemeMan.getRoomDefaultPic())
        return _builtInPath(picture)
    }

    function openBackground() {
        if (!prefStack)
            return
        if (_picPage) {
            _picPage.selection = _dummyRoom.room_picture
            _picPage.tag = "roomDetailPic"
        }
        prefStack.prefStackPush("PrefStack_Config_Visu_Room_Detail_Bkg")
    }

    function openPage(name) {
        if (prefStack)
            prefStack.prefStackPush(name)
    }

    // A colour or a built-in picture from the picture list; a project picture would come with the
    // custom flag from elsewhere, so the flag goes.
    function didSelectionDelegate(value, tag) {
        _dummyRoom.room_picture = value
        _dummyRoom.flags = database ? database.setFlag(_dummyRoom.flags, Element_room.ROOM_FLAG_CUSTOM_PIC, false)
                                    : _dummyRoom.flags
    }

    function authDelegate(value) {
        _dummyRoom.auth = value ? value : ({})
    }

    function _dialog(title, text, level) {
        if (application)
            application.dlgBox(title, text, level, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function aboutToSave() {
        if (!_elementReady || !_elements || !database)
            return
        if (_dummyRoom.name === "") {
            _dialog(qsTr("Room name is required!", "PrefStack_Config_Visu_Room_Detail: Room name required title"),
                    qsTr("Please enter a room name", "PrefStack_Config_Visu_Room_Detail: Room name required description"),
                    _levelNeutral)
            return
        }
        var room = _elements.createElementOfType(Element.ELEMENT_TYPE_ROOM)
        room.name = _dummyRoom.name
        room.description = _dummyRoom.description
        room.element_list = _dummyRoom.element_list
        room.room_picture = _dummyRoom.room_picture
        room.flags = _dummyRoom.flags
        room.auth = _dummyRoom.auth
        room.rooms = ["0"]
        if (!element) {
            if (database.addElement(Element.ELEMENT_TYPE_ROOM, room) === "") {
                _dialog(qsTr("Room could not be added!", "PrefStack_Config_Visu_Room_Detail: Room add failed title"),
                        qsTr("The core did not confirm the new room. Please check the connection and save again.",
                             "PrefStack_Config_Visu_Room_Detail: Room add failed description"),
                        _levelWarning)
                return
            }
        } else {
            if (prefStack)
                prefStack.setTitle(element.name)
            database.updateElement(element.id, Element.ELEMENT_TYPE_ROOM, room)
        }
        uninit()
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function aboutToClose() {
        if (prefStack)
            prefStack.prefStackPopWizard()
        uninit()
    }

    function _focusName() {
        for (var row = 0; row < mainList.count; ++row) {
            var cell = mainList.itemAtIndex(row)
            if (cell && cell.tag === "roomDetailName") {
                var field = _findField(cell)
                if (field)
                    field.forceActiveFocus()
                return
            }
        }
    }

    function _findField(item) {
        if (item.objectName === "cellInputField")
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = _findField(item.children[i])
            if (found)
                return found
        }
        return null
    }

    onPushed: init()
    onVisibleChanged: {
        if (!visible || !prefStack)
            return
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefStack.visibleToolBtnAdd = false
        // Back from a sub-page: the thumbnail follows the chosen background.
        mainListFilter.update()
        if (_firstFocus && _basicWizard) {
            _firstFocus = false
            Qt.callLater(_focusName)
        }
    }

    Connections {
        target: _roomDetail._picPage
        ignoreUnknownSignals: true
        function onDidSelection(value, tag) {
            if (tag === "roomDetailPic" && _roomDetail._elementReady)
                _roomDetail.didSelectionDelegate(value, tag)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "roomDetailName"
                entryTitle: qsTr("Name", "PrefStack_Config_Visu_Room_Detail: Room name title")
                entryInputPlaceholder: qsTr("Enter room name", "PrefStack_Config_Visu_Room_Detail: Room name placeholder")
                entryEnableInputField: true
                entryInputFieldText: _dummyRoom.name
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _dummyRoom.name = value
            },
            PrefModelElement {
                entryTag: "roomDetailDescription"
                entryTitle: qsTr("Description", "PrefStack_Config_Visu_Room_Detail: Room description title")
                entryInputPlaceholder: qsTr("Enter description", "PrefStack_Config_Visu_Room_Detail: Room description placeholder")
                entryEnableInputField: true
                entryInputFieldText: _dummyRoom.description
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _dummyRoom.description = value
            },
            PrefModelElement {
                entryTag: "roomDetailPic"
                entryTitle: qsTr("Background", "PrefStack_Config_Visu_Room_Detail: Room background title")
                entryEnableThumbnail: true
                entryThumbnailPic: _roomDetail._pictureIsColour ? ThemeMan.iconPathWithPrefix + "_ico_swatch"
                                                                : _roomDetail.getThumbnailPath()
                entryThumbnailFillMode: Image.Stretch
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _roomDetail.openBackground()
            },
            PrefModelElement {
                entryTag: "roomDetailMainFunc"
                entryTitle: qsTr("Room main functions", "PrefStack_Config_Visu_Room_Detail: Room main functions title")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _roomDetail.openPage("PrefStack_Config_Visu_Room_Detail_Main_Func")
            },
            PrefModelElement {
                entryTag: "roomDetailGeneric"
                entryTitle: qsTr("Generic", "PrefStack_Config_Visu_Room_Detail: Room generic title")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _roomDetail.openPage("PrefStack_Config_Visu_Room_Detail_Generic")
            }
        ]
    }

    // The template's cell, with the background row's colour drawn as a tinted swatch.
    mainList.delegate: Control_TableCell {
        width: _roomDetail.mainList.width
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        arrow: entryEnableArrow
        disabled: entryDisabled
        visible: entryVisible
        switchControl: entryEnableSwitch
        setSwitchChecked: entrySwitchChecked
        thumbnailPic: entryThumbnailPic
        thumbnailControl: entryEnableThumbnail
        thumbnailFillMode: entryThumbnailFillMode
        thumbnailColor: entryTag === "roomDetailPic" && _roomDetail._pictureIsColour ? _dummyRoom.room_picture
                                                                                     : "#00000000"
        inputFieldPlaceholder: entryInputPlaceholder
        inputFieldControl: entryEnableInputField
        setInputFieldText: entryInputFieldText
        tag: entryTag

        onEntryClicked: {
            var entry = _roomDetail.entryAt(index)
            if (entry)
                entry.emitActionEntryClicked()
        }
        onInputFieldTextChanged: {
            var entry = _roomDetail.entryAt(index)
            if (entry)
                entry.emitActionTextinputChanged(inputText)
        }
        onThumbnailClicked: {
            var entry = _roomDetail.entryAt(index)
            if (entry)
                entry.emitActionEntryClicked()
        }
    }
}
