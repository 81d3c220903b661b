// The strip's views (swipe view, page, room tile) in Qt Quick Tests, over the
// rooms of a real element store and a recording application object.

#include "../../support/fakeappcore.h"

#include <appcore/appcore.h>

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_room.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_room;

namespace {

constexpr int roomFlags = ps_object_element_t::ELEMENT_FLAG_ENABLED
    | ps_object_element_t::ELEMENT_FLAG_VISIBLE | psoe_room::ROOM_FLAG_LIGHT_ENABLED
    | psoe_room::ROOM_FLAG_SHUTTER_ENABLED | psoe_room::ROOM_FLAG_TEMPERATURE_ENABLED;

QJsonObject project()
{
    const QJsonObject light { { "@class", "psoe_onoff" }, { "name", "Ceiling" }, { "flags", 3 },
        { "rooms", QJsonArray { "1" } }, { "element_type", 1 } };
    const QJsonObject shutter { { "@class", "psoe_shutter" }, { "name", "Window" }, { "flags", 3 },
        { "rooms", QJsonArray { "1" } } };
    const QJsonObject room { { "@class", "psoe_room" }, { "name", "Living room" }, { "flags", roomFlags },
        { "rooms", QJsonArray { "0" } }, { "element_list", QJsonArray { "10", "11" } },
        { "room_picture", "#5B9BD5" } };
    const QJsonObject elements { { "enabled", true },
        { "objects_list", QJsonObject { { "1", room }, { "10", light }, { "11", shutter } } },
        { "page_stack", QJsonObject { { "0", QJsonArray { "1" } } } } };
    const QJsonObject users { { "objects_list",
        QJsonObject { { "0", QJsonObject { { "name", "user" }, { "perm", 0 }, { "pin", "" } } },
            { "3", QJsonObject { { "name", "Lena" }, { "perm", 3 }, { "pin", "" } } },
            { "99", QJsonObject { { "name", "admin" }, { "perm", -1 }, { "pin", "" } } } } } };
    return QJsonObject { { "elements", elements }, { "users", users } };
}

} // namespace

// What the tests change on the project and the theme, which QML itself may not.
class StripFixtures : public QObject
{
    Q_OBJECT

public:
    StripFixtures(DbMan* dbman, Theme* theme, QObject* parent)
        : QObject(parent), m_dbman(dbman), m_theme(theme)
    { }

    Q_INVOKABLE QObject* element(const QString& key) const
    {
        QObject* element = m_dbman->element_store()->getElementByKey(key);
        if (element)
            QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
        return element;
    }

    // Logs a user in as the PIN check would.
    Q_INVOKABLE void setUser(const QString& key, int permission)
    {
        m_theme->setCurrentUserPermission(key, permission);
    }

    Q_INVOKABLE void resetRoom(const QString& key)
    {
        psoe_room* room = m_dbman->element_store()->getElementByKey<psoe_room>(key);
        room->setFlags(roomFlags);
        room->setRoom_picture(QStringLiteral("#5B9BD5"));
        room->setPagePtr(nullptr);
        room->checkIconVisibility();
        QCoreApplication::processEvents();
    }

    Q_INVOKABLE void setRoomVisible(const QString& key, bool visible)
    {
        psoe_room* room = m_dbman->element_store()->getElementByKey<psoe_room>(key);
        const int flags = room->getFlags() & ~int(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
        room->setFlags(visible ? flags | ps_object_element_t::ELEMENT_FLAG_VISIBLE : flags);
    }

    Q_INVOKABLE void setRoomPicture(const QString& key, const QString& picture)
    {
        m_dbman->element_store()->getElementByKey<psoe_room>(key)->setRoom_picture(picture);
    }

    Q_INVOKABLE void setPage(const QString& key, QObject* page)
    {
        m_dbman->element_store()->getElementByKey<psoe_room>(key)->setPagePtr(page);
    }

private:
    DbMan* m_dbman;
    Theme* m_theme;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // As the start-up registers it; it also brings in the program's
        // library, whose resources hold the views under test.
        qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
        auto* dbman = new DbMan(engine);
        // The two stores the views read; the whole build would also run the
        // project's repairs, which wait for a core.
        dbman->createElementStore(project().value("elements").toObject());
        dbman->createUserStore(project().value("users").toObject());
        auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
        theme->setTheme(0);
        engine->rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
        engine->rootContext()->setContextProperty(
            QStringLiteral("stripFixtures"), new StripFixtures(dbman, theme, engine));
        testsupport::installFakeAppCore(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_pagestrip, Setup)

#include "tst_qml_pagestrip.moc"
