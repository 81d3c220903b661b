/*
 * Checks Theme through its getters, its Qt meta-object and its signals, on a fresh instance in
 * each test so that no theme state carries over. Slots ending in `_data` supply the rows with
 * which Qt Test runs the slot of the same base name. Most value checks call setTheme() first,
 * because a newly built theme has invalid colours, empty lists and an empty icon prefix.
 * AllPropertySpies watches the change signals as a group, while flushDeletes() completes pending
 * deletions so that replaced list rows can be seen to be gone. The last two tests turn to the font
 * faces that uifont registers.
 */
#include <theme/theme.h>
#include <theme/uifont.h>

#include <database/persistent/objects/elements/element_factory.h>
#include <database/persistent/objects/elements/psoe_cmdbtn.h>
#include <database/persistent/objects/elements/psoe_customslider.h>
#include <database/persistent/objects/elements/psoe_onoff.h>

#include <QFontInfo>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// One spy per change signal of the theme's own properties, keyed by property name.
class AllPropertySpies
{
public:
    // Property number i lands at index i - propertyOffset() in both lists, and notAnnounced()
    // relies on that to find the value again. The theme must outlive this object, since only a
    // reference is kept. Signals sent before construction are not counted.
    explicit AllPropertySpies(const Theme& theme) : m_theme(theme)
    {
        const QMetaObject* meta = theme.metaObject();
        // Starting at propertyOffset() leaves out inherited properties such as objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            m_names.append(QString::fromLatin1(property.name()));
            // A QSignalSpy can be neither copied nor moved, so each one sits behind a pointer that
            // the growing vector can move instead.
            m_spies.push_back(std::make_unique<QSignalSpy>(&theme, property.notifySignal()));
        }
    }
    // Names of the properties not announced exactly `times` times, each time with the value
    // the property holds now.
    QStringList notAnnounced(int times) const
    {
        QStringList wrong;
        const QMetaObject* meta = m_theme.metaObject();
        for (int i = 0; i < m_names.size(); ++i) {
            const QSignalSpy& spy = *m_spies.at(std::size_t(i));
            // The value is read now, not when the signal came, so a signal that carried an
            // intermediate value counts as wrong even if the number of calls is right.
            const QVariant value = meta->property(meta->propertyOffset() + i).read(&m_theme);
            bool right = spy.count() == times;
            // value(0) gives an invalid QVariant for a signal without arguments, so such a signal
            // does not match a property that holds a valid value.
            for (int call = 0; right && call < spy.count(); ++call)
                right = spy.at(call).value(0) == value;
            // The count is printed even when it is not the cause: "pageColumns (1 times)" in
            // answer to notAnnounced(1) means that the announced value differs from the current
            // one.
            if (!right)
                wrong.append(QStringLiteral("%1 (%2 times)").arg(m_names.at(i)).arg(spy.count()));
        }
        return wrong;
    }

private:
    const Theme& m_theme;
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Gathers the titles in row order so that a whole list can be compared in one QCOMPARE. The list
// must not be null.
QStringList titles(const PrefModel* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->get(row)->entryTitle());
    return result;
}

// deleteLater() only posts an event, which normally waits for the event loop. Passing a null
// receiver with this event type delivers such pending events for objects in general, so a QPointer
// to a released row can be checked straight afterwards.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QString kIconPath = QStringLiteral("qrc:/design/icons/svg/");
// The trailing 0 matches the iconPrefix() of 0 that themeIdIsNormalised() expects after
// setTheme(). An icon key is appended directly: "_ico_lightOn" gives
// "qrc:/design/icons/svg/0_ico_lightOn".
const QString kIconPathWithPrefix = QStringLiteral("qrc:/design/icons/svg/0");

} // namespace

class TstTheme : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAfterConstruction();
    void propertyInterface();
    void userIsReadOnlyForQml();
    void setThemeWritesTheSet_data();
    void setThemeWritesTheSet();
    void themeIdIsNormalised_data();
    void themeIdIsNormalised();
    void setThemeAnnouncesEveryPropertyOnce();
    void headerHeightFollowsColumns();
    void currentUserStylesPreferenceBar_data();
    void currentUserStylesPreferenceBar();
    void delayedPermissionNoticePerCall();
    void optionListRows_data();
    void optionListRows();
    void optionListsFollowTheLanguage();
    void updateLanguageRefillsTheSameLists();
    void dpt1Actions_data();
    void dpt1Actions();
    void lookups();
    void roomColourTitle_data();
    void roomColourTitle();
    void elementIconKey_data();
    void elementIconKey();
    void onOffIconKeyMatchesItsList();
    void uiFontFaces();
    void missingFontFaceIsSkipped();
};

