// The element tiles and detail views in Qt Quick Tests: real elements of the
// data model, a real user store, and a recording application object.

#include "../../support/fakeappcore.h"

#include <appcore/appcore.h>

#include <dbman/dbman.h>
#include <theme/theme.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {

QJsonObject elements()
{
    // Three elements, so that a test can put the element limit at the count.
    auto light = [](const char* name) {
        return QJsonObject { { "@class", "psoe_onoff" }, { "name", name }, { "flags", 3 },
            { "element_type", 1 } };
    };
    return QJsonObject { { "enabled", true },
        { "objects_list", QJsonObject { { "10", light("A") }, { "11", light("B") }, { "12", light("C") } } },
        { "page_stack", QJsonObject {} } };
}

QJsonObject users()
{
    // "5" may operate, "6" may only look.
    return QJsonObject { { "objects_list",
        QJsonObject { { "0", QJsonObject { { "name", "user" }, { "perm", 0 }, { "pin", "" } } },
            { "5", QJsonObject { { "name", "Lena" }, { "perm", 3 }, { "pin", "" } } },
            { "6", QJsonObject { { "name", "Guest" }, { "perm", 1 }, { "pin", "" } } },
            { "99", QJsonObject { { "name", "admin" }, { "perm", -1 }, { "pin", "" } } } } } };
}

QJsonObject scenes()
{
    // Scene "7" is assigned to the panel's first sequence button, "8" to none.
    return QJsonObject { { "enabled", true },
        { "objects_list",
            QJsonObject { { "7",
                              QJsonObject { { "enabled", true }, { "name", "Evening" }, { "smvalue", "0" },
                                  { "objects_list", QJsonObject {} } } },
                { "8",
                    QJsonObject { { "enabled", true }, { "name", "Night" }, { "smvalue", "" },
                        { "objects_list", QJsonObject {} } } } } } };
}

QJsonObject items()
{
    // Red channel items with the interpreters an installation may hold.
    auto item = [](const char* interpreter) {
        return QJsonObject { { "name", "red" }, { "interpreter", interpreter }, { "type", "dtp_5" } };
    };
    return QJsonObject { { "objects_list",
        QJsonObject { { "101", item("0.5") }, { "102", item("0") }, { "103", item("bright") },
            { "104", item("") } } } };
}

} // namespace

// Logging a user in is for C++ only; the tests do it through this.
class TileFixtures : public QObject
{
    Q_OBJECT

public:
    TileFixtures(Theme* theme, QObject* parent) : QObject(parent), m_theme(theme) { }

    Q_INVOKABLE void setUser(const QString& key, int permission)
    {
        m_theme->setCurrentUserPermission(key, permission);
    }

private:
    Theme* m_theme;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
        // Its constructor registers the element types the views bind.
        auto* dbman = new DbMan(engine);
        dbman->createElementStore(elements());
        dbman->createUserStore(users());
        dbman->createScenaryStore(scenes());
        dbman->createItemStore(items());
        dbman->createSmartbuttons(QJsonObject { { "enabled", true }, { "timeout", 30 } });
        auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
        theme->setTheme(0);
        engine->rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
        engine->rootContext()->setContextProperty(
            QStringLiteral("tileFixtures"), new TileFixtures(theme, engine));
        testsupport::installFakeAppCore(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_tiles, Setup)

#include "tst_qml_tiles.moc"
