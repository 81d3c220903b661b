// Elements of every family in the whole program: added on a room page through
// the room's "+" and the element editor, renamed in the editor its tile's menu
// opens, and deleted from that menu; each seen on the room page and where it
// lasts (the saved local project offline, the core's copy in client mode).
// Tiles are moved as the program lets a user move them: dragged by their menu
// onto another tile of the same page, an element within its room and a room
// among the rooms of the home page.

#include "program.h"
#include "wheel.h"

#include <appcore/startup.h>
#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;
using Element = database::persistent::objects::ps_object_element_t;
using Room = database::persistent::objects::psoe_room;

namespace {

constexpr int answerMs = 12000;
const QString kitchen = QStringLiteral("2");

QString elementNamed(const QString& name)
{
    ElementStore* store = DbMan::getInstance()->element_store();
    const auto elements = store ? store->getObjects_list() : decltype(store->getObjects_list()) {};
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (it.value() && it.value()->getName() == name)
            return it.key();
    }
    return QString();
}

QStringList keysOf(const QJsonValue& list)
{
    QStringList keys;
    for (const QJsonValue& key : list.toArray())
        keys << key.toString();
    return keys;
}

QStringList elementListOf(const QString& room)
{
    auto* element = DbMan::getInstance()->element_store()->getElementByKey(room);
    return element ? element->property("element_list").toStringList() : QStringList();
}

QStringList roomsOf(const QString& key)
{
    auto* element = DbMan::getInstance()->element_store()->getElementByKey(key);
    return element ? element->getRooms() : QStringList();
}

// The element types in the order the type list offers them.
QStringList typeListOrder()
{
    QStringList tags;
    for (int type : { Element::ELEMENT_TYPE_ONOFF, Element::ELEMENT_TYPE_DIMMER, Element::ELEMENT_TYPE_SHUTTER_UPDOWN,
             Element::ELEMENT_TYPE_SHUTTER_PERCENT, Element::ELEMENT_TYPE_RAFFSTORE, Element::ELEMENT_TYPE_RGB,
             Element::ELEMENT_TYPE_THERMOSTAT, Element::ELEMENT_TYPE_SCENARIO, Element::ELEMENT_TYPE_SCENARIO_KNX,
             Element::ELEMENT_TYPE_CUSTOM_SLIDER, Element::ELEMENT_TYPE_MUSIC, Element::ELEMENT_TYPE_COMMAND_BUTTON })
        tags << QString::number(type);
    return tags;
}

// The row of the current settings page with that tag, brought into view with the mouse wheel as
// a user scrolls a long list down to it, once the page has come to rest: the settings' stack
// takes no taps while a page slides.
QQuickItem* scrollToRow(Program& program, const QString& tag)
{
    QQuickItem* stack = program.find(QStringLiteral("prefStack"));
    if (!stack || !QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, answerMs))
        return nullptr;
    QQuickItem* list = program.findIn(program.currentPage(), QStringLiteral("mainList"));
    for (int notch = 0; list && notch < 30; ++notch) {
        if (QQuickItem* row = program.row(tag)) {
            const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            if (shown.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))))
                return row;
        }
        acceptance::wheel(program.window(), list, -120);
        Program::settle(250);
    }
    return nullptr;
}

} // namespace