// Pins the state before the first setTheme(). Sizes, user and permission already have usable
// values, while the colours checked here are invalid. The list objects exist but hold no rows, so
// a view can bind to them before they are filled.
void TstTheme::defaultsAfterConstruction()
{
    const Theme theme;
    QCOMPARE(theme.cur_user(), QStringLiteral("0"));
    QCOMPARE(theme.cur_perm(), 1);
    QCOMPARE(theme.mainWidth(), 1280);
    QCOMPARE(theme.mainHeight(), 800);
    QCOMPARE(theme.selectorRectHeight(), 4);
    QCOMPARE(theme.layoutMode(), int(Theme::LAYOUT_MODE_FIXED_GRID));
    QVERIFY(theme.disclaimerUpdateEnable());
    QVERIFY(!theme.prefFullScreen() && !theme.disableNavBarButtons());
    QVERIFY(!theme.colorMainBkg().isValid());
    QVERIFY(!theme.colorPrefNavBarBkg().isValid());
    QVERIFY(theme.iconPathWithPrefix().isEmpty());
    QVERIFY(theme.nativeFonts().isEmpty());
    QCOMPARE(theme.objectName(), QString());
    QVERIFY(theme.palette());
    // Being a child of the theme, the palette is deleted together with it.
    QCOMPARE(theme.palette()->parent(), &theme);
    for (PrefModel* list : { theme.roomBkgs(), theme.roomBkgColors(), theme.customSliderBaosDptSel(),
             theme.customSliderIconModel(), theme.commandButtonBaosDptSel(), theme.commandButtonIconModel(),
             theme.elementOffOnTypeIconModel(), theme.supportedLangModel(), theme.themeModel() }) {
        QVERIFY(list);
        QCOMPARE(list->count(), 0);
    }
    // This is read from the process environment, so it affects the whole program and not just one
    // theme object.
    QCOMPARE(qgetenv("QT_DISTANCEFIELD_DEFAULT_BASEFONTSIZE"), QByteArray("118"));
}

// Pins the interface that QML binds to: each own property is writable unless listed here, and has
// a notify signal with one argument of the property's own type. AllPropertySpies needs that signal
// shape to compare announced values.
void TstTheme::propertyInterface()
{
    const Theme theme;
    const QMetaObject* meta = theme.metaObject();
    // The palette is not in this list, so the loop below requires it to be writable.
    const QStringList readOnly { "cur_user", "cur_perm", "nativeFonts", "roomBkgs", "roomBkgColors",
        "customSliderBaosDptSel", "customSliderIconModel", "commandButtonBaosDptSel",
        "commandButtonIconModel", "elementOffOnTypeIconModel", "supportedLangModel", "themeModel" };
    QMap<QByteArray, int> types;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        // QMap inserts a 0 for a type name it has not met yet, so the first hit counts as 1.
        ++types[QByteArray(property.typeName())];
        QCOMPARE(property.isWritable(), !readOnly.contains(name));
        const QMetaMethod signal = property.notifySignal();
        QVERIFY2(signal.isValid(), property.name());
        QString expected = name + QStringLiteral("Changed");
        // These two signals are spelled with "rooms" where the property has "room", so the general
        // naming rule does not fit them.
        if (name == QLatin1String("roomBkgs"))
            expected = QStringLiteral("roomsBkgsChanged");
        else if (name == QLatin1String("roomBkgColors"))
            expected = QStringLiteral("roomsBkgColorsChanged");
        QCOMPARE(QString::fromLatin1(signal.name()), expected);
        QCOMPARE(signal.parameterCount(), 1);
        QCOMPARE(signal.parameterType(0), property.userType());
    }
    // Meta-object order follows the order of declaration, so this fails if another property is
    // declared before the palette.
    QCOMPARE(meta->property(meta->propertyOffset()).name(), "palette");
    // The counts below add up to 231 own properties. Adding, removing or retyping a property of
    // one of these types means adjusting the matching number.
    QCOMPARE(types.value("QColor"), 122);
    QCOMPARE(types.value("int"), 51);
    QCOMPARE(types.value("QString"), 18);
    QCOMPARE(types.value("double"), 12);
    QCOMPARE(types.value("QFont"), 11);
    QCOMPARE(types.value("PrefModel*"), 9);
    QCOMPARE(types.value("bool"), 5);
    QCOMPARE(types.value("QStringList"), 2);
    QCOMPARE(types.value("Palette*"), 1);
}

// User and permission may be changed from C++ only. A slot or invokable method would appear in the
// meta-object and could be called from QML, so setCurrentUserPermission() must stay out of it.
// setProperty() returns false for a read-only property, and the permission stays at 1.
void TstTheme::userIsReadOnlyForQml()
{
    Theme theme;
    const QMetaObject* meta = theme.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        QVERIFY(meta->method(i).name() != "setCurrentUserPermission");
    QVERIFY(!theme.setProperty("cur_perm", 0x8000));
    QCOMPARE(theme.cur_perm(), 1);
}

