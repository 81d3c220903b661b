#pragma once

#include <QObject>

// Property declarations of the data-model classes. Each declares the JSON key
// `name` as a property of Type with getName(), setName() and nameChanged(Type);
// the setter announces only a change. Getters are invokable, since the views
// call them from QML. A type with a comma in it needs a typedef first.
// Declarations that follow the macro are public.
//
//   DB_PROPERTY(QString, name, Name)              stored, value-initialised
//   DB_PROPERTY_D(int, keepalive, Keepalive, 10)  stored, with a default
//   DB_STATUS(bool, status_onoff, Status_onoff)   live state, not stored
//   DB_STATUS_D(int, level, Level, -1)            live state with a default
//   DB_STATUS_NOTIFY(double, setpoint_eff, Status_setpoint_eff, setpoint_effChanged, 0.0)
//                                                 live state whose change signal the views
//                                                 know by another name

#define DB_PROPERTY_IMPL(Type, name, Name, Signal, Stored, ...)                                          \
    Q_PROPERTY(Type name READ get##Name WRITE set##Name NOTIFY Signal STORED Stored)                    \
public:                                                                                                \
    Q_INVOKABLE Type get##Name() const { return m_##name; }                                            \
    void set##Name(const Type& value)                                                                  \
    {                                                                                                  \
        if (m_##name == value)                                                                         \
            return;                                                                                    \
        m_##name = value;                                                                              \
        emit Signal(m_##name);                                                                         \
    }                                                                                                  \
    Q_SIGNAL void Signal(Type value);                                                                  \
                                                                                                       \
private:                                                                                               \
    Type m_##name { __VA_ARGS__ };                                                                     \
                                                                                                       \
public:

#define DB_PROPERTY(Type, name, Name) DB_PROPERTY_IMPL(Type, name, Name, name##Changed, true, )
#define DB_PROPERTY_D(Type, name, Name, ...) DB_PROPERTY_IMPL(Type, name, Name, name##Changed, true, __VA_ARGS__)
#define DB_STATUS(Type, name, Name) DB_PROPERTY_IMPL(Type, name, Name, name##Changed, false, )
#define DB_STATUS_D(Type, name, Name, ...) DB_PROPERTY_IMPL(Type, name, Name, name##Changed, false, __VA_ARGS__)
#define DB_STATUS_NOTIFY(Type, name, Name, Signal, ...) DB_PROPERTY_IMPL(Type, name, Name, Signal, false, __VA_ARGS__)

// A stored property holding a part its owner always has: a section of a
// database, the cloud settings of the installation, the parameters of a bus
// driver. The owner makes a default part at construction, so a key missing
// from a file reads as that default and callers never meet a null part;
// writing null puts a fresh default in place as well. A written part becomes
// the owner's child (taken over from any other parent, so that it cannot go
// away under its holder), and a replaced part of the owner is
// released with deleteLater, so that a pointer a caller read a moment before
// stays valid until the event loop runs. Type must be complete here and
// spelled fully qualified: the serializer finds a property's type by the name
// as written.
//
//   DB_PART(database::persistent::dbs::ps_items_t, items, Items)
#define DB_PART(Type, name, Name)                                                                        \
    Q_PROPERTY(Type* name READ get##Name WRITE set##Name NOTIFY name##Changed)                         \
public:                                                                                                \
    Type* get##Name() const { return m_##name; }                                                       \
    void set##Name(Type* value)                                                                        \
    {                                                                                                  \
        if (!value)                                                                                    \
            value = new Type(this);                                                                    \
        if (m_##name == value)                                                                         \
            return;                                                                                    \
        if (value->parent() != this)                                                                   \
            value->setParent(this);                                                                    \
        Type* const replaced = m_##name;                                                               \
        m_##name = value;                                                                              \
        if (replaced->parent() == this)                                                                \
            replaced->deleteLater();                                                                   \
        emit name##Changed(m_##name);                                                                  \
    }                                                                                                  \
    Q_SIGNAL void name##Changed(Type* value);                                                          \
                                                                                                       \
private:                                                                                               \
    Type* m_##name { new Type(this) };                                                                 \
                                                                                                       \
public:
