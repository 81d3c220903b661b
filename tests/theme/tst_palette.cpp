#include <theme/palette.h>
#include <theme/theme.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The values the theme writes into the palette, with the signal that announces each.
struct Written
{
    QString path;
    std::function<QVariant(Palette*)> read;
    std::function<QObject*(Palette*)> owner;
    const char* signal;
    QVariant value;
};

std::vector<Written> writtenValues()
{
    std::vector<Written> values;
    const QString accent = QStringLiteral("#598AA4");
    for (const char* category : { "generic", "electric", "shading", "access", "alarm", "heating", "cooling",
             "irrigation", "multimedia", "scenary" }) {
        const auto gradient = [category](Palette* p) {
            return p->category()->property(category).value<PalData*>()->gradient();
        };
        values.push_back({ QStringLiteral("category.%1.gradient.top").arg(category),
            [gradient](Palette* p) { return QVariant(gradient(p)->top()); }, gradient,
            SIGNAL(topChanged(QString)), accent });
        values.push_back({ QStringLiteral("category.%1.gradient.bottom").arg(category),
            [gradient](Palette* p) { return QVariant(gradient(p)->bottom()); }, gradient,
            SIGNAL(bottomChanged(QString)), accent });
    }
    const auto switchNormal = [](Palette* p) { return p->control()->ctrlSwitch()->bkgNormal()->gradient(); };
    values.push_back(
        { "ctrlSwitch.bkgNormal.gradient.top", [=](Palette* p) { return QVariant(switchNormal(p)->top()); },
            switchNormal, SIGNAL(topChanged(QString)), QStringLiteral("#ffBCBCBC") });
    const auto switchText = [](Palette* p) { return p->control()->ctrlSwitch()->text(); };
    values.push_back({ "ctrlSwitch.text.color", [=](Palette* p) { return QVariant(switchText(p)->color()); },
        switchText, SIGNAL(colorChanged(QColor)), QColor("#ff000000") });
    values.push_back(
        { "ctrlSwitch.text.font", [=](Palette* p) { return QVariant(switchText(p)->font().family()); },
            switchText, SIGNAL(fontChanged(QFont)), QStringLiteral("DejaVu Sans") });
    const auto innerBorder
        = [](Palette* p) { return p->control()->ctrlButton()->bkgInnerNormal()->border(); };
    values.push_back({ "ctrlButton.bkgInnerNormal.border.color",
        [=](Palette* p) { return QVariant(innerBorder(p)->color()); }, innerBorder,
        SIGNAL(colorChanged(QColor)), QColor("#598AA4") });
    values.push_back({ "ctrlButton.bkgInnerNormal.border.width",
        [=](Palette* p) { return QVariant(innerBorder(p)->width()); }, innerBorder, SIGNAL(widthChanged(int)),
        1 });
    const auto buttonLabel = [](Palette* p) { return p->control()->ctrlButton()->label(); };
    values.push_back(
        { "ctrlButton.label.color", [=](Palette* p) { return QVariant(buttonLabel(p)->color()); },
            buttonLabel, SIGNAL(colorChanged(QColor)), QColor("#000000") });
    const auto sliderBkg = [](Palette* p) { return p->control()->ctrlSlider()->bkgNormal(); };
    values.push_back(
        { "ctrlSlider.bkgNormal.color", [=](Palette* p) { return QVariant(sliderBkg(p)->color()); },
            sliderBkg, SIGNAL(colorChanged(QColor)), QColor(Qt::transparent) });
    const auto sliderFill = [](Palette* p) { return p->control()->ctrlSlider()->fillNormal(); };
    values.push_back(
        { "ctrlSlider.fillNormal.bottom", [=](Palette* p) { return QVariant(sliderFill(p)->bottom()); },
            sliderFill, SIGNAL(bottomChanged(QString)), accent });
    const auto cellIcon = [](Palette* p) { return p->pref()->table()->cell()->icon(); };
    values.push_back({ "pref.table.cell.icon.size", [=](Palette* p) { return QVariant(cellIcon(p)->size()); },
        cellIcon, SIGNAL(sizeChanged(QSize)), QSize(32, 32) });
    return values;
}

} // namespace

