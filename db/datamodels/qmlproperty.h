#pragma once

// Helpers for the many plain QML properties of the settings entries, the theme and the palette.
// Each macro declares the Q_PROPERTY, the stored member, the getter, the setter (if any) and the
// change signal, which carries the new value. moc expands these macros, so the properties are
// real meta-object properties that QML binds to.
//
// A macro ends in `private:` access; put it where that does no harm (before an explicit access
// specifier or at the end of a section).

// Read and write. The setter stays silent when the value does not change.
#define TAVO_PROPERTY(Type, name, setter)                                                                    \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                        \
public:                                                                                                      \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void setter(const Type& value)                                                                           \
    {                                                                                                        \
        if (m_##name == value)                                                                               \
            return;                                                                                          \
        m_##name = value;                                                                                    \
        emit name##Changed(m_##name);                                                                        \
    }                                                                                                        \
Q_SIGNALS:                                                                                                   \
    void name##Changed(const Type& value);                                                                   \
                                                                                                             \
private:                                                                                                     \
    Type m_##name {};

// As TAVO_PROPERTY, plus `applier`, which stores the value and announces it even when it did not
// change: a restyle uses it so that every view re-reads the value it binds to.
#define TAVO_RESTYLED_PROPERTY(Type, name, setter, applier)                                                  \
    TAVO_PROPERTY(Type, name, setter)                                                                        \
public:                                                                                                      \
    void applier(const Type& value)                                                                          \
    {                                                                                                        \
        m_##name = value;                                                                                    \
        emit name##Changed(m_##name);                                                                        \
    }                                                                                                        \
                                                                                                             \
private:

// Read only for QML; the owning class writes the member itself and emits `notify`.
#define TAVO_READONLY_PROPERTY(Type, name, notify)                                                           \
    Q_PROPERTY(Type name READ name NOTIFY notify)                                                            \
public:                                                                                                      \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
Q_SIGNALS:                                                                                                   \
    void notify(const Type& value);                                                                          \
                                                                                                             \
private:                                                                                                     \
    Type m_##name {};
