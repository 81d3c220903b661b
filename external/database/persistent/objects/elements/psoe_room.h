#pragma once

#include "ps_object_element.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// A room: its elements (element_list, in display order), its picture, and
// what its tile shows of them — a light on, music playing, the mean
// temperature, and which room-wide commands it offers.
//
// The room keeps keys only, so the statuses are worked out by whoever holds
// the elements (the element store): the room asks for it with the
// check...External signals, which it emits when an element reports a change
// (checkLights, checkMusic, checkTemperature), when checkIconVisibility is
// called, when its element list or flags change, and when it is placed on a
// page (values that came before the strip linked its elements to it). The
// update... functions work a status out of the elements and write it, for
// the store to call.
class DATABASE_EXPORT psoe_room : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_room")

    DB_PROPERTY(QStringList, element_list, Element_list)
    // A colour when it starts with "#", else a picture file name.
    DB_PROPERTY(QString, room_picture, Room_picture)
    // The room's page in the page strip; set by the page build.
    Q_PROPERTY(QObject* pagePtr READ getPagePtr WRITE setPagePtr NOTIFY pagePtrChanged STORED false)
    DB_STATUS(bool, room_light_status, Room_light_status)
    DB_STATUS(bool, room_music_status, Room_music_status)
    DB_STATUS(qreal, room_temperature_status, Room_temperature_status)
    DB_STATUS(bool, room_lightIconVisibility, Room_lightIconVisibility)
    DB_STATUS(bool, room_musicIconVisibility, Room_musicIconVisibility)
    DB_STATUS(bool, room_shutterIconVisibility, Room_shutterIconVisibility)
    DB_STATUS(bool, room_temperatureIconVisibility, Room_temperatureIconVisibility)

public:
    enum ROOM_FLAG
    {
        ROOM_FLAG_CUSTOM_PIC = 0x2000000,
        ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED = 0x4000000,
        ROOM_FLAG_TEMPERATURE_ENABLED = 0x8000000,
        ROOM_FLAG_SHUTTER_ENABLED = 0x10000000,
        ROOM_FLAG_MUSIC_ENABLED = 0x20000000,
        ROOM_FLAG_LIGHT_ENABLED = 0x40000000,
    };
    Q_ENUM(ROOM_FLAG)

    Q_INVOKABLE explicit psoe_room(QObject* parent = nullptr);
    psoe_room(const QString& id, const QString& name, const QString& description,
        const QVariantMap& function_map, const QStringList& rooms, int flags, const QStringList& element_list,
        const QString& room_picture, QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_ROOM; }

    QObject* getPagePtr() const { return m_pagePtr.data(); }
    void setPagePtr(QObject* page);

    // Each takes the room's elements (null entries are skipped) and writes
    // its statuses, announcing only a change.
    // A light is on: an on/off light, a dimmer or an RGB light.
    void updateLightStatus(const QList<ps_object_element_t*>& elements);
    void updateMusicStatus(const QList<ps_object_element_t*>& elements);
    // The mean of the temperatures of the thermostats that reported one, each
    // rounded to one decimal; 0 when none did.
    void updateTemperatureStatus(const QList<ps_object_element_t*>& elements);
    // An icon shows when the room's flag for it is set and the room holds an
    // element it commands.
    void updateIconVisibility(const QList<ps_object_element_t*>& elements);

    static bool isLight(const ps_object_element_t* element);
    static bool isShutter(const ps_object_element_t* element);

signals:
    void pagePtrChanged(QObject* page);

    void checkIconVisibilityExternal();
    void checkLightsExternal();
    void checkMusicExternal();
    void checkTemperatureExternal();

    // Room-wide commands, connected to the elements of the room.
    void roomCmdLightAll(bool on);
    void roomCmdShutterDownAll();
    void roomCmdShutterUpAll();
    void roomCmdShutterStepDownAll();
    void roomCmdShutterStepUpAll();
    void roomCmdMusicAll(bool play);

public slots:
    // An element of the room changed; one element's value cannot tell the
    // room's, so the room asks for all of them to be looked at again.
    void checkLights(bool on);
    void checkMusic(bool playing);
    void checkTemperature(qreal temperature);
    void checkIconVisibility();

    // The room tile's commands. Lights and music toggle: off when the room
    // shows them on, else on.
    void roomCmdLight();
    void roomCmdShutterUp();
    void roomCmdShutterDown();
    void roomCmdShutterStepUp();
    void roomCmdShutterStepDown();
    void roomCmdMusic();

private:
    void requestAllChecks();

    QPointer<QObject> m_pagePtr;
};

} // namespace objects
} // namespace persistent
} // namespace database
