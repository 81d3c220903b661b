#pragma once

#include "palette.h"
#include "theme_global.h"

#include <datamodels/prefmodel.h>
#include <datamodels/qmlproperty.h>

#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace database::persistent::objects {
class ps_object_element_t;
}

// The program's look and feel, reached by the views as the QML singleton ThemeMan of
// "Core.Theme": colours, fonts, sizes, icon sources, the palette tree and the option lists of the
// settings pages, in a light and a dark set. Every value is a literal of the code.
//
// setTheme() writes a whole set without announcing single values and then announces every
// property once, so a view that reacts to any of the signals already sees the complete new set.
//
// The logged-in user (cur_user, cur_perm) is shown here but set only from C++, by the code that
// checks the PIN: QML can read the user's permission but cannot raise it.
class THEME_EXPORT Theme : public QObject
{
    Q_OBJECT

    // Theme identity and icon paths
    Q_PROPERTY(Palette* palette READ palette WRITE setPalette NOTIFY paletteChanged)
    // Written by setTheme(); writing one of them applies no theme.
    TAVO_PROPERTY(int, themeId, setThemeId)
    TAVO_PROPERTY(int, iconPrefix, setIconPrefix)
    TAVO_PROPERTY(QString, iconPath, setIconPath)
    // The views put an icon key (for example "_ico_lightOn") behind it.
    TAVO_PROPERTY(QString, iconPathWithPrefix, setIconPathWithPrefix)

    // Window, page grid and orientation
    TAVO_PROPERTY(int, pageColumns, setPageColumns)
    TAVO_PROPERTY(int, pageRows, setPageRows)
    TAVO_PROPERTY(double, headerHeight, setHeaderHeight)
    TAVO_PROPERTY(int, mainWidth, setMainWidth)
    TAVO_PROPERTY(int, mainHeight, setMainHeight)
    TAVO_PROPERTY(int, portraitMinWidth, setPortraitMinWidth)
    TAVO_PROPERTY(int, prefWindowMinWidth, setPrefWindowMinWidth)
    TAVO_PROPERTY(int, offsetMainTop, setOffsetMainTop)
    TAVO_PROPERTY(int, offsetMainBottom, setOffsetMainBottom)
    TAVO_PROPERTY(int, switchOrientationThreshold, setSwitchOrientationThreshold)
    TAVO_PROPERTY(int, orientationMode, setOrientationMode)
    TAVO_PROPERTY(int, layoutMode, setLayoutMode)
    TAVO_PROPERTY(int, selectorRectHeight, setSelectorRectHeight)
    TAVO_PROPERTY(double, pageLeftRightMargins, setPageLeftRightMargins)
    TAVO_PROPERTY(double, pageTopBottomMargins, setPageTopBottomMargins)
    TAVO_PROPERTY(double, btnSize, setBtnSize)

    // Fonts of the runtime view
    TAVO_PROPERTY(QFont, fontRegular, setFontRegular)
    TAVO_PROPERTY(QFont, fontRegularBig, setFontRegularBig)

    // Main window, loading screen and main header
    TAVO_PROPERTY(QColor, colorMainBkg, setColorMainBkg)
    // Laid half transparent over the runtime view while a wizard locks it.
    TAVO_PROPERTY(QColor, colorMainShield, setColorMainShield)
    TAVO_PROPERTY(QColor, colorLoadingScreenCircle, setColorLoadingScreenCircle)
    TAVO_PROPERTY(QColor, colorLoadingScreenDots, setColorLoadingScreenDots)
    TAVO_PROPERTY(QColor, colorHeaderText, setColorHeaderText)
    TAVO_PROPERTY(QColor, colorMainHeaderIcon, setColorMainHeaderIcon)
    TAVO_PROPERTY(QColor, colorMainHeaderLogo, setColorMainHeaderLogo)
    TAVO_PROPERTY(QString, mainHeaderTitle, setMainHeaderTitle)
    TAVO_PROPERTY(QString, strokeStyleMainHeader, setStrokeStyleMainHeader)
    TAVO_PROPERTY(QString, fillStyleMainHeader, setFillStyleMainHeader)
    TAVO_PROPERTY(double, opacityMainHeaderIcon, setOpacityMainHeaderIcon)
    TAVO_PROPERTY(double, opacityMainHeaderLogo, setOpacityMainHeaderLogo)

