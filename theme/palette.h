#pragma once

#include "theme_global.h"

#include <datamodels/qmlproperty.h>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

// The palette: a small tree of objects that groups the colours, gradients, borders, fonts and
// icon sizes of the themed controls by control kind and by function category, so that a control
// binds to, for example, ThemeMan.palette.control.ctrlSwitch.bkgNormal.gradient.top.
//
// Every object builds its own children with itself as parent. Value setters stay silent when the
// value does not change; the theme switch uses the `apply...` writers, which always announce, so
// that a switch refreshes every control. A child can be replaced but never removed: a null child
// is refused, so a view never has to deal with a hole in the tree.

namespace palettedetail {
THEME_EXPORT void refuseNullChild(const char* className, const char* property);
} // namespace palettedetail

// An object-valued node of the tree. The pointer is guarded: a replacement that is destroyed
// elsewhere reads as null instead of dangling.
#define TAVO_PALETTE_CHILD(Type, name, setter)                                                               \
    Q_PROPERTY(Type* name READ name WRITE setter NOTIFY name##Changed)                                       \
public:                                                                                                      \
    Type* name() const                                                                                       \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void setter(Type* value)                                                                                 \
    {                                                                                                        \
        if (!value) {                                                                                        \
            palettedetail::refuseNullChild(metaObject()->className(), #name);                                \
            return;                                                                                          \
        }                                                                                                    \
        if (m_##name == value)                                                                               \
            return;                                                                                          \
        m_##name = value;                                                                                    \
        emit name##Changed(value);                                                                           \
    }                                                                                                        \
Q_SIGNALS:                                                                                                   \
    void name##Changed(Type* value);                                                                         \
                                                                                                             \
private:                                                                                                     \
    QPointer<Type> m_##name;

// Colour stops of a gradient, as colour names.
class THEME_EXPORT Gradient : public QObject
{
    Q_OBJECT
    TAVO_RESTYLED_PROPERTY(QString, top, setTop, applyTop)
    TAVO_RESTYLED_PROPERTY(QString, middle, setMiddle, applyMiddle)
    TAVO_RESTYLED_PROPERTY(QString, bottom, setBottom, applyBottom)

public:
    explicit Gradient(QObject* parent = nullptr);
};

class THEME_EXPORT Border : public QObject
{
    Q_OBJECT
    TAVO_RESTYLED_PROPERTY(int, width, setWidth, applyWidth)
    TAVO_RESTYLED_PROPERTY(QColor, color, setColor, applyColor)

public:
    explicit Border(QObject* parent = nullptr);
};

// Colour and gradient of one function category (lights, shading, heating...).
class THEME_EXPORT PalData : public QObject
{
    Q_OBJECT
    TAVO_RESTYLED_PROPERTY(QColor, color, setColor, applyColor)
    TAVO_PALETTE_CHILD(Gradient, gradient, setGradient)

public:
    explicit PalData(QObject* parent = nullptr);
};

class THEME_EXPORT CtrlBackground : public QObject
{
    Q_OBJECT
    TAVO_RESTYLED_PROPERTY(QColor, color, setColor, applyColor)
    TAVO_PALETTE_CHILD(Gradient, gradient, setGradient)
    TAVO_PALETTE_CHILD(Border, border, setBorder)

public:
    explicit CtrlBackground(QObject* parent = nullptr);
};

class THEME_EXPORT CtrlText : public QObject
{
    Q_OBJECT
    TAVO_RESTYLED_PROPERTY(QColor, color, setColor, applyColor)
    TAVO_RESTYLED_PROPERTY(QFont, font, setFont, applyFont)

public:
    explicit CtrlText(QObject* parent = nullptr);
};

class THEME_EXPORT CtrlIcon : public QObject
{
    Q_OBJECT
    TAVO_RESTYLED_PROPERTY(QColor, color, setColor, applyColor)
    // (-1, -1), that is invalid, until a theme sets it.
    TAVO_RESTYLED_PROPERTY(QSize, size, setSize, applySize)

public:
    explicit CtrlIcon(QObject* parent = nullptr);
};

class THEME_EXPORT CtrlSwitch : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(CtrlBackground, bkgNormal, setBkgNormal)
    TAVO_PALETTE_CHILD(CtrlBackground, bkgTextMode, setBkgTextMode)
    TAVO_PALETTE_CHILD(CtrlText, text, setText)

public:
    explicit CtrlSwitch(QObject* parent = nullptr);
};

class THEME_EXPORT CtrlButton : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(CtrlBackground, bkgNormal, setBkgNormal)
    TAVO_PALETTE_CHILD(CtrlBackground, bkgInnerNormal, setBkgInnerNormal)
    TAVO_PALETTE_CHILD(CtrlText, label, setLabel)

public:
    explicit CtrlButton(QObject* parent = nullptr);
};

class THEME_EXPORT CtrlSlider : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(CtrlBackground, bkgNormal, setBkgNormal)
    TAVO_PALETTE_CHILD(Gradient, fillNormal, setFillNormal)

public:
    explicit CtrlSlider(QObject* parent = nullptr);
};

class THEME_EXPORT Controls : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(CtrlSwitch, ctrlSwitch, setCtrlSwitch)
    TAVO_PALETTE_CHILD(CtrlButton, ctrlButton, setCtrlButton)
    TAVO_PALETTE_CHILD(CtrlSlider, ctrlSlider, setCtrlSlider)

public:
    explicit Controls(QObject* parent = nullptr);
};

// The function categories of the elements.
class THEME_EXPORT Categories : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(PalData, generic, setGeneric)
    TAVO_PALETTE_CHILD(PalData, electric, setElectric)
    TAVO_PALETTE_CHILD(PalData, shading, setShading)
    TAVO_PALETTE_CHILD(PalData, access, setAccess)
    TAVO_PALETTE_CHILD(PalData, alarm, setAlarm)
    TAVO_PALETTE_CHILD(PalData, heating, setHeating)
    TAVO_PALETTE_CHILD(PalData, cooling, setCooling)
    TAVO_PALETTE_CHILD(PalData, irrigation, setIrrigation)
    TAVO_PALETTE_CHILD(PalData, multimedia, setMultimedia)
    TAVO_PALETTE_CHILD(PalData, scenary, setScenary)

public:
    explicit Categories(QObject* parent = nullptr);
    // The ten categories in property order; null where a replaced one was destroyed.
    QList<PalData*> all() const;
};

class THEME_EXPORT PrefTableCell : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(CtrlIcon, icon, setIcon)

public:
    explicit PrefTableCell(QObject* parent = nullptr);
};

class THEME_EXPORT PrefTable : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(PrefTableCell, cell, setCell)

public:
    explicit PrefTable(QObject* parent = nullptr);
};

class THEME_EXPORT Preference : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(PrefTable, table, setTable)

public:
    explicit Preference(QObject* parent = nullptr);
};

class THEME_EXPORT Palette : public QObject
{
    Q_OBJECT
    TAVO_PALETTE_CHILD(Controls, control, setControl)
    TAVO_PALETTE_CHILD(Categories, category, setCategory)
    TAVO_PALETTE_CHILD(Preference, pref, setPref)

public:
    explicit Palette(QObject* parent = nullptr);

    // Writes the values of the runtime theme (the same for light and dark) and announces each.
    // `switchFont` is the bold face of the UI font.
    void applyThemeValues(const QFont& switchFont);
    // Writes the values of the preference-page style and announces each.
    void applyPreferenceValues();
};