// Each row names a property and the value expected under the light and the dark theme. Rows with
// the same value twice pin settings that must not change with the theme.
void TstTheme::setThemeWritesTheSet_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("light");
    QTest::addColumn<QVariant>("dark");

    // Going through QColor makes different spellings of one colour equal: "grey" matches
    // "#808080", and "#ffffff" matches "#ffffffff".
    const auto colour = [](const char* name) { return QVariant(QColor(QLatin1String(name))); };
    QTest::newRow("tile background") << QByteArray("colorRenderingBkg") << colour("#ffffff")
                                     << colour("#505050");
    QTest::newRow("slider copies tile")
        << QByteArray("colorSliderBkg") << colour("#ffffff") << colour("#505050");
    QTest::newRow("tile title") << QByteArray("colorRenderingTitle") << colour("#000000")
                                << colour("#ffffff");
    // With eight digits QColor reads alpha first, so "#dfd7d7d7" is alpha df with d7 for red,
    // green and blue.
    QTest::newRow("alpha first") << QByteArray("colorRenderingLockedBkg") << colour("#606060")
                                 << colour("#dfd7d7d7");
    QTest::newRow("colour name") << QByteArray("colorListEntryLabel") << colour("grey") << colour("#d7d7d7");
    // "#00000000" is a valid colour with alpha 0, which differs from the invalid QColor that a
    // property holds before a theme is applied.
    QTest::newRow("transparent icon")
        << QByteArray("colorRenderingIcon") << colour("#00000000") << colour("#ffffff");
    QTest::newRow("context menu") << QByteArray("colorContextMenuBtnBorder") << colour("#404040")
                                  << colour("#000000");
    QTest::newRow("dialog") << QByteArray("colorDlgBkg") << colour("#f0efef") << colour("#2e2f2f");
    QTest::newRow("pin title") << QByteArray("colorPinLockTitle") << colour("#606060") << colour("#293133");
    QTest::newRow("switch unchecked")
        << QByteArray("colorRtSimpleSwitchUnchecked") << colour("#ffffff") << colour("#293133");
    QTest::newRow("runtime shield") << QByteArray("colorMainShield") << colour("#838383") << colour("#838383");
    QTest::newRow("same in both") << QByteArray("colorMainBkg") << colour("#ff000000") << colour("#ff000000");
    QTest::newRow("pref page") << QByteArray("colorPrefMainBkg") << colour("#f3eeea") << colour("#f3eeea");
    QTest::newRow("columns") << QByteArray("pageColumns") << QVariant(3) << QVariant(3);
    // 150 is the height that goes with the three columns of the row above;
    // headerHeightFollowsColumns() covers the other height.
    QTest::newRow("header height") << QByteArray("headerHeight") << QVariant(150.0) << QVariant(150.0);
    QTest::newRow("button size") << QByteArray("btnSize") << QVariant(85.0) << QVariant(85.0);
    QTest::newRow("icon path") << QByteArray("iconPath") << QVariant(kIconPath) << QVariant(kIconPath);
    QTest::newRow("icon path with prefix")
        << QByteArray("iconPathWithPrefix") << QVariant(kIconPathWithPrefix) << QVariant(kIconPathWithPrefix);
    // This icon is built on the plain icon path, without the prefix digit.
    QTest::newRow("pref icon without suffix")
        << QByteArray("sourcePrefNavBarBack") << QVariant(kIconPath + "ico_pref_back")
        << QVariant(kIconPath + "ico_pref_back");
    QTest::newRow("rgb bottom") << QByteArray("colorRgbSliderColorBottom") << QVariant("use_top_color")
                                << QVariant("use_top_color");
    const QStringList gradient { "#ff598AA4", "#ff925481", "#ffEC2007" };
    QTest::newRow("thermostat gradient")
        << QByteArray("gradientThermostatHotCold") << QVariant(gradient) << QVariant(gradient);
    // No user is set in this test, so the bar takes the colours of the default user "0", the same
    // as in the anonymous row of currentUserStylesPreferenceBar_data().
    QTest::newRow("anonymous bar") << QByteArray("colorPrefNavBarBkg") << colour("#f3eeea")
                                   << colour("#f3eeea");
}

// Goes light, dark and light again on one object. The way back shows that no dark value sticks
// once it has been applied.
void TstTheme::setThemeWritesTheSet()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, light);
    QFETCH(QVariant, dark);
    Theme theme;
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    QCOMPARE(theme.property(property), light);
    theme.setTheme(Theme::THEME_INDEX_DARK);
    QCOMPARE(theme.property(property), dark);
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    QCOMPARE(theme.property(property), light);
}

// Ids other than 0 and 1 fall back to light, so 2 and -1 both end as theme 0 with a white tile.
void TstTheme::themeIdIsNormalised_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("applied");
    QTest::newRow("light") << 0 << 0;
    QTest::newRow("dark") << 1 << 1;
    QTest::newRow("unknown") << 2 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TstTheme::themeIdIsNormalised()
{
    QFETCH(int, requested);
    QFETCH(int, applied);
    Theme theme;
    // A prefix of 7 is set first so that the later check for 0 proves that setTheme() resets it,
    // rather than merely finding a default.
    theme.setIconPrefix(7);
    theme.setTheme(requested);
    QCOMPARE(theme.themeId(), applied);
    QCOMPARE(theme.iconPrefix(), 0);
    QCOMPARE(theme.colorRenderingBkg(), QColor(applied == 1 ? "#505050" : "#ffffff"));
}

// One setTheme() call must announce each own property exactly once with its final value, including
// those that did not change. An extra emission from a setter that runs during the switch would
// show up here as a count of 2.
void TstTheme::setThemeAnnouncesEveryPropertyOnce()
{
    Theme theme;
    AllPropertySpies spies(theme);
    QSignalSpy delayed(&theme, &Theme::cur_permChangedDelayed);
    theme.setTheme(Theme::THEME_INDEX_DARK);
    QCOMPARE(spies.notAnnounced(1), QStringList());
    // Applying the same set again still announces everything: a view may have changed a value.
    theme.setTheme(Theme::THEME_INDEX_DARK);
    // The spies keep counting, so a total of 2 means one announcement per call. Both calls must
    // apply the same theme: had the second been light, the values recorded for the first would no
    // longer match.
    QCOMPARE(spies.notAnnounced(2), QStringList());
    // cur_permChangedDelayed is not the notify signal of a property, so the group of spies does
    // not cover it. A theme switch must not send it during the call.
    QCOMPARE(delayed.count(), 0);
}

