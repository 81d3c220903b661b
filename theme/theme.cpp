/*
 * Holds the live state of the look and feel: it creates the palette and the option lists, tracks
 * the logged-in user, and answers lookups for icons, titles and localized names. The lookups and
 * lists draw their rows from the tables in themeoptions. A language change, seen by the event
 * filter or reported through updateLanguage(), ends in refillOptionLists(), which empties and
 * refills the same list objects so that views keep their pointers. User changes and bulk updates
 * follow one pattern: fields are written first and signals sent afterwards, so a handler does not
 * meet a half-updated state.
 */
#include "theme.h"

#include "themeoptions.h"
#include "uifont.h"

#include <database/persistent/objects/elements/psoe_cmdbtn.h>
#include <database/persistent/objects/elements/psoe_customslider.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>

using namespace database::persistent::objects;

namespace {

// The maker's web site, offered by the update disclaimer of the root view;
// a setting of the build (TAVODESK_MAKER_URL), empty unless a release sets it.
const QString kDisclaimerUpdateUrl = QStringLiteral(TAVODESK_MAKER_URL);

constexpr int kPermissionDelayMs = 100;

const QString kNeutralIcon = QStringLiteral("_ico_circle");

// Sub-kinds come from stored elements, so the index is checked at both ends: -1, or 5 in a list of
// five keys, gives the neutral icon instead of reading outside the list.
QString iconAt(const QStringList& keys, int index)
{
    return index >= 0 && index < keys.size() ? keys.at(index) : kNeutralIcon;
}

// Owned by the program: the QML engine must never collect a list or one of its rows.
void keepFromQml(QObject* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

// The entry is a child of the list, so it is freed with the list at the latest. It is not yet a
// row: the caller fills the remaining fields and then appends it.
PrefModelElement* newEntry(PrefModel* list, const QString& title, int permission)
{
    auto* entry = new PrefModelElement(list);
    entry->setEntryTitle(title);
    entry->setPermission(permission);
    keepFromQml(entry);
    return entry;
}

// The language and theme lists use this value; the room, data point and icon lists use the one
// below. The one-bit action list passes 0 instead.
constexpr int kPermissionUserPref = 32;
constexpr int kPermissionAdmin = 0x8000;

} // namespace

// Starts as the anonymous user "0" with permission 1. The list objects are created here but stay
// empty until refillOptionLists() runs; the action list is filled on request.
Theme::Theme(QObject* parent)
    : QObject(parent)
    , m_mainWidth(1280)
    , m_mainHeight(800)
    , m_layoutMode(LAYOUT_MODE_FIXED_GRID)
    , m_selectorRectHeight(4)
    , m_disclaimerUpdateEnable(true)
    , m_disclaimerUpdateUrl(kDisclaimerUpdateUrl)
    , m_cur_user(QStringLiteral("0"))
    , m_cur_perm(1)
{
    m_palette = new Palette(this);
    m_roomBkgs = new PrefModel(this);
    m_roomBkgColors = new PrefModel(this);
    m_customSliderBaosDptSel = new PrefModel(this);
    m_commandButtonBaosDptSel = new PrefModel(this);
    m_supportedLangModel = new PrefModel(this);
    m_customSliderIconModel = new PrefModel(this);
    m_commandButtonIconModel = new PrefModel(this);
    m_dpt1ActionModel = new PrefModel(this);
    m_themeModel = new PrefModel(this);
    m_elementOffOnTypeIconModel = new PrefModel(this);
    for (PrefModel* list : { m_roomBkgs, m_roomBkgColors, m_customSliderBaosDptSel, m_commandButtonBaosDptSel,
             m_supportedLangModel, m_customSliderIconModel, m_commandButtonIconModel, m_dpt1ActionModel,
             m_themeModel, m_elementOffOnTypeIconModel })
        keepFromQml(list);

    // Qt Quick renders text from distance fields built at this size.
    qputenv("QT_DISTANCEFIELD_DEFAULT_BASEFONTSIZE", "118");
    uifont::registerFaces();

    // Connected first, so that every other receiver of pageColumnsChanged reads the new height.
    connect(this, &Theme::pageColumnsChanged, this, &Theme::applyHeaderHeightRule, Qt::DirectConnection);

    // Installing a translator tells the application object; the option lists follow it.
    QCoreApplication* app = QCoreApplication::instance();
    // Qt accepts an event filter only from an object of the same thread. With no application
    // object yet, or one in another thread, no filter is installed and the lists depend on
    // explicit refills.
    if (app && app->thread() == thread())
        app->installEventFilter(this);
}

// The palette and lists built by the constructor are QObject children and go with the theme; Qt
// also drops the event filter and pending single-shot timers bound to it.
Theme::~Theme() = default;

// The new palette is not reparented and the old one is not deleted, so each stays with the parent
// it had.
void Theme::setPalette(Palette* value)
{
    // Tested before the comparison below: the guarded pointer may itself have become null, and a
    // null value would then pass as "unchanged" without being reported.
    if (!value) {
        const QString message
            = QStringLiteral("the palette cannot be set to null; the theme keeps its palette");
        qWarning().noquote() << message;
        TLOG(utility::logs::LOG_ERROR, message);
        return;
    }
    if (m_palette == value)
        return;
    m_palette = value;
    emit paletteChanged(value);
}

void Theme::updateLanguage(const QString&)
{
    refillOptionLists();
}

// There is no check for an unchanged user: logging in the same user again restyles the bar and
// sends the signals again.
void Theme::setCurrentUserPermission(const QString& user_key, int user_permission)
{
    // Both fields are stored before any signal goes out, so a handler of cur_userChanged already
    // reads the matching permission.
    m_cur_user = user_key;
    m_cur_perm = user_permission;
    // The navigation bar is restyled first, so that a handler of cur_userChanged sees the
    // colours of the new user.
    updatePrefAuthColors(m_cur_user);
    emit cur_userChanged(m_cur_user);
    emit cur_permChanged(m_cur_perm);
    // Each call starts its own timer, so two calls within 100 ms give two delayed signals. A
    // handler should read cur_perm, which by then holds the latest value.
    QTimer::singleShot(kPermissionDelayMs, this, &Theme::cur_permChangedDelayed);
}

QString Theme::getInternalIconsDir() const
{
    return QStringLiteral("qrc:/design/icons/%1").arg(QStringLiteral("svg"));
}

void Theme::setStatusBarTextColorLevel(int) { }

QColor Theme::getRenderingColoredBkgTitleColor(const QString& bkg_color) const
{
    // The key is compared as text, including case: "#ff102030" does not find a row keyed
    // "#FF102030". With no match the title colour of the current theme is returned.
    for (const QStringList& row : themeoptions::roomColorTable(m_colorRenderingTitle)) {
        if (row.at(0) == bkg_color)
            return QColor(row.at(1));
    }
    return m_colorRenderingTitle;
}

QStringList Theme::getCustomSliderIcons() const
{
    return themeoptions::customSliderIconKeys();
}

QStringList Theme::getCommandButtonIcons() const
{
    return themeoptions::commandButtonIconKeys();
}

PrefModel* Theme::getCommandButtonBaosDpt1LocalizedAction(const QString& subtype)
{
    // A list kept from an earlier call is this same object, so it changes to the new subtype's
    // choices as well.
    m_dpt1ActionModel->clear();
    const QList<QStringList> table = themeoptions::dpt1ActionTable();
    // The table needs at least two rows: row 0 supplies the neutral text and row 1 the fallback
    // pair.
    const QString doNothing = table.at(0).at(1);
    // Without a row of its own a subtype offers the switch choices of DPT 1.001.
    QStringList choices { doNothing, table.at(1).at(1), table.at(1).at(2) };
    // Row 0 is the neutral choice itself, not a subtype.
    for (int row = 1; row < table.size(); ++row) {
        // The search does not stop at a match, so with duplicate subtypes the last row wins.
        if (table.at(row).at(0) == subtype)
            choices = QStringList { doNothing, table.at(row).at(1), table.at(row).at(2) };
    }
    // Tags run parallel to `choices`, which has three entries on either path: neutral, value 0,
    // value 1. Reordering one without the other would make a button send the wrong value.
    const QStringList tags { QString(), QStringLiteral("0"), QStringLiteral("1") };
    for (int i = 0; i < choices.size(); ++i) {
        PrefModelElement* entry = newEntry(m_dpt1ActionModel, choices.at(i), 0);
        entry->setEntryTag(tags.at(i));
        m_dpt1ActionModel->append(entry);
    }
    return m_dpt1ActionModel;
}

QString Theme::getLocalizedLanguageName(const QString& key) const
{
    for (const QStringList& row : themeoptions::languageTable()) {
        if (row.at(0) == key)
            return row.at(1);
    }
    return QStringLiteral("-");
}

QString Theme::getLocalizedThemeName(int theme_id) const
{
    // The table keeps its ids as text, so theme id 1 is looked up as "1".
    const QString id = QString::number(theme_id);
    for (const QStringList& row : themeoptions::themeTable()) {
        if (row.at(0) == id)
            return row.at(1);
    }
    return QString();
}

// The element's class decides which number is read, while its type id decides which icon table
// that number indexes. Classes without a sub-kind pass 0, which their fixed icons ignore.
QString Theme::iconNameOf(const ps_object_element_t* element)
{
    if (!element)
        return kNeutralIcon;
    int subKind = 0;
    if (const auto* onoff = qobject_cast<const psoe_onoff*>(element))
        subKind = onoff->getElement_type();
    else if (const auto* slider = qobject_cast<const psoe_customslider*>(element))
        subKind = slider->getIcon_id();
    else if (const auto* button = qobject_cast<const psoe_cmdbtn*>(element))
        subKind = button->getIcon();
    return iconNameForElement(element->getTypeEnum(), subKind);
}

// Only on/off elements, custom sliders and command buttons use `subKind`, as a zero-based position
// in their key list. A custom slider with sub-kind -1 gets "_ico_circle"; a dimmer gets
// "_ico_lightOn" whatever the sub-kind.
QString Theme::iconNameForElement(int elementTypeId, int subKind)
{
    switch (elementTypeId) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
        return iconAt(themeoptions::onOffTypeIconKeys(), subKind);
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return QStringLiteral("_ico_lightOn");
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return QStringLiteral("_ico_shutter");
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        return QStringLiteral("_ico_temperature");
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return QStringLiteral("_ico_music_1");
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
        return iconAt(themeoptions::customSliderIconKeys(), subKind);
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        return QStringLiteral("_ico_szenario");
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return iconAt(themeoptions::commandButtonIconKeys(), subKind);
    default:
        return kNeutralIcon;
    }
}

