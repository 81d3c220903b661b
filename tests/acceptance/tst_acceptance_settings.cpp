// The settings as a whole, as an administrator meets them: every page the
// build shows is reached from the first list by tapping rows and left again
// with the back button, a row that opens the file dialog has it cancelled, and
// the theme is switched on its page and back. The client of a core walks them
// on the core's project, with its devices, drivers, datapoints and ETS import.
// Any Qt or QML warning of the run fails it.

#include "program.h"
#include "wheel.h"

#include <theme/theme.h>

#include <QApplication>
#include <QJSValue>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int answerMs = 12000;
// Enough notches of the mouse wheel for the longest list of the settings.
constexpr int maxNotches = 200;

// A row's name on its page: its tag where it has one, else its title.
QString rowKey(QQuickItem* row)
{
    const QString tag = row->property("tag").toString();
    return tag.isEmpty() ? row->property("title").toString() : tag;
}

// Rows whose tap acts instead of opening a page, by tag. The walk also leaves alone every row with
// a switch or a text field, and the rows of a choice list (a list with a checked row): a tap there
// changes a setting.
const QStringList actingRows {
    // Logs the administrator out.
    QStringLiteral("main_Login"),
    // Wipes the project, after a question.
    QStringLiteral("reset_database"),
    // Deletes the log files, after a question; hands them to mail or the desktop's sharing.
    QStringLiteral("log_delete"),
    QStringLiteral("log_share"),
};

// Rows whose tap opens the platform's file dialog, by tag or title: the walk cancels the dialog as
// a user does and finds the program on the same page.
const QStringList fileDialogRows {
    QStringLiteral("save_export_file"),
    QStringLiteral("select_import_file"),
    // The ETS import's export file.
    QStringLiteral("Select ETS OPC-Export file"),
};

// Pages whose rows open no page, by their name: the walk taps none of them.
const QStringList pagesOfActingRows {
    // A datapoint's row picks it for the page that asked for one; its editor opens from the
    // button behind the row.
    QStringLiteral("PrefStack_Config_Visu_Items"),
    // A device's row chooses that device and connects to it.
    QStringLiteral("PrefStack_Config_Devices"),
    // A driver's row picks it for the ETS import and goes back there.
    QStringLiteral("PrefStack_Config_Driver_Selection"),
    // The driver's status as the core reports it: each row shows one value.
    QStringLiteral("PrefStack_Config_Driver_Info"),
};

// Pages that no row of the settings opens in this run, and why; a name ending in "*" stands for
// every page whose name starts so.
struct Unreached
{
    QStringList pages;
    std::function<bool(const Program&)> applies;
};

const QList<Unreached>& unreached()
{
    static const QList<Unreached> list {
        // The editors of the runtime's tiles open from the add button and a tile's menu.
        { { "PrefStack_Config_Visu_Room_Detail*", "PrefStack_Config_Visu_Element_*", "PrefStack_Config_Visu_Item_Detail*" },
            [](const Program&) { return true; } },
        // The date/time menu's two rows stand on the plug-ins page itself.
        { { "PrefStack_Config_DateTime" }, [](const Program&) { return true; } },
        // A BAOS project lives in the device: no drivers, datapoint list or ETS import while configuring it.
        { { "PrefStack_Config_Driver*", "PrefStack_Config_Datapoint*", "PrefStack_Config_Visu_Items" },
            [](const Program& p) { return p.app()->getAppKnxBaosMode(); } },
        // The designer alone manages no devices and pairs no clients.
        { { "PrefStack_Config_Device*", "PrefStack_Config_Client*" },
            [](const Program& p) { return p.app()->getAppIdeOnlyMode(); } },
        // Demo mode keeps to its own project: the devices row is shown but disabled.
        { { "PrefStack_Config_Device*" }, [](const Program& p) { return p.setup() == Setup::Demo; } },
        // A driver's status is what a core reports of it: the local project has no core to ask.
        { { "PrefStack_Config_Driver_Info" }, [](const Program& p) { return p.setup() == Setup::Offline; } },
        // The editors of a driver, a device and an import rule open from the button behind their
        // row or from "+", as a wizard of their own; a driver's bus scan and a device's pairing
        // start from inside the editor, where a bus or a panel has to answer.
        { { "PrefStack_Config_Driver_Knx*", "PrefStack_Config_Driver_Scan*", "PrefStack_Config_Device_Detail*",
              "PrefStack_Config_Devices_Pairing_Scan", "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail" },
            [](const Program&) { return true; } },
        // The ETS import's steps follow a chosen export file; the client_config area walks them.
        { { "PrefStack_Config_Datapoint_Ets_Import_S*" }, [](const Program&) { return true; } },
        // Written back to, logged in to the cloud, started with the system and paired with clients
        // on the maker's panel only.
        { { "PrefStack_Baos_Userdata", "PrefStack_Config_Cloud*", "PrefStack_Client_Autostart", "PrefStack_Config_Client*" },
            [](const Program& p) { return !p.app()->isBrandDevice(); } },
        { { "PrefStack_Config_Visu_Design_Selection_View" },
            [](const Program& p) { return !p.app()->getAppEnableVisuGridSelection(); } },
        // The offline project starts without rules or notifications, its plug-ins switched off.
        { { "PrefStack_Config_Rules_Detail", "PrefStack_Config_Notifications_Detail",
              "PrefStack_Config_DateTime_Astroclock_Status", "PrefStack_Config_DateTime_Synchronization_Mode",
              "PrefStack_Config_Plugins_Smartbuttons_Timeout" },
            [](const Program& p) { return p.setup() == Setup::Offline; } },
    };
    return list;
}

