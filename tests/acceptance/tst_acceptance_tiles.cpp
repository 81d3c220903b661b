// Operating the tiles in the whole program: a tap on each family's main
// control changes what the tile shows and sends the element's command, a scene started in demo mode ends
// after its run, the thermostat's operation mode is chosen with one command
// and marked, and the venetian blind's arrows answer. Offline, the demo's
// project is first imported into the local project, so that both set-ups
// operate the same elements.

#include "program.h"

#include <database/persistent/objects/elements/ps_object_element.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;
using Element = database::persistent::objects::ps_object_element_t;

namespace {

constexpr int answerMs = 12000;


// The room of the demo project each element stands in.
QString roomOf(const QString& key)
{
    static const QMap<QString, QString> rooms { { "10", "1" }, { "11", "1" }, { "12", "1" }, { "13", "1" },
        { "14", "1" }, { "15", "1" }, { "16", "1" }, { "22", "2" }, { "63", "6" } };
    return rooms.value(key);
}

Element* elementOf(const QString& key)
{
    ElementStore* store = DbMan::getInstance()->element_store();
    return store ? store->getObjects_list().value(key) : nullptr;
}

} // namespace

class TestAcceptanceTiles : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceTiles(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        QVERIFY(m_program.openSettingsAsAdmin());
        if (m_program.setup() == Setup::Offline) {
            // The empty local project gets the demo's elements, as an imported project.
            QFile demo(QStringLiteral(":/conf/demo/0/database_persistent.json"));
            QVERIFY2(demo.open(QIODevice::ReadOnly), qPrintable(demo.fileName()));
            m_program.db()->restorePersistentDbFromObject(QJsonDocument::fromJson(demo.readAll()).object());
            QTRY_VERIFY_WITH_TIMEOUT(elementOf(QStringLiteral("63")) != nullptr, answerMs);
            m_program.settle(1500);
        }
        // The demo's only custom slider shows a measurement, without a slider; as a set-point with
        // its slider it can be operated.
        ElementStore* store = m_program.db()->element_store();
        Element* slider = elementOf(QStringLiteral("63"));
        QVERIFY(slider);
        if (slider->getFlag(Element::ELEMENT_FLAG_STATUSONLY) || slider->property("controls").toInt() != 0) {
            Element* copy = store->createElementFrom(slider);
            QVERIFY(copy);
            copy->setProperty("flags", int(slider->property("flags").toInt() & ~int(Element::ELEMENT_FLAG_STATUSONLY)));
            copy->setProperty("controls", 0);
            m_program.db()->updateElement(QStringLiteral("63"), copy->getTypeEnum(), copy);
            QTRY_VERIFY_WITH_TIMEOUT(elementOf(QStringLiteral("63"))->property("controls").toInt() == 0, answerMs);
        }
        QVERIFY(m_program.closeSettings());
    }

    // A tap on the main control of a tile of each family changes what the tile shows, and its
    // command leaves the tile: a picture that changes alone is a command cut on its way.
    void tapChangesTheTile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("at");
        QTest::newRow("switch") << "11" << "onOffSwitch" << 0.5;
        QTest::newRow("dimmer") << "10" << "dimmerSwitch" << 0.5;
        QTest::newRow("blind") << "13" << "valueSlider" << 0.8;
        QTest::newRow("thermostat") << "14" << "valueSlider" << 0.9;
        QTest::newRow("rgb") << "12" << "rgbSwitch" << 0.5;
        QTest::newRow("scene") << "16" << "scenarioPlayStop" << 0.5;
        QTest::newRow("music") << "15" << "musicPlayPause" << 0.5;
        QTest::newRow("custom slider") << "63" << "valueSlider" << 0.8;
    }

    void tapChangesTheTile()
    {
        QFETCH(QString, key);
        QFETCH(QString, control);
        QFETCH(double, at);
        QQuickItem* tile = showTile(key);
        QVERIFY2(tile, qPrintable(key));
        QQuickItem* target = m_program.findIn(tile, control);
        QVERIFY2(target, qPrintable(control));
        const QImage before = picture(tile);
        Element* element = elementOf(key);
        QVERIFY(element);
        const bool storeShows = element->property("scenario_id").isValid() && m_program.setup() != Setup::Client;
        if (storeShows)
            QTRY_VERIFY_WITH_TIMEOUT(!element->property("status_playpause").toBool(), 5000);
        const QStringList sentBefore = sentFrom(element);
        QVERIFY(tap(target, at));
        QTRY_VERIFY_WITH_TIMEOUT(picture(tile) != before, 10000);
        if (storeShows) {
            // Without a core the scene's run comes back into the store, not from the tile.
            QTRY_VERIFY_WITH_TIMEOUT(element->property("status_playpause").toBool(), answerMs);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(sentFrom(element).size() > sentBefore.size(),
                qPrintable(QStringLiteral("nothing sent for the items %1").arg(itemsOf(element).join(QLatin1Char(' ')))),
                answerMs);
        }
    }

    // A scene started in demo mode shows as running, then ends on its own after its run.
    void sceneRunEnds()
    {
        if (m_program.setup() != Setup::Demo)
            QSKIP("only the demo runs a scene without a core");
        QQuickItem* tile = showTile(QStringLiteral("16"));
        QVERIFY(tile);
        QQuickItem* play = m_program.findIn(tile, QStringLiteral("scenarioPlayStop"));
        QVERIFY(play);
        QTRY_VERIFY_WITH_TIMEOUT(!play->property("btnGenericStatus").toBool(), 5000);
        QElapsedTimer run;
        QVERIFY(m_program.click(play));
        run.start();
        QVERIFY(play->property("btnGenericStatus").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!play->property("btnGenericStatus").toBool(), 5000);
        QVERIFY2(run.elapsed() >= 1500, qPrintable(QString::number(run.elapsed())));
        Element* element = elementOf(QStringLiteral("16"));
        QVERIFY(!element->property("status_playpause").toBool());
    }

    // The mode page shows a line under the current mode, and under no other, while it is open,
    // also when opened again; a choice sends one command and the line moves under it.
    void thermostatModeChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("value");
        QTest::newRow("eco") << "eco" << "3";
        QTest::newRow("comfort, opened again") << "comfort" << "1";
        QTest::newRow("eco, a third time") << "eco" << "3";
    }

    void thermostatModeChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QString, value);
        QQuickItem* tile = showTile(QStringLiteral("14"));
        QVERIFY(tile);
        QQuickItem* detail = openDetail(tile);
        QVERIFY(detail);
        // The detail slides in; its controls show once it has arrived.
        QQuickItem* modeButton = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (modeButton = m_program.findIn(detail, QStringLiteral("opmClick"))) != nullptr; }, answerMs));
        QVERIFY(m_program.click(modeButton));
        QQuickItem* page = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (page = m_program.find(QStringLiteral("thermostatModeSelection"))) != nullptr; }, 5000));
        m_program.waitStill(page);
        m_program.settle(500);
        const QString current = markedModes(page).value(0);
        QCOMPARE(markedModes(page).size(), 1);
        QVERIFY2(current != choice, "the walk chooses another mode than the current one");

        QQuickItem* chosen = m_program.findIn(page, QStringLiteral("modeChoice_") + choice);
        QVERIFY(chosen);
        const QString command = QStringLiteral("Try to exec item 14 with value = ") + value;
        const int sentBefore = Program::logText().count(command);
        QVERIFY(m_program.click(chosen));
        QTRY_COMPARE_WITH_TIMEOUT(markedModes(page), QStringList { choice }, answerMs);
        m_program.settle(500);
        QCOMPARE(Program::logText().count(command) - sentBefore, 1);
        QCOMPARE(markedModes(page), QStringList { choice });
        closeDetails();
    }

    // The venetian blind's arrows look pressed on a quick tap and while held, and send the step of
    // their direction.
    void blindArrows_data()
    {
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("sent");
        QTest::newRow("down") << "lowerHalf" << "Try to exec item 74 with value = 1";
        QTest::newRow("up") << "upperHalf" << "Try to exec item 74 with value = 0";
    }

    void blindArrows()
    {
        QFETCH(QString, half);
        QFETCH(QString, sent);
        QQuickItem* tile = showTile(QStringLiteral("13"));
        QVERIFY(tile);
        QQuickItem* arrow = m_program.findIn(tile, half);
        QVERIFY(arrow);
        QVERIFY(arrow->property("swapped").isValid());
        const int sentBefore = Program::logText().count(sent);
        m_program.waitStill(arrow);
        const QPoint centre = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint();
        const QImage before = picture(tile);

        // A tap, press and release before any frame is drawn.
        QTest::mouseClick(m_program.window(), Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY2(arrow->property("swapped").toBool(), "no pressed look on a tap");
        QVERIFY(picture(tile) != before);
        QTRY_VERIFY(!arrow->property("swapped").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(Program::logText().count(sent) - sentBefore, 1, answerMs);

        QTest::mousePress(m_program.window(), Qt::LeftButton, Qt::NoModifier, centre);
        m_program.settle(200);
        QVERIFY2(arrow->property("swapped").toBool(), "no pressed look while held");
        QTest::mouseRelease(m_program.window(), Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(!arrow->property("swapped").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(Program::logText().count(sent) - sentBefore, 2, answerMs);
    }

private:
    // The items an element's commands go to: its functions', or its scene's.
    static QStringList itemsOf(Element* element)
    {
        QStringList items;
        const QVariantMap functions = element->property("function_map").toMap();
        for (const QVariant& item : functions)
            items << item.toString();
        return items;
    }

    // What shows so far that commands of the element left the program's tiles: in client mode
    // the requests for its items (or its scene) that reached the broker, elsewhere the log lines
    // of the commands the program executed for its items.
    QStringList sentFrom(Element* element) const
    {
        QStringList sent;
        if (m_program.setup() == Setup::Client) {
            QStringList topics;
            for (const QString& item : itemsOf(element))
                topics << QStringLiteral("request/DB/realtime/items/objects_list/") + item;
            const QString scene = element->property("scenario_id").toString();
            if (!scene.isEmpty())
                topics << QStringLiteral("request/DB/realtime/scenary/objects_list/") + scene;
            for (const QString& line : m_program.wire(QStringLiteral("request/DB/realtime/"))) {
                const QString topic = line.section(QLatin1Char(' '), 0, 0);
                if (std::any_of(topics.cbegin(), topics.cend(), [&](const QString& sent) { return topic.endsWith(sent); }))
                    sent << line;
            }
            return sent;
        }
        const QStringList lines = Program::logText().split(QLatin1Char('\n'));
        for (const QString& item : itemsOf(element)) {
            const QString command = QStringLiteral("Try to exec item ") + item + QStringLiteral(" with value");
            for (const QString& line : lines) {
                if (line.contains(command))
                    sent << line;
            }
        }
        return sent;
    }

    // The shown modes of the mode page under which the window shows a line: some pixel of the
    // band just below the choice differs from the band's ends, which no line reaches.
    QStringList markedModes(QQuickItem* page) const
    {
        const QImage shot = m_program.window()->grabWindow();
        const qreal ratio = shot.devicePixelRatio();
        QStringList marked;
        for (const char* key : { "auto", "comfort", "pre", "eco", "off" }) {
            QQuickItem* choice = m_program.findIn(page, QStringLiteral("modeChoice_") + QLatin1String(key));
            if (!choice)
                continue;
            const QRect band = choice->mapRectToScene(QRectF(0, choice->height() + 1, choice->width(), 10))
                                   .toAlignedRect()
                                   .intersected(QRect(QPoint(0, 0), m_program.window()->size()));
            const QRgb background = shot.pixel(QPoint(band.left(), band.top()) * ratio);
            bool line = false;
            for (int y = band.top(); y <= band.bottom() && !line; ++y) {
                for (int x = band.left(); x <= band.right() && !line; ++x)
                    line = shot.pixel(QPoint(x, y) * ratio) != background;
            }
            if (line)
                marked << QLatin1String(key);
        }
        return marked;
    }

    // The tile of the element, on its room's page, in view.
    QQuickItem* showTile(const QString& key)
    {
        closeDetails();
        if (QQuickItem* tile = onScreen(m_program.tileOf(key))) {
            m_program.waitStill(tile);
            return onScreen(tile);
        }
        const QString room = roomOf(key);
        if (room.isEmpty())
            return nullptr;
        QQuickItem* roomTile = onScreen(m_program.tileOf(room));
        if (!roomTile) {
            // Back to the home page, where the rooms are.
            m_program.click(QStringLiteral("btnHome"));
            m_program.settle(800);
            roomTile = onScreen(m_program.tileOf(room));
        }
        if (!roomTile || !m_program.click(roomTile))
            return nullptr;
        QQuickItem* tile = nullptr;
        (void)QTest::qWaitFor([&] { return (tile = onScreen(m_program.tileOf(key))) != nullptr; }, 5000);
        if (tile) {
            // The strip scrolls to the room's page; a tap while it moves lands on another tile.
            m_program.waitStill(tile, 5000);
            tile = onScreen(m_program.tileOf(key));
        }
        return tile;
    }

    // The item when its middle is inside the window, after scrolling it into view.
    QQuickItem* onScreen(QQuickItem* item)
    {
        if (!item)
            return nullptr;
        m_program.reveal(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return QRectF(QPointF(0, 0), m_program.window()->size()).contains(centre) ? item : nullptr;
    }

    void closeDetails()
    {
        for (int i = 0; i < 3 && m_program.find(QStringLiteral("detailBackButton")); ++i)
            m_program.click(QStringLiteral("detailBackButton"));
        // The detail slides out; the strip takes taps again once it has gone.
        (void)QTest::qWaitFor([this] { return !m_program.find(QStringLiteral("detailContent")); }, 5000);
    }

    // The tile's detail, opened with one tap on the tile.
    QQuickItem* openDetail(QQuickItem* tile)
    {
        if (!m_program.click(m_program.findIn(tile, QStringLiteral("tileBackground"))))
            return nullptr;
        return m_program.waitFor(QStringLiteral("detailContent"), answerMs);
    }

    QImage picture(QQuickItem* item) const
    {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return m_program.window()->grabWindow().copy(area.toAlignedRect());
    }

    // A tap at a fraction of the item's width, in its middle row.
    bool tap(QQuickItem* item, double at)
    {
        if (!item)
            return false;
        m_program.waitStill(item);
        m_program.reveal(item);
        const QPoint point = item->mapToScene(QPointF(item->width() * at, item->height() / 2)).toPoint();
        QTest::mouseClick(m_program.window(), Qt::LeftButton, Qt::NoModifier, point);
        m_program.settle(300);
        return true;
    }

};

int main(int argc, char* argv[]) { return acceptance::runAcceptance<TestAcceptanceTiles>(argc, argv); }

#include "tst_acceptance_tiles.moc"