QString Theme::getRoomDefaultPicForType(int)
{
    return QString();
}

void Theme::updatePrefAuthColors(const QString&)
{
    // The seven fields are complete before the first signal, so a handler of one colour can read
    // the others of the same user.
    writePrefAuthColors();
    announcePrefAuthColors();
}

bool Theme::eventFilter(QObject* watched, QEvent* event)
{
    // Removing one translator and installing another sends two events; one refill follows both.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()
        && !m_languageRefillPending) {
        // Set before the timer starts, so the second event of a translator swap finds it set and
        // queues nothing more.
        m_languageRefillPending = true;
        // The zero delay lets the current event processing finish, so the texts are read after the
        // swap. If updateLanguage() refilled the lists in the meantime, the flag is already
        // cleared and the timer does nothing.
        QTimer::singleShot(0, this, [this] {
            if (m_languageRefillPending)
                refillOptionLists();
        });
    }
    // The event is only observed: the base class returns false, so the application still handles
    // it.
    return QObject::eventFilter(watched, event);
}

// One column gives a header of 220, two or more give 150. A height set through setHeaderHeight()
// therefore lasts only until the next pageColumnsChanged.
void Theme::applyHeaderHeightRule()
{
    m_headerHeight = m_pageColumns < 2 ? 220.0 : 150.0;
}

