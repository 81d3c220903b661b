#pragma once

// Property shapes of the DbMan facade. Unlike TAVO_PROPERTY, the getter and
// the setter follow the naming the views and the helper classes call
// (element_store() / setElement_store()), the change signal carries the value
// by value (element_storeChanged(ElementStore*)), and a property may be left
// out of the object's own serialisation. Each macro ends in `public:`.

// Read and write; the setter stays silent when the value does not change.
#define DBMAN_PROPERTY_IMPL(Type, name, Name, Stored)                                                       \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY name##Changed STORED Stored)                       \
public:                                                                                                     \
    Type name() const { return m_##name; }                                                                  \
    void set##Name(Type value)                                                                              \
    {                                                                                                       \
        if (m_##name == value)                                                                              \
            return;                                                                                         \
        m_##name = value;                                                                                   \
        emit name##Changed(m_##name);                                                                       \
    }                                                                                                       \
    Q_SIGNAL void name##Changed(Type value);                                                                \
                                                                                                            \
private:                                                                                                    \
    Type m_##name {};                                                                                       \
                                                                                                            \
public:

#define DBMAN_PROPERTY(Type, name, Name) DBMAN_PROPERTY_IMPL(Type, name, Name, true)
#define DBMAN_TRANSIENT_PROPERTY(Type, name, Name) DBMAN_PROPERTY_IMPL(Type, name, Name, false)

// Read and write without a change signal: the views read these once, when
// they open, and nothing binds to them.
#define DBMAN_SILENT_PROPERTY(Type, name, Name)                                                             \
    Q_PROPERTY(Type name READ name WRITE set##Name)                                                         \
public:                                                                                                     \
    Type name() const { return m_##name; }                                                                  \
    void set##Name(Type value) { m_##name = value; }                                                        \
                                                                                                            \
private:                                                                                                    \
    Type m_##name {};                                                                                       \
                                                                                                            \
public:

// Read only for QML; the manager sets the member once and announces it.
#define DBMAN_READONLY_PROPERTY(Type, name)                                                                 \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                    \
public:                                                                                                     \
    Type name() const { return m_##name; }                                                                  \
    Q_SIGNAL void name##Changed(Type value);                                                                \
                                                                                                            \
private:                                                                                                    \
    Type m_##name {};                                                                                       \
                                                                                                            \
public:

// As DBMAN_PROPERTY, with the setter defined by the class: writing it
// installs the object (parent, release of the replaced one) as well.
#define DBMAN_INSTALLED_PROPERTY(Type, name, Name)                                                          \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY name##Changed)                                    \
public:                                                                                                     \
    Type name() const { return m_##name; }                                                                  \
    void set##Name(Type value);                                                                             \
    Q_SIGNAL void name##Changed(Type value);                                                                \
                                                                                                            \
private:                                                                                                    \
    Type m_##name {};                                                                                       \
                                                                                                            \
public:
