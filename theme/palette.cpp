/*
 * Builds the tree of style objects below Palette and writes the fixed values into it. Each
 * constructor creates its children with itself as parent, so deleting the Palette deletes those
 * children too. applyThemeValues() covers the categories and controls, while
 * applyPreferenceValues() sets the icon size of the preference table. Both test the pointers on
 * the way down, so a missing branch is skipped instead of being dereferenced.
 */
#include "palette.h"

#include <logs/classlogs.h>

#include <QDebug>

namespace palettedetail {

// Only reports the refusal, to Qt's message output and to the application log. Keeping the current
// object is up to the caller, which must not store the null.
void refuseNullChild(const char* className, const char* property)
{
    const QString message
        = QStringLiteral("%1.%2 cannot be set to null; the palette keeps its current object")
              .arg(QLatin1String(className), QLatin1String(property));
    qWarning().noquote() << message;
    TLOGF(utility::logs::LOG_ERROR, QStringLiteral("Palette"), message);
}

} // namespace palettedetail

namespace {

const QString kAccent = QStringLiteral("#598AA4");

// Giving both stops the same colour makes the gradient look like a flat fill.
void applyStops(Gradient* gradient, const QString& colour)
{
    if (!gradient)
        return;
    gradient->applyTop(colour);
    gradient->applyBottom(colour);
}

// A null background is caught here and a null gradient in the overload above, so callers can pass
// on whatever a getter returns.
void applyStops(CtrlBackground* background, const QString& colour)
{
    if (background)
        applyStops(background->gradient(), colour);
}

void applyBorder(CtrlBackground* background, const QColor& colour, int width)
{
    Border* border = background ? background->border() : nullptr;
    if (!border)
        return;
    border->applyColor(colour);
    border->applyWidth(width);
}

} // namespace

Gradient::Gradient(QObject* parent) : QObject(parent) { }

Border::Border(QObject* parent) : QObject(parent) { }

PalData::PalData(QObject* parent) : QObject(parent), m_gradient(new Gradient(this)) { }

CtrlBackground::CtrlBackground(QObject* parent)
    : QObject(parent), m_gradient(new Gradient(this)), m_border(new Border(this))
{ }

CtrlText::CtrlText(QObject* parent) : QObject(parent) { }

// A size of -1 by -1 is what QSize treats as invalid, so the icon has no size until
// applyPreferenceValues() sets 32 by 32.
CtrlIcon::CtrlIcon(QObject* parent) : QObject(parent), m_size(-1, -1) { }

CtrlSwitch::CtrlSwitch(QObject* parent)
    : QObject(parent)
    , m_bkgNormal(new CtrlBackground(this))
    , m_bkgTextMode(new CtrlBackground(this))
    , m_text(new CtrlText(this))
{ }

CtrlButton::CtrlButton(QObject* parent)
    : QObject(parent)
    , m_bkgNormal(new CtrlBackground(this))
    , m_bkgInnerNormal(new CtrlBackground(this))
    , m_label(new CtrlText(this))
{ }

CtrlSlider::CtrlSlider(QObject* parent)
    : QObject(parent), m_bkgNormal(new CtrlBackground(this)), m_fillNormal(new Gradient(this))
{ }

Controls::Controls(QObject* parent)
    : QObject(parent)
    , m_ctrlSwitch(new CtrlSwitch(this))
    , m_ctrlButton(new CtrlButton(this))
    , m_ctrlSlider(new CtrlSlider(this))
{ }

Categories::Categories(QObject* parent)
    : QObject(parent)
    , m_generic(new PalData(this))
    , m_electric(new PalData(this))
    , m_shading(new PalData(this))
    , m_access(new PalData(this))
    , m_alarm(new PalData(this))
    , m_heating(new PalData(this))
    , m_cooling(new PalData(this))
    , m_irrigation(new PalData(this))
    , m_multimedia(new PalData(this))
    , m_scenary(new PalData(this))
{ }

// applyThemeValues() reaches the categories through this list alone, so a new category must be
// added here too or it gets no colour. The pointers remain owned by this object.
QList<PalData*> Categories::all() const
{
    return { m_generic, m_electric, m_shading, m_access, m_alarm, m_heating, m_cooling, m_irrigation,
        m_multimedia, m_scenary };
}

PrefTableCell::PrefTableCell(QObject* parent) : QObject(parent), m_icon(new CtrlIcon(this)) { }

PrefTable::PrefTable(QObject* parent) : QObject(parent), m_cell(new PrefTableCell(this)) { }

Preference::Preference(QObject* parent) : QObject(parent), m_table(new PrefTable(this)) { }

Palette::Palette(QObject* parent)
    : QObject(parent)
    , m_control(new Controls(this))
    , m_category(new Categories(this))
    , m_pref(new Preference(this))
{ }

// The categories come first because the function returns early when there are no controls. The
// switch font is supplied by the caller; the colours are fixed here and do not depend on a theme
// id.
void Palette::applyThemeValues(const QFont& switchFont)
{
    if (m_category) {
        for (PalData* category : m_category->all()) {
            if (category)
                applyStops(category->gradient(), kAccent);
        }
    }
    if (!m_control)
        return;

    if (CtrlSwitch* ctrlSwitch = m_control->ctrlSwitch()) {
        applyStops(ctrlSwitch->bkgNormal(), QStringLiteral("#ffBCBCBC"));
        applyStops(ctrlSwitch->bkgTextMode(), QStringLiteral("#ffffffff"));
        if (CtrlText* text = ctrlSwitch->text()) {
            text->applyFont(switchFont);
            text->applyColor(QColor(QStringLiteral("#ff000000")));
        }
    }
    if (CtrlButton* button = m_control->ctrlButton()) {
        applyStops(button->bkgNormal(), QStringLiteral("#ffffff"));
        applyStops(button->bkgInnerNormal(), QStringLiteral("#ffffff"));
        applyBorder(button->bkgNormal(), QColor(QStringLiteral("#808080")), 1);
        applyBorder(button->bkgInnerNormal(), QColor(kAccent), 1);
        if (CtrlText* label = button->label())
            label->applyColor(QColor(QStringLiteral("#000000")));
    }
    // The background gets a plain transparent colour and its gradient is left alone, so only the
    // filled part carries the accent.
    if (CtrlSlider* slider = m_control->ctrlSlider()) {
        if (CtrlBackground* background = slider->bkgNormal())
            background->applyColor(QColor(Qt::transparent));
        applyStops(slider->fillNormal(), kAccent);
    }
}

// Each step yields null if the one before it did, so the single test at the end covers the whole
// chain.
void Palette::applyPreferenceValues()
{
    PrefTable* table = m_pref ? m_pref->table() : nullptr;
    PrefTableCell* cell = table ? table->cell() : nullptr;
    if (CtrlIcon* icon = cell ? cell->icon() : nullptr)
        icon->applySize(QSize(32, 32));
}