// Works on fields alone and sends nothing. The runtime navigation-bar colours and the three
// per-user maps have to be filled beforehand, because the results are copies that do not follow
// later changes.
void Theme::writePrefAuthColors()
{
    // User keys other than "0" and "99" share one style: user "7" is looked up as "*". A kind
    // absent from the maps yields invalid colours and a width of 0.
    QString kind = QStringLiteral("*");
    if (m_cur_user == QLatin1String("99") || m_cur_user == QLatin1String("0"))
        kind = m_cur_user;
    m_colorPrefNavBarBkg = m_prefNavBarBkgByUser.value(kind);
    m_colorPrefNavBarDelimiter = m_prefNavBarDelimiterByUser.value(kind);
    m_widthPrefNavBarDelimiter = m_prefNavBarDelimiterWidthByUser.value(kind, 0);
    // The anonymous user's buttons keep the runtime look; a logged-in user's take the bar's.
    if (kind == QLatin1String("0")) {
        m_colorNavBarBtnPrefBkg = m_colorNavBarBtnBkg;
        m_colorNavBarBtnPrefBorder = m_colorNavBarBtnBorder;
    } else {
        // These read the two bar colours assigned just above, so the order matters: done earlier,
        // the buttons would take the previous user's colours.
        m_colorNavBarBtnPrefBkg = m_colorPrefNavBarBkg;
        m_colorNavBarBtnPrefBorder = m_colorPrefNavBarDelimiter;
    }
    // The pressed look does not depend on the user; it repeats the runtime bar's.
    m_colorNavBarBtnPrefBkgPressed = m_colorNavBarBtnBkgPressed;
    m_colorNavBarBtnPrefBorderPressed = m_colorNavBarBtnBorderPressed;
}