class TstPalette : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void themeWritesAndAnnouncesItsValues();
    void settersAnnounceOnlyChanges();
    void childCanBeReplacedButNotRemoved();
};

void TstPalette::startsEmpty()
{
    Palette palette;
    QCOMPARE(palette.pref()->table()->cell()->icon()->size(), QSize(-1, -1));
    QVERIFY(!palette.pref()->table()->cell()->icon()->size().isValid());
    QVERIFY(!palette.control()->ctrlButton()->label()->color().isValid());
    QVERIFY(palette.control()->ctrlSwitch()->bkgNormal()->gradient()->top().isNull());
    QVERIFY(palette.category()->scenary()->gradient()->middle().isNull());
    QCOMPARE(palette.control()->ctrlButton()->bkgNormal()->border()->width(), 0);
    // The whole tree hangs off the palette.
    QCOMPARE(palette.control()->ctrlSlider()->fillNormal()->parent()->parent()->parent(), &palette);
}

void TstPalette::themeWritesAndAnnouncesItsValues()
{
    Theme theme;
    Palette* palette = theme.palette();
    const std::vector<Written> values = writtenValues();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const Written& value : values)
        spies.push_back(std::make_unique<QSignalSpy>(value.owner(palette), value.signal));

    theme.setTheme(Theme::THEME_INDEX_DARK);
    for (std::size_t i = 0; i < values.size(); ++i) {
        QVERIFY2(values[i].read(palette) == values[i].value, qPrintable(values[i].path));
        QVERIFY2(spies[i]->count() == 1, qPrintable(values[i].path));
    }
    // Both sets write the same palette, and announce it again.
    theme.setTheme(Theme::THEME_INDEX_LIGHT);
    for (std::size_t i = 0; i < values.size(); ++i) {
        QVERIFY2(values[i].read(palette) == values[i].value, qPrintable(values[i].path));
        QVERIFY2(spies[i]->count() == 2, qPrintable(values[i].path));
    }
    QSignalSpy iconSize(palette->pref()->table()->cell()->icon(), &CtrlIcon::sizeChanged);
    theme.setPrefTheme(Theme::PREF_THEME_INDEX_DEFAULT);
    QCOMPARE(iconSize.count(), 1);
    // Never written by a theme.
    QVERIFY(palette->category()->heating()->gradient()->middle().isNull());
    QVERIFY(!palette->category()->heating()->color().isValid());
    QVERIFY(!palette->control()->ctrlSwitch()->bkgNormal()->border()->color().isValid());
}

void TstPalette::settersAnnounceOnlyChanges()
{
    Gradient gradient;
    QSignalSpy spy(&gradient, &Gradient::topChanged);
    gradient.setTop(QStringLiteral("#598AA4"));
    gradient.setTop(QStringLiteral("#598AA4"));
    QCOMPARE(spy.count(), 1);
    // The theme's writer announces even an unchanged value, so bound views re-read it.
    gradient.applyTop(QStringLiteral("#598AA4"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0), QVariant(QStringLiteral("#598AA4")));
}

void TstPalette::childCanBeReplacedButNotRemoved()
{
    Palette palette;
    QPointer<Controls> original = palette.control();
    QSignalSpy spy(&palette, &Palette::controlChanged);

    auto* replacement = new Controls(&palette);
    palette.setControl(replacement);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(palette.control(), replacement);
    QVERIFY(original); // still a child of the palette
    QCOMPARE(original->parent(), &palette);

    QTest::ignoreMessage(
        QtWarningMsg, "Palette.control cannot be set to null; the palette keeps its current object");
    palette.setControl(nullptr);
    QCOMPARE(palette.control(), replacement);
    QCOMPARE(spy.count(), 1);

    // A replacement destroyed elsewhere leaves no dangling pointer, and a theme switch skips it.
    delete replacement;
    QVERIFY(!palette.control());
    palette.applyThemeValues(QFont());
}

QTEST_MAIN(TstPalette)
#include "tst_palette.moc"