// One column or fewer gives a header height of 220, two columns give 150. Even 0 columns is
// accepted and counts as the tall case.
void TstTheme::headerHeightFollowsColumns()
{
    Theme theme;
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    // A view handling the column change already reads the new height.
    double seen = 0;
    // The handler reads the height while pageColumnsChanged is being sent, so the height must be
    // stored before that signal. In the other order, setPageColumns(1) would still show the 150
    // left by setTheme().
    connect(&theme, &Theme::pageColumnsChanged, &theme, [&] { seen = theme.headerHeight(); });
    QSignalSpy heightSpy(&theme, &Theme::headerHeightChanged);

    theme.setPageColumns(1);
    QCOMPARE(seen, 220.0);
    theme.setPageColumns(0);
    QCOMPARE(theme.headerHeight(), 220.0);
    theme.setPageColumns(2);
    QCOMPARE(seen, 150.0);
    // No header is -1 high, so finding it again below proves that setting the same column count
    // sends no signal.
    seen = -1;
    theme.setPageColumns(2);
    QCOMPARE(seen, -1.0);
    QCOMPARE(theme.headerHeight(), 150.0);
    QCOMPARE(heightSpy.count(), 0); // the rule stores the height, the re-announcement tells
}

// The empty user name is styled like the ordinary user "7", not like the anonymous user "0".
void TstTheme::currentUserStylesPreferenceBar_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("permission");
    QTest::addColumn<QColor>("bar");
    QTest::addColumn<QColor>("delimiter");
    QTest::addColumn<QColor>("button");
    QTest::addColumn<QColor>("buttonBorder");

    QTest::newRow("administrator") << "99" << 0x8000 << QColor("#d9e9ef") << QColor("#3ec8ff")
                                   << QColor("#d9e9ef") << QColor("#3ec8ff");
    QTest::newRow("other user") << "7" << 15 << QColor("#fde1c6") << QColor("#ffb338") << QColor("#fde1c6")
                                << QColor("#ffb338");
    // Here the button and its border are transparent, while the bar itself keeps a colour. The
    // other rows give the button the bar's colour and its border the delimiter's.
    QTest::newRow("anonymous") << "0" << 1 << QColor("#f3eeea") << QColor("#707070")
                               << QColor(Qt::transparent) << QColor(Qt::transparent);
    QTest::newRow("no user") << "" << 0 << QColor("#fde1c6") << QColor("#ffb338") << QColor("#fde1c6")
                             << QColor("#ffb338");
}

void TstTheme::currentUserStylesPreferenceBar()
{
    QFETCH(QString, user);
    QFETCH(int, permission);
    QFETCH(QColor, bar);
    QFETCH(QColor, delimiter);
    QFETCH(QColor, button);
    QFETCH(QColor, buttonBorder);
    Theme theme;
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    // Records the order of the signals. The bar colour has to come first, so that a handler for
    // the user or permission change already reads the new style.
    QStringList order;
    connect(&theme, &Theme::colorPrefNavBarBkgChanged, &theme, [&] { order << "bar"; });
    connect(&theme, &Theme::cur_userChanged, &theme, [&] { order << "user"; });
    connect(&theme, &Theme::cur_permChanged, &theme, [&] { order << "perm"; });

    theme.setCurrentUserPermission(user, permission);
    QCOMPARE(theme.cur_user(), user);
    QCOMPARE(theme.cur_perm(), permission);
    QCOMPARE(order, QStringList({ "bar", "user", "perm" }));
    QCOMPARE(theme.colorPrefNavBarBkg(), bar);
    QCOMPARE(theme.colorPrefNavBarDelimiter(), delimiter);
    QCOMPARE(theme.widthPrefNavBarDelimiter(), 2);
    QCOMPARE(theme.colorNavBarBtnPrefBkg(), button);
    QCOMPARE(theme.colorNavBarBtnPrefBorder(), buttonBorder);
    // The pressed background is transparent for each of the users tested, so it has no column of
    // its own in the data.
    QCOMPARE(theme.colorNavBarBtnPrefBkgPressed(), QColor(Qt::transparent));

    // The same user again is announced again: a login is an event.
    theme.setCurrentUserPermission(user, permission);
    // Three signals per call make six entries after two calls.
    QCOMPARE(order.size(), 6);

    // A theme switch keeps the user's style.
    theme.setTheme(Theme::THEME_INDEX_DARK);
    QCOMPARE(theme.colorPrefNavBarBkg(), bar);
}