    // Navigation bar of the runtime view
    TAVO_PROPERTY(QColor, colorNavBarBtnBkg, setColorNavBarBtnBkg)
    TAVO_PROPERTY(QColor, colorNavBarBtnBorder, setColorNavBarBtnBorder)
    TAVO_PROPERTY(QColor, colorNavBarBtnBkgPressed, setColorNavBarBtnBkgPressed)
    TAVO_PROPERTY(QColor, colorNavBarBtnBorderPressed, setColorNavBarBtnBorderPressed)
    TAVO_PROPERTY(QColor, colorNavBarBtnIcon, setColorNavBarBtnIcon)
    TAVO_PROPERTY(QColor, colorNavBarBtnIconPressed, setColorNavBarBtnIconPressed)
    TAVO_PROPERTY(int, sizeNavBarBtnBorder, setSizeNavBarBtnBorder)
    TAVO_PROPERTY(double, opacityNavBarBtnIcon, setOpacityNavBarBtnIcon)
    TAVO_PROPERTY(bool, disableNavBarButtons, setDisableNavBarButtons)

    // Navigation-bar buttons while the preferences are open (follow the logged-in user)
    TAVO_PROPERTY(QColor, colorNavBarBtnPrefBkg, setColorNavBarBtnPrefBkg)
    TAVO_PROPERTY(QColor, colorNavBarBtnPrefBorder, setColorNavBarBtnPrefBorder)
    TAVO_PROPERTY(QColor, colorNavBarBtnPrefBkgPressed, setColorNavBarBtnPrefBkgPressed)
    TAVO_PROPERTY(QColor, colorNavBarBtnPrefBorderPressed, setColorNavBarBtnPrefBorderPressed)

    // Element tiles (renderings) and their detail views
    TAVO_PROPERTY(QColor, colorRenderingTitle, setColorRenderingTitle)
    TAVO_PROPERTY(QColor, colorRenderingTitleUnderline, setColorRenderingTitleUnderline)
    TAVO_PROPERTY(QColor, colorRenderingBkg, setColorRenderingBkg)
    TAVO_PROPERTY(QColor, colorRenderingGenericValueText, setColorRenderingGenericValueText)
    TAVO_PROPERTY(QColor, colorRenderingSelectionRect, setColorRenderingSelectionRect)
    TAVO_PROPERTY(QColor, colorRenderingLockedBkg, setColorRenderingLockedBkg)
    TAVO_PROPERTY(QColor, colorRenderingLockedIcon, setColorRenderingLockedIcon)
    TAVO_PROPERTY(QColor, colorRenderingIcon, setColorRenderingIcon)
    TAVO_PROPERTY(QColor, colorRenderingIconOff, setColorRenderingIconOff)
    TAVO_PROPERTY(QColor, colorRenderingIconOn, setColorRenderingIconOn)
    TAVO_PROPERTY(QColor, colorRenderingDetailHeaderIcon, setColorRenderingDetailHeaderIcon)
    TAVO_PROPERTY(QColor, colorDragAndDropBorder, setColorDragAndDropBorder)
    TAVO_PROPERTY(int, renderingMaxHeight, setRenderingMaxHeight)
    TAVO_PROPERTY(int, renderingMinHeight, setRenderingMinHeight)
    TAVO_PROPERTY(int, renderingMaxWidth, setRenderingMaxWidth)
    TAVO_PROPERTY(int, renderingMinWidth, setRenderingMinWidth)
    TAVO_PROPERTY(int, renderingPrefHeight, setRenderingPrefHeight)
    TAVO_PROPERTY(int, renderingPrefWidth, setRenderingPrefWidth)
    TAVO_PROPERTY(int, defaultOpm, setDefaultOpm)
    TAVO_PROPERTY(double, renderingMargins, setRenderingMargins)
    TAVO_PROPERTY(double, renderingcontentHeightFactor, setRenderingcontentHeightFactor)
    TAVO_PROPERTY(double, renderingDetailcontentHeightFactor, setRenderingDetailcontentHeightFactor)
    TAVO_PROPERTY(double, marginsRoomImage, setMarginsRoomImage)
    TAVO_PROPERTY(bool, fontBoldIconStatusLabel, setFontBoldIconStatusLabel)