class TestAcceptanceElements : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceElements(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        QVERIFY(m_program.openSettingsAsAdmin());
        // Tiles move in configuration mode; a client's administrator switches it on with a tap.
        if (!m_program.app()->ideConfigMode()) {
            QVERIFY(m_program.click(m_program.findIn(m_program.row(QStringLiteral("main_config_mode")), QStringLiteral("cellSwitch"))));
            QTRY_VERIFY_WITH_TIMEOUT(m_program.app()->ideConfigMode(), answerMs);
        }
        QVERIFY(m_program.closeSettings());
        // The offline project starts empty: the elements go into a room of its own.
        if (!DbMan::getInstance()->element_store()->getRoomsList().contains(kitchen)) {
            QVERIFY(m_program.click(QStringLiteral("mainAdminAddButton")));
            QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
            m_program.settle(500);
            m_program.type(QStringLiteral("Kitchen"));
            QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
            QTRY_VERIFY_WITH_TIMEOUT(!(m_room = elementNamed(QStringLiteral("Kitchen"))).isEmpty(), answerMs);
            QVERIFY(m_program.closeSettings());
        } else {
            m_room = kitchen;
        }
    }

    void addRenameDelete_data()
    {
        QTest::addColumn<int>("type");
        // The class a project file and the core name the element by.
        QTest::addColumn<QString>("stored");
        QTest::newRow("switch") << int(Element::ELEMENT_TYPE_ONOFF) << "psoe_onoff";
        QTest::newRow("dimmer") << int(Element::ELEMENT_TYPE_DIMMER) << "psoe_dimmer";
        QTest::newRow("RGB") << int(Element::ELEMENT_TYPE_RGB) << "psoe_rgb";
        QTest::newRow("shutter") << int(Element::ELEMENT_TYPE_SHUTTER_UPDOWN) << "psoe_shutter";
        QTest::newRow("venetian blind") << int(Element::ELEMENT_TYPE_RAFFSTORE) << "psoe_raffstore";
        QTest::newRow("thermostat") << int(Element::ELEMENT_TYPE_THERMOSTAT) << "psoe_thermostat";
        QTest::newRow("music") << int(Element::ELEMENT_TYPE_MUSIC) << "psoe_music";
        QTest::newRow("custom slider") << int(Element::ELEMENT_TYPE_CUSTOM_SLIDER) << "psoe_customslider";
        QTest::newRow("scene") << int(Element::ELEMENT_TYPE_SCENARIO) << "psoe_scenario";
    }

    void addRenameDelete()
    {
        QFETCH(int, type);
        QFETCH(QString, stored);
        const QString name = QStringLiteral("Test %1").arg(QTest::currentDataTag());
        const QString renamed = name + QStringLiteral(" 2");

        QQuickItem* editor = newElementEditor();
        QVERIFY(editor);
        QVERIFY(clickName());
        m_program.type(name);
        // The type chosen from the type list; the list goes back to the editor.
        QVERIFY(m_program.openRow(QStringLiteral("elementDetailTypeSelection"), answerMs));
        QQuickItem* typeRow = scrollToRow(m_program, QString::number(type));
        QVERIFY2(typeRow, "the type is not in the list");
        QVERIFY(m_program.click(typeRow));
        QTRY_COMPARE_WITH_TIMEOUT(m_program.currentPage(), editor, answerMs);
        m_program.waitStill(m_program.prefWindow());
        QCOMPARE(editor->property("_elementType").toInt(), type);
        // A custom slider needs its range, typed on its parameter page.
        if (type == Element::ELEMENT_TYPE_CUSTOM_SLIDER) {
            editor->setProperty("_element_custom_slider_min_value", QStringLiteral("0"));
            editor->setProperty("_element_custom_slider_max_value", QStringLiteral("100"));
            editor->setProperty("_element_custom_slider_tick_step", QStringLiteral("10"));
            editor->setProperty("_element_custom_slider_value_step", QStringLiteral("1"));
        }
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QString key;
        QTRY_VERIFY_WITH_TIMEOUT(!(key = elementNamed(name)).isEmpty(), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QCOMPARE(DbMan::getInstance()->element_store()->getElementByKey(key)->getTypeIndex(), type);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.closeSettings(), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.tileOf(key), answerMs);
        checkLasting(key, name, stored);
        checkInRoom(key, true);
        // A failed check returns from its helper only: the walk ends here, as it would on a
        // failure of its own.
        if (QTest::currentTestFailed())
            return;

        // Renamed in the editor that its tile's menu opens.
        QVERIFY(m_program.openTileMenu(key));
        QVERIFY(m_program.click(QStringLiteral("contextMenuEntry0")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
        m_program.settle(500);
        QVERIFY(clickName());
        m_program.key(Qt::Key_End);
        m_program.type(QStringLiteral(" 2"));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_COMPARE_WITH_TIMEOUT(elementNamed(renamed), key, answerMs);
        checkLasting(key, renamed, stored);
        checkInRoom(key, true);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(m_program.closeSettings(), answerMs);

        // Deleted from its tile's menu: settings, link, copy, delete.
        QVERIFY(m_program.openTileMenu(key));
        QVERIFY(m_program.click(QStringLiteral("contextMenuEntry3")));
        QTRY_VERIFY_WITH_TIMEOUT(elementNamed(renamed).isEmpty(), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.tileOf(key), answerMs);
        checkLasting(key, QString(), stored);
        checkInRoom(key, false);
    }

    // The type list of a new element offers the types in one order, whatever the set-up and
    // however its page was made.
    void typeListOrder()
    {
        QQuickItem* editor = newElementEditor();
        QVERIFY(editor);
        QVERIFY(m_program.openRow(QStringLiteral("elementDetailTypeSelection"), answerMs));
        QQuickItem* list = m_program.currentPage();
        QVERIFY(list != editor);
        m_program.waitStill(list);
        QCOMPARE(shownTags(list), ::typeListOrder());
        // Back to the editor with a choice, and out without saving.
        QVERIFY(m_program.click(scrollToRow(m_program, QString::number(Element::ELEMENT_TYPE_ONOFF))));
        QTRY_COMPARE_WITH_TIMEOUT(m_program.currentPage(), editor, answerMs);
        QVERIFY(m_program.closeSettings());
    }

    // A tile dragged by its menu onto another tile of its room takes that tile's place in the
    // room's order, on the page at once the core has answered and where the project lasts; every
    // element stays in the room. Positions are those of the room's three elements before the drag.
    void orderWithinRoom_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first onto last") << 0 << 2 << QList<int> { 1, 2, 0 };
        QTest::newRow("last onto first") << 2 << 0 << QList<int> { 2, 0, 1 };
        QTest::newRow("middle onto last") << 1 << 2 << QList<int> { 0, 2, 1 };
    }

    void orderWithinRoom()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(QList<int>, order);
        QVERIFY(makeOrderRoom());
        const QStringList before = elementListOf(m_orderRoom);
        QCOMPARE(before.size(), 3);
        QStringList expected;
        for (int position : order)
            expected << before.at(position);

        QVERIFY(showRoom(m_orderRoom));
        QVERIFY(dragTile(before.at(from), before.at(onto)));
        QTRY_COMPARE_WITH_TIMEOUT(elementListOf(m_orderRoom), expected, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(tileKeys(before.first()), QStringList { m_orderRoom } + expected, answerMs);
        for (const QString& key : expected)
            QCOMPARE(roomsOf(key), QStringList { m_orderRoom });
        if (lasts())
            QTRY_COMPARE_WITH_TIMEOUT(lastingList(m_orderRoom, "element_list"), expected, answerMs);
    }

    // Nothing on a room page takes an element to another room: dropped on the room's own tile at
    // the head of the page it stays where it was, in its room and at its place.
    void dropOnRoomTileKeepsTheElement()
    {
        QVERIFY(makeOrderRoom());
        const QStringList before = elementListOf(m_orderRoom);
        QVERIFY(showRoom(m_orderRoom));
        QVERIFY(dragTile(before.last(), m_orderRoom));
        m_program.settle(1000);
        QCOMPARE(elementListOf(m_orderRoom), before);
        QCOMPARE(roomsOf(before.last()), QStringList { m_orderRoom });
        QCOMPARE(tileKeys(before.first()), QStringList { m_orderRoom } + before);
        if (lasts())
            QCOMPARE(lastingList(m_orderRoom, "element_list"), before);
        // The refusal is logged, and nothing else.
        for (const QString& line : m_program.takeLogProblems())
            QVERIFY2(line.contains(QLatin1String("Not allowed to drop on room element")), qPrintable(line));
    }

    // A room's tile dragged onto another on the home page takes that room's place among the
    // rooms: the tiles of the home page, the order of the room pages and where the project lasts
    // follow.
    // The last room goes onto the earliest room in view with it (a page scrolls under no drag),
    // then back onto the room that is last now, which restores the order.
    void roomOrderOnHome_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("last onto an earlier room") << false;
        QTest::newRow("back onto the last room") << true;
    }

    void roomOrderOnHome()
    {
        QFETCH(bool, back);
        QVERIFY(makeOrderRoom());
        ElementStore* store = DbMan::getInstance()->element_store();
        const QStringList before = store->getRoomsList();
        QVERIFY(before.size() >= 2);
        QVERIFY(!back || !m_movedRoom.isEmpty());
        const QString dragged = back ? m_movedRoom : before.last();

        QVERIFY(m_program.click(QStringLiteral("btnHome")));
        m_program.settle(600);
        QVERIFY(m_program.app()->isCurrentHomepage());
        QQuickItem* draggedTile = m_program.tileOf(dragged);
        QVERIFY(draggedTile);
        m_program.reveal(draggedTile);
        QString target = before.last();
        for (int i = 0; !back && i < before.size() - 1; ++i) {
            if (inView(m_program.tileOf(before.at(i)))) {
                target = before.at(i);
                break;
            }
        }
        QVERIFY(target != dragged);
        QVERIFY(inView(m_program.tileOf(target)));
        QStringList expected = before;
        expected.move(expected.indexOf(dragged), expected.indexOf(target));
        if (back)
            QCOMPARE(expected, m_roomsAtStart);
        else
            m_roomsAtStart = before;

        QVERIFY(dragTile(dragged, target));
        QTRY_COMPARE_WITH_TIMEOUT(store->getRoomsList(), expected, answerMs);
        m_movedRoom = dragged;
        QTRY_COMPARE_WITH_TIMEOUT(tileKeys(dragged), expected, answerMs);
        QStringList pages;
        const QList<QObject*> strip = m_program.app()->swipepages();
        for (int i = AppCore::PAGE_OFFSET_ROOMS; i < strip.size(); ++i)
            pages << (strip.at(i) ? strip.at(i)->property("room_id").toString() : QString());
        QCOMPARE(pages, expected);
        // The moved room's page is still the one its tile leads to.
        m_program.app()->gotoRoom(dragged);
        m_program.settle(600);
        QCOMPARE(m_program.app()->getCurrentRoomId(), dragged);
        if (lasts())
            QTRY_COMPARE_WITH_TIMEOUT(keysOf(lastingPageStack().value("0")), expected, answerMs);
    }

    // No view of the program moves an element to another room: its menu offers settings, links,
    // copy and delete, its editor has no room row, and a drop only reorders one page. A room
    // change can still come from the core (another tool on the project); sent here as such a
    // tool does, through the manager, the tile leaves the first room's page for the other's, the
    // rooms' element lists follow and so does the project where it lasts. Then it goes back.
    void roomChangeFromTheCore_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("switch") << int(Element::ELEMENT_TYPE_ONOFF);
        QTest::newRow("dimmer") << int(Element::ELEMENT_TYPE_DIMMER);
        QTest::newRow("shutter") << int(Element::ELEMENT_TYPE_SHUTTER_UPDOWN);
    }

    void roomChangeFromTheCore()
    {
        QFETCH(int, type);
        QVERIFY(makeOrderRoom());
        ElementStore* store = DbMan::getInstance()->element_store();
        QCOMPARE(elementListOf(m_orderRoom).size(), 3);
        const QString key = inOrderRoom(type);
        QVERIFY(!key.isEmpty());
        const QStringList kitchen = elementListOf(m_room);
        QVERIFY(tileOnPage(m_orderRoom, key));

        QVERIFY(changeRoom(key, m_room));
        QTRY_COMPARE_WITH_TIMEOUT(elementListOf(m_room), kitchen + QStringList { key }, answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!elementListOf(m_orderRoom).contains(key), answerMs);
        QCOMPARE(roomsOf(key), QStringList { m_room });
        QTRY_VERIFY_WITH_TIMEOUT(tileOnPage(m_room, key) && !tileOnPage(m_orderRoom, key), answerMs);
        QVERIFY(showRoom(m_room));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.tileOf(key) && m_program.tileOf(key)->isVisible(), answerMs);
        if (lasts()) {
            QTRY_COMPARE_WITH_TIMEOUT(lastingList(m_room, "element_list"), kitchen + QStringList { key }, answerMs);
            QTRY_VERIFY_WITH_TIMEOUT(!lastingList(m_orderRoom, "element_list").contains(key), answerMs);
            QCOMPARE(lastingList(key, "rooms"), QStringList { m_room });
        }

        // The first room's "all lights" reaches the lights still in it and no longer the moved one.
        if (type != Element::ELEMENT_TYPE_SHUTTER_UPDOWN) {
            const QString stays = inOrderRoom(
                type == Element::ELEMENT_TYPE_ONOFF ? Element::ELEMENT_TYPE_DIMMER : Element::ELEMENT_TYPE_ONOFF);
            QVERIFY(switchRoomLights(m_orderRoom));
            QTRY_VERIFY_WITH_TIMEOUT(isOn(stays), answerMs);
            m_program.settle(500);
            QVERIFY2(!isOn(key), "the room's lights switched an element that left the room");
            QVERIFY(switchRoomLights(m_orderRoom));
            QTRY_VERIFY_WITH_TIMEOUT(!isOn(stays), answerMs);
        }

        QVERIFY(changeRoom(key, m_orderRoom));
        QTRY_COMPARE_WITH_TIMEOUT(elementListOf(m_room), kitchen, answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(tileOnPage(m_orderRoom, key) && !tileOnPage(m_room, key), answerMs);
        QVERIFY(store->getElementByKey(key));
        QCOMPARE(elementListOf(m_orderRoom).count(key), 1);
        if (lasts()) {
            QTRY_COMPARE_WITH_TIMEOUT(lastingList(m_room, "element_list"), kitchen, answerMs);
            QTRY_COMPARE_WITH_TIMEOUT(lastingList(m_orderRoom, "element_list").count(key), 1, answerMs);
            QCOMPARE(lastingList(key, "rooms"), QStringList { m_orderRoom });
        }
    }

