/*
 * Works out a room's summary from its elements and passes room-wide commands on as signals.
 * Element changes, a new element list, new flags or a new page lead to the check...External
 * signals; the receiver then calls the matching update... function with the elements, which writes
 * the status. Commands change no status themselves: the room's display follows when the elements
 * report back and the checks run again.
 */
#include "psoe_room.h"

#include "../../../base/registration.h"
#include "psoe_dimmer.h"
#include "psoe_music.h"
#include "psoe_onoff.h"
#include "psoe_rgb.h"
#include "psoe_thermostat.h"

#include <algorithm>
#include <cmath>

namespace database {
namespace persistent {
namespace objects {

namespace {

int onoffType(const ps_object_element_t* element)
{
    const auto* onoff = qobject_cast<const psoe_onoff*>(element);
    // -1 equals no element type, so other elements and null fail every comparison with this
    // result.
    return onoff ? onoff->getElement_type() : -1;
}

bool isLightOn(const ps_object_element_t* element)
{
    // An on/off element is decided here whatever its type, so a socket that is on does not count
    // as a light. For null each cast gives null and the result is false.
    if (const auto* onoff = qobject_cast<const psoe_onoff*>(element))
        return onoff->getElement_type() == psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT && onoff->getStatus_onoff();
    if (const auto* dimmer = qobject_cast<const psoe_dimmer*>(element))
        return dimmer->getStatus_onoff();
    if (const auto* rgb = qobject_cast<const psoe_rgb*>(element))
        return rgb->getStatus_onoff();
    return false;
}

} // namespace

psoe_room::psoe_room(QObject* parent) : ps_object_element_t(parent)
{
    connect(this, &psoe_room::element_listChanged, this, &psoe_room::requestAllChecks);
    // Flags decide only which icons show, so a flag change asks for the icon check alone, while a
    // new element list asks for all four.
    connect(this, &psoe_room::flagsChanged, this, &psoe_room::checkIconVisibilityExternal);
}

// Delegating to the first constructor makes the connections before the setters below run.
psoe_room::psoe_room(const QString& id, const QString& name, const QString& description,
    const QVariantMap& function_map, const QStringList& rooms, int flags, const QStringList& element_list,
    const QString& room_picture, QObject* parent)
    : psoe_room(parent)
{
    setId(id);
    setName(name);
    setDescription(description);
    setFunction_map(function_map);
    setRooms(rooms);
    setFlags(flags);
    setElement_list(element_list);
    setRoom_picture(room_picture);
}

void psoe_room::setPagePtr(QObject* page)
{
    if (m_pagePtr == page)
        return;
    // The QPointer does not own the page and turns null by itself when the page is destroyed.
    m_pagePtr = page;
    emit pagePtrChanged(page);
    // The elements' values that arrived before the page strip linked them to
    // this room (while the stores were built) reach the room only this way.
    if (page)
        requestAllChecks();
}

bool psoe_room::isLight(const ps_object_element_t* element)
{
    if (!element)
        return false;
    switch (element->getTypeEnum()) {
    case ELEMENT_TYPE_DIMMER:
    case ELEMENT_TYPE_RGB:
        return true;
    case ELEMENT_TYPE_ONOFF:
        // An on/off element can be many things, so its type enum alone does not settle the matter;
        // element_type has to be looked at as well.
        return onoffType(element) == psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT;
    default:
        return false;
    }
}

bool psoe_room::isShutter(const ps_object_element_t* element)
{
    if (!element)
        return false;
    switch (element->getTypeEnum()) {
    case ELEMENT_TYPE_SHUTTER_UPDOWN:
    case ELEMENT_TYPE_SHUTTER_PERCENT:
    case ELEMENT_TYPE_RAFFSTORE:
        return true;
    case ELEMENT_TYPE_ONOFF:
        return onoffType(element) == psoe_onoff::ELEMENT_ONOFF_TYPE_SHUTTER_UPDOWN;
    default:
        return false;
    }
}

void psoe_room::updateLightStatus(const QList<ps_object_element_t*>& elements)
{
    // any_of gives false for an empty list, so a room without elements shows no light on.
    setRoom_light_status(std::any_of(elements.cbegin(), elements.cend(), isLightOn));
}

void psoe_room::updateMusicStatus(const QList<ps_object_element_t*>& elements)
{
    setRoom_music_status(
        std::any_of(elements.cbegin(), elements.cend(), [](const ps_object_element_t* element) {
            // The cast gives null for null entries and other kinds of element, which the next line
            // then skips.
            const auto* music = qobject_cast<const psoe_music*>(element);
            return music && music->getStatus_playpause();
        }));
}

void psoe_room::updateTemperatureStatus(const QList<ps_object_element_t*>& elements)
{
    // Only thermostats that reported a temperature count: one that never did
    // reads 0 and would drag the mean down. Below-zero means are real values.
    double sum = 0.0;
    int count = 0;
    for (const ps_object_element_t* element : elements) {
        const auto* thermostat = qobject_cast<const psoe_thermostat*>(element);
        if (!thermostat || !thermostat->getStatus_temperature_valid())
            continue;
        // Rounds each reading to one decimal before adding: 20.96 and 21.44 count as 21.0 and
        // 21.4, giving a mean of 21.2. The mean itself is not rounded, so 21.0 and 21.1 give
        // 21.05.
        sum += std::round(thermostat->getStatus_temperature() * 10.0) / 10.0;
        ++count;
    }
    // The count test avoids dividing by zero when no thermostat has reported.
    setRoom_temperature_status(count > 0 ? sum / count : 0.0);
}

void psoe_room::updateIconVisibility(const QList<ps_object_element_t*>& elements)
{
    // All four start hidden, so an empty list or a cleared flag hides the icon.
    bool lights = false;
    bool music = false;
    bool shutters = false;
    bool temperature = false;
    for (const ps_object_element_t* element : elements) {
        if (!element)
            continue;
        // Each result stays true once an element has matched, whatever follows in the list.
        lights = lights || (getFlag(ROOM_FLAG_LIGHT_ENABLED) && isLight(element));
        music = music || (getFlag(ROOM_FLAG_MUSIC_ENABLED) && element->getTypeEnum() == ELEMENT_TYPE_MUSIC);
        shutters = shutters || (getFlag(ROOM_FLAG_SHUTTER_ENABLED) && isShutter(element));
        temperature = temperature
            || (getFlag(ROOM_FLAG_TEMPERATURE_ENABLED) && element->getTypeEnum() == ELEMENT_TYPE_THERMOSTAT);
        // Nothing can change once all four are true; with any of the flags cleared the loop runs
        // to the end.
        if (lights && music && shutters && temperature)
            break;
    }
    // Written after the loop, so listeners see only the final result and no passing hidden state.
    setRoom_lightIconVisibility(lights);
    setRoom_musicIconVisibility(music);
    setRoom_shutterIconVisibility(shutters);
    setRoom_temperatureIconVisibility(temperature);
}

// The reported value is ignored: one light going off says nothing about the others, so the whole
// room is checked again.
void psoe_room::checkLights(bool)
{
    emit checkLightsExternal();
}

void psoe_room::checkMusic(bool)
{
    emit checkMusicExternal();
}

void psoe_room::checkTemperature(qreal)
{
    emit checkTemperatureExternal();
}

void psoe_room::checkIconVisibility()
{
    emit checkIconVisibilityExternal();
}

void psoe_room::requestAllChecks()
{
    emit checkIconVisibilityExternal();
    emit checkLightsExternal();
    emit checkMusicExternal();
    emit checkTemperatureExternal();
}

void psoe_room::roomCmdLight()
{
    // One lit lamp of three makes the room status true, so the command sends false to all; only
    // when none is lit does it send true.
    emit roomCmdLightAll(!getRoom_light_status());
}

void psoe_room::roomCmdShutterUp()
{
    emit roomCmdShutterUpAll();
}

void psoe_room::roomCmdShutterDown()
{
    emit roomCmdShutterDownAll();
}

void psoe_room::roomCmdShutterStepUp()
{
    emit roomCmdShutterStepUpAll();
}

void psoe_room::roomCmdShutterStepDown()
{
    emit roomCmdShutterStepDownAll();
}

void psoe_room::roomCmdMusic()
{
    // Toggles like the lights: a single playing player makes the command stop them all.
    emit roomCmdMusicAll(!getRoom_music_status());
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_room>("psoe_room");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
