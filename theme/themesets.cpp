// The light and dark sets of the theme and the style of the preference pages.

#include "theme.h"

#include "uifont.h"

namespace {

// Builds a colour from a literal in a form that QColor parses: "#RRGGBB", "#AARRGGBB" with the
// alpha first, or a name such as "gray" or "transparent". A misspelt literal still compiles and
// yields an invalid colour at run time.
QColor colour(const char* name)
{
    return QColor(QLatin1String(name));
}

// Picks the light or the dark value of a colour that differs between the sets.
class SetPicker
{
public:
    explicit SetPicker(bool dark) : m_dark(dark) { }
    // The light value is the first argument and the dark one the second; swapped arguments compile
    // just as well and exchange the sets. With m_dark true, pick("#000000", "#ffffff") gives
    // white.
    QColor operator()(const char* light, const char* dark) const { return colour(m_dark ? dark : light); }

private:
    bool m_dark;
};

} // namespace

// Switches the whole theme: id and icon paths first, then the member values, then the option
// lists, and the change announcement last. The order counts because later steps read what earlier
// ones wrote: writePrefSet() builds its icon sources from m_iconPath, and whoever reacts to the
// announcement has to find the complete new set.
void Theme::setTheme(int theme_id)
{
    const bool dark = theme_id == THEME_INDEX_DARK;
    // An id other than THEME_INDEX_DARK ends as the light theme, and it is this normalised value
    // that is stored, so an unknown id does not stay in m_themeId.
    m_themeId = dark ? THEME_INDEX_DARK : THEME_INDEX_LIGHT;
    m_iconPrefix = 0;
    m_iconPath = QStringLiteral("qrc:/design/icons/%1/").arg(QStringLiteral("svg"));
    // Joins the two members set just above, so it has to follow both. With prefix 0 the result is
    // "qrc:/design/icons/svg/0", without a closing slash, whereas m_iconPath ends in one.
    m_iconPathWithPrefix = QStringLiteral("%1%2").arg(m_iconPath, QString::number(m_iconPrefix));

    writeThemeSet(dark);
    // The palette may be absent; the theme's own members are written either way. When present it
    // is called after writeThemeSet(), so the members already hold the new set by then.
    if (m_palette)
        m_palette->applyThemeValues(uifont::font(uifont::Face::Bold));

    // The keys are texts, not numbers, and "*" stands beside "0" and "99" as an ordinary key. The
    // three tables carry the same keys, so a key added to one belongs in the others too. Each
    // assignment replaces the whole table, which drops entries added since the last switch.
    m_prefNavBarBkgByUser = { { QStringLiteral("0"), colour("#f3eeea") },
        { QStringLiteral("*"), colour("#fde1c6") }, { QStringLiteral("99"), colour("#d9e9ef") } };
    m_prefNavBarDelimiterByUser = { { QStringLiteral("0"), colour("#707070") },
        { QStringLiteral("*"), colour("#ffb338") }, { QStringLiteral("99"), colour("#3ec8ff") } };
    m_prefNavBarDelimiterWidthByUser
        = { { QStringLiteral("0"), 2 }, { QStringLiteral("*"), 2 }, { QStringLiteral("99"), 2 } };

    // The preference style and the navigation-bar colours of the current user are written
    // silently here: the re-announcement below covers them, once.
    writePrefSet();
    writePrefAuthColors();
    if (m_palette)
        m_palette->applyPreferenceValues();

    // The transparent row of the room colours takes the title colour of the current theme, so the
    // lists are refilled only after writeThemeSet() has stored the new m_colorRenderingTitle.
    refillOptionLists();
    renotifyProperties({});
}

// Applies the preference style on its own and leaves the theme id, the icon paths and the option
// lists as they are. That style has one set of values for both themes, so the id passed in makes
// no difference.
void Theme::setPrefTheme(int)
{
    writePrefSet();
    updatePrefAuthColors(m_cur_user);
    if (m_palette)
        m_palette->applyPreferenceValues();
}