// The settings window's report of the pages it made, caught on its way to the log.
QString& pagesReport()
{
    static QString line;
    return line;
}

QtMessageHandler& nextHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void catchPagesReport(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("settings pages started")))
        pagesReport() = message;
    if (nextHandler())
        nextHandler()(type, context, message);
}

bool mayStayUnopened(const QString& page, const Program& program)
{
    for (const Unreached& group : unreached()) {
        for (const QString& name : group.pages) {
            const bool match = name.endsWith(QLatin1Char('*')) ? page.startsWith(name.chopped(1)) : page == name;
            if (match && group.applies(program))
                return true;
        }
    }
    return false;
}

} // namespace

class TestAcceptanceSettings : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceSettings(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        nextHandler() = qInstallMessageHandler(catchPagesReport);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(nextHandler());
        stopProgram();
    }

    // From the first list, breadth-first: each row that leads to a page opens it with a title and
    // without a warning, and the back button returns; in the end every page the window made was opened.
    void everyPageOpens()
    {
        QVERIFY(m_program.openSettingsAsAdmin());
        // The window makes its pages in the background once it is first shown, and reports them.
        QTRY_VERIFY_WITH_TIMEOUT(!pagesReport().isEmpty(), answerMs);
        QVERIFY(goTo({}));
        QCOMPARE(pageName(m_program.currentPage()), QStringLiteral("PrefStack_Main"));

        QSet<QString> opened { QStringLiteral("PrefStack_Main") };
        QList<QStringList> queue { QStringList() };
        while (!queue.isEmpty()) {
            const QStringList path = queue.takeFirst();
            QVERIFY2(goTo(path), qPrintable(path.join(" > ")));
            const QString here = pageName(m_program.currentPage());
            for (const QString& key : rowsToTap()) {
                const QString where = here + QStringLiteral(" > ") + key;
                if (m_program.currentPage() == nullptr || pageName(m_program.currentPage()) != here)
                    QVERIFY2(goTo(path), qPrintable(where));
                QQuickItem* before = m_program.currentPage();
                QVERIFY2(m_program.click(findRow(key)), qPrintable(where));
                if (fileDialogRows.contains(key)) {
                    QVERIFY2(Program::cancelFileDialog(), qPrintable(where + QStringLiteral(": no file dialog, or it stayed")));
                    QVERIFY2(m_program.running(), qPrintable(where + QStringLiteral(": the cancelled dialog ended the program")));
                    m_program.settle(300);
                    QVERIFY2(m_program.settingsShown() && m_program.currentPage() == before,
                        qPrintable(where + QStringLiteral(": the cancelled dialog left the page ") + m_program.dialogText()));
                    continue;
                }
                QVERIFY2(QTest::qWaitFor([&] { return m_program.settingsShown() && m_program.currentPage() != before; },
                             answerMs),
                    qPrintable(where + QStringLiteral(": no page opened ") + m_program.dialogText()));
                arrive();
                const QString there = pageName(m_program.currentPage());
                checkShown(where + QStringLiteral(" (") + there + QLatin1Char(')'));
                if (QTest::currentTestFailed())
                    return;
                if (!opened.contains(there)) {
                    opened << there;
                    queue << (QStringList(path) << key);
                }
                QVERIFY(m_program.click(QStringLiteral("prefBackArea")));
                QVERIFY2(QTest::qWaitFor([&] { return m_program.settingsShown() && m_program.currentPage() == before; },
                             answerMs),
                    qPrintable(where + QStringLiteral(": back does not return ") + m_program.dialogText()));
                arrive();
            }
        }

        QVERIFY(goTo({}));
        // Each page the window made was opened or has its reason above.
        const QRegularExpression made(QStringLiteral("main_pref: (\\d+) of (\\d+) settings pages started"));
        const QRegularExpressionMatch reported = made.match(pagesReport());
        QVERIFY2(reported.hasMatch(), qPrintable(pagesReport()));
        const QStringList started = startedPages();
        QCOMPARE(started.size(), reported.captured(1).toInt());
        QCOMPARE(pageNames().size(), reported.captured(2).toInt());
        QStringList missing;
        for (const QString& name : started) {
            if (!opened.contains(name) && !mayStayUnopened(name, m_program))
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row opens: ") + missing.join(QStringLiteral(", "))));
    }

    // In a window too short for the first list, the mouse wheel scrolls it to its end, where its
    // last row shows whole, and a tap on that row opens its page.
    void shortWindowScrollsToTheLastRow()
    {
        QQuickWindow* window = m_program.window();
        const QSize before = window->size();
        const auto restore = qScopeGuard([&] {
            window->resize(before);
            m_program.settle(800);
        });
        window->resize(before.width(), 420);
        m_program.settle(800);
        QVERIFY(goTo({}));
        QQuickItem* list = m_program.findIn(m_program.currentPage(), QStringLiteral("mainList"));
        QVERIFY(list);
        QVERIFY2(!list->property("atYEnd").toBool(), "the first list fits the short window");
        for (int notch = 0; notch < 20 && scroll(list, -120); ++notch) {
        }
        QVERIFY2(list->property("atYEnd").toBool(), "the wheel does not scroll the list to its end");

        QQuickItem* last = nullptr;
        for (QQuickItem* row : rowsShown()) {
            if (row->parentItem() == list->property("contentItem").value<QQuickItem*>()
                && (!last || row->property("tcIndex").toInt() > last->property("tcIndex").toInt()))
                last = row;
        }
        QVERIFY(last && tappable(last));
        const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QVERIFY(view.contains(last->mapRectToScene(QRectF(0, 0, last->width(), last->height()))));
        QQuickItem* page = m_program.currentPage();
        QVERIFY(m_program.click(last));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.currentPage() != page, answerMs);
        arrive();
        checkShown(rowKey(last));
    }

    // App > Design: dark and back to light, as a user picks them. The theme reports each; the runtime's
    // tiles take their colours, and the shield over the runtime beside the settings keeps its grey.
    void switchTheme()
    {
        Theme* theme = m_program.app()->theme();
        QCOMPARE(theme->themeId(), int(Theme::THEME_INDEX_LIGHT));
        // Closed from the first list: closed inside a wizard, the settings come back on its page.
        QVERIFY(goTo({}));
        QVERIFY(m_program.closeSettings());
        const QColor lightTile = theme->colorRenderingBkg();
        // A point where a tile's own background shows; the offline project starts without tiles.
        const QPoint tile = tilePoint(shot(QStringLiteral("home-light")), lightTile);
        QVERIFY(!tile.isNull() || m_program.setup() == Setup::Offline);

        QVERIFY(openThemePage());
        QQuickItem* shield = m_program.find(QStringLiteral("runtimeMouseShield"));
        QVERIFY(shield);
        const QPoint shielded = shieldPoint();
        const QImage designLight = shot(QStringLiteral("design-light"));
        QVERIFY(chooseTheme(QStringLiteral("1")));
        QCOMPARE(theme->themeId(), int(Theme::THEME_INDEX_DARK));
        QVERIFY(m_program.showingPage("prefStackClient"));

        QVERIFY(openThemePage());
        // The shield is one grey whatever the theme: over the header, black in both, it looks the same.
        QCOMPARE(shield->property("color").value<QColor>(), QColor(QStringLiteral("#838383")));
        QCOMPARE(shot(QStringLiteral("design-dark")).pixel(shielded), designLight.pixel(shielded));
        QVERIFY(m_program.closeSettings());
        const QImage homeDark = shot(QStringLiteral("home-dark"));
        QVERIFY(theme->colorRenderingBkg() != lightTile);
        if (!tile.isNull())
            QCOMPARE(homeDark.pixelColor(tile).rgb(), theme->colorRenderingBkg().rgb());

        QVERIFY(openThemePage());
        QVERIFY(chooseTheme(QStringLiteral("0")));
        QCOMPARE(theme->themeId(), int(Theme::THEME_INDEX_LIGHT));
        QVERIFY(m_program.closeSettings());
        if (!tile.isNull())
            QCOMPARE(shot(QStringLiteral("home-light-again")).pixelColor(tile).rgb(), lightTile.rgb());
    }

