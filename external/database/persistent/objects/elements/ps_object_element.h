#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {

// One element of the project: a tile the panel shows (a light, a shutter, a
// room, ...). Its functions map function keys ("onoff", "dimming", ...) to the
// keys of the items that carry them. Live values of those items come in
// through datapointEvent and move the element's status properties; commands
// go out as datapointCmd with the item key and the value text.
//
// The kinds derive directly from this class, which holds the keys every
// element has.
class DATABASE_EXPORT ps_object_element_t : public base::topicbase_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "ps_object_element_t")
    Q_CLASSINFO("polymorphic", "true")

    DB_PROPERTY(QVariantMap, auth, Auth)
    DB_PROPERTY(QString, description, Description)
    DB_PROPERTY(int, flags, Flags)
    DB_PROPERTY(QVariantMap, function_map, Function_map)
    DB_PROPERTY(QVariantMap, lock_ui_map, Lock_ui_map)
    DB_PROPERTY(QString, name, Name)
    DB_PROPERTY(QStringList, rooms, Rooms)
    DB_PROPERTY(QVariantMap, runoptions, Runoptions)
    // The element's key in the project; the program sets it, the core keys
    // elements by their place in the map.
    DB_STATUS(QString, id, Id)
    DB_STATUS_D(bool, status_lockUi, Status_lockUi, true)

public:
    enum ELEMENT_TYPE
    {
        ELEMENT_TYPE_UNKNOWN = -1,
        ELEMENT_TYPE_ONOFF = 0,
        ELEMENT_TYPE_DIMMER = 1,
        ELEMENT_TYPE_RGB = 2,
        ELEMENT_TYPE_SHUTTER_UPDOWN = 3,
        ELEMENT_TYPE_SHUTTER_PERCENT = 4,
        ELEMENT_TYPE_THERMOSTAT = 5,
        ELEMENT_TYPE_MUSIC = 6,
        ELEMENT_TYPE_CUSTOM_SLIDER = 7,
        ELEMENT_TYPE_SCENARIO = 8,
        ELEMENT_TYPE_RAFFSTORE = 9,
        ELEMENT_TYPE_ROOM = 11,
        ELEMENT_TYPE_PAGE = 12,
        ELEMENT_TYPE_COMMAND_BUTTON = 13,
        ELEMENT_TYPE_PRESENCE_SIMULATION = 14,
        ELEMENT_TYPE_SCENARIO_KNX = 16,
    };
    Q_ENUM(ELEMENT_TYPE)

    // Bits of `flags` every kind shares; the kinds use the high bits
    // (0x200000 and up) for their own.
    enum ELEMENT_FLAG
    {
        ELEMENT_FLAG_ENABLED = 0x1,
        ELEMENT_FLAG_VISIBLE = 0x2,
        ELEMENT_FLAG_ENABLE_SCHEDULING = 0x4,
        ELEMENT_FLAG_ENABLE_SCENARIO = 0x8,
        ELEMENT_FLAG_ENABLE_TRACKING = 0x10,
        ELEMENT_FLAG_STATUSONLY = 0x20,
        ELEMENT_FLAG_ENABLE_LOCK_UI = 0x40,
        ELEMENT_FLAG_LOCK_UI_INV = 0x80,
    };
    Q_ENUM(ELEMENT_FLAG)

    Q_INVOKABLE explicit ps_object_element_t(QObject* parent = nullptr);

    virtual int getTypeEnum() const;
    Q_INVOKABLE int getTypeIndex() const { return getTypeEnum(); }
    // True when every bit of flag is set.
    Q_INVOKABLE bool getFlag(int flag) const;

    // The item key that carries function, or an empty string.
    Q_INVOKABLE QString itemKeyOf(const QString& function) const;
    // True when an item carries function.
    Q_INVOKABLE bool hasFunction(const QString& function) const { return !itemKeyOf(function).isEmpty(); }

signals:
    void datapointCmd(const QString& itemKey, const QString& value);

public slots:
    // A live value of an item: every function of this element that the item
    // carries takes the value.
    void datapointEvent(const QString& itemKey, const QString& value);

protected:
    // Sends value for function; false (and nothing sent) when the element
    // has no item for it.
    bool sendFunction(const QString& function, const QString& value);
    // A live value for one of the element's functions. The base handles
    // "lock_ui"; kinds handle their own and pass the rest on.
    virtual void applyFunctionValue(const QString& function, const QString& value);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_elements_map = QMap<QString, database::persistent::objects::ps_object_element_t*>;
