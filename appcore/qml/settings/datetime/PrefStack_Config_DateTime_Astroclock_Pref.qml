import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// Where the installation stands, for the sunrise and sunset of the astronomical clock. The position
// is checked only while the clock is switched on; switching it off keeps the stored position.
PrefStack_Template_List {
    id: _astroPref
    objectName: "PrefStack_Config_DateTime_Astroclock_Pref"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property bool astroEnabled: false
    property string latitudeText: ""
    property string longitudeText: ""

    readonly property string _headerSettings: qsTr("Settings", "PrefStack_Config_DateTime_Astroclock_Pref: Settings title")
    readonly property string _msgInvalidTitle: qsTr("Invalid value!",
        "PrefStack_Config_DateTime_Astroclock_Position: Invalid latitude value title")
    readonly property string _msgInvalidLatitude: qsTr("Please enter a valid latitude value in the range -90 - 90",
        "PrefStack_Config_DateTime_Astroclock_Position: Invalid latitude value description")
    readonly property string _msgInvalidLongitudeTitle: qsTr("Invalid value!",
        "PrefStack_Config_DateTime_Astroclock_Position: Invalid longitude value title")
    readonly property string _msgInvalidLongitude: qsTr("Please enter a valid longitude value in the range -180 - 180",
        "PrefStack_Config_DateTime_Astroclock_Position: Invalid longitude value description")

    readonly property var _general: database ? database.general : null

    // The astronomical clock's own page names the pair of pages; without it they keep a name of their own.
    preftitle: prefStack && prefStack.prefStackConfigDateTimeAstroclock
               && prefStack.prefStackConfigDateTimeAstroclock.preftitle
               ? prefStack.prefStackConfigDateTimeAstroclock.preftitle
               : qsTr("Astronomical clock", "PrefStack_Config_DateTime_Astroclock_Pref: page title")
    headerTitle: _headerSettings

    function _position(value) {
        return Number(value).toFixed(7)
    }

    function _takeStoredPosition() {
        latitudeText = _general ? _position(_general.latitude) : ""
        longitudeText = _general ? _position(_general.longitude) : ""
    }

    function fill() {
        astroEnabled = _general ? _general.enable_astro : false
        _takeStoredPosition()
        mainListFilter.update()
    }

    function setEnabled(value) {
        astroEnabled = value
        if (!value)
            _takeStoredPosition()
        mainListFilter.update()
    }

    function _invalid(title, description) {
        if (application)
            application.dlgBox(title, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function aboutToSave() {
        var latitude = parseFloat(latitudeText)
        var longitude = parseFloat(longitudeText)
        if (astroEnabled) {
            if (isNaN(latitude) || latitude > 90 || latitude < -90) {
                _invalid(_msgInvalidTitle, _msgInvalidLatitude)
                return
            }
            if (isNaN(longitude) || longitude > 180 || longitude < -180) {
                _invalid(_msgInvalidLongitudeTitle, _msgInvalidLongitude)
                return
            }
        }
        if (!database || !_general) {
            console.warn("No general settings available, astronomical clock settings not saved")
            return
        }
        var copy = database.createGeneralFrom(_general)
        if (!copy)
            return
        if (astroEnabled) {
            copy.latitude = latitude
            copy.longitude = longitude
        }
        copy.enable_astro = astroEnabled
        copy.identify = _general.identify
        copy.description = _general.description
        database.updateGeneral(copy)
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    onPushed: {
        if (prefStack)
            prefStack.prefWizardMode = AppCore.PREF_MODE_WIZARD_ASTROCLOCK_PREF
        fill()
    }
    onPopped: if (prefStack) prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
    onVisibleChanged: {
        if (visible) {
            headerTitle = _headerSettings
            mainListFilter.update()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "pref_enable"
                entryTitle: qsTr("Enable astronomical clock", "PrefStack_Config_DateTime_Astroclock_Pref: enable astrowatch title")
                entryEnableSwitch: true
                entrySwitchChecked: _astroPref.astroEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _astroPref.setEnabled(value)
            },
            PrefModelElement {
                entryTag: "pref_latitude"
                entryTitle: qsTr("Position latitude", "PrefStack_Config_DateTime_Astroclock_Pref: position latitude title")
                entryInputPlaceholder: qsTr("Enter latitude (%1)", "PrefStack_Config_DateTime_Astroclock_Pref: position latitude placeholder")
                                       .arg("-90...90")
                entryEnableInputField: true
                entryInputFieldText: _astroPref.latitudeText
                entryInputFieldTextValidator: "^[-+]?([1-8][0-9]|90|[0-9])?(\\.?\\d{1,8})?"
                entryDisabled: !_astroPref.astroEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _astroPref.latitudeText = value
            },
            PrefModelElement {
                entryTag: "pref_longitude"
                entryTitle: qsTr("Position longitude", "PrefStack_Config_DateTime_Astroclock_Pref: position longitude title")
                entryInputPlaceholder: qsTr("Enter longitude (%1)", "PrefStack_Config_DateTime_Astroclock_Pref: position longitude placeholder")
                                       .arg("-180...180")
                entryEnableInputField: true
                entryInputFieldText: _astroPref.longitudeText
                entryInputFieldTextValidator: "^[-+]?([1][0-7][0-9]|180|[0-9][0-9]|[0-9])?(\\.?\\d{1,8})?"
                entryDisabled: !_astroPref.astroEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionTextinputChanged: _astroPref.longitudeText = value
            }
        ]
    }
}