private:
    // A picture of the window, also kept in /tmp for looking at it.
    QImage shot(const QString& name) const
    {
        m_program.settle(300);
        const QString file = QDir::temp().filePath(
            QStringLiteral("settings-%1-%2.png").arg(acceptance::setupName(m_program.setup()), name));
        m_program.grab(file);
        return QImage(file);
    }

    // The first tile whose background shows in that colour at a point beside its picture.
    QPoint tilePoint(const QImage& picture, const QColor& background) const
    {
        QPoint found;
        m_program.findWhere([&](QQuickItem* item) {
            QQuickItem* parent = item->parentItem();
            if (!parent || parent->objectName() != QLatin1String("Control_Page_grid") || !item->isVisible())
                return false;
            const QPoint at = item->mapToScene(QPointF(6, item->height() * 0.6)).toPoint();
            if (!picture.rect().contains(at) || picture.pixelColor(at).rgb() != background.rgb())
                return false;
            found = at;
            return true;
        });
        return found;
    }

    // A point of the runtime's header beside the settings window, under the shield.
    QPoint shieldPoint() const
    {
        const QRectF settings = pref()->mapRectToScene(QRectF(0, 0, pref()->width(), pref()->height()));
        return QPoint(int(settings.right() + m_program.window()->width()) / 2, 40);
    }

    bool openThemePage()
    {
        return goTo({ QStringLiteral("App"), QStringLiteral("client_theme_selection") })
            && m_program.showingPage("prefStackClientTheme");
    }

    bool chooseTheme(const QString& id)
    {
        QQuickItem* page = m_program.currentPage();
        if (!m_program.click(findRow(id)))
            return false;
        // The page goes back to the App page once the theme is set.
        if (!QTest::qWaitFor([&] { return m_program.currentPage() != page; }, answerMs))
            return false;
        arrive();
        return true;
    }

    QQuickItem* pref() const { return m_program.prefWindow(); }

    // Waits until the settings stand still: shown, no page on its way in or out.
    void arrive()
    {
        QQuickItem* stack = pref()->findChild<QQuickItem*>(QStringLiteral("prefStack"));
        if (!QTest::qWaitFor([&] { return m_program.settingsShown() && !stack->property("busy").toBool(); }, answerMs))
            return;
        m_program.waitStill(m_program.prefWindow());
        m_program.waitStill(m_program.currentPage());
    }

    // The names of the preference window's page table.
    QStringList pageNames() const
    {
        QStringList names;
        const QVariantList table = pref()->property("pageTable").value<QJSValue>().toVariant().toList();
        for (const QVariant& row : table)
            names << row.toList().value(0).toString();
        return names;
    }

    // The window's page of that name, looked up in its table: nothing that a user does.
    QQuickItem* pageOf(const QString& name) const
    {
        QVariant page;
        QMetaObject::invokeMethod(pref(), "page", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, name));
        return qobject_cast<QQuickItem*>(page.value<QObject*>());
    }

    QString pageName(QQuickItem* page) const
    {
        if (!page)
            return QString();
        for (const QString& name : pageNames()) {
            if (pageOf(name) == page)
                return name;
        }
        return QStringLiteral("?");
    }

    QStringList startedPages() const
    {
        QStringList names;
        for (const QString& name : pageNames()) {
            if (pageOf(name))
                names << name;
        }
        return names;
    }

    // The page that just opened shows, is named (in the bar, or in its header where the bar keeps
    // the name of the page it came from) and warned nothing.
    void checkShown(const QString& where)
    {
        QQuickItem* page = m_program.currentPage();
        QVERIFY2(page && page->isVisible(), qPrintable(where));
        QQuickItem* title = m_program.find(QStringLiteral("prefTitle"));
        QVERIFY2(title, qPrintable(where));
        const QString bar = title->property("text").toString();
        const QString own = page->property("preftitle").toString();
        if (!own.isEmpty())
            QVERIFY2(bar == own, qPrintable(where + QStringLiteral(": the bar shows '%1', the page is '%2'").arg(bar, own)));
        QVERIFY2(!bar.isEmpty() || !page->property("headerTitle").toString().isEmpty(),
            qPrintable(where + QStringLiteral(": no title")));
        const QStringList warned = m_warnings.take();
        QVERIFY2(warned.isEmpty(), qPrintable(where + QLatin1Char('\n') + warned.join(QLatin1Char('\n'))));
    }

    // The table cells of the current page that are shown now.
    QList<QQuickItem*> rowsShown() const
    {
        QList<QQuickItem*> rows;
        m_program.findWhere(
            [&](QQuickItem* item) {
                if (item->property("tcIndex").isValid() && item->property("tag").isValid() && item->isVisible())
                    rows << item;
                return false;
            },
            m_program.currentPage());
        return rows;
    }

    QList<QQuickItem*> listViews() const
    {
        QList<QQuickItem*> lists;
        m_program.findWhere(
            [&](QQuickItem* item) {
                if (item->inherits("QQuickListView"))
                    lists << item;
                return false;
            },
            m_program.currentPage());
        return lists;
    }

    // Visits the rows of the current page until visit says so: the rows outside its lists, then
    // each list's rows as a user reads them, scrolled down with the mouse wheel from its top, a row
    // once it shows whole. A list is left scrolled back to its top, unless visit stopped in it.
    void forEachRow(const std::function<bool(QQuickItem*)>& visit)
    {
        const QList<QQuickItem*> lists = listViews();
        const auto inList = [&](QQuickItem* row) {
            for (QQuickItem* list : lists) {
                if (row->parentItem() == list->property("contentItem").value<QQuickItem*>())
                    return true;
            }
            return false;
        };
        for (QQuickItem* row : rowsShown()) {
            if (!inList(row) && visit(row))
                return;
        }
        for (QQuickItem* list : lists) {
            scrollToEnd(list, 120);
            QSet<int> read;
            for (int notch = 0; notch < maxNotches; ++notch) {
                const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
                for (QQuickItem* row : rowsShown()) {
                    const int index = row->property("tcIndex").toInt();
                    if (row->parentItem() != list->property("contentItem").value<QQuickItem*>() || read.contains(index)
                        || !view.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))))
                        continue;
                    read << index;
                    if (visit(row))
                        return;
                }
                if (!scroll(list, -120))
                    break;
            }
            scrollToEnd(list, 120);
        }
    }

    // One notch of the wheel over the list (a negative angle scrolls down), then the list at rest;
    // false when the list is at that end already.
    bool scroll(QQuickItem* list, int angle)
    {
        if (list->property(angle < 0 ? "atYEnd" : "atYBeginning").toBool())
            return false;
        acceptance::wheel(m_program.window(), list, angle);
        m_program.settle(50);
        (void)QTest::qWaitFor([list] { return !list->property("moving").toBool(); }, answerMs);
        return true;
    }

    // The wheel rolled until the list is at the end it moves toward.
    void scrollToEnd(QQuickItem* list, int angle)
    {
        for (int notch = 0; notch < maxNotches && scroll(list, angle); ++notch) {
        }
    }

    QQuickItem* findRow(const QString& key)
    {
        QQuickItem* found = nullptr;
        forEachRow([&](QQuickItem* row) {
            if (rowKey(row) == key && tappable(row))
                found = row;
            return found != nullptr;
        });
        return found;
    }

    static bool tappable(QQuickItem* row)
    {
        if (row->property("disabled").toBool() || row->property("switchControl").toBool()
            || row->property("inputFieldControl").toBool() || row->property("disableClickAction").toBool())
            return false;
        return !actingRows.contains(rowKey(row)) && !rowKey(row).isEmpty();
    }

    // The keys of the rows to tap on the current page; none on a choice list.
    QStringList rowsToTap()
    {
        QStringList keys;
        if (pagesOfActingRows.contains(pageName(m_program.currentPage())))
            return keys;
        bool choice = false;
        forEachRow([&](QQuickItem* row) {
            choice = row->property("selected").toBool();
            if (tappable(row) && !keys.contains(rowKey(row)))
                keys << rowKey(row);
            return choice;
        });
        return choice ? QStringList() : keys;
    }

    // Opens the settings on the first list and taps down the path of row keys.
    bool goTo(const QStringList& path)
    {
        if (!m_program.openSettingsAsAdmin() || !m_program.openSettingsMain())
            return false;
        arrive();
        for (const QString& key : path) {
            QQuickItem* before = m_program.currentPage();
            if (!m_program.click(findRow(key))
                || !QTest::qWaitFor([&] { return m_program.settingsShown() && m_program.currentPage() != before; }, answerMs))
                return false;
            arrive();
        }
        return true;
    }
};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceSettings>(argc, argv);
}

#include "tst_acceptance_settings.moc"