private:
    // The tags of the rows a settings list shows, top to bottom.
    static QStringList shownTags(QQuickItem* page)
    {
        auto* rows = page->property("mainListFilter").value<QAbstractItemModel*>();
        if (!rows)
            return {};
        const int tagRole = rows->roleNames().key(QByteArrayLiteral("entryTag"), -1);
        QStringList tags;
        for (int row = 0; row < rows->rowCount(); ++row)
            tags << rows->index(row, 0).data(tagRole).toString();
        return tags;
    }

    // The editor of a new element, opened with the room page's "+".
    QQuickItem* newElementEditor()
    {
        m_program.app()->gotoRoom(m_room);
        m_program.settle(600);
        if (!m_program.click(QStringLiteral("mainAdminAddButton"))
            || !QTest::qWaitFor([this] { return m_program.settingsShown(); }, answerMs))
            return nullptr;
        m_program.waitStill(m_program.prefWindow());
        return m_program.currentPage();
    }

    // A click on the element editor's name field, as a user gives it the keys.
    bool clickName()
    {
        QQuickItem* row = m_program.row(QStringLiteral("elementDetailName"));
        QQuickItem* field = row ? m_program.findIn(row, QStringLiteral("cellInputField")) : nullptr;
        return field && m_program.click(field) && QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 3000);
    }

    // Whether the set-up keeps the project anywhere: demo mode keeps nothing.
    bool lasts() const { return m_program.setup() != Setup::Demo; }

    // The element where the project lasts: the saved local project offline, absent once deleted;
    // in client mode the core's own copy, what it last published of the element (null once
    // deleted, undefined when it published nothing of it since the program came).
    QJsonValue lastingElement(const QString& key) const
    {
        if (m_program.setup() == Setup::Client)
            return m_program.coreStatus(QStringLiteral("persistent/elements/objects_list/") + key);
        return m_program.savedProject().value("elements").toObject().value("objects_list").toObject().value(key);
    }

    // A list of keys of the element where the project lasts ("element_list" of a room, "rooms").
    QStringList lastingList(const QString& key, const char* list) const
    {
        return keysOf(lastingElement(key).toObject().value(QLatin1String(list)));
    }

    // The page stack where the project lasts; the core sends it whole on each change.
    QJsonObject lastingPageStack() const
    {
        if (m_program.setup() == Setup::Client)
            return m_program.coreStatus(QStringLiteral("persistent/elements/page_stack")).toObject();
        return m_program.savedProject().value("elements").toObject().value("page_stack").toObject();
    }

    // What lasts of an element, in a line a failure shows: its name, class and rooms, or why
    // there is none.
    QString lastingOutline(const QString& key) const
    {
        const QJsonValue element = lastingElement(key);
        if (element.isUndefined() && m_program.setup() == Setup::Client)
            return QStringLiteral("nothing published");
        if (!element.isObject())
            return QStringLiteral("gone");
        const QJsonObject held = element.toObject();
        return outline(held.value("name").toString(), held.value("@class").toString(), keysOf(held.value("rooms")));
    }

    static QString outline(const QString& name, const QString& stored, const QStringList& rooms)
    {
        return QStringLiteral("%1 | %2 | in %3").arg(name, stored, rooms.join(QLatin1Char(',')));
    }

    // A room of its own with a switch, a dimmer and a shutter, made once through the manager as
    // the editors make them; the editors themselves are walked in addRenameDelete.
    bool makeOrderRoom()
    {
        ElementStore* store = DbMan::getInstance()->element_store();
        if (!m_orderRoom.isEmpty() && store->getElementByKey(m_orderRoom))
            return true;
        const int shown = Element::ELEMENT_FLAG_ENABLED | Element::ELEMENT_FLAG_VISIBLE;
        Element* room = store->createElementOfType(Element::ELEMENT_TYPE_ROOM);
        room->setProperty("name", QStringLiteral("Order"));
        room->setProperty("rooms", QStringList { QStringLiteral("0") });
        // As the room editor makes a room: its main lights, shutters, music and temperature on.
        room->setProperty("flags", shown | Room::ROOM_FLAG_LIGHT_ENABLED | Room::ROOM_FLAG_SHUTTER_ENABLED
                | Room::ROOM_FLAG_MUSIC_ENABLED | Room::ROOM_FLAG_TEMPERATURE_ENABLED);
        m_orderRoom = DbMan::getInstance()->addElement(Element::ELEMENT_TYPE_ROOM, room);
        if (m_orderRoom.isEmpty())
            return false;
        const QList<int> types { Element::ELEMENT_TYPE_ONOFF, Element::ELEMENT_TYPE_DIMMER,
            Element::ELEMENT_TYPE_SHUTTER_UPDOWN };
        for (int type : types) {
            Element* element = store->createElementOfType(type);
            element->setProperty("name", QStringLiteral("Order %1").arg(type));
            element->setProperty("rooms", QStringList { m_orderRoom });
            element->setProperty("flags", shown);
            if (type == Element::ELEMENT_TYPE_ONOFF)
                element->setProperty("element_type", 1);
            if (DbMan::getInstance()->addElement(type, element).isEmpty())
                return false;
        }
        return QTest::qWaitFor([this] { return elementListOf(m_orderRoom).size() == 3; }, answerMs);
    }

    // Whether the tile shows in its page's frame, but for a sliver at its edges: a drag reaches it.
    bool inView(QQuickItem* tile) const
    {
        if (!tile)
            return false;
        QQuickItem* frame = tile->parentItem();
        while (frame && !frame->inherits("QQuickFlickable"))
            frame = frame->parentItem();
        if (!frame)
            return false;
        const QRectF shown = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        const QRectF body(tile->width() * 0.1, tile->height() * 0.1, tile->width() * 0.8, tile->height() * 0.8);
        return shown.contains(tile->mapRectToScene(body));
    }

    // Sends the element again with `room` as its room, as the editor sends an element.
    bool changeRoom(const QString& key, const QString& room)
    {
        ElementStore* store = DbMan::getInstance()->element_store();
        Element* element = store->getElementByKey(key);
        Element* copy = element ? store->createElementFrom(element) : nullptr;
        if (!copy)
            return false;
        copy->setProperty("rooms", QStringList { room });
        DbMan::getInstance()->updateElement(key, copy->getTypeIndex(), copy);
        return true;
    }

    // Whether the page of `room` holds a tile of the element.
    bool tileOnPage(const QString& room, const QString& key) const
    {
        for (QObject* page : m_program.app()->swipepages()) {
            if (!page || page->property("room_id").toString() != room)
                continue;
            auto* grid = page->findChild<QQuickItem*>(QStringLiteral("Control_Page_grid"));
            for (QQuickItem* tile : grid ? grid->childItems() : QList<QQuickItem*>()) {
                QObject* element = tile->property("element").value<QObject*>();
                if (element && element->property("id").toString() == key)
                    return true;
            }
        }
        return false;
    }

    // The element of that type in the room of makeOrderRoom().
    QString inOrderRoom(int type) const
    {
        ElementStore* store = DbMan::getInstance()->element_store();
        for (const QString& key : elementListOf(m_orderRoom)) {
            Element* element = store->getElementByKey(key);
            if (element && element->getTypeIndex() == type)
                return key;
        }
        return QString();
    }

    static bool isOn(const QString& key)
    {
        auto* element = DbMan::getInstance()->element_store()->getElementByKey(key);
        return element && element->property("status_onoff").toBool();
    }

    // The lights button of the room's tile on the home page, as a user presses it.
    bool switchRoomLights(const QString& room)
    {
        if (!m_program.click(QStringLiteral("btnHome")))
            return false;
        m_program.settle(600);
        QQuickItem* tile = m_program.tileOf(room);
        if (!tile)
            return false;
        m_program.reveal(tile);
        return m_program.click(m_program.findIn(tile, QStringLiteral("iconLights")));
    }

    bool showRoom(const QString& room)
    {
        m_program.app()->gotoRoom(room);
        m_program.settle(600);
        return m_program.app()->getCurrentRoomId() == room;
    }

    // The element keys of the shown tiles of the grid that holds the tile of `key`, in the
    // order the grid lays them out.
    QStringList tileKeys(const QString& key) const
    {
        QQuickItem* tile = m_program.tileOf(key);
        QQuickItem* grid = tile ? tile->parentItem() : nullptr;
        if (!grid)
            return {};
        QList<QQuickItem*> tiles;
        for (QQuickItem* child : grid->childItems()) {
            if (child->isVisible() && child->property("element").value<QObject*>())
                tiles << child;
        }
        // The layout puts the tiles row by row, left to right.
        std::stable_sort(tiles.begin(), tiles.end(), [](QQuickItem* a, QQuickItem* b) {
            return qFuzzyCompare(a->y() + 1, b->y() + 1) ? a->x() < b->x() : a->y() < b->y();
        });
        QStringList keys;
        for (QQuickItem* child : tiles)
            keys << child->property("element").value<QObject*>()->property("id").toString();
        return keys;
    }

    // As an administrator drags a tile on a desktop: its menu opened with the right button, the
    // covered tile pressed beside the menu's buttons and let go with its centre over the other
    // tile; then the menu closed.
    bool dragTile(const QString& key, const QString& ontoKey)
    {
        if (!m_program.openTileMenu(key))
            return false;
        QQuickItem* tile = m_program.tileOf(key);
        QQuickItem* onto = m_program.tileOf(ontoKey);
        if (!tile || !onto)
            return false;
        QQuickWindow* window = m_program.window();
        const QPointF grip(tile->width() * 0.2, tile->height() * 0.6);
        const QPointF offset = grip - QPointF(tile->width() / 2, tile->height() / 2);
        const QPoint start = tile->mapToScene(grip).toPoint();
        const QPoint end = (onto->mapToScene(QPointF(onto->width() / 2, onto->height() / 2)) + offset).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        const int steps = 12;
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(window, start + (end - start) * step / steps, 15);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
        m_program.settle(300);
        QQuickItem* close = m_program.findIn(tile, QStringLiteral("contextMenuClose"));
        if (close)
            m_program.click(close);
        m_program.settle(300);
        return true;
    }

    // The element sits in the room the "+" was pressed in and in no other, once, in the store
    // and where the project lasts; a deleted one has left the room's list.
    void checkInRoom(const QString& key, bool inRoom)
    {
        QTRY_COMPARE_WITH_TIMEOUT(elementListOf(m_room).count(key), inRoom ? 1 : 0, answerMs);
        if (inRoom)
            QCOMPARE(roomsOf(key), QStringList { m_room });
        if (lasts())
            QTRY_COMPARE_WITH_TIMEOUT(lastingList(m_room, "element_list").count(key), inRoom ? 1 : 0, answerMs);
    }

    // Where the project lasts, the element has that name and class and sits in the room the "+"
    // was pressed in; with no name it is gone.
    void checkLasting(const QString& key, const QString& name, const QString& stored)
    {
        if (!lasts())
            return;
        const QString expected = name.isEmpty() ? QStringLiteral("gone") : outline(name, stored, { m_room });
        QTRY_COMPARE_WITH_TIMEOUT(lastingOutline(key), expected, answerMs);
    }

    QString m_room;
    QString m_orderRoom;
    // The home page's rooms before the first room drag, and the room it moved.
    QStringList m_roomsAtStart;
    QString m_movedRoom;
};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceElements>(argc, argv);
}

#include "tst_acceptance_elements.moc"