void Theme::announcePrefAuthColors()
{
    emit colorPrefNavBarBkgChanged(m_colorPrefNavBarBkg);
    emit colorPrefNavBarDelimiterChanged(m_colorPrefNavBarDelimiter);
    emit widthPrefNavBarDelimiterChanged(m_widthPrefNavBarDelimiter);
    emit colorNavBarBtnPrefBkgChanged(m_colorNavBarBtnPrefBkg);
    emit colorNavBarBtnPrefBorderChanged(m_colorNavBarBtnPrefBorder);
    emit colorNavBarBtnPrefBkgPressedChanged(m_colorNavBarBtnPrefBkgPressed);
    emit colorNavBarBtnPrefBorderPressedChanged(m_colorNavBarBtnPrefBorderPressed);
}

// Walks the properties through the meta-object, so a newly declared property with a change signal
// is included without touching this code. Signals are sent even for values that did not change.
void Theme::renotifyProperties(const QStringList& excluded)
{
    const QMetaObject* meta = metaObject();
    // Starting at the offset leaves out the properties inherited from QObject, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal() || excluded.contains(QLatin1String(property.name())))
            continue;
        // Read just before its own signal, so if a handler of an earlier signal changed this
        // property, the newer value is announced.
        const QVariant value = property.read(this);
        if (!value.isValid())
            continue;
        const QMetaMethod signal = property.notifySignal();
        // A change signal may carry no value; passing it an argument would make the call fail.
        if (signal.parameterCount() == 0) {
            signal.invoke(this, Qt::DirectConnection);
            continue;
        }
        // The signal receives a raw pointer into the variant's storage, so its first parameter
        // must have exactly the property's type. The direct call ends before `value` goes out of
        // scope.
        signal.invoke(this, Qt::DirectConnection,
            QGenericArgument(signal.parameterTypes().at(0).constData(), value.constData()));
    }
}

void Theme::refillOptionLists()
{
    // Cleared first: a refill still waiting in the event loop becomes a no-op, and a language
    // change arriving during this one can queue another.
    m_languageRefillPending = false;
    fillSupportedLangModel();
    fillRoomBkgsModel();
    fillRoomBkgColorsModel();
    fillCustomSliderBaosDptModel();
    fillCustomSliderIconModel();
    fillCommandButtonIconModel();
    fillCommandButtonBaosDptModel();
    fillElementOffOnTypeIconModel();
    fillThemeModel();
}

void Theme::fillSupportedLangModel()
{
    // Column 0 is the language key and column 1 its shown name. The key goes into the tag, and
    // getLocalizedLanguageName() accepts the same key.
    const QList<QStringList> table = themeoptions::languageTable();
    m_supportedLangModel->clear();
    for (const QStringList& row : table) {
        PrefModelElement* entry = newEntry(m_supportedLangModel, row.at(1), kPermissionUserPref);
        entry->setEntryTag(row.at(0));
        m_supportedLangModel->append(entry);
    }
}