// Fills the members by plain assignment, which announces nothing by itself; setTheme() does that
// once at the end. Values passed through pick() differ between the sets, while those from colour()
// and the bare numbers are shared. To let a shared colour differ, replace its colour() call with
// pick() and give both values.
void Theme::writeThemeSet(bool dark)
{
    const SetPicker pick(dark);
    const QFont light = uifont::font(uifont::Face::Light);
    const QFont book = uifont::font(uifont::Face::Book);

    // Window, page grid and orientation
    m_portraitMinWidth = 320;
    m_prefWindowMinWidth = 500;
    m_pageColumns = 3;
    applyHeaderHeightRule();
    m_pageRows = 2;
    m_switchOrientationThreshold = 802;
    m_pageLeftRightMargins = 10.0;
    m_pageTopBottomMargins = 10.0;
    m_btnSize = 85.0;

    // Fonts of the runtime view
    m_fontRegular = book;
    m_fontRegularBig = light;

    // Main window, loading screen and main header
    m_colorMainBkg = colour("#ff000000");
    // One grey in both sets: the locked runtime looks the same whichever set is in use.
    m_colorMainShield = colour("#838383");
    m_strokeStyleMainHeader = QStringLiteral("#ff000000");
    m_fillStyleMainHeader = QStringLiteral("#ff000000");
    m_colorLoadingScreenCircle = colour("gray");
    m_colorLoadingScreenDots = colour("#ffffff");
    m_colorHeaderText = colour("#ffffff");
    m_colorMainHeaderIcon = colour("#ffffffff");
    m_colorMainHeaderLogo = colour("#ffffffff");
    m_opacityMainHeaderIcon = 1.0;
    m_opacityMainHeaderLogo = 1.0;

    // Navigation bar of the runtime view
    m_colorNavBarBtnBkg = colour("transparent");
    m_colorNavBarBtnBorder = colour("transparent");
    m_colorNavBarBtnBkgPressed = colour("transparent");
    m_colorNavBarBtnBorderPressed = colour("transparent");
    m_sizeNavBarBtnBorder = 0;
    m_colorNavBarBtnIcon = colour("#ffffffff");
    m_colorNavBarBtnIconPressed = colour("#a7a7a7");
    m_opacityNavBarBtnIcon = 1.0;

    // Element tiles (renderings) and their detail views
    m_colorRenderingTitle = pick("#000000", "#ffffff");
    m_colorRenderingGenericValueText = pick("#000000", "#ffffff");
    m_colorRenderingTitleUnderline = colour("transparent");
    m_colorRenderingBkg = pick("#ffffff", "#505050");
    m_colorRenderingSelectionRect = colour("#598AA4");
    // The light value is opaque, but the dark one has eight digits and starts with its alpha: df
    // is 223 of 255, so about 13 percent of what lies beneath shows through.
    m_colorRenderingLockedBkg = pick("#606060", "#dfd7d7d7");
    m_colorRenderingLockedIcon = colour("#000000");
    // In the light set this and the next three icon colours have alpha 00, which means fully
    // transparent and not black. Shortening the literal to "#000000" would turn them into opaque
    // black.
    m_colorRenderingIcon = pick("#00000000", "#ffffff");
    m_colorRenderingIconOff = pick("#00000000", "#ffffff");
    m_colorRenderingIconOn = pick("#00000000", "#ffffff");
    m_colorRenderingDetailHeaderIcon = pick("#00000000", "#ffffff");
    m_colorDragAndDropBorder = colour("#3ec8ff");
    m_renderingMaxHeight = 350;
    // Keep minimum <= preferred <= maximum in both directions when changing these. The preferred
    // height sits at its maximum (200, 350, 350) and the preferred width at its minimum (270, 270,
    // 470), so from the preferred size a tile has room only to get lower or wider.
    m_renderingPrefHeight = 350;
    m_renderingMinHeight = 200;
    m_renderingMaxWidth = 470;
    m_renderingMinWidth = 270;
    m_renderingPrefWidth = 270;
    m_renderingMargins = 1.0;
    m_renderingcontentHeightFactor = 0.45;
    m_renderingDetailcontentHeightFactor = 0.45;
    m_marginsRoomImage = 20.0;
    m_defaultOpm = 1;
    m_fontBoldIconStatusLabel = false;

    // Controls inside tiles
    m_colorControlSwitchBtnBorder = colour("#808080");
    m_colorRtSimpleSwitchIndicatorBorder = colour("#808080");
    m_colorControlSwitchBtnBkg = colour("#ffffff");
    m_colorRtSimpleSwitchIndicator = colour("#ffffff");
    m_colorSliderGenericLabel = pick("#000000", "#ffffff");
    m_colorSliderBtn = pick("#000000", "#ffffff");
    m_colorSliderTick = pick("#000000", "#ffffff");
    // Copies the tile background assigned further up, "#ffffff" or "#505050", so it must stay
    // below that line. Placed above it, the slider would keep the background of the previous set
    // after a switch.
    m_colorSliderBkg = m_colorRenderingBkg;
    m_colorRtSimpleSwitchChecked = colour("#B1B2B4");
    m_colorRtSimpleSwitchUnchecked = pick("#ffffff", "#293133");
    m_colorRtSimpleSwitchCheckedBorder = pick("#B1B2B4", "#d7d7d7");
    m_colorRtSimpleSwitchUncheckedBorder = pick("#B1B2B4", "#d7d7d7");
    m_sizeRtSimpleSwitchBorder = 1;
    m_sizeRtSimpleSwitchIndicatorBorder = 1;
    // A marker word and not a colour name, so it is stored as text. Passing it through colour()
    // would yield an invalid colour and lose the word.
    m_colorRgbSliderColorBottom = QStringLiteral("use_top_color");
    m_colorRgbSliderColorAlpha = 0.6;
    // Three opaque stops as "#AARRGGBB" texts, running from blue over purple to red. The position
    // in the list carries the meaning, so keep the order when changing a stop.
    m_gradientThermostatHotCold = QStringList { QStringLiteral("#ff598AA4"), QStringLiteral("#ff925481"),
        QStringLiteral("#ffEC2007") };

    // Add buttons, lists and list buttons
    m_colorAddBtnBkg = colour("darkgray");
    m_colorAddBtnBorder = colour("darkgray");
    m_colorAddBtnIcon = colour("white");
    // writePrefSet() assigns this member as well, and setTheme() runs it later. A new width has to
    // be entered in both places, or the value there wins.
    m_sizeAddBtnBorder = 0;
    m_colorListEntryBkg = pick("#FEFEFE", "#293133");
    // A highlighted entry swaps the two colours of a normal one: its text takes the normal
    // background and its background the normal text colour. In the light set that is "#808080" on
    // "#FEFEFE" turning into "#FEFEFE" on "#808080". Change the four values together to keep the
    // contrast.
    m_colorListEntryHighlightedText = pick("#FEFEFE", "#293133");
    m_colorListEntryBorder = pick("#808080", "#d7d7d7");
    m_colorListEntryText = pick("#808080", "#d7d7d7");
    m_colorListEntryIcon = pick("#808080", "#d7d7d7");
    m_colorListEntryHighlightedBkg = pick("#808080", "#d7d7d7");
    // The name "grey" equals "#808080", so in both sets the label has the same colour as the entry
    // text.
    m_colorListEntryLabel = pick("grey", "#d7d7d7");
    m_sizeListEntryBorder = 1;
    m_sizeListBtnDelBorder = 1;
    m_colorListBtnDelBkg = pick("#FFFFFF", "#293133");
    m_colorListBtnDelBorder = pick("#797979", "#d7d7d7");
    m_colorListBtnDelSymbol = pick("#707070", "#d7d7d7");

    // Context menu of a tile
    m_colorContextMenuBtnBkg = colour("transparent");
    m_colorContextMenuBtnBorder = pick("#404040", "#000000");
    m_colorContextMenuBtnIcon = pick("#404040", "#000000");
    m_sizeContextMenuBtnBorder = 2;
    // Pressing fills a button that is otherwise transparent. In the dark set the border and icon
    // also change from black to "#d7d7d7", while in the light set they stay "#404040".
    m_colorContextMenuBtnBkgPressed = pick("#b3b3b3", "#808080");
    m_colorContextMenuBtnBorderPressed = pick("#404040", "#d7d7d7");
    m_colorContextMenuBtnIconPressed = pick("#404040", "#d7d7d7");
    m_colorContextMenuBkg = colour("grey");
    m_colorContextMenuBorder = colour("grey");
    m_sizeContextMenuBorder = 0;

    // Notification centre
    m_colorNotificationCentralBkg = pick("#f0efef", "#2e2f2f");
    // Same values as the panel background in both sets, so an unchecked filter button stands out
    // only by its border, icon and text.
    m_colorNotificationCentralFilterBtnBkg = pick("#f0efef", "#2e2f2f");
    m_colorNotificationCentralBorder = pick("#000000", "#d7d7d7");
    m_colorNotificationCentralIcon = pick("#000000", "#d7d7d7");
    m_colorNotificationCentralText = pick("#707070", "#d7d7d7");
    m_colorNotificationCentralFilterBtnText = pick("#707070", "#d7d7d7");
    m_colorNotificationCentralFilterBtnBorder = pick("#cecece", "#d7d7d7");
    m_colorNotificationCentralFilterBtnIcon = pick("#303030", "#d7d7d7");
    m_sizeNotificationCentralFilterBtnBorder = 1;
    // The checked state is the same in both sets: black icon and text on a light grey. The dark
    // set therefore has to leave its "#d7d7d7" text here, which would hardly show on "#dedede".
    m_colorNotificationCentralFilterBtnBkgChecked = colour("#dedede");
    m_colorNotificationCentralFilterBtnBorderChecked = colour("#8e8e8e");
    m_colorNotificationCentralFilterBtnIconChecked = colour("#000000");
    m_colorNotificationCentralFilterBtnTextChecked = colour("#000000");
    m_sizeNotificationCentralFilterBtnBorderChecked = 2;

    // Presence-simulation plug-in
    m_colorPluginPresSimIconRec = colour("#ffC40000");
    m_colorPluginPresSimIconPlay = colour("#ffffffff");

    // Dialogs
    m_colorDlgBkg = pick("#f0efef", "#2e2f2f");
    m_colorDlgText = pick("#707070", "#d7d7d7");
    m_colorDlgBtn = pick("#707070", "#d7d7d7");
    m_fontDlg = book;
    m_heightDlgBtn = 56;
    m_sizeDlgTitle = 36;
    m_sizeDlgText = 28;

    // PIN lock
    m_colorPinLockBtnNumBkg = pick("#ffffff", "#293133");
    m_colorPinLockBtnNumBorder = pick("#606060", "#d7d7d7");
    m_colorPinLockBtnNumText = pick("#606060", "#d7d7d7");
    m_colorPinLockBtnOkBkg = colour("transparent");
    m_colorPinLockBtnOkBorder = colour("transparent");
    m_colorPinLockBtnCancelBkg = colour("transparent");
    m_colorPinLockBtnCancelBorder = colour("transparent");
    m_colorPinLockBtnOkText = pick("#606060", "#293133");
    m_colorPinLockBtnCancelText = pick("#606060", "#293133");
    m_colorPinLockInputChar = pick("#606060", "#293133");
    m_colorPinLockTitle = pick("#606060", "#293133");
    m_fontPinLockTitle = light;
    m_fontPinLockBtnNum = book;
    m_fontPinLockBtnOk = book;
    m_fontPinLockBtnCancel = book;
}

