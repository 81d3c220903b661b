import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// What the core computed for the astronomical clock: sunrise, sunset, day length and the sun's
// position, read-only, refreshed on request. The core's texts are shown as they come, only the
// times are cut to hours and minutes.
PrefStack_Template_List {
    id: _astroStatus
    objectName: "PrefStack_Config_DateTime_Astroclock_Status"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property var astro: null

    readonly property string _headerStatus: qsTr("Status", "PrefStack_Config_DateTime_Astroclock_Status: Status title")
    readonly property string _unitHours: qsTr("hours", "PrefStack_Config_DateTime_Astroclock_Status: unit day length hours")
    readonly property string _unitMinutes: qsTr("minutes", "PrefStack_Config_DateTime_Astroclock_Status: unit day length minutes")

    preftitle: prefStack && prefStack.prefStackConfigDateTimeAstroclock
               && prefStack.prefStackConfigDateTimeAstroclock.preftitle
               ? prefStack.prefStackConfigDateTimeAstroclock.preftitle
               : qsTr("Astronomical clock", "PrefStack_Config_DateTime_Astroclock_Status: page title")
    headerTitle: _headerStatus

    function _pad(value) {
        var text = String(value)
        while (text.length < 2)
            text = "0" + text
        return text
    }

    // A full date and time shows its local hours and minutes; otherwise the first word that holds
    // a ":" is taken as a clock time.
    function timeText(value) {
        var text = value === undefined || value === null ? "" : String(value)
        var date = new Date(text)
        if (text !== "" && !isNaN(date.getTime()))
            return _pad(date.getHours()) + ":" + _pad(date.getMinutes())
        var words = text.split(" ")
        for (var i = 0; i < words.length; ++i) {
            if (words[i].indexOf(":") >= 0) {
                var parts = words[i].split(":")
                return _pad(parts[0]) + ":" + _pad(parts[1])
            }
        }
        return "--:--"
    }

    // "13:45" reads "13 hours 45 minutes"; hours that are no number read "--".
    function dayLengthText(value) {
        var parts = String(value === undefined || value === null ? "" : value).split(":")
        var hours = parseInt(parts[0], 10)
        if (isNaN(hours))
            return "--"
        var text = hours + " " + _unitHours
        var minutes = parts.length > 1 ? parseInt(parts[1], 10) : NaN
        if (!isNaN(minutes))
            text += " " + minutes + " " + _unitMinutes
        return text
    }

    function _degrees(value) {
        return String(value) + "°"
    }

    function fill() {
        var general = database ? database.general : null
        _sunrise.entrySelectionText = astro ? timeText(astro.sunrice) : ""
        _sunset.entrySelectionText = astro ? timeText(astro.sunset) : ""
        _daylength.entrySelectionText = astro ? dayLengthText(astro.daylen) : ""
        _azimuth.entrySelectionText = astro ? _degrees(astro.azimuth) : ""
        _altitude.entrySelectionText = astro ? _degrees(astro.altitude) : ""
        _declination.entrySelectionText = astro ? _degrees(astro.declination) : ""
        _timezone.entrySelectionText = astro ? String(astro.timezone) : ""
        _latitude.entrySelectionText = general ? _degrees(general.latitude) : ""
        _longitude.entrySelectionText = general ? _degrees(general.longitude) : ""
        mainListFilter.update()
    }

    function aboutToRefresh() {
        if (database)
            database.requestGetAstronomical()
    }

    function _show() {
        headerTitle = _headerStatus
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_REFRESH
        astro = database ? database.rt_astro : null
        fill()
        aboutToRefresh()
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()
    onPopped: if (prefStack) prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE

    Connections {
        target: _astroStatus.database
        ignoreUnknownSignals: true
        function onRt_astroChanged() {
            _astroStatus.astro = _astroStatus.database.rt_astro
            _astroStatus.fill()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _sunrise
                entryTag: "status_sunrise"
                entryTitle: qsTr("Sunrise", "PrefStack_Config_DateTime_Astroclock_Status: sunrise title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _sunset
                entryTag: "status_sunset"
                entryTitle: qsTr("Sunset", "PrefStack_Config_DateTime_Astroclock_Status: sunset title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _daylength
                entryTag: "status_daylength"
                entryTitle: qsTr("Day length", "PrefStack_Config_DateTime_Astroclock_Status: day length title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _latitude
                entryTag: "status_latitude"
                entryTitle: qsTr("Latitude", "PrefStack_Config_DateTime_Astroclock_Status: latitude title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _longitude
                entryTag: "status_longitude"
                entryTitle: qsTr("Longitude", "PrefStack_Config_DateTime_Astroclock_Status: longitude title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _azimuth
                entryTag: "status_azimuth"
                entryTitle: qsTr("Azimuth", "PrefStack_Config_DateTime_Astroclock_Status: azimuth title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _altitude
                entryTag: "status_altitude"
                entryTitle: qsTr("Altitude", "PrefStack_Config_DateTime_Astroclock_Status: altitude title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _declination
                entryTag: "status_declination"
                entryTitle: qsTr("Declination", "PrefStack_Config_DateTime_Astroclock_Status: declination title")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            },
            PrefModelElement {
                id: _timezone
                entryTag: "status_timezone"
                entryTitle: qsTr("Timezone", "PrefStack_Config_DateTime_Astroclock_Status: timezone title")
                entrySubtitle: qsTr("System timezone", "PrefStack_Config_DateTime_Astroclock_Status: timezone subtitle")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_NONE
            }
        ]
    }
}