// Each call owes one delayed notice, and none may arrive before the call returns. That is why the
// count is still 0 right after the first call and is only checked again once the event loop has
// run.
void TstTheme::delayedPermissionNoticePerCall()
{
    Theme theme;
    QSignalSpy delayed(&theme, &Theme::cur_permChangedDelayed);
    // Before any theme the style maps are empty: the bar gets no colours, not a crash.
    theme.setCurrentUserPermission(QStringLiteral("99"), 0x8000);
    QVERIFY(!theme.colorPrefNavBarBkg().isValid());
    QCOMPARE(theme.widthPrefNavBarDelimiter(), 0);
    QCOMPARE(delayed.count(), 0);
    // The pause puts time between the two calls. The total of 2 at the end then requires that the
    // second call neither cancels nor absorbs the notice of the first.
    QTest::qWait(50);
    theme.setCurrentUserPermission(QStringLiteral("0"), 1);
    // The count is polled for up to a second, so the test bounds the delay without fixing its
    // exact length.
    QTRY_COMPARE_WITH_TIMEOUT(delayed.count(), 2, 1000);
}

// Each row names a list property, its number of rows, one row index and the fields to compare
// there. Fields left out of the map are not checked, so a row lists just what matters for its
// case.
void TstTheme::optionListRows_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("languages") << QByteArray("supportedLangModel") << 4 << 2
                               << QVariantMap { { "entryTitle", "German" }, { "entryTag", "de_DE" },
                                      { "permission", 32 } };
    QTest::newRow("room pictures") << QByteArray("roomBkgs") << 16 << 1
                                   << QVariantMap { { "entryTitle", "Carport" },
                                          { "entryIconPic", "House_carport.png" }, { "permission", 0x8000 } };
    QTest::newRow("no room picture") << QByteArray(
        "roomBkgs") << 16 << 0 << QVariantMap { { "entryTitle", "No picture" }, { "entryIconPic", "" } };
    QTest::newRow("room colours") << QByteArray("roomBkgColors") << 13 << 4
                                  << QVariantMap { { "entryTitle", "blue" }, { "entryIconPic", "#ffd6deff" },
                                         { "permission", 0x8000 } };
    // The title contains the real minus sign U+2212, not a hyphen, and has to match exactly.
    // DPT8.001 is split into the tag "dtp_8" and the target "001"; the tag is spelled dtp even
    // though the title says DPT.
    QTest::newRow("slider DPTs") << QByteArray("customSliderBaosDptSel") << 11 << 6
                                 << QVariantMap { { "entryTitle", "DPT8.001 \u221232768..32767" },
                                        { "entryTag", "dtp_8" }, { "entryTarget", "001" } };
    // Without a subtype the target is empty and the tag alone names the type.
    QTest::newRow("slider DPT whole type") << QByteArray("customSliderBaosDptSel") << 11 << 10
                                           << QVariantMap { { "entryTag", "dtp_14" }, { "entryTarget", "" } };
    QTest::newRow("slider icon none")
        << QByteArray("customSliderIconModel") << 16 << 0
        << QVariantMap { { "entryTitle", "None" }, { "entryIconPic", "" }, { "entryEnableIcon", true } };
    QTest::newRow("slider icon") << QByteArray("customSliderIconModel") << 16 << 6
                                 << QVariantMap { { "entryTitle", "Light" },
                                        { "entryIconPic", kIconPathWithPrefix + "_ico_lightOn" } };
    // The row index doubles as the icon id: row 21 shows "_ico_szenario", the key that
    // elementIconKey_data() expects for a command button with sub-kind 21.
    QTest::newRow("button icon") << QByteArray("commandButtonIconModel") << 22 << 21
                                 << QVariantMap { { "entryTitle", "Scene" },
                                        { "entryIconPic", kIconPathWithPrefix + "_ico_szenario" } };
    QTest::newRow("button DPTs") << QByteArray("commandButtonBaosDptSel") << 29 << 28
                                 << QVariantMap { { "entryTitle", "DPT5.010 counter pulses" },
                                        { "entryTag", "dtp_5" }, { "entryTarget", "010" },
                                        { "permission", 0x8000 } };
    // entryNumber is the on/off kind, and onOffIconKeyMatchesItsList() passes it on as the
    // sub-kind. In this row it equals the row index, 16.
    QTest::newRow("on/off kinds") << QByteArray("elementOffOnTypeIconModel") << 18 << 16
                                  << QVariantMap { { "entryTitle", "Day/night" }, { "entryNumber", 16 },
                                         { "entryIconFillMode", 1 }, { "entryEnableIcon", true },
                                         { "entryIconPic", kIconPathWithPrefix + "_ico_weather_detail2" } };
    QTest::newRow("on/off first kind")
        << QByteArray("elementOffOnTypeIconModel") << 18 << 0
        << QVariantMap { { "entryNumber", 0 }, { "entryIconPic", kIconPathWithPrefix + "_ico_genericOn" } };
    QTest::newRow("themes") << QByteArray("themeModel") << 2 << 1
                            << QVariantMap { { "entryTitle", "Dark" }, { "entryTag", "1" },
                                   { "permission", 32 } };
}

void TstTheme::optionListRows()
{
    QFETCH(QByteArray, list);
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QVariantMap, expected);
    Theme theme;
    // The lists are empty and the icon paths unset until a theme is applied, so this has to come
    // before the list is read.
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    auto* model = theme.property(list).value<PrefModel*>();
    QVERIFY(model);
    QCOMPARE(model->count(), count);
    PrefModelElement* entry = model->get(row);
    // Fields are read by property name, as QML would do it, so a misspelt or removed property
    // gives an invalid value and fails.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(entry->property(it.key().toLatin1()), it.value());
    QVERIFY(entry->entryVisible());
    // A QML engine may take ownership of an object without a parent that a method returns to it,
    // and collect it later. Explicit C++ ownership prevents that for both the model and its rows.
    QCOMPARE(QQmlEngine::objectOwnership(entry), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(model), QQmlEngine::CppOwnership);
}