    // Controls inside tiles
    TAVO_PROPERTY(QColor, colorControlSwitchBtnBorder, setColorControlSwitchBtnBorder)
    TAVO_PROPERTY(QColor, colorControlSwitchBtnBkg, setColorControlSwitchBtnBkg)
    TAVO_PROPERTY(QColor, colorSliderGenericLabel, setColorSliderGenericLabel)
    TAVO_PROPERTY(QColor, colorSliderBkg, setColorSliderBkg)
    TAVO_PROPERTY(QColor, colorSliderBtn, setColorSliderBtn)
    TAVO_PROPERTY(QColor, colorSliderTick, setColorSliderTick)
    TAVO_PROPERTY(QColor, colorRtSimpleSwitchChecked, setColorRtSimpleSwitchChecked)
    TAVO_PROPERTY(QColor, colorRtSimpleSwitchUnchecked, setColorRtSimpleSwitchUnchecked)
    TAVO_PROPERTY(QColor, colorRtSimpleSwitchCheckedBorder, setColorRtSimpleSwitchCheckedBorder)
    TAVO_PROPERTY(QColor, colorRtSimpleSwitchUncheckedBorder, setColorRtSimpleSwitchUncheckedBorder)
    TAVO_PROPERTY(QColor, colorRtSimpleSwitchIndicator, setColorRtSimpleSwitchIndicator)
    TAVO_PROPERTY(QColor, colorRtSimpleSwitchIndicatorBorder, setColorRtSimpleSwitchIndicatorBorder)
    TAVO_PROPERTY(int, sizeRtSimpleSwitchBorder, setSizeRtSimpleSwitchBorder)
    TAVO_PROPERTY(int, sizeRtSimpleSwitchIndicatorBorder, setSizeRtSimpleSwitchIndicatorBorder)
    TAVO_PROPERTY(QString, colorRgbSliderColorBottom, setColorRgbSliderColorBottom)
    TAVO_PROPERTY(double, colorRgbSliderColorAlpha, setColorRgbSliderColorAlpha)
    TAVO_PROPERTY(QStringList, gradientThermostatHotCold, setGradientThermostatHotCold)

    // Add buttons, lists and list buttons
    TAVO_PROPERTY(QColor, colorAddBtnBkg, setColorAddBtnBkg)
    TAVO_PROPERTY(QColor, colorAddBtnBorder, setColorAddBtnBorder)
    TAVO_PROPERTY(QColor, colorAddBtnIcon, setColorAddBtnIcon)
    TAVO_PROPERTY(QColor, colorListEntryBkg, setColorListEntryBkg)
    TAVO_PROPERTY(QColor, colorListEntryBorder, setColorListEntryBorder)
    TAVO_PROPERTY(QColor, colorListEntryText, setColorListEntryText)
    TAVO_PROPERTY(QColor, colorListEntryIcon, setColorListEntryIcon)
    TAVO_PROPERTY(QColor, colorListEntryLabel, setColorListEntryLabel)
    TAVO_PROPERTY(QColor, colorListEntryHighlightedBkg, setColorListEntryHighlightedBkg)
    TAVO_PROPERTY(QColor, colorListEntryHighlightedText, setColorListEntryHighlightedText)
    TAVO_PROPERTY(QColor, colorListBtnDelBkg, setColorListBtnDelBkg)
    TAVO_PROPERTY(QColor, colorListBtnDelBorder, setColorListBtnDelBorder)
    TAVO_PROPERTY(QColor, colorListBtnDelSymbol, setColorListBtnDelSymbol)
    TAVO_PROPERTY(QColor, colorToolBtnAddBkg, setColorToolBtnAddBkg)
    TAVO_PROPERTY(QColor, colorToolBtnAddBorder, setColorToolBtnAddBorder)
    TAVO_PROPERTY(QColor, colorToolBtnAddSymbol, setColorToolBtnAddSymbol)
    TAVO_PROPERTY(int, sizeAddBtnBorder, setSizeAddBtnBorder)
    TAVO_PROPERTY(int, sizeListEntryBorder, setSizeListEntryBorder)
    TAVO_PROPERTY(int, sizeListBtnDelBorder, setSizeListBtnDelBorder)
    TAVO_PROPERTY(int, sizeToolBtnAddBorder, setSizeToolBtnAddBorder)

