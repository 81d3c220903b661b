import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import Core.AppCore 1.0
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0

// Edits one sequence: its name and its steps, each with a function, an action
// and a delay, in the order they play. Steps are shown sorted by their order
// and are reordered by dragging their header; new steps come from the picker
// drawer. Nothing is written until the sequence is saved.
Template_RenderingDetail {
    id: _scenarioActionList

    property Element element: null
    property Scenario scenario: null
    property ScenarioActionsList steps: null
    property ItemPickerList scenarioPickerList: null

    readonly property string dlgBoxEmptyNameErrorHeader: ""
    readonly property string dlgBoxEmptyNameErrorBody:
        qsTr("Please enter a name for the sequence.",
             "The Message to show when the user forgot to enter the name for a sequence")
    readonly property string dlgBoxEmptyStepsErrorHeader: ""
    readonly property string dlgBoxEmptyStepsErrorBody:
        qsTr("Please add at lest one action.",
             "The Message to show when the user forgot to add at least one action to a sequence")
    readonly property string dlgBoxTooManyElementsHeader: ""
    readonly property string dlgBoxTooManyElementsBody:
        qsTr("Too many elements in the project (max %1)", "Message to show when the project holds the most elements it may")
            .arg(appcore.limitElements)
    readonly property string dlgBoxNotConfirmedBody:
        qsTr("The panel did not confirm the sequence. Please check the connection and save again.",
             "Message to show when the core did not confirm a new sequence")

    readonly property bool isSmallMobile: ThemeMan.pageColumns === 1
    readonly property bool isMobile: ThemeMan.pageColumns <= 2
    readonly property bool isTablet: ThemeMan.pageColumns > 2
    readonly property int gridSpacing: isTablet ? 15 : (isMobile ? 10 : 5)

    property var delayList: []
    property int expandedItemIndex: -1

    header.renderingHeaderDetailTitle: qsTr("Sequence", "The header for Scenario_ActionList page")
    header.icon.controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_szenario"
    header.icon.opacity: 0.5
    header.backButtonMode: header.backButtonModeClose
    header.saveButtonMode: header.saveButtonModeSave
    header.renderingHeaderDetailShowAddbutton: false
    header.renderingHeaderDetailHideToolbar: true

    Component.onCompleted: {
        // Seconds: three short pauses, then whole seconds up to a minute.
        var list = [0.1, 0.2, 0.5]
        for (var s = 1; s <= 59; ++s)
            list.push(s)
        delayList = list
    }

    onVisibleChanged: {
        expandedItemIndex = -1
        if (visible) {
            _sorted.model = steps
            _pickerFilter.sourceModel = scenarioPickerList
            sortSteps()
        } else {
            _pickerFilter.sourceModel = null
            _sorted.model = null
            steps = null
        }
    }

    function _dialog(header, body) {
        appcore.dlgBox(header, body, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function validateScenario() {
        if (!scenario)
            return false
        if (scenario.name === "") {
            _dialog(dlgBoxEmptyNameErrorHeader, dlgBoxEmptyNameErrorBody)
            return false
        }
        if (scenario.stepCount === 0) {
            _dialog(dlgBoxEmptyStepsErrorHeader, dlgBoxEmptyStepsErrorBody)
            return false
        }
        return true
    }

    function aboutToSave() {
        if (!validateScenario())
            return
        if (scenario.save(appcore.getCurrentRoomId()))
            popDetailView()
        else if (scenario.lastSaveError() === Scenario.SAVE_ERROR_ELEMENT_LIMIT)
            _dialog(dlgBoxTooManyElementsHeader, dlgBoxTooManyElementsBody)
        else
            _dialog(dlgBoxTooManyElementsHeader, dlgBoxNotConfirmedBody)
    }

    function aboutToPop() {
        if (scenario)
            scenario.discardChanges()
        popDetailView()
    }

    function closing() {
        if (_picker.opened || _picker.visible)
            _picker.close()
    }

    function getlocalizedFunctionName(funcEnum, functionId) {
        var store = dbman.element_store
        return store.getLocalizedFunctionName(funcEnum, store.getFirstElementWithFunctionId(functionId))
    }

    // The name of a step's function key, by the kind of step.
    function getFuncText(type, functionKey, id) {
        var store = dbman.element_store
        if (type === "@item")
            return getlocalizedFunctionName(store.mapFunctionKeyToFunctionEnum(functionKey), id)
        if (type === "@notify")
            return store.getLocalizedFunctionName(ElementStore.ELEMENT_FUNCTION_NOTIFICATION_EXECUTE, null)
        if (type === "@scenary")
            return store.getLocalizedFunctionName(ElementStore.ELEMENT_FUNCTION_SCENARIO_EXECUTE, null)
        console.error("Scenario action of function type " + type + " is not supported")
        return "unknown"
    }

    function isColorFunction(functionKey) {
        return functionKey === dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB)
    }

    function delayText(delay) {
        return (delay / 1000) + "s"
    }

    // "RR;GG;BB" as three numbers; missing parts read as "00".
    function colorParts(value) {
        var parts = String(value === undefined || value === null ? "" : value).split(";")
        if (parts.length < 3)
            parts = ["00", "00", "00"]
        return [parseInt(parts[0], 16) || 0, parseInt(parts[1], 16) || 0, parseInt(parts[2], 16) || 0]
    }

    // Puts every step that is not yet in place where its order belongs,
    // halving the search range each time.
    function sortSteps() {
        while (_unsorted.count > 0) {
            var item = _unsorted.get(0)
            var order = item.model.order
            var low = 0
            var high = _sorted.items.count
            while (low < high) {
                var middle = (low + high) >> 1
                if (_sorted.items.get(middle).model.order <= order)
                    low = middle + 1
                else
                    high = middle
            }
            item.groups = "items"
            _sorted.items.move(item.itemsIndex, low)
        }
    }

    // A dragged step passes the steps up to position to, one at a time: each
    // passed step takes the dragged one's former place.
    function moveStep(from, to) {
        if (from < 0 || to < 0 || from >= _sorted.items.count || to >= _sorted.items.count)
            return
        var direction = from < to ? 1 : -1
        for (var at = from; at !== to; at += direction) {
            var passed = _sorted.items.get(at + direction)
            steps.setOrderValue(passed.model.index, at + 1)
            _sorted.items.move(at, at + direction)
        }
    }

    function dropStep(position) {
        if (position < 0 || position >= _sorted.items.count)
            return
        steps.setOrderValue(_sorted.items.get(position).model.index, position + 1)
    }

    function toggleStep(row) {
        expandedItemIndex = expandedItemIndex === row ? -1 : row
    }

    function openPicker() {
        _stepList.currentIndex = -1
        _picker.open()
    }

    // An entry of the picker drawer, by its row in the filter.
    function pickEntry(filterRow) {
        if (!steps || !scenarioPickerList)
            return
        if (_stepList.currentIndex >= 0) {
            var entry = _pickerFilter.index(filterRow, 0)
            steps.updateStepAtIndex(_stepList.currentIndex,
                                    String(_pickerFilter.data(entry, ItemPickerList.ITEM_PICKER_RAW_TYPE)),
                                    String(_pickerFilter.data(entry, ItemPickerList.ITEM_PICKER_ID)))
        } else {
            scenarioPickerList.createScenarioAction(_pickerFilter.getModelIndex(filterRow), steps)
            sortSteps()
            if (!isTablet) {
                expandedItemIndex = steps.rowCount() - 1
                _stepList.positionViewAtIndex(_positionOfRow(expandedItemIndex), ListView.Center)
            }
        }
        _picker.close()
    }

    function _positionOfRow(row) {
        for (var i = 0; i < _sorted.items.count; ++i) {
            if (_sorted.items.get(i).model.index === row)
                return i
        }
        return -1
    }

    ItemPickerListFilter {
        id: _pickerFilter
        hideNotifications: false
        hideRules: true
        excludedScenarioKey: _scenarioActionList.scenario ? _scenarioActionList.scenario.scenarioID : ""
        elementFlagFilter: Element.ELEMENT_FLAG_VISIBLE | Element.ELEMENT_FLAG_ENABLE_SCENARIO
        filter: _picker.searchInputText
    }

    DelegateModel {
        id: _sorted
        items.includeByDefault: false
        groups: DelegateModelGroup {
            id: _unsorted
            name: "unsorted"
            includeByDefault: true
            onChanged: _scenarioActionList.sortSteps()
        }
        delegate: _stepDelegate
    }

    Column {
        id: _nameRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Math.max(ThemeMan.renderingMargins, _scenarioActionList.gridSpacing)
        spacing: 4
        visible: ThemeMan.pageColumns > 1
        height: visible ? implicitHeight : 0

        Control_Text {
            text: qsTr("Name", "The name of the sequence")
            color: ThemeMan.colorListEntryText
            font.pixelSize: ThemeMan.sizePrefTableCellTitle
        }
        Control_TextField {
            id: _nameField
            objectName: "scenarioName"
            width: parent.width
            text: _scenarioActionList.scenario ? _scenarioActionList.scenario.name : ""
            placeholderText: ThemeMan.pageColumns > 1 ? qsTr("New sequence", "The placeholder name for a new sequence")
                                                      : qsTr("Name", "The name of the sequence")
            onTextChanged: {
                if (_scenarioActionList.scenario && _scenarioActionList.scenario.name !== text)
                    _scenarioActionList.scenario.name = text
            }
        }
    }

    ListView {
        id: _stepList
        objectName: "stepList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: _nameRow.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Math.max(ThemeMan.renderingMargins, _scenarioActionList.gridSpacing)
        anchors.bottomMargin: _addButton.height + 2 * _addButton.anchors.margins
        spacing: _scenarioActionList.gridSpacing
        clip: true
        currentIndex: -1
        model: _sorted
        moveDisplaced: Transition { NumberAnimation { properties: "y"; duration: 150 } }
    }

    Component {
        id: _stepDelegate

        Item {
            id: _step
            objectName: "step" + index
            width: _stepList.width
            height: _card.height

            readonly property var roles: model
            readonly property int row: index
            readonly property int position: DelegateModel.itemsIndex
            readonly property bool expanded: _scenarioActionList.isTablet
                                             || _scenarioActionList.expandedItemIndex === row
            readonly property string functionKey: roles.functions && roles.idIndex >= 0
                                                  ? String(roles.functions[roles.idIndex]) : ""
            readonly property bool colorPicker: _scenarioActionList.isColorFunction(functionKey)
            readonly property string functionText: _scenarioActionList.getFuncText(roles.type, functionKey, roles.id)
            readonly property string actionText: {
                var actions = roles.functionActions
                if (!actions || actions.length === 0)
                    return ""
                if (colorPicker)
                    return dbman.rgb_convertFromdbformat_to_HexString(roles.value)
                if (roles.valueIndex < 0 || roles.valueIndex >= actions.length)
                    return ""
                return dbman.element_store.getLocalizedFunctionAction(actions[roles.valueIndex], roles.type, roles.id)
            }
            readonly property string parentText: (roles.parentRoom !== "" ? roles.parentRoom + " " : "") + roles.parentName

            Rectangle {
                id: _card
                objectName: "stepCard"
                width: _step.width
                height: _column.height + 2 * 8
                color: ThemeMan.colorListEntryBkg
                border.color: ThemeMan.colorListEntryBorder
                border.width: ThemeMan.sizeListEntryBorder

                opacity: _handle.dragging ? 0.7 : 1

                Column {
                    id: _column
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 8

                    Item {
                        id: _header
                        objectName: "stepHeader"
                        width: parent.width
                        height: 44

                        Control_Icon {
                            id: _parentIcon
                            visible: _step.expanded
                            width: visible ? 36 : 0
                            height: 36
                            anchors.verticalCenter: parent.verticalCenter
                            controlIconImage.source: ThemeMan.iconPathWithPrefix + _step.roles.parentIcon
                            controlIconColor: ThemeMan.colorListEntryIcon
                        }

                        Control_Text {
                            objectName: "stepTitle"
                            anchors.left: _parentIcon.right
                            anchors.leftMargin: _step.expanded ? 8 : 0
                            anchors.right: _arrow.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: ThemeMan.colorListEntryText
                            font.pixelSize: ThemeMan.sizePrefTableCellTitle
                            text: _step.expanded ? _step.parentText
                                                 : _step.parentText + " - " + _step.functionText + ":"
                                                   + _step.actionText + " ("
                                                   + _scenarioActionList.delayText(_step.roles.delay) + ")"
                        }

                        Control_Icon {
                            id: _arrow
                            objectName: "stepArrow"
                            visible: !_scenarioActionList.isTablet
                            width: visible ? 24 : 0
                            height: 24
                            anchors.right: _delete.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            rotation: _step.expanded ? 270 : 90
                            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_next"
                            controlIconColor: ThemeMan.colorListEntryIcon
                        }

                        MouseArea {
                            id: _handle
                            objectName: "stepHandle"
                            anchors.left: parent.left
                            anchors.right: _delete.left
                            height: parent.height
                            // The step follows the pointer through the list: whenever
                            // the pointer is over another step, the two change places.
                            preventStealing: true
                            property real pressY: 0
                            property bool dragging: false
                            onPressed: {
                                pressY = mouse.y
                                dragging = false
                            }
                            onPositionChanged: {
                                if (!dragging && Math.abs(mouse.y - pressY) < 5)
                                    return
                                dragging = true
                                var point = mapToItem(_stepList.contentItem, mouse.x, mouse.y)
                                var over = _stepList.indexAt(point.x, point.y)
                                if (over >= 0 && over !== _step.position)
                                    _scenarioActionList.moveStep(_step.position, over)
                            }
                            onCanceled: dragging = false
                            onReleased: {
                                if (dragging)
                                    _scenarioActionList.dropStep(_step.position)
                                else if (!_scenarioActionList.isTablet)
                                    _scenarioActionList.toggleStep(_step.row)
                                dragging = false
                            }
                        }

                        Control_BtnDel {
                            id: _delete
                            objectName: "stepDelete"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            onClicked: _scenarioActionList.steps.removeStepAtIndex(_step.row)
                        }
                    }

                    Flow {
                        id: _controls
                        objectName: "stepControls"
                        visible: _step.expanded
                        width: parent.width
                        spacing: _scenarioActionList.gridSpacing
                        readonly property real pickerWidth: _scenarioActionList.isSmallMobile
                                                            ? width : (width - 2 * spacing) / 3
                        // Side by side, the pickers stand level with the delay picker under its label.
                        readonly property real labelRoom: _scenarioActionList.isSmallMobile ? 0 : _delayLabel.height + 2

                        Column {
                            width: _controls.pickerWidth
                            Item { width: 1; height: _controls.labelRoom }
                            Control_Picker {
                                id: _functionPicker
                                objectName: "functionPicker"
                                width: _controls.pickerWidth
                                height: 44
                                model: {
                                    var keys = _step.roles.functions || []
                                    var texts = []
                                    for (var i = 0; i < keys.length; ++i)
                                        texts.push(_scenarioActionList.getFuncText(_step.roles.type, String(keys[i]),
                                                                                  _step.roles.id))
                                    return texts
                                }
                                currentIndex: _step.roles.idIndex
                                onRejected: currentIndex = Qt.binding(function() { return _step.roles.idIndex })
                                onAccepted: {
                                    var keys = _step.roles.functions || []
                                    var key = keys[currentIndex]
                                    currentIndex = Qt.binding(function() { return _step.roles.idIndex })
                                    if (key !== undefined)
                                        _scenarioActionList.steps.changeFunctionSelection(_step.row, String(key))
                                }
                            }
                        }

                        Column {
                            width: _controls.pickerWidth
                            Item { width: 1; height: _controls.labelRoom }
                            Control_Picker {
                                id: _actionPicker
                                objectName: "actionPicker"
                                visible: !_step.colorPicker
                                width: _controls.pickerWidth
                                height: 44
                                model: {
                                    var actions = _step.roles.functionActions || []
                                    var texts = []
                                    for (var i = 0; i < actions.length; ++i)
                                        texts.push(dbman.element_store.getLocalizedFunctionAction(
                                                       String(actions[i]), _step.roles.type, _step.roles.id))
                                    return texts
                                }
                                currentIndex: _step.roles.valueIndex
                                onRejected: currentIndex = Qt.binding(function() { return _step.roles.valueIndex })
                                onAccepted: {
                                    var actions = _step.roles.functionActions || []
                                    var action = actions[currentIndex]
                                    currentIndex = Qt.binding(function() { return _step.roles.valueIndex })
                                    if (action !== undefined)
                                        _scenarioActionList.steps.setFunctionValue(_step.row, String(action))
                                }
                            }

                            Control_Picker {
                                id: _colorPicker
                                objectName: "colorPicker"
                                visible: _step.colorPicker
                                width: _controls.pickerWidth
                                height: 44
                                text: _step.actionText
                                popupContentItem: Row {
                                    objectName: "colorTumblers"
                                    spacing: 10
                                    Repeater {
                                        model: 3
                                        Control_Tumbler {
                                            objectName: "colorTumbler" + index
                                            width: 70
                                            height: 200
                                            model: _step.roles.functionActions || []
                                        }
                                    }
                                }
                                function _tumbler(i) {
                                    var row = popupContentItem
                                    for (var c = 0; c < row.children.length; ++c) {
                                        if (row.children[c].objectName === "colorTumbler" + i)
                                            return row.children[c]
                                    }
                                    return null
                                }
                                function _resetTumblers() {
                                    var parts = _scenarioActionList.colorParts(_step.roles.value)
                                    for (var i = 0; i < 3; ++i) {
                                        var t = _tumbler(i)
                                        if (t)
                                            t.currentIndex = parts[i]
                                    }
                                }
                                Connections {
                                    target: _colorPicker._popup
                                    function onAboutToShow() { _colorPicker._resetTumblers() }
                                }
                                onRejected: _resetTumblers()
                                onAccepted: {
                                    var actions = _step.roles.functionActions || []
                                    var chosen = []
                                    for (var i = 0; i < 3; ++i) {
                                        var t = _tumbler(i)
                                        chosen.push(String(actions[t ? t.currentIndex : 0]))
                                    }
                                    _scenarioActionList.steps.setFunctionValueByValue(
                                                _step.row, chosen.join(";").replace(/\s/g, ""))
                                }
                            }
                        }

                        Column {
                            width: _controls.pickerWidth
                            spacing: 2
                            Control_Text {
                                id: _delayLabel
                                text: qsTr("delay", "Delay in seconds")
                                color: ThemeMan.colorListEntryText
                                font.pixelSize: 14
                            }
                            Control_Picker {
                                id: _delayPicker
                                objectName: "delayPicker"
                                width: parent.width
                                height: 44
                                readonly property int delay: _step.roles.delay
                                model: _scenarioActionList.delayList.map(function(s) { return s + "s" })
                                currentIndex: _scenarioActionList.delayList.indexOf(delay / 1000)
                                // A stored delay that is no choice still shows as it is.
                                function _updateText() { text = _scenarioActionList.delayText(delay) }
                                onDelayChanged: _updateText()
                                onRejected: currentIndex = Qt.binding(function() {
                                    return _scenarioActionList.delayList.indexOf(delay / 1000)
                                })
                                onAccepted: {
                                    var seconds = _scenarioActionList.delayList[currentIndex]
                                    currentIndex = Qt.binding(function() {
                                        return _scenarioActionList.delayList.indexOf(delay / 1000)
                                    })
                                    if (seconds !== undefined)
                                        _step.roles.delay = Math.round(seconds * 1000)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Control_AddPref {
        id: _addButton
        objectName: "stepAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Clear of the window's edge even where the rendering margins are nil.
        anchors.margins: Math.max(ThemeMan.renderingMargins, _addIconSize / 4)
        width: _addIconSize
        height: _addIconSize
        onClicked: _scenarioActionList.openPicker()
    }

    Control_ItemPicker {
        id: _picker
        objectName: "stepPicker"
        edge: Qt.RightEdge
        // As wide as a preference window, never wider than the view.
        width: Math.min(_scenarioActionList.width, Math.max(ThemeMan.prefWindowMinWidth, 320))
        model: _pickerFilter
        onAboutToShow: {
            if (_scenarioActionList.scenarioPickerList)
                _scenarioActionList.scenarioPickerList.updateData()
        }
        onItemClicked: _scenarioActionList.pickEntry(index)
    }
}