// Follows a change of language from the source texts to German and back. The list objects must
// survive it while their rows are replaced.
void TstTheme::optionListsFollowTheLanguage()
{
    Theme theme;
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    PrefModel* languages = theme.supportedLangModel();
    // A QPointer turns null when its object is deleted, which shows below that the old row is
    // really freed.
    QPointer<PrefModelElement> oldRow = languages->get(2);

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(THEME_TEST_CATALOGUE)));
    // The translator lives on the stack. If a check fails before removeTranslator() is reached,
    // its destructor still takes it out of the application.
    QCoreApplication::installTranslator(&german);
    // The lists follow on the next turn of the event loop, once, however many translators changed.
    QTRY_COMPARE(languages->get(2)->entryTitle(), QStringLiteral("Deutsch"));
    // The list object stays the same, so bindings and pointers held elsewhere remain valid.
    QCOMPARE(theme.supportedLangModel(), languages);
    flushDeletes();
    QVERIFY(!oldRow);

    // The first title reads "Light" in both languages, so only the second one shows the change.
    QCOMPARE(titles(theme.themeModel()), QStringList({ "Light", "Dunkel" }));
    QCOMPARE(theme.elementOffOnTypeIconModel()->get(1)->entryTitle(), QStringLiteral("Licht ein/aus"));
    QCOMPARE(theme.roomBkgs()->get(0)->entryTitle(), QStringLiteral("Kein Bild"));
    QCOMPARE(theme.customSliderBaosDptSel()->get(6)->entryTitle(),
        QStringLiteral("DPT8.001 \u221232768 bis 32767"));
    // One source text, two meanings: the comment picks the translation.
    QCOMPARE(theme.commandButtonIconModel()->get(4)->entryTitle(), QStringLiteral("Heizung"));
    QCOMPARE(theme.getCommandButtonBaosDpt1LocalizedAction(QStringLiteral("100"))->get(2)->entryTitle(),
        QStringLiteral("Heizen"));
    QCOMPARE(theme.getLocalizedLanguageName(QStringLiteral("de_DE")), QStringLiteral("Deutsch"));
    QCOMPARE(theme.getLocalizedThemeName(1), QStringLiteral("Dunkel"));
    // The counts are in the same order as the lists below. A refill that appended rows instead of
    // replacing them would give 8 languages instead of 4.
    const QList<int> counts { 4, 16, 13, 11, 16, 22, 29, 18, 2 };
    const QList<PrefModel*> lists { theme.supportedLangModel(), theme.roomBkgs(), theme.roomBkgColors(),
        theme.customSliderBaosDptSel(), theme.customSliderIconModel(), theme.commandButtonIconModel(),
        theme.commandButtonBaosDptSel(), theme.elementOffOnTypeIconModel(), theme.themeModel() };
    for (int i = 0; i < lists.size(); ++i)
        QCOMPARE(lists.at(i)->count(), counts.at(i));

    // Removing a translator is a language change as well, so the lists must refill once more and
    // return to the source texts.
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(languages->get(2)->entryTitle(), QStringLiteral("German"));
}

// Calling updateLanguage() directly fills the lists at once, without a theme and without a turn of
// the event loop. An empty argument and "de_DE" both give four rows.
void TstTheme::updateLanguageRefillsTheSameLists()
{
    Theme theme;
    QSignalSpy listSpy(&theme, &Theme::supportedLangModelChanged);
    theme.updateLanguage(QString());
    PrefModel* languages = theme.supportedLangModel();
    QCOMPARE(languages->count(), 4);
    QPointer<PrefModelElement> first = languages->get(0);
    theme.updateLanguage(QStringLiteral("de_DE"));
    QCOMPARE(theme.supportedLangModel(), languages);
    QCOMPARE(languages->count(), 4);
    // The refill must create a new row object rather than rewrite the old one, which is gone once
    // pending deletions are delivered.
    QVERIFY(languages->get(0) != first);
    flushDeletes();
    QVERIFY(!first);
    // The property holds the pointer to the list, and that did not change, so no change signal is
    // due. setTheme() differs here: it announces the lists too.
    QCOMPARE(listSpy.count(), 0);
}

// Subtypes 100 and 024 have their own pair of words. The others, including an empty one and
// "none", fall back to Off and On.
void TstTheme::dpt1Actions_data()
{
    QTest::addColumn<QString>("subtype");
    QTest::addColumn<QStringList>("choices");
    const QStringList switchChoices { "Do nothing", "Off", "On" };
    QTest::newRow("heat/cool") << "100" << QStringList { "Do nothing", "Cooling", "Heating" };
    QTest::newRow("day/night") << "024" << QStringList { "Do nothing", "Day", "Night" };
    QTest::newRow("switch") << "001" << switchChoices;
    QTest::newRow("subtype without row") << "020" << switchChoices;
    QTest::newRow("empty") << "" << switchChoices;
    QTest::newRow("neutral row") << "none" << switchChoices;
}