// Writes the one style of the preference pages, shared by the light and the dark theme, again by
// plain assignment. Both setTheme() and setPrefTheme() call it, and m_iconPath must be set
// beforehand because the icon sources are built from it.
void Theme::writePrefSet()
{
    const QFont light = uifont::font(uifont::Face::Light);
    const QFont book = uifont::font(uifont::Face::Book);
    // Appends the bare name to the path, so "ico_pref_back" becomes
    // "qrc:/design/icons/svg/ico_pref_back". It relies on the closing slash of m_iconPath and adds
    // neither a file extension nor the icon prefix.
    const auto icon = [this](const char* name) { return m_iconPath + QLatin1String(name); };

    // Add buttons of the preference pages
    m_sizeAddBtnBorder = 0;
    m_sizeToolBtnAddBorder = 0;
    m_colorToolBtnAddBkg = colour("#96999B");
    m_colorToolBtnAddBorder = colour("#96999B");
    m_colorToolBtnAddSymbol = colour("#FFFFFF");

    // Preference window and its navigation bar
    m_colorPrefMainBkg = colour("#f3eeea");
    m_colorPrefMenuBorder = colour("#707070");
    m_colorPrefNavBarTitle = colour("#707070");
    m_widthPrefMenuBorder = 0;
    m_heightPrefNavBar = 60;
    m_stringPrefNavBarTitle = QString();
    m_fontPrefNavBarTitle = light;
    m_sourcePrefNavBarBack = icon("ico_pref_back");
    m_sourcePrefNavBarSave = icon("ico_pref_menuconfirm");
    m_sourcePrefNavBarCancel = icon("ico_pref_menuclose");
    m_sourcePrefNavBarRefresh = icon("ico_pref_refresh");
    m_heightPrefToolBtn = 80;
    m_colorPrefToolBtnAdd = colour("darkgrey");
    m_colorPrefToolBtnAddBorder = colour("darkgrey");
    m_colorPrefToolBtnAddIcon = colour("white");
    m_sourcePrefSearchBoxIcon = icon("ico_pref_search");
    m_prefFollowMe = true;

    // Preference tables
    m_heightPrefTableCell = 70;
    // Same colour as m_colorPrefMainBkg, so the cells blend into the page and are told apart by
    // their border. Change both together to keep that look.
    m_colorPrefTableCellBkg = colour("#f3eeea");
    m_colorPrefTableCellBorder = colour("#707070");
    m_colorPrefTableCellTitle = colour("#707070");
    m_colorPrefDelimiter = colour("#707070");
    m_colorPrefTableSectorTitle = colour("#707070");
    m_colorPrefInputfieldTitle = colour("#707070");
    m_widthPrefTableCellBorder = 1;
    m_fontPrefTableCellTitle = book;
    m_fontPrefTableCellSubtitle = light;
    m_fontPrefTableSectorTitle = light;
    m_sizePrefTableCellTitle = 18;
    m_sizePrefTableSectorTitle = 18;
    m_sizePrefInputfieldText = 18;
    m_sizePrefTableCellSubtitle = 14;
    m_heightPrefTablePlaceholder = 40;
    m_sourcePrefTableCellNext = icon("ico_pref_menunext");
    // Uses the same picture as the normal state, as the check mark below does, so highlighting a
    // cell does not swap its symbol.
    m_sourcePrefTableCellHighlightedNext = icon("ico_pref_menunext");
    m_sourcePrefTableCellCheck = icon("ico_pref_menucheck");
    m_sourcePrefTableCellHighlightedCheck = icon("ico_pref_menucheck");
    m_colorPrefTableCellDeleteBkg = colour("red");
    m_colorPrefTableCellDeleteBorder = colour("white");
    m_colorPrefTableCellDeleteText = colour("white");
    m_colorPrefTableCellEditBorder = colour("white");
    m_colorPrefTableCellEditText = colour("white");
    m_widthPrefTableCellDeleteBorder = 0;
    m_widthPrefTableCellEditBorder = 0;
    m_widthPrefDelimiter = 0;
    m_colorPrefTableCellEditBkg = colour("#3ec8ff");
    m_colorPrefTableSectorBkg = colour("transparent");
    m_heightPrefTableSector = 60;
    m_colorPrefSwitchBorder = colour("darkgrey");
    m_colorPrefSwitchGrooveFillOn = colour("#00F020");
    m_colorPrefSwitchGrooveFillOff = colour("#d6d6d7");
    // Equals the fill of the off state, so the groove shows no separate edge when off and a grey
    // edge around the green when on.
    m_colorPrefSwitchGrooveBorder = colour("#d6d6d7");
    m_colorPrefSwitchHandle = colour("#FFFFFF");
    m_colorPrefUserPermTagBkgGranted = colour("#22b14c");
    m_colorPrefUserPermTagBkgDenied = colour("#f0444d");
    m_colorPrefUserPermTagLabel = colour("#444444");
}