    // Context menu of a tile
    TAVO_PROPERTY(QColor, colorContextMenuBtnBkg, setColorContextMenuBtnBkg)
    TAVO_PROPERTY(QColor, colorContextMenuBtnBorder, setColorContextMenuBtnBorder)
    TAVO_PROPERTY(QColor, colorContextMenuBtnIcon, setColorContextMenuBtnIcon)
    TAVO_PROPERTY(QColor, colorContextMenuBtnBkgPressed, setColorContextMenuBtnBkgPressed)
    TAVO_PROPERTY(QColor, colorContextMenuBtnBorderPressed, setColorContextMenuBtnBorderPressed)
    TAVO_PROPERTY(QColor, colorContextMenuBtnIconPressed, setColorContextMenuBtnIconPressed)
    TAVO_PROPERTY(QColor, colorContextMenuBkg, setColorContextMenuBkg)
    TAVO_PROPERTY(QColor, colorContextMenuBorder, setColorContextMenuBorder)
    TAVO_PROPERTY(int, sizeContextMenuBtnBorder, setSizeContextMenuBtnBorder)
    TAVO_PROPERTY(int, sizeContextMenuBorder, setSizeContextMenuBorder)

    // Notification centre
    TAVO_PROPERTY(QColor, colorNotificationCentralBkg, setColorNotificationCentralBkg)
    TAVO_PROPERTY(QColor, colorNotificationCentralBorder, setColorNotificationCentralBorder)
    TAVO_PROPERTY(QColor, colorNotificationCentralIcon, setColorNotificationCentralIcon)
    TAVO_PROPERTY(QColor, colorNotificationCentralText, setColorNotificationCentralText)
    TAVO_PROPERTY(QColor, colorNotificationCentralFilterBtnBkg, setColorNotificationCentralFilterBtnBkg)
    TAVO_PROPERTY(QColor, colorNotificationCentralFilterBtnBorder, setColorNotificationCentralFilterBtnBorder)
    TAVO_PROPERTY(QColor, colorNotificationCentralFilterBtnIcon, setColorNotificationCentralFilterBtnIcon)
    TAVO_PROPERTY(QColor, colorNotificationCentralFilterBtnText, setColorNotificationCentralFilterBtnText)
    TAVO_PROPERTY(
        QColor, colorNotificationCentralFilterBtnBkgChecked, setColorNotificationCentralFilterBtnBkgChecked)
    TAVO_PROPERTY(QColor, colorNotificationCentralFilterBtnBorderChecked,
        setColorNotificationCentralFilterBtnBorderChecked)
    TAVO_PROPERTY(
        QColor, colorNotificationCentralFilterBtnIconChecked, setColorNotificationCentralFilterBtnIconChecked)
    TAVO_PROPERTY(
        QColor, colorNotificationCentralFilterBtnTextChecked, setColorNotificationCentralFilterBtnTextChecked)
    TAVO_PROPERTY(int, sizeNotificationCentralFilterBtnBorder, setSizeNotificationCentralFilterBtnBorder)
    TAVO_PROPERTY(
        int, sizeNotificationCentralFilterBtnBorderChecked, setSizeNotificationCentralFilterBtnBorderChecked)

    // Presence-simulation plug-in
    TAVO_PROPERTY(QColor, colorPluginPresSimIconRec, setColorPluginPresSimIconRec)
    TAVO_PROPERTY(QColor, colorPluginPresSimIconPlay, setColorPluginPresSimIconPlay)

    // Dialogs
    TAVO_PROPERTY(QColor, colorDlgBkg, setColorDlgBkg)
    TAVO_PROPERTY(QColor, colorDlgText, setColorDlgText)
    TAVO_PROPERTY(QColor, colorDlgBtn, setColorDlgBtn)
    TAVO_PROPERTY(QFont, fontDlg, setFontDlg)
    TAVO_PROPERTY(int, heightDlgBtn, setHeightDlgBtn)
    TAVO_PROPERTY(int, sizeDlgTitle, setSizeDlgTitle)
    TAVO_PROPERTY(int, sizeDlgText, setSizeDlgText)

