.pragma library

// Icon choice of the thermostat views, shared by the tile, the detail view
// and the selection views. Type numbers are those of the data model's
// OPM_TYPE and FAN_TYPE enums.

var OPM_AUTO_COM_PRE_ECO_OFF = 1
var OPM_COM_PRE_ECO_OFF = 2
var OPM_COM_STBY_NIGHT_PROTECTION = 3
var OPM_ON_OFF = 4

var FAN_ONOFF = 1
var FAN_OFF_SPEED1_3 = 2
var FAN_AUTOMAN_ONOFF = 3
var FAN_AUTOMAN_OFF_SPEED1_3 = 4
var FAN_AUTOMAN_SWITCH = 5

var _opmIcons = {}
_opmIcons[OPM_AUTO_COM_PRE_ECO_OFF] = ["auto", "comfort", "PRE", "ECO", "off", "auto"]
_opmIcons[OPM_COM_PRE_ECO_OFF] = ["comfort", "comfort", "PRE", "ECO", "off", "comfort"]
_opmIcons[OPM_COM_STBY_NIGHT_PROTECTION] = ["comfort", "comfort", "stby", "night", "frost", "comfort"]
_opmIcons[OPM_ON_OFF] = ["comfort", "comfort", "comfort", "comfort", "frost", "comfort"]

// "" when the type shows no operation-mode icon.
function opmIcon(opmType, mode) {
    var row = _opmIcons[opmType]
    if (!row)
        return ""
    var m = Number(mode)
    var index = (m >= 0 && m <= 4 && Math.floor(m) === m) ? m : 5
    return "_ico_temperature_" + row[index]
}

// Per type, the icon and on state of each fan mode; modes missing from a
// row keep what is shown ("unchanged") unless the row names a fallback.
var _fanIcons = {}
_fanIcons[FAN_AUTOMAN_ONOFF] = { 0: ["man_off", false], 1: ["man_on", true], 128: ["auto_off", false], 129: ["auto_on", true] }
_fanIcons[FAN_ONOFF] = { 0: ["auto_off", false], 1: ["auto_on", true], 128: ["auto_off", false], 129: ["auto_on", true] }
_fanIcons[FAN_AUTOMAN_OFF_SPEED1_3] = { 0: ["man_off", false], 1: ["man_1", true], 2: ["man_2", true], 3: ["man_3", true],
    128: ["auto_off", false], 129: ["auto_1", true], 130: ["auto_2", true], 131: ["auto_3", true], other: ["man_off", false] }
_fanIcons[FAN_OFF_SPEED1_3] = { 0: ["auto_off", false], 1: ["auto_1", true], 2: ["auto_2", true], 3: ["auto_3", true],
    128: ["auto_off", false], 129: ["auto_1", true], 130: ["auto_2", true], 131: ["auto_3", true], other: ["auto_off", false] }
_fanIcons[FAN_AUTOMAN_SWITCH] = { 0: ["man_on", true], 128: ["auto_on", true] }

// { icon, on } for the fan mode; null when the shown icon stays as it is.
function fanIcon(fanType, fanMode) {
    var row = _fanIcons[fanType]
    if (!row)
        return { icon: "", on: false }
    var cell = row.hasOwnProperty(String(fanMode)) ? row[String(fanMode)] : row.other
    if (!cell)
        return null
    return { icon: "_ico_fan_" + cell[0], on: cell[1] }
}

// Only these fan types can be switched between automatic and manual.
function fanControllable(fanType) {
    return fanType === FAN_AUTOMAN_ONOFF || fanType === FAN_AUTOMAN_OFF_SPEED1_3 || fanType === FAN_AUTOMAN_SWITCH
}

// { icon, on } of the heating/cooling status.
function seasonIcon(winSumEnabled, winter, heating, cooling) {
    if (!winSumEnabled || winter)
        return heating ? { icon: "_ico_heatingOn", on: true } : { icon: "_ico_heatingOff", on: false }
    return cooling ? { icon: "_ico_refrigerateOn", on: true } : { icon: "_ico_refrigerateOff", on: false }
}

// The gradient's colour at value inside [minimum, maximum]: linear between the
// two stops around the position, which is taken to one decimal.
function gradientColor(Qt, stops, value, minimum, maximum) {
    if (!stops || stops.length === 0 || !(maximum > minimum))
        return null
    var rel = Math.abs((value - minimum) / (maximum - minimum))
    rel = Math.round(rel * 10) / 10
    for (var i = 1; i < stops.length; ++i) {
        var stop = stops[i]
        if (stop.position >= rel) {
            var prev = stops[i - 1]
            var span = stop.position - prev.position
            var f = span > 0 ? (rel - prev.position) / span : 0
            var a = prev.color, b = stop.color
            return Qt.rgba(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f)
        }
    }
    return stops[stops.length - 1].color
}

function oneDecimal(value) {
    return Number(value).toFixed(1)
}

function offsetText(value) {
    var v = Number(value)
    return (v >= 0 ? "+" : "") + v.toFixed(1) + "\u00b0"
}