void TstTheme::dpt1Actions()
{
    QFETCH(QString, subtype);
    QFETCH(QStringList, choices);
    Theme theme;
    // Both calls must return the same object, so its contents change with each call. A caller that
    // needs two sets of choices at once has to copy the first.
    PrefModel* first = theme.getCommandButtonBaosDpt1LocalizedAction(QStringLiteral("002"));
    PrefModel* list = theme.getCommandButtonBaosDpt1LocalizedAction(subtype);
    QCOMPARE(list, first);
    QCOMPARE(titles(list), choices);
    // The tag tells the choices apart whatever the language: empty for doing nothing, then "0" and
    // "1". For subtype 100, "0" is Cooling and "1" is Heating.
    QCOMPARE(list->get(0)->entryTag(), QString());
    QCOMPARE(list->get(1)->entryTag(), QStringLiteral("0"));
    QCOMPARE(list->get(2)->entryTag(), QStringLiteral("1"));
}

// These lookups work without a theme having been applied. Language names need the full tag: "de"
// does not match "de_DE" and gives "-". An unknown theme id gives an empty string instead.
void TstTheme::lookups()
{
    Theme theme;
    QCOMPARE(theme.getLocalizedLanguageName(QStringLiteral("de_DE")), QStringLiteral("German"));
    QCOMPARE(theme.getLocalizedLanguageName(QStringLiteral("de")), QStringLiteral("-"));
    QCOMPARE(theme.getLocalizedThemeName(1), QStringLiteral("Dark"));
    QCOMPARE(theme.getLocalizedThemeName(2), QString());
    // Unlike the icon path property, this directory comes without a trailing slash.
    QCOMPARE(theme.getInternalIconsDir(), QStringLiteral("qrc:/design/icons/svg"));
    QCOMPARE(theme.getRoomDefaultPic(), QString());
    QCOMPARE(Theme::getRoomDefaultPicForType(3), QString());
    // The key lists are as long as the icon lists in optionListRows_data(), 16 for the slider and
    // 22 for the button. They hold bare keys, without path or prefix.
    const QStringList sliderIcons = theme.getCustomSliderIcons();
    QCOMPARE(sliderIcons.size(), 16);
    QCOMPARE(sliderIcons.at(14), QStringLiteral("_ico_weather_detail6"));
    const QStringList buttonIcons = theme.getCommandButtonIcons();
    QCOMPARE(buttonIcons.size(), 22);
    QCOMPARE(buttonIcons.at(20), QStringLiteral("_ico_Alarm_on"));
    QCOMPARE(theme.getSupportedLangModel(), theme.supportedLangModel());
    QCOMPARE(theme.getElementOffOnTypeIconModel(), theme.elementOffOnTypeIconModel());
}

// The background is looked up as text, so "#FFD6DEFF" misses although it is the same colour as
// "#ffd6deff". A miss gives black in the light theme and white in the dark one, the values
// setThemeWritesTheSet_data() expects for colorRenderingTitle.
void TstTheme::roomColourTitle_data()
{
    QTest::addColumn<int>("themeId");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QColor>("title");
    QTest::newRow("coloured room") << 0 << "#ffd6deff" << QColor("#808080");
    QTest::newRow("key is case-sensitive") << 0 << "#FFD6DEFF" << QColor("#000000");
    QTest::newRow("transparent, light") << 0 << "#00ffffff" << QColor("#000000");
    QTest::newRow("transparent, dark") << 1 << "#00ffffff" << QColor("#ffffff");
    QTest::newRow("unknown, dark") << 1 << "#ff123456" << QColor("#ffffff");
}

void TstTheme::roomColourTitle()
{
    QFETCH(int, themeId);
    QFETCH(QString, background);
    QFETCH(QColor, title);
    Theme theme;
    theme.setTheme(themeId);
    QCOMPARE(theme.getRenderingColoredBkgTitleColor(background), title);
}

// The sub-kind makes a difference in the rows for types 0, 7 and 13. Their tables end at 17, 15
// and 21, so the rows with 18, 16 and 22 sit one past the end and must get the circle, as must a
// kind of -1.
void TstTheme::elementIconKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subKind");
    QTest::addColumn<QString>("key");
    QTest::newRow("on/off generic") << 0 << 0 << "_ico_genericOn";
    QTest::newRow("on/off light") << 0 << 1 << "_ico_lightOn";
    QTest::newRow("on/off day/night") << 0 << 16 << "_ico_weather_detail2";
    QTest::newRow("on/off shutter") << 0 << 17 << "_ico_shutter";
    QTest::newRow("on/off unknown kind") << 0 << 18 << "_ico_circle";
    QTest::newRow("on/off negative kind") << 0 << -1 << "_ico_circle";
    QTest::newRow("dimmer") << 1 << 0 << "_ico_lightOn";
    QTest::newRow("rgb") << 2 << 0 << "_ico_lightOn";
    QTest::newRow("shutter") << 3 << 0 << "_ico_shutter";
    QTest::newRow("shutter percent") << 4 << 0 << "_ico_shutter";
    QTest::newRow("thermostat") << 5 << 0 << "_ico_temperature";
    QTest::newRow("music") << 6 << 0 << "_ico_music_1";
    QTest::newRow("slider none") << 7 << 0 << "_ico_circle";
    QTest::newRow("slider brightness") << 7 << 15 << "_ico_brightness";
    QTest::newRow("slider id out of table") << 7 << 16 << "_ico_circle";
    QTest::newRow("scene ignores sub-kind") << 8 << 5 << "_ico_szenario";
    QTest::newRow("venetian blind") << 9 << 0 << "_ico_shutter";
    QTest::newRow("room") << 11 << 0 << "_ico_circle";
    QTest::newRow("page") << 12 << 0 << "_ico_circle";
    QTest::newRow("command button scene") << 13 << 21 << "_ico_szenario";
    QTest::newRow("command button door") << 13 << 12 << "_ico_door_locked";
    QTest::newRow("command button out of table") << 13 << 22 << "_ico_circle";
    QTest::newRow("presence simulation") << 14 << 0 << "_ico_circle";
    QTest::newRow("knx scene") << 16 << 0 << "_ico_circle";
    QTest::newRow("generic element") << -1 << 0 << "_ico_circle";
}

