.pragma library

// What the presence-simulation views share. The views hand in the objects they know by
// context (dbman, appcore), so this file holds no state of its own.

// The button asks for playback when it reports true and for recording when it reports false;
// the settings are changed on a copy, so the held ones change only with the core's answer.
function requestState(dbman, state) {
    var model = dbman ? dbman.presence_simulation : null
    if (!model || !model.pref) {
        console.warn("No presence simulation settings available, cannot switch to " + state)
        return false
    }
    var copy = model.createPsiFrom(model.pref)
    if (!copy)
        return false
    copy.state = state
    dbman.updatePresenceSimulation(copy)
    return true
}

function pad2(value) {
    var n = Number(value)
    return n < 10 ? "0" + n : String(n)
}

// "07:00-07:59"
function hourRange(hour) {
    return pad2(hour) + ":00-" + pad2(hour) + ":59"
}

// A permission is held when all its bits are.
function hasPermission(perm, value) {
    return (Number(perm) & value) === value
}