    // PIN lock
    TAVO_PROPERTY(QColor, colorPinLockBtnNumBkg, setColorPinLockBtnNumBkg)
    TAVO_PROPERTY(QColor, colorPinLockBtnNumBorder, setColorPinLockBtnNumBorder)
    TAVO_PROPERTY(QColor, colorPinLockBtnNumText, setColorPinLockBtnNumText)
    TAVO_PROPERTY(QColor, colorPinLockBtnOkBkg, setColorPinLockBtnOkBkg)
    TAVO_PROPERTY(QColor, colorPinLockBtnOkBorder, setColorPinLockBtnOkBorder)
    TAVO_PROPERTY(QColor, colorPinLockBtnOkText, setColorPinLockBtnOkText)
    TAVO_PROPERTY(QColor, colorPinLockBtnCancelBkg, setColorPinLockBtnCancelBkg)
    TAVO_PROPERTY(QColor, colorPinLockBtnCancelBorder, setColorPinLockBtnCancelBorder)
    TAVO_PROPERTY(QColor, colorPinLockBtnCancelText, setColorPinLockBtnCancelText)
    TAVO_PROPERTY(QColor, colorPinLockInputChar, setColorPinLockInputChar)
    TAVO_PROPERTY(QColor, colorPinLockTitle, setColorPinLockTitle)
    TAVO_PROPERTY(QFont, fontPinLockTitle, setFontPinLockTitle)
    TAVO_PROPERTY(QFont, fontPinLockBtnNum, setFontPinLockBtnNum)
    TAVO_PROPERTY(QFont, fontPinLockBtnOk, setFontPinLockBtnOk)
    TAVO_PROPERTY(QFont, fontPinLockBtnCancel, setFontPinLockBtnCancel)

    // Preference window and its navigation bar
    TAVO_PROPERTY(QColor, colorPrefMainBkg, setColorPrefMainBkg)
    TAVO_PROPERTY(QColor, colorPrefMenuBorder, setColorPrefMenuBorder)
    TAVO_PROPERTY(QColor, colorPrefNavBarBkg, setColorPrefNavBarBkg)
    TAVO_PROPERTY(QColor, colorPrefNavBarDelimiter, setColorPrefNavBarDelimiter)
    TAVO_PROPERTY(QColor, colorPrefNavBarTitle, setColorPrefNavBarTitle)
    TAVO_PROPERTY(QColor, colorPrefToolBtnAdd, setColorPrefToolBtnAdd)
    TAVO_PROPERTY(QColor, colorPrefToolBtnAddBorder, setColorPrefToolBtnAddBorder)
    TAVO_PROPERTY(QColor, colorPrefToolBtnAddIcon, setColorPrefToolBtnAddIcon)
    TAVO_PROPERTY(int, widthPrefMenuBorder, setWidthPrefMenuBorder)
    TAVO_PROPERTY(int, heightPrefNavBar, setHeightPrefNavBar)
    TAVO_PROPERTY(int, widthPrefNavBarDelimiter, setWidthPrefNavBarDelimiter)
    TAVO_PROPERTY(int, heightPrefToolBtn, setHeightPrefToolBtn)
    TAVO_PROPERTY(QString, stringPrefNavBarTitle, setStringPrefNavBarTitle)
    TAVO_PROPERTY(QString, sourcePrefNavBarBack, setSourcePrefNavBarBack)
    TAVO_PROPERTY(QString, sourcePrefNavBarSave, setSourcePrefNavBarSave)
    TAVO_PROPERTY(QString, sourcePrefNavBarCancel, setSourcePrefNavBarCancel)
    TAVO_PROPERTY(QString, sourcePrefNavBarRefresh, setSourcePrefNavBarRefresh)
    TAVO_PROPERTY(QString, sourcePrefSearchBoxIcon, setSourcePrefSearchBoxIcon)
    TAVO_PROPERTY(QFont, fontPrefNavBarTitle, setFontPrefNavBarTitle)
    TAVO_PROPERTY(bool, prefFollowMe, setPrefFollowMe)
    TAVO_PROPERTY(bool, prefFullScreen, setPrefFullScreen)