// Checks two ways to the same key: the static form, which takes plain numbers, and the form that
// takes an element. A new case in the data is thereby tested against both.
void TstTheme::elementIconKey()
{
    QFETCH(int, type);
    QFETCH(int, subKind);
    QFETCH(QString, key);
    QCOMPARE(Theme::iconNameForElement(type, subKind), key);

    // The element form reads the sub-kind from the element itself.
    using namespace database::persistent::objects;
    // The unique_ptr takes over the created element and frees it on each way out, including the
    // early return and a failed check.
    std::unique_ptr<ps_object_element_t> element(createElementOfType(type));
    if (!element)
        return; // page, KNX scene id, generic: no element kind to make
    // The three classes keep the sub-kind under different setters. Elements of other classes get
    // none, so their key depends on the type alone.
    if (auto* onoff = qobject_cast<psoe_onoff*>(element.get()))
        onoff->setElement_type(subKind);
    else if (auto* slider = qobject_cast<psoe_customslider*>(element.get()))
        slider->setIcon_id(subKind);
    else if (auto* button = qobject_cast<psoe_cmdbtn*>(element.get()))
        button->setIcon(subKind);
    // No theme is applied here, because the key contains neither path nor prefix.
    const Theme theme;
    QCOMPARE(theme.getIconNameForElement(element.get()), key);
}

void TstTheme::onOffIconKeyMatchesItsList()
{
    // The kind picker and the tile show the same icon for every on/off kind.
    Theme theme;
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    const PrefModel* kinds = theme.elementOffOnTypeIconModel();
    for (int row = 0; row < kinds->count(); ++row) {
        // The kind's own number is passed on, not the row index, so the list may be reordered.
        // Number 1, for example, has to give the prefixed path followed by "_ico_lightOn".
        const PrefModelElement* kind = kinds->get(row);
        QCOMPARE(kind->entryIconPic(),
            theme.iconPathWithPrefix() + Theme::iconNameForElement(0, kind->entryNumber()));
    }
}

// The files are checked first, so that a missing font file is not mistaken for a wrongly chosen
// face.
void TstTheme::uiFontFaces()
{
    QVERIFY(QFile::exists(uifont::defaultFolder() + "DejaVuSans-ExtraLight.ttf"));
    QVERIFY(QFile::exists(uifont::defaultFolder() + "DejaVuSans.ttf"));
    QVERIFY(QFile::exists(uifont::defaultFolder() + "DejaVuSans-Bold.ttf"));
    Theme theme;
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    // QFontInfo reports the font that was actually matched, while QFont would merely repeat what
    // was asked for. "Book" is the style name of the normal DejaVu Sans face.
    QCOMPARE(QFontInfo(theme.fontRegular()).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(theme.fontRegular()).styleName(), QStringLiteral("Book"));
    QCOMPARE(QFontInfo(theme.fontRegularBig()).styleName(), QStringLiteral("ExtraLight"));
    QCOMPARE(QFontInfo(theme.fontPrefTableCellSubtitle()).styleName(), QStringLiteral("ExtraLight"));
    // This font sits in the palette, where Palette::applyThemeValues() stores the switch font it
    // is given.
    QCOMPARE(QFontInfo(theme.palette()->control()->ctrlSwitch()->text()->font()).styleName(),
        QStringLiteral("Bold"));
    // The regular font keeps the point size of the application's default font.
    QCOMPARE(theme.fontRegular().pointSizeF(), QFont().pointSizeF());
}

// Two of the three font files are copied to a temporary folder. The missing bold one must cost a
// warning and lower the count to 2, but must not stop the others from being registered.
void TstTheme::missingFontFaceIsSkipped()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char* name : { "DejaVuSans-ExtraLight.ttf", "DejaVuSans.ttf" })
        QVERIFY(QFile::copy(uifont::defaultFolder() + name, folder.filePath(QLatin1String(name))));
    // The text has to match exactly, including the space at the end. The test also fails if this
    // warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, "Failed to load font DejaVuSans-Bold.ttf ");
    QCOMPARE(uifont::registerFaces(folder.path()), 2);
    // A face that is not registered still names the family, for Qt's fallback.
    QCOMPARE(uifont::font(uifont::Face::Bold).family(), QStringLiteral("DejaVu Sans"));
}

// The generated main() creates the application object that fonts, translators and posted events
// need. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