void Theme::fillRoomBkgsModel()
{
    const QList<QStringList> table = themeoptions::roomPictureTable();
    m_roomBkgs->clear();
    for (const QStringList& row : table) {
        PrefModelElement* entry = newEntry(m_roomBkgs, row.at(1), kPermissionAdmin);
        // Column 0 is the picture itself, stored without the icon path that the icon lists put in
        // front.
        entry->setEntryIconPic(row.at(0));
        m_roomBkgs->append(entry);
    }
}

void Theme::fillRoomBkgColorsModel()
{
    // The title colour column is read by getRenderingColoredBkgTitleColor() alone.
    const QList<QStringList> table = themeoptions::roomColorTable(m_colorRenderingTitle);
    m_roomBkgColors->clear();
    for (const QStringList& row : table) {
        // Column 2 is the label. The colour key from column 0 travels in the picture field, and in
        // that form getRenderingColoredBkgTitleColor() can match it.
        PrefModelElement* entry = newEntry(m_roomBkgColors, row.at(2), kPermissionAdmin);
        entry->setEntryIconPic(row.at(0));
        m_roomBkgColors->append(entry);
    }
}

namespace {

// Shared by the slider and command button lists, whose tables must both give title, tag and target
// in columns 0 to 2.
void fillDptModel(PrefModel* list, const QList<QStringList>& table)
{
    list->clear();
    for (const QStringList& row : table) {
        PrefModelElement* entry = newEntry(list, row.at(0), kPermissionAdmin);
        entry->setEntryTag(row.at(1));
        entry->setEntryTarget(row.at(2));
        list->append(entry);
    }
}

// Row 0 ("None") shows the icon control without a picture.
void fillIconModel(PrefModel* list, const QList<QStringList>& table, const QString& iconPathWithPrefix)
{
    list->clear();
    for (int row = 0; row < table.size(); ++row) {
        PrefModelElement* entry = newEntry(list, table.at(row).at(1), kPermissionAdmin);
        entry->setEntryEnableIcon(true);
        // The full path is stored in the entry, for example the prefix followed by "_ico_lightOn".
        // After m_iconPathWithPrefix changes, the old paths remain until the next refill.
        if (row > 0)
            entry->setEntryIconPic(iconPathWithPrefix + table.at(row).at(0));
        list->append(entry);
    }
}

} // namespace

void Theme::fillCustomSliderBaosDptModel()
{
    fillDptModel(m_customSliderBaosDptSel, themeoptions::customSliderDptTable());
}

void Theme::fillCustomSliderIconModel()
{
    fillIconModel(m_customSliderIconModel, themeoptions::customSliderIconTable(), m_iconPathWithPrefix);
}

void Theme::fillCommandButtonIconModel()
{
    fillIconModel(m_commandButtonIconModel, themeoptions::commandButtonIconTable(), m_iconPathWithPrefix);
}

void Theme::fillCommandButtonBaosDptModel()
{
    fillDptModel(m_commandButtonBaosDptSel, themeoptions::commandButtonDptTable());
}

void Theme::fillElementOffOnTypeIconModel()
{
    const QMap<int, QStringList> table = themeoptions::onOffTypeTable();
    m_elementOffOnTypeIconModel->clear();
    // QMap iterates by ascending key, so the rows appear in the order of the on/off kinds, not in
    // the order of insertion.
    for (auto row = table.cbegin(); row != table.cend(); ++row) {
        PrefModelElement* entry = newEntry(m_elementOffOnTypeIconModel, row.value().at(1), kPermissionAdmin);
        entry->setEntryIconPic(m_iconPathWithPrefix + row.value().at(0));
        entry->setEntryEnableIcon(true);
        entry->setEntryIconFillMode(1);
        // Keeps the kind with the entry, since the row position equals the key only while the keys
        // run from 0 without gaps.
        entry->setEntryNumber(row.key());
        m_elementOffOnTypeIconModel->append(entry);
    }
}

void Theme::fillThemeModel()
{
    const QList<QStringList> table = themeoptions::themeTable();
    m_themeModel->clear();
    for (const QStringList& row : table) {
        PrefModelElement* entry = newEntry(m_themeModel, row.at(1), kPermissionUserPref);
        // The tag is the theme id as text, the form getLocalizedThemeName() compares against.
        entry->setEntryTag(row.at(0));
        m_themeModel->append(entry);
    }
}
