import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The clock driver: whether and in which direction the panel's clock and the bus clock are kept in
// step, through which datapoints, and how often each is sent. The core counts the intervals in
// seconds, people in minutes: the page shows minutes and saves seconds. The page edits its own
// values and sends a new clock driver as a whole when saved.
PrefStack_Template_List {
    id: _synchPage
    objectName: "PrefStack_Config_DateTime_Synchronization"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property bool synchEnabled: false
    property int synchMode: DriverStore.DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER
    property string keyTime: ""
    property string keyDate: ""
    property string keyDatetime: ""
    property string nameTime: ""
    property string nameDate: ""
    property string nameDatetime: ""
    property string intervalTime: "0"
    property string intervalDate: "0"
    property string intervalDatetime: "0"

    // Set while this page waits for the answer of a page it opened.
    property bool _awaitingItem: false
    property bool _awaitingMode: false
    // What was loaded, to save unchanged what the page could not show exactly: the seconds of an
    // interval that is no whole number of minutes, and the start-up read the page does not edit.
    property var _loaded: ({})

    readonly property string _chooseDatapoint: qsTr("Choose datapoint", "PrefStack_Config_DateTime_Synchronization: Choose datapoint")
    readonly property string _msgInvalidTitle: qsTr("Invalid value!",
        "PrefStack_Config_DateTime_Synchronization: invalid interval title")
    readonly property string _msgInvalidInterval: qsTr("Please enter at most %1 minutes for \"%2\"",
        "PrefStack_Config_DateTime_Synchronization: invalid interval description")
    // The core keeps seconds in a signed 32-bit number.
    readonly property int _maxMinutes: Math.floor(2147483647 / 60)

    readonly property var _drivers: database ? database.driver_store : null
    readonly property bool _baosMode: application ? application.getAppKnxBaosMode() : false
    readonly property var _itemList: prefStack && prefStack.prefStackConfigVisuItems ? prefStack.prefStackConfigVisuItems : null
    readonly property var _modePage: prefStack && prefStack.prefStackConfigDateTimeSynchronizationMode
                                     ? prefStack.prefStackConfigDateTimeSynchronizationMode : null
    readonly property bool _intervalsDisabled: !synchEnabled || synchMode === DriverStore.DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER
    // Re-read on a language switch: the mode's name comes from C++.
    readonly property string modeText: {
        void (application ? application.appLang : "")
        return _drivers ? _drivers.getLocalizedDriverClockMode(synchMode) : ""
    }

    preftitle: qsTr("Date/time synchronization", "PrefStack_Config_DateTime_Synchronization: Synchronization title")
    headerTitle: preftitle
    editButtonLabel: qsTr("REMOVE", "PrefStack_Config_DateTime_Synchronization: remove button to unlink linked datapoint")

    function _itemName(key) {
        var items = database ? database.item_store : null
        var item = key !== "" && items ? items.getInstanceByKey(key) : null
        return item ? item.name : ""
    }

    function _minutesText(seconds) {
        return String(seconds > 0 ? Math.floor(seconds / 60) : 0)
    }

    function updateData() {
        var clock = _drivers ? _drivers.driverclock : null
        if (!clock) {
            _loaded = ({})
            mainListFilter.update()
            return
        }
        synchEnabled = clock.enabled
        synchMode = clock.mode
        keyTime = clock.id_item_time
        keyDate = clock.id_item_date
        keyDatetime = clock.id_item_datetime
        nameTime = _itemName(keyTime)
        nameDate = _itemName(keyDate)
        nameDatetime = _itemName(keyDatetime)
        intervalTime = _minutesText(clock.time_to_write)
        intervalDate = _minutesText(clock.date_to_write)
        intervalDatetime = _minutesText(clock.datetime_to_write)
        _loaded = {
            "init_read": clock.init_read,
            "time": { "text": intervalTime, "seconds": clock.time_to_write },
            "date": { "text": intervalDate, "seconds": clock.date_to_write },
            "datetime": { "text": intervalDatetime, "seconds": clock.datetime_to_write }
        }
        mainListFilter.update()
    }

    function setEnabled(value) {
        synchEnabled = value
        mainListFilter.update()
    }

    function setMode(value) {
        synchMode = value
        mainListFilter.update()
    }

    function chooseMode() {
        if (!prefStack)
            return
        if (_modePage) {
            _modePage.preftitle = preftitle
            _modePage.selection = synchMode
        }
        _awaitingMode = true
        prefStack.prefStackPush("PrefStack_Config_DateTime_Synchronization_Mode")
    }

    function chooseItem(entry, key) {
        var list = _itemList
        if (!list || !prefStack)
            return
        list.preftitle = entry.entryTitle
        list.selected_id = key !== "" ? key : "none"
        list.selection_tag = entry.entryTag
        list.listMode = list.listModeSelect
        _awaitingItem = true
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefStack.prefStackPush("PrefStack_Config_Visu_Items")
    }

    function itemChosen(value, tag) {
        var key = String(value)
        if (tag === "clock_time") {
            keyTime = key
            nameTime = _itemName(key)
        } else if (tag === "clock_date") {
            keyDate = key
            nameDate = _itemName(key)
        } else if (tag === "clock_datetime") {
            keyDatetime = key
            nameDatetime = _itemName(key)
        }
        mainListFilter.update()
    }

    function unlink(tag) {
        itemChosen("", tag)
    }

    // Seconds for a field; a field that reads as no number counts as 0, one left as loaded keeps
    // its seconds. -1 for more minutes than the core can hold.
    function _seconds(text, which) {
        var loaded = _loaded[which]
        if (loaded && loaded.text === text)
            return loaded.seconds
        var minutes = parseInt(text, 10)
        if (isNaN(minutes) || minutes < 0)
            return 0
        return minutes > _maxMinutes ? -1 : minutes * 60
    }

    function _refuse(entry) {
        if (application)
            application.dlgBox(_msgInvalidTitle, _msgInvalidInterval.arg(_maxMinutes).arg(entry.entryTitle),
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function aboutToSave() {
        var time = _seconds(intervalTime, "time")
        var date = _seconds(intervalDate, "date")
        var datetime = _seconds(intervalDatetime, "datetime")
        var fields = [[time, _timeIntervalEntry], [date, _dateIntervalEntry], [datetime, _datetimeIntervalEntry]]
        for (var i = 0; i < fields.length; ++i) {
            if (fields[i][0] < 0) {
                _refuse(fields[i][1])
                return
            }
        }
        if (!_drivers) {
            console.warn("No driver store available, date/time synchronization not saved")
            return
        }
        var clock = _drivers.createDriverClock()
        if (!clock)
            return
        clock.enabled = synchEnabled
        clock.mode = synchMode
        clock.id_item_time = keyTime
        clock.id_item_date = keyDate
        clock.id_item_datetime = keyDatetime
        clock.time_to_write = time
        clock.date_to_write = date
        clock.datetime_to_write = datetime
        if (_loaded.init_read !== undefined)
            clock.init_read = _loaded.init_read
        database.updateDriverClock(clock)
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    onPushed: {
        if (prefStack)
            prefStack.prefWizardMode = AppCore.PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION
        updateData()
    }
    onPopped: if (prefStack) prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
    onVisibleChanged: {
        if (visible) {
            headerTitle = preftitle
            mainListFilter.update()
        }
    }

    Connections {
        target: _synchPage._itemList
        ignoreUnknownSignals: true
        function onDidSelection(value, tag) {
            if (_synchPage._awaitingItem)
                _synchPage.itemChosen(value, tag)
        }
        function onPopped() {
            if (!_synchPage._awaitingItem)
                return
            _synchPage._awaitingItem = false
            if (_synchPage.prefStack)
                _synchPage.prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        }
    }

    Connections {
        target: _synchPage._modePage
        ignoreUnknownSignals: true
        function onDidSelection(value) {
            if (_synchPage._awaitingMode)
                _synchPage.setMode(value)
        }
        function onPopped() {
            _synchPage._awaitingMode = false
        }
    }

    // The list does not watch its rows: each row tells it when a value it shows has moved.
    function _rowChanged() {
        mainListModel.updateData()
    }

    // Inline components see no outer ids: each row is handed its page.
    component DatapointEntry: PrefModelElement {
        property var page: null
        property string itemKey: ""
        property string itemName: ""
        readonly property bool _on: page ? page.synchEnabled : false
        entryEnableSelectionText: true
        entrySelectionText: itemName !== "" ? itemName : (page ? page._chooseDatapoint : "")
        entryEnableArrow: true
        // Nothing on a switched-off synchronisation can be changed, REMOVE included.
        entryEnableEdit: itemKey !== "" && _on
        entryVisible: page ? !page._baosMode : false
        entryDisabled: !_on
        permission: CoreUser.USER_PERMISSION_ADMIN_PREF
        onEntrySelectionTextChanged: if (page) page._rowChanged()
        onEntryEnableEditChanged: if (page) page._rowChanged()
        onEntryDisabledChanged: if (page) page._rowChanged()
        onActionEntryClicked: if (page) page.chooseItem(this, itemKey)
        onActionEditClicked: if (page) page.unlink(entryTag)
    }

    component IntervalEntry: PrefModelElement {
        property var page: null
        entryEnableInputField: true
        entryInputFieldTextValidator: "[0-9]+"
        entryDisabled: page ? page._intervalsDisabled : true
        permission: CoreUser.USER_PERMISSION_ADMIN_PREF
        onEntryDisabledChanged: if (page) page._rowChanged()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "synch_enable"
                entryTitle: qsTr("Enable date/time synchronization",
                                 "PrefStack_Config_DateTime_Synchronization: enable synchronization title")
                entryEnableSwitch: true
                entrySwitchChecked: _synchPage.synchEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onEntrySwitchCheckedChanged: _synchPage._rowChanged()
                onActionSwitch: _synchPage.setEnabled(value)
            },
            PrefModelElement {
                entryTag: "synch_mode"
                entryTitle: qsTr("Synchronization mode", "PrefStack_Config_DateTime_Synchronization: mode title")
                entryEnableSelectionText: true
                entrySelectionText: _synchPage.modeText
                entryEnableArrow: true
                entryDisabled: !_synchPage.synchEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onEntrySelectionTextChanged: _synchPage._rowChanged()
                onEntryDisabledChanged: _synchPage._rowChanged()
                onActionEntryClicked: _synchPage.chooseMode()
            },
            DatapointEntry {
                page: _synchPage
                entryTag: "clock_time"
                entryTitle: qsTr("Time datapoint", "PrefStack_Config_DateTime_Synchronization: datapoint time title")
                itemKey: _synchPage.keyTime
                itemName: _synchPage.nameTime
            },
            DatapointEntry {
                page: _synchPage
                entryTag: "clock_date"
                entryTitle: qsTr("Date datapoint", "PrefStack_Config_DateTime_Synchronization: datapoint date title")
                itemKey: _synchPage.keyDate
                itemName: _synchPage.nameDate
            },
            DatapointEntry {
                page: _synchPage
                entryTag: "clock_datetime"
                entryTitle: qsTr("Date/time datapoint", "PrefStack_Config_DateTime_Synchronization: datapoint date-time title")
                itemKey: _synchPage.keyDatetime
                itemName: _synchPage.nameDatetime
            },
            IntervalEntry {
                page: _synchPage
                id: _timeIntervalEntry
                entryTag: "synch_time_interval"
                entryTitle: qsTr("Send time interval", "PrefStack_Config_DateTime_Synchronization: time interval")
                entryInputPlaceholder: qsTr("Enter interval in minutes (0=disabled)",
                                            "PrefStack_Config_DateTime_Synchronization: time interval placeholder")
                entryInputFieldText: _synchPage.intervalTime
                onActionTextinputChanged: _synchPage.intervalTime = value
            },
            IntervalEntry {
                page: _synchPage
                id: _dateIntervalEntry
                entryTag: "synch_date_interval"
                entryTitle: qsTr("Send date interval", "PrefStack_Config_DateTime_Synchronization: date interval")
                entryInputPlaceholder: qsTr("Enter interval in minutes (0=disabled)",
                                            "PrefStack_Config_DateTime_Synchronization: date interval placeholder")
                entryInputFieldText: _synchPage.intervalDate
                onActionTextinputChanged: _synchPage.intervalDate = value
            },
            IntervalEntry {
                page: _synchPage
                id: _datetimeIntervalEntry
                entryTag: "synch_datetime_interval"
                entryTitle: qsTr("Send date-time interval", "PrefStack_Config_DateTime_Synchronization: date-time interval")
                entryInputPlaceholder: qsTr("Enter interval in minutes (0=disabled)",
                                            "PrefStack_Config_DateTime_Synchronization: date-time interval placeholder")
                entryInputFieldText: _synchPage.intervalDatetime
                entryVisible: !_synchPage._baosMode
                onActionTextinputChanged: _synchPage.intervalDatetime = value
            }
        ]
    }
}
