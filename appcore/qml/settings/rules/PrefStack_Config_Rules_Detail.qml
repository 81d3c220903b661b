import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// One logic rule: name, type, enabled, an If condition of comparisons joined by "&" or "|", a
// Then assignment and an optional Else assignment. The page edits a copy of the rule: the store's
// rule changes only when the core reports the saved one, so a refused save or leaving the page
// leaves it as it was.
PrefStack_Template {
    id: _ruleDetail

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _rules: database ? database.rules_store : null
    readonly property var _elements: database ? database.element_store : null

    property var _rule: null
    property string _rule_key: ""
    property string _rule_name: ""
    property bool _rule_enabled: true
    property string _rule_type: "ontrigger"
    readonly property var typeRuleList: ["ondemand", "ontrigger", "onchange"]

    property var mifData: []
    property var mthenData: _emptyRecord("")
    property var melseData: _elseRecord(false)
    property int ifConditionIndex: 0
    property var pickerList: null
    property string origin: ""

    readonly property var _operators: [">", ">=", "=", "<=", "<"]
    readonly property string _titleNew: qsTr("New rule", "PrefStack_Config_Rules_Detail: New rule title")

    // --- records ---------------------------------------------------------------------------------
    // A record names what a comparison or an assignment refers to and the value it compares with
    // or sets. "kind" says how the value is edited: "combo" (the function's actions), "text" (a
    // custom value, If only) or "rgb" (a colour shown as hex).

    function _emptyRecord(binaryOperator) {
        return { type: "", element: null, id: "", name: "", functions: [], functionNames: [], idIndex: -1,
                 functionActions: [], actionNames: [], valueIndex: -1, value: "", op: "=",
                 ops: _operators, binaryOperator: binaryOperator, kind: "combo" }
    }

    function _elseRecord(enabled) {
        var record = _emptyRecord("")
        record.enabled = enabled
        return record
    }

    function _copyRecord(record) {
        var copy = {}
        for (var key in record)
            copy[key] = record[key]
        return copy
    }

    function _recordOf(from) {
        if (from === "then")
            return mthenData
        if (from === "else")
            return melseData
        return mifData[ifConditionIndex]
    }

    // Records live in plain JavaScript values: a changed one is written back as a new value so
    // that the blocks showing it are rebuilt.
    function _store(from, index, record) {
        if (from === "then") {
            mthenData = record
        } else if (from === "else") {
            melseData = record
        } else {
            var list = mifData.slice()
            list[index] = record
            mifData = list
        }
    }

    function _record(from, index) {
        if (from === "then")
            return mthenData
        if (from === "else")
            return melseData
        return index >= 0 && index < mifData.length ? mifData[index] : null
    }

    function _localizedFunction(functionEnum) {
        return _elements ? _elements.getLocalizedFunctionName(functionEnum) : ""
    }

    // The element's functions that the record's place may use.
    function _fillFunctions(record, from) {
        record.functions = []
        record.functionNames = []
        if (record.type === "@item") {
            var keys = _elements && record.element ? _elements.getFunctionKeys(record.element) : []
            for (var i = 0; i < keys.length; ++i) {
                var functionEnum = _elements.mapFunctionKeyToFunctionEnum(keys[i])
                var usable = from === "if" ? _rules.canFunctionBeUsedInCondition(functionEnum)
                                           : _rules.canFunctionBeUsedInThenElse(functionEnum)
                if (!usable)
                    continue
                record.functions.push(keys[i])
                record.functionNames.push(_elements.getLocalizedFunctionName(functionEnum, record.element))
            }
        } else if (record.type === "@scenary") {
            record.functions = ["knxscenario"]
            record.functionNames = [_localizedFunction(ElementStore.ELEMENT_FUNCTION_SCENARIO_EXECUTE)]
        } else if (record.type === "@rule") {
            record.functions = ["trigger"]
            record.functionNames = [_localizedFunction(ElementStore.ELEMENT_FUNCTION_RULE_EXECUTE)]
        } else if (record.type === "@notify") {
            record.functions = ["trigger"]
            record.functionNames = [_localizedFunction(ElementStore.ELEMENT_FUNCTION_NOTIFICATION_EXECUTE)]
        }
    }

    // The values offered for the record's function, and how its value is edited.
    function _fillActions(record, from) {
        record.functionActions = []
        record.actionNames = []
        record.kind = "combo"
        if (record.type === "@item") {
            var functionKey = _elements && record.element ? _elements.mapFunctionIdToKey(record.element, record.id) : ""
            var functionEnum = _elements ? _elements.mapFunctionKeyToFunctionEnum(functionKey) : -1
            if (functionEnum === ElementStore.ELEMENT_FUNCTION_COLOR_RGB) {
                record.kind = "rgb"
                return
            }
            if (from === "if" && functionEnum === ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) {
                record.kind = "text"
                return
            }
            var keys = functionKey !== "" ? _elements.getFunctionActionKeys(record.element, functionKey) : []
            for (var i = 0; i < keys.length; ++i) {
                record.functionActions.push(keys[i])
                record.actionNames.push(_elements.getLocalizedFunctionAction(keys[i], "@item", record.id))
            }
        } else if (record.type !== "") {
            var action = record.type === "@scenary" ? "play" : record.type === "@rule" ? "calculate" : "trigger"
            record.functionActions = [action]
            record.actionNames = [_elements ? _elements.getLocalizedFunctionAction(action, record.type, record.id) : action]
        }
    }

    function _actionValue(record, actionKey) {
        if (record.type === "@item")
            return _elements.getFunctionActionValue(record.element, record.id, actionKey)
        return "1"
    }

    function _valueIndex(record) {
        if (record.type === "@item")
            return record.kind === "combo" && _elements && record.element
                    ? _elements.getFunctionActionValueIndex(record.element, record.id, record.value) : -1
        return record.value === "1" ? 0 : -1
    }

    // The element's room and name, as the picker shows them.
    function _elementName(element) {
        if (!element)
            return ""
        var name = element.name ? String(element.name) : ""
        if (pickerList) {
            for (var row = 0; row < pickerList.rowCount(); ++row) {
                if (pickerList.getElementByIndex(row) === element) {
                    var room = pickerList.data(pickerList.index(row, 0), ItemPickerList.ITEM_PICKER_ROOM)
                    return room ? String(room) + " " + name : name
                }
            }
        }
        return name
    }

    // A record from the parts a validator found: kind, key, operator and value.
    function _parsedRecord(from, type, id, op, value, binaryOperator) {
        var record = _emptyRecord(binaryOperator)
        record.type = type
        record.id = id
        record.value = value
        if (op !== "") {
            record.op = op
            // An operator the combo does not list (the grammar also takes "==", "!=" and "<>")
            // is offered for this comparison, so a rule saved unchanged keeps it.
            if (_operators.indexOf(op) < 0)
                record.ops = _operators.concat([op])
        }
        if (type === "@item") {
            record.element = _elements ? _elements.getFirstElementWithFunctionId(id) : null
            record.name = _elementName(record.element)
        } else if (type === "@scenary") {
            record.name = database && database.scenary_store ? database.scenary_store.getScenaryNameByKey(id) : ""
        } else if (type === "@rule") {
            record.name = _rules ? _rules.getRuleNameByKey(id) : ""
        } else if (type === "@notify") {
            record.name = database && database.notify_store ? database.notify_store.getNotificationNameByKey(id) : ""
        }
        _fillFunctions(record, from)
        if (type === "@item")
            record.idIndex = record.element ? record.functions.indexOf(_elements.mapFunctionIdToKey(record.element, id)) : -1
        else
            record.idIndex = 0
        _fillActions(record, from)
        record.valueIndex = _valueIndex(record)
        return record
    }

    function _match(validator, text) {
        if (!_rules)
            return null
        return new RegExp(validator).exec(text)
    }

    // --- loading -----------------------------------------------------------------------------------

    function parseConditions() {
        var when = _rule ? String(_rule.when_) : ""
        var list = []
        if (when.trim() !== "") {
            var operators = when.match(/&|\|/g) || []
            var parts = when.split(/&|\|/)
            for (var i = 0; i < parts.length; ++i) {
                var binaryOperator = i > 0 ? operators[i - 1] : ""
                var m = _match(_rules ? _rules.getIfConditionValidator() : "", parts[i].trim())
                if (!m) {
                    console.log("error parsing if condition")
                    list.push(_emptyRecord(binaryOperator))
                    continue
                }
                list.push(_parsedRecord("if", m[1], m[2], m[3], m[4], binaryOperator))
            }
        }
        mifData = list.length > 0 ? list : [_emptyRecord("")]

        mthenData = _parsedAssignment("then", _rule ? String(_rule.then_) : "",
                                      _rules ? _rules.getThenConditionValidator() : "", "error parsing then assignment")
        var elseText = _rule ? String(_rule.else_) : ""
        var elseRecord = _parsedAssignment("else", elseText, _rules ? _rules.getElseConditionValidator() : "",
                                           "error parsing else assignment")
        elseRecord.enabled = elseText.trim() !== ""
        melseData = elseRecord
    }

    function _parsedAssignment(from, text, validator, failure) {
        if (text.trim() === "")
            return _emptyRecord("")
        var m = _match(validator, text.trim())
        if (!m) {
            console.log(failure)
            return _emptyRecord("")
        }
        return _parsedRecord(from, m[1], m[2], "", m[4], "")
    }

    // --- building ----------------------------------------------------------------------------------

    function buildIf() {
        var text = ""
        for (var i = 0; i < mifData.length; ++i) {
            var record = mifData[i]
            var value = String(record.value)
            var quote = value.length >= 2 && value.charAt(0) === "'" && value.charAt(value.length - 1) === "'" ? "'" : ""
            if (record.binaryOperator !== "")
                text += " " + record.binaryOperator + " "
            text += quote + record.type + "[" + record.id + "]" + quote + record.op + value
        }
        return text
    }

    function _buildAssignment(record) {
        return record.type + "[" + record.id + "]=" + record.value
    }

    function buildThen() {
        return _buildAssignment(mthenData)
    }

    function buildElse() {
        return melseData.enabled ? _buildAssignment(melseData) : ""
    }

    // --- editing -----------------------------------------------------------------------------------

    function addCondition() {
        mifData = mifData.concat([_emptyRecord("&")])
    }

    function removeCondition(index) {
        if (index <= 0 || index >= mifData.length)
            return
        var list = mifData.slice()
        list.splice(index, 1)
        mifData = list
    }

    function setBinaryOperator(index, operatorIndex) {
        var record = _copyRecord(_record("if", index))
        record.binaryOperator = operatorIndex === 1 ? "|" : "&"
        _store("if", index, record)
    }

    function setOperator(index, operatorIndex) {
        var record = _copyRecord(_record("if", index))
        if (operatorIndex >= 0 && operatorIndex < record.ops.length)
            record.op = record.ops[operatorIndex]
        _store("if", index, record)
    }

    function chooseFunction(from, index, functionIndex) {
        var current = _record(from, index)
        if (!current || functionIndex < 0 || functionIndex >= current.functions.length)
            return
        var record = _copyRecord(current)
        record.idIndex = functionIndex
        if (record.type === "@item")
            record.id = _elements.getFunctionItemId(record.element, record.functions[functionIndex])
        _fillActions(record, from)
        _resetValue(record)
        _store(from, index, record)
    }

    function chooseValue(from, index, valueIndex) {
        var current = _record(from, index)
        if (!current || valueIndex < 0 || valueIndex >= current.functionActions.length)
            return
        var record = _copyRecord(current)
        record.valueIndex = valueIndex
        record.value = _actionValue(record, record.functionActions[valueIndex])
        _store(from, index, record)
    }

    // Typed values change the record in place: rebuilding the block would take the field's focus.
    function setTextValue(from, index, text) {
        var record = _record(from, index)
        if (!record)
            return
        if (record.kind === "rgb") {
            var colour = database ? database.rgb_convertTodbformat(text) : ""
            record.value = from === "if" && colour !== "" ? "'" + colour + "'" : colour
        } else {
            record.value = text.trim()
        }
    }

    function setElseEnabled(enabled) {
        var record = _copyRecord(melseData)
        record.enabled = enabled
        melseData = record
    }

    function _resetValue(record) {
        record.valueIndex = record.kind === "combo" && record.functionActions.length > 0 ? 0 : -1
        record.value = record.valueIndex === 0 ? _actionValue(record, record.functionActions[0]) : ""
    }

    function openPicker(from, index) {
        origin = from
        if (from === "if")
            ifConditionIndex = index
        _pickerFilter.hideScenarios = from === "if"
        _pickerFilter.hideRules = from === "if"
        _pickerFilter.hideNotifications = from === "if"
        _pickerFilter.excludedRuleKey = _rule_key
        _picker.open()
    }

    // row is a row of the picker list itself (not of its filter).
    function setData(row, from) {
        if (!pickerList || row < 0)
            return
        var index = from === "if" ? ifConditionIndex : 0
        var current = _record(from, index)
        if (!current)
            return
        var record = _emptyRecord(current.binaryOperator)
        if (from === "if")
            record.op = current.op
        if (from === "else")
            record.enabled = current.enabled
        if (pickerList.isElement(row)) {
            record.type = "@item"
            record.element = pickerList.getElementByIndex(row)
            record.name = _elementName(record.element)
        } else if (pickerList.isScenario(row)) {
            record.type = "@scenary"
            record.id = pickerList.getScenarioKeyByIndex(row)
        } else if (pickerList.isRule(row)) {
            record.type = "@rule"
            record.id = pickerList.getRuleKeyByIndex(row)
        } else if (pickerList.isNotification(row)) {
            record.type = "@notify"
            record.id = pickerList.getNotificationKeyByIndex(row)
        } else {
            return
        }
        if (record.type !== "@item")
            record.name = String(pickerList.data(pickerList.index(row, 0), ItemPickerList.ITEM_PICKER_NAME) || "")
        _fillFunctions(record, from)
        record.idIndex = record.functions.length > 0 ? 0 : -1
        if (record.type === "@item" && record.idIndex === 0)
            record.id = _elements.getFunctionItemId(record.element, record.functions[0])
        _fillActions(record, from)
        _resetValue(record)
        _store(from, index, record)
    }

    // --- saving ------------------------------------------------------------------------------------

    function _dialog(title, text) {
        if (application)
            application.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _validIf(text) {
        if (text.trim() === "")
            return false
        var parts = text.split(/&|\|/)
        for (var i = 0; i < parts.length; ++i) {
            if (!_match(_rules.getIfConditionValidator(), parts[i].trim()))
                return false
        }
        return true
    }

    function aboutToSave() {
        if (!_rule || !_rules || !database)
            return
        var when = buildIf()
        var then = buildThen()
        var otherwise = buildElse()
        _rule.name = _name.text
        _rule.enabled = _enabled.checked
        _rule.type = typeRuleList[Math.max(0, _type.currentIndex)]
        _rule.when_ = when
        _rule.then_ = then
        _rule.else_ = otherwise
        if (_name.text === "") {
            _dialog(qsTr("Name required!", "Rule name required title"),
                    qsTr("Please enter a name for the rules", "Rule name required description"))
            return
        }
        if (!_validIf(when)) {
            _dialog(qsTr("Invalid if condition", "Invalid if condition title"),
                    qsTr("Please correct the if condition", "Invalid if condition description"))
            return
        }
        if (!_match(_rules.getThenConditionValidator(), then)) {
            _dialog(qsTr("Invalid then condition", "Invalid then condition title"),
                    qsTr("Please correct the then condition", "Invalid then condition description"))
            return
        }
        if (otherwise !== "" && !_match(_rules.getElseConditionValidator(), otherwise)) {
            _dialog(qsTr("Invalid else condition", "Invalid else condition title"),
                    qsTr("Please correct the else condition", "Invalid else condition description"))
            return
        }
        database.updateRule(_rule, _rule_key)
        if (prefStack)
            prefStack.prefStackPop()
    }

    // --- showing -----------------------------------------------------------------------------------

    function init() {
        if (application && !pickerList) {
            pickerList = application.createPickerList()
            if (pickerList)
                pickerList.updateData()
        }
        _rule_key = _rules ? _rules.currentKey : ""
        _rule = _rules ? _rules.copyCurrentRule() : null
        _rule_name = _rule ? _rule.name : ""
        _rule_enabled = _rule ? _rule.enabled : true
        _rule_type = _rule ? _rule.type : "ontrigger"
        _name.text = _rule_name
        _enabled.checked = _rule_enabled
        _type.currentIndex = Math.max(0, typeRuleList.indexOf(_rule_type))
        parseConditions()
        preftitle = _rule_name !== "" ? _rule_name : _titleNew
        if (prefStack)
            prefStack.setTitle(preftitle)
    }

    function reset() {
        _picker.close()
        _rule = null
        _rule_key = ""
        _rule_name = ""
        _rule_enabled = true
        _rule_type = "ontrigger"
        mifData = []
        mthenData = _emptyRecord("")
        melseData = _elseRecord(false)
        ifConditionIndex = 0
        origin = ""
        _name.text = ""
        if (pickerList && database)
            database.deletePointer(pickerList)
        pickerList = null
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            prefStack.visibleToolBtnAdd = false
        }
    }

    onPushed: {
        if (prefStack)
            prefStack.prefWizardMode = AppCore.PREF_MODE_EDIT_INLINE
        init()
    }
    onPopped: {
        if (prefStack) {
            prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        }
        if (_rules)
            _rules.currentKey = ""
        reset()
    }
    onVisibleChanged: if (visible) _show()

    // --- layout ------------------------------------------------------------------------------------

    // On and off in the colours of the settings tables' switches.
    component PrefSwitch: Control_SimpleSwitch {
        checkedColor: ThemeMan.colorPrefSwitchGrooveFillOn
        uncheckedColor: ThemeMan.colorPrefSwitchGrooveFillOff
        indicatorColor: ThemeMan.colorPrefSwitchHandle
    }

    component FieldLabel: Control_Text {
        color: ThemeMan.colorPrefInputfieldTitle
        font.pixelSize: ThemeMan.sizePrefTableCellTitle
        elide: Text.ElideRight
    }

    // The entity, function and value of one comparison or assignment.
    component RecordBlock: ColumnLayout {
        id: _block

        // The editor page: inline components do not see the page's ids.
        property var page: null
        property var record: null
        property string from: "if"
        property int blockIndex: 0

        spacing: 8

        Rectangle {
            objectName: "entity_" + _block.from + "_" + _block.blockIndex
            Layout.fillWidth: true
            Layout.preferredHeight: ThemeMan.heightPrefTableCell * 0.75
            radius: 5
            color: ThemeMan.colorListEntryBkg
            border.color: ThemeMan.colorListEntryBorder
            border.width: ThemeMan.sizeListEntryBorder

            Control_Text {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.pixelSize: ThemeMan.sizePrefInputfieldText
                color: ThemeMan.colorListEntryText
                opacity: _block.record && _block.record.name !== "" ? 1 : 0.5
                text: _block.record && _block.record.name !== "" ? _block.record.name
                      : qsTr("Choose...", "PrefStack_Config_Rules_Detail: Choose the entity of a condition")
            }

            MouseArea {
                anchors.fill: parent
                enabled: _block.enabled
                onClicked: _block.page.openPicker(_block.from, _block.blockIndex)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Control_ComboBox {
                objectName: "function_" + _block.from + "_" + _block.blockIndex
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                model: _block.record ? _block.record.functionNames : []
                currentIndex: _block.record ? _block.record.idIndex : -1
                onActivated: _block.page.chooseFunction(_block.from, _block.blockIndex, index)
            }

            Control_ComboBox {
                objectName: "operator_" + _block.blockIndex
                visible: _block.from === "if"
                Layout.preferredWidth: 90
                model: _block.record ? _block.record.ops : []
                currentIndex: _block.record ? _block.record.ops.indexOf(_block.record.op) : -1
                onActivated: _block.page.setOperator(_block.blockIndex, index)
            }

            Control_Text {
                visible: _block.from !== "if"
                text: "="
                color: ThemeMan.colorPrefInputfieldTitle
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }

            Control_ComboBox {
                objectName: "value_" + _block.from + "_" + _block.blockIndex
                visible: !_block.record || _block.record.kind === "combo"
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                model: _block.record ? _block.record.actionNames : []
                currentIndex: _block.record ? _block.record.valueIndex : -1
                displayText: currentIndex < 0 && _block.record ? _block.record.value : currentText
                onActivated: _block.page.chooseValue(_block.from, _block.blockIndex, index)
            }

            Control_TextField {
                objectName: "valueText_" + _block.from + "_" + _block.blockIndex
                visible: _block.record !== null && _block.record.kind !== "combo"
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                placeholderText: _block.record && _block.record.kind === "rgb" ? "#RRGGBB" : ""
                text: !_block.record ? ""
                      : _block.record.kind === "rgb" && _block.page && _block.page.database
                        ? _block.page.database.rgb_convertFromdbformat_to_HexString(String(_block.record.value).replace(/'/g, ""))
                        : _block.record.value
                onTextEdited: _block.page.setTextValue(_block.from, _block.blockIndex, text)
            }
        }
    }

    Flickable {
        id: _flick
        objectName: "ruleFlick"
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: _content.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: _content
            width: _flick.width
            spacing: 14

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 16
                rowSpacing: 12

                FieldLabel { text: qsTr("Name", "The name of the rule") }
                Control_TextField {
                    id: _name
                    objectName: "ruleName"
                    Layout.fillWidth: true
                }

                FieldLabel { text: qsTr("Type", "The type of the rule") }
                Control_ComboBox {
                    id: _type
                    objectName: "ruleType"
                    Layout.fillWidth: true
                    model: [qsTr("on demand", "Rule type: on demand"),
                            qsTr("trigger", "Rule type: trigger"),
                            qsTr("on value change", "Rule type: on value change")]
                }

                FieldLabel { text: qsTr("Enabled", "Determines if the rule is enabled") }
                PrefSwitch {
                    id: _enabled
                    objectName: "ruleEnabled"
                }
            }

            // Wide windows show the condition beside the assignments.
            GridLayout {
                Layout.fillWidth: true
                columns: _flick.width >= 900 ? 2 : 1
                columnSpacing: 32
                rowSpacing: 14

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 14

                    Control_TableSector {
                        Layout.fillWidth: true
                        title: qsTr("If", "PrefStack_Config_Rules_Detail: If condition group")
                    }

                    Repeater {
                        model: _ruleDetail.mifData.length

                        delegate: ColumnLayout {
                            id: _condition

                            readonly property int blockIndex: index

                            Layout.fillWidth: true
                            spacing: 8

                            RowLayout {
                                visible: index > 0
                                Layout.fillWidth: true
                                spacing: 8

                                Control_ComboBox {
                                    objectName: "join_" + index
                                    Layout.preferredWidth: 120
                                    model: [qsTr("AND", "PrefStack_Config_Rules_Detail: Conditions joined by and"),
                                            qsTr("OR", "PrefStack_Config_Rules_Detail: Conditions joined by or")]
                                    currentIndex: index < _ruleDetail.mifData.length
                                                  && _ruleDetail.mifData[index].binaryOperator === "|" ? 1 : 0
                                    onActivated: _ruleDetail.setBinaryOperator(_condition.blockIndex, currentIndex)
                                }

                                Item { Layout.fillWidth: true }

                                Control_Icon {
                                    objectName: "delete_" + index
                                    Layout.preferredWidth: 32
                                    Layout.preferredHeight: 32
                                    controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_delete"
                                    controlIconColor: ThemeMan.colorPrefTableCellTitle

                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: _ruleDetail.removeCondition(_condition.blockIndex)
                                    }
                                }
                            }

                            RecordBlock {
                                Layout.fillWidth: true
                                page: _ruleDetail
                                from: "if"
                                blockIndex: index
                                record: index < _ruleDetail.mifData.length ? _ruleDetail.mifData[index] : null
                            }
                        }
                    }

                    Control_AddPref {
                        objectName: "addCondition"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 44
                        onClicked: _ruleDetail.addCondition()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 14

                    Control_TableSector {
                        Layout.fillWidth: true
                        title: qsTr("Then", "PrefStack_Config_Rules_Detail: Then assignment group")
                    }

                    RecordBlock {
                        Layout.fillWidth: true
                        page: _ruleDetail
                        from: "then"
                        record: _ruleDetail.mthenData
                    }

                    Control_TableSector {
                        Layout.fillWidth: true
                        title: qsTr("Else", "PrefStack_Config_Rules_Detail: Else assignment group")
                    }

                    PrefSwitch {
                        id: _elseSwitch
                        objectName: "elseEnabled"
                        checked: _ruleDetail.melseData.enabled === true
                        onToggled: _ruleDetail.setElseEnabled(checked)
                    }

                    RecordBlock {
                        Layout.fillWidth: true
                        page: _ruleDetail
                        from: "else"
                        enabled: _ruleDetail.melseData.enabled === true
                        opacity: enabled ? 1 : 0.5
                        record: _ruleDetail.melseData
                    }
                }
            }
        }
    }

    ItemPickerListFilter {
        id: _pickerFilter
        sourceModel: _ruleDetail.pickerList
    }

    Control_ItemPicker {
        id: _picker
        objectName: "rulePicker"
        model: _pickerFilter
        onItemClicked: {
            _ruleDetail.setData(_pickerFilter.getModelIndex(index), _ruleDetail.origin)
            close()
        }
    }
}