    // Preference tables
    TAVO_PROPERTY(int, heightPrefTableCell, setHeightPrefTableCell)
    TAVO_PROPERTY(int, widthPrefTableCellBorder, setWidthPrefTableCellBorder)
    TAVO_PROPERTY(int, sizePrefTableCellTitle, setSizePrefTableCellTitle)
    TAVO_PROPERTY(int, sizePrefTableCellSubtitle, setSizePrefTableCellSubtitle)
    TAVO_PROPERTY(int, heightPrefTablePlaceholder, setHeightPrefTablePlaceholder)
    TAVO_PROPERTY(int, widthPrefTableCellDeleteBorder, setWidthPrefTableCellDeleteBorder)
    TAVO_PROPERTY(int, widthPrefTableCellEditBorder, setWidthPrefTableCellEditBorder)
    TAVO_PROPERTY(int, widthPrefDelimiter, setWidthPrefDelimiter)
    TAVO_PROPERTY(int, heightPrefTableSector, setHeightPrefTableSector)
    TAVO_PROPERTY(int, sizePrefTableSectorTitle, setSizePrefTableSectorTitle)
    TAVO_PROPERTY(int, sizePrefInputfieldText, setSizePrefInputfieldText)
    TAVO_PROPERTY(QColor, colorPrefTableCellBkg, setColorPrefTableCellBkg)
    TAVO_PROPERTY(QColor, colorPrefTableCellBorder, setColorPrefTableCellBorder)
    TAVO_PROPERTY(QColor, colorPrefTableCellTitle, setColorPrefTableCellTitle)
    TAVO_PROPERTY(QColor, colorPrefTableCellDeleteBkg, setColorPrefTableCellDeleteBkg)
    TAVO_PROPERTY(QColor, colorPrefTableCellDeleteBorder, setColorPrefTableCellDeleteBorder)
    TAVO_PROPERTY(QColor, colorPrefTableCellDeleteText, setColorPrefTableCellDeleteText)
    TAVO_PROPERTY(QColor, colorPrefTableCellEditBkg, setColorPrefTableCellEditBkg)
    TAVO_PROPERTY(QColor, colorPrefTableCellEditBorder, setColorPrefTableCellEditBorder)
    TAVO_PROPERTY(QColor, colorPrefTableCellEditText, setColorPrefTableCellEditText)
    TAVO_PROPERTY(QColor, colorPrefDelimiter, setColorPrefDelimiter)
    TAVO_PROPERTY(QColor, colorPrefTableSectorTitle, setColorPrefTableSectorTitle)
    TAVO_PROPERTY(QColor, colorPrefTableSectorBkg, setColorPrefTableSectorBkg)
    TAVO_PROPERTY(QColor, colorPrefSwitchBorder, setColorPrefSwitchBorder)
    TAVO_PROPERTY(QColor, colorPrefSwitchGrooveFillOn, setColorPrefSwitchGrooveFillOn)
    TAVO_PROPERTY(QColor, colorPrefSwitchGrooveFillOff, setColorPrefSwitchGrooveFillOff)
    TAVO_PROPERTY(QColor, colorPrefSwitchGrooveBorder, setColorPrefSwitchGrooveBorder)
    TAVO_PROPERTY(QColor, colorPrefSwitchHandle, setColorPrefSwitchHandle)
    TAVO_PROPERTY(QColor, colorPrefInputfieldTitle, setColorPrefInputfieldTitle)
    TAVO_PROPERTY(QColor, colorPrefUserPermTagBkgGranted, setColorPrefUserPermTagBkgGranted)
    TAVO_PROPERTY(QColor, colorPrefUserPermTagBkgDenied, setColorPrefUserPermTagBkgDenied)
    TAVO_PROPERTY(QColor, colorPrefUserPermTagLabel, setColorPrefUserPermTagLabel)
    TAVO_PROPERTY(QFont, fontPrefTableCellTitle, setFontPrefTableCellTitle)
    TAVO_PROPERTY(QFont, fontPrefTableCellSubtitle, setFontPrefTableCellSubtitle)
    TAVO_PROPERTY(QFont, fontPrefTableSectorTitle, setFontPrefTableSectorTitle)
    TAVO_PROPERTY(QString, sourcePrefTableCellNext, setSourcePrefTableCellNext)
    TAVO_PROPERTY(QString, sourcePrefTableCellCheck, setSourcePrefTableCellCheck)
    TAVO_PROPERTY(QString, sourcePrefTableCellHighlightedNext, setSourcePrefTableCellHighlightedNext)
    TAVO_PROPERTY(QString, sourcePrefTableCellHighlightedCheck, setSourcePrefTableCellHighlightedCheck)

    // Update disclaimer
    TAVO_PROPERTY(bool, disclaimerUpdateEnable, setDisclaimerUpdateEnable)
    TAVO_PROPERTY(QString, disclaimerUpdateUrl, setDisclaimerUpdateUrl)

    // Current user: "0" is the anonymous user, "99" the administrator.
    TAVO_READONLY_PROPERTY(QString, cur_user, cur_userChanged)
    TAVO_READONLY_PROPERTY(int, cur_perm, cur_permChanged)
    // Always empty: the program ships its own font.
    TAVO_READONLY_PROPERTY(QStringList, nativeFonts, nativeFontsChanged)

    // Option lists of the settings pages and element editors. The list objects live as long as
    // the theme and are refilled (never replaced) when the language or the theme changes.
    TAVO_READONLY_PROPERTY(PrefModel*, roomBkgs, roomsBkgsChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, roomBkgColors, roomsBkgColorsChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, customSliderBaosDptSel, customSliderBaosDptSelChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, customSliderIconModel, customSliderIconModelChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, commandButtonBaosDptSel, commandButtonBaosDptSelChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, commandButtonIconModel, commandButtonIconModelChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, elementOffOnTypeIconModel, elementOffOnTypeIconModelChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, supportedLangModel, supportedLangModelChanged)
    TAVO_READONLY_PROPERTY(PrefModel*, themeModel, themeModelChanged)

public:
    enum ORIENTATION_MODE_ENUM
    {
        ORIENTATION_LANDSCAPE = 0,
        ORIENTATION_PORTRAIT = 1,
    };
    Q_ENUM(ORIENTATION_MODE_ENUM)

    enum BUTTON_TYPE
    {
        BUTTON_TYPE_NUMBER = 0,
        BUTTON_TYPE_CANCEL = 1,
        BUTTON_TYPE_OK = 2,
    };
    Q_ENUM(BUTTON_TYPE)

    enum PIN_INPUT_MODE
    {
        PIN_INPUT_FIXEDLENGTH = 0,
        PIN_INPUT_ANYLENGTH = 1,
    };
    Q_ENUM(PIN_INPUT_MODE)

    enum PIN_GUI_MODE
    {
        PIN_GUI_MODE_ELEMENT = 0,
        PIN_GUI_MODE_CLIENT = 1,
        PIN_GUI_MODE_ADMIN = 2,
    };
    Q_ENUM(PIN_GUI_MODE)

    enum LayoutModEnum
    {
        LAYOUT_MODE_FIXED_GRID = 0,
        LAYOUT_MODE_RESPONSIVE_DESIGN = 1,
    };
    Q_ENUM(LayoutModEnum)

    enum NavBarBtnEnum
    {
        NAVBAR_BTN_FAVORITES = 0,
        NAVBAR_BTN_HOME = 1,
        NAVBAR_BTN_SETTINGS = 2,
        NAVBAR_BTN_NOTIFICATIONS = 3,
        NAVBAR_BTN_PLUGINS = 4,
        NAVBAR_BTN_CONNECTIVITY_ICON = 5,
    };
    Q_ENUM(NavBarBtnEnum)

    enum ThemeIndexEnum
    {
        THEME_INDEX_LIGHT = 0,
        THEME_INDEX_DARK = 1,
    };
    Q_ENUM(ThemeIndexEnum)

    enum PrefThemeIndexEnum
    {
        PREF_THEME_INDEX_DEFAULT = 0,
    };
    Q_ENUM(PrefThemeIndexEnum)

    enum StatusBarTextColorLevelEnum
    {
        THEME_STATUSBAR_COLOR_LEVEL_RUNTIME = 0,
        THEME_STATUSBAR_COLOR_LEVEL_PREF = 1,
    };
    Q_ENUM(StatusBarTextColorLevelEnum)

    explicit Theme(QObject* parent = nullptr);
    ~Theme() override;

    Palette* palette() const { return m_palette; }
    // A null palette is refused: every themed control reads through it.
    void setPalette(Palette* value);

    // Applies the dark set for THEME_INDEX_DARK and the light set for any other id.
    Q_INVOKABLE void setTheme(int theme_id);
    // Applies the one style of the preference pages; the id is not used.
    Q_INVOKABLE void setPrefTheme(int theme_id);
    // Refills the option lists in the installed language; the argument is not used. The lists
    // also follow a translator change by themselves.
    Q_INVOKABLE void updateLanguage(const QString& lang);

    // Records the logged-in user. Deliberately not callable from QML: only the code that checked
    // the PIN may say who is logged in. cur_permChangedDelayed() follows 100 ms later.
    void setCurrentUserPermission(const QString& user_key, int user_permission);

    Q_INVOKABLE QString getRoomDefaultPic() const { return QString(); }
    // The folder of the svg icons, without the closing "/" that iconPath has.
    Q_INVOKABLE QString getInternalIconsDir() const;
    // The status-bar text colour of mobile platforms; nothing to do on the desktop.
    Q_INVOKABLE void setStatusBarTextColorLevel(int level);
    // The title colour that goes with a room background colour key (#AARRGGBB, exact match).
    Q_INVOKABLE QColor getRenderingColoredBkgTitleColor(const QString& bkg_color) const;

    Q_INVOKABLE PrefModel* getSupportedLangModel() const { return m_supportedLangModel; }
    Q_INVOKABLE PrefModel* getCustomSliderIconModel() const { return m_customSliderIconModel; }
    Q_INVOKABLE PrefModel* getCommandButtonIconModel() const { return m_commandButtonIconModel; }
    Q_INVOKABLE PrefModel* getElementOffOnTypeIconModel() const { return m_elementOffOnTypeIconModel; }
    // Icon keys indexed by a custom slider's icon id and a command button's icon number.
    Q_INVOKABLE QStringList getCustomSliderIcons() const;
    Q_INVOKABLE QStringList getCommandButtonIcons() const;
    // The choices of a one-bit command button for a DPT 1 subtype: "Do nothing" (tag ""), the
    // value 0 (tag "0") and the value 1 (tag "1"); an unknown subtype gives the switch choices.
    // The same list object is refilled and returned on every call.
    Q_INVOKABLE PrefModel* getCommandButtonBaosDpt1LocalizedAction(const QString& subtype);
    // "-" for a key that is not offered.
    Q_INVOKABLE QString getLocalizedLanguageName(const QString& key) const;
    // Empty for an id that is not offered.
    Q_INVOKABLE QString getLocalizedThemeName(int theme_id) const;

    // The icon key of an element (a key, not a path): by its type id, and for an on/off element
    // its kind, a custom slider its icon id, a command button its icon number. "_ico_circle" for
    // a null element and wherever nothing fits.
    QString getIconNameForElement(const database::persistent::objects::ps_object_element_t* element) const
    {
        return iconNameOf(element);
    }
    // The same without a theme object, for models that show an element's icon.
    static QString iconNameOf(const database::persistent::objects::ps_object_element_t* element);
    // QML cannot pass a pointer to const: the views call this form.
    Q_INVOKABLE QString getIconNameForElement(database::persistent::objects::ps_object_element_t* element) const
    {
        return getIconNameForElement(static_cast<const database::persistent::objects::ps_object_element_t*>(element));
    }
    // The same by type id and sub-kind (the on/off kind, slider icon id or button icon number);
    // other types ignore the sub-kind.
    static QString iconNameForElement(int elementTypeId, int subKind);

    // The picture of a new room: none, whatever the room type.
    static QString getRoomDefaultPicForType(int roomType);

public slots:
    // Styles the preference navigation bar after the kind of user in cur_user (the argument is
    // not read) and announces the seven values it writes.
    void updatePrefAuthColors(const QString& value);

signals:
    void paletteChanged(Palette* value);
    // Follows every setCurrentUserPermission() after 100 ms, once the views have settled on
    // the new user.
    void cur_permChangedDelayed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyHeaderHeightRule();
    void writeThemeSet(bool dark);
    void writePrefSet();
    void writePrefAuthColors();
    void announcePrefAuthColors();
    // Emits the change signal of every property not named in `excluded`, with its value.
    void renotifyProperties(const QStringList& excluded);

    void refillOptionLists();
    void fillSupportedLangModel();
    void fillRoomBkgsModel();
    void fillRoomBkgColorsModel();
    void fillCustomSliderBaosDptModel();
    void fillCustomSliderIconModel();
    void fillCommandButtonIconModel();
    void fillCommandButtonBaosDptModel();
    void fillElementOffOnTypeIconModel();
    void fillThemeModel();

    QPointer<Palette> m_palette;
    PrefModel* m_dpt1ActionModel = nullptr;
    // Preference navigation-bar style by user kind: "0" anonymous, "99" administrator, "*" others.
    QMap<QString, QColor> m_prefNavBarBkgByUser;
    QMap<QString, QColor> m_prefNavBarDelimiterByUser;
    QMap<QString, int> m_prefNavBarDelimiterWidthByUser;
    // A translator change seen and not yet followed by a refill.
    bool m_languageRefillPending = false;
};
