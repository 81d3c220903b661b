// The scene overview and action list in Qt Quick Tests: the demo project's
// stores in a real database manager, the real scene models, and a recording
// application object.

#include "../../support/fakeappcore.h"

#include <appcore/appcore.h>

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <scenariomodels/scenario.h>
#include <scenariomodels/scenariolist.h>
#include <scenarystore/scenarystore.h>
#include <storemodels/itempickerlist.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_onoff.h>

#include "storetestsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Makes the models the application shell would hand the views.
class SceneFixtures : public QObject
{
    Q_OBJECT

public:
    SceneFixtures(DbMan* dbman, Theme* theme, QObject* parent) : QObject(parent), m_dbman(dbman), m_theme(theme) { }

    // Logs the user in as the PIN check would.
    Q_INVOKABLE void setUser(const QString& key, int permission) { m_theme->setCurrentUserPermission(key, permission); }

    Q_INVOKABLE QObject* scenarioList(const QString& elementKey)
    {
        return new ScenarioList(m_dbman, m_dbman->element_store()->getElementByKey(elementKey), this);
    }
    // The edit buffer of a stored scene, opened from the scene element sceneElement.
    Q_INVOKABLE QObject* scenario(const QString& key, const QString& sceneElement)
    {
        return new Scenario(m_dbman, m_dbman->element_store()->getElementByKey(sceneElement), key,
            m_dbman->scenary_store()->getScenaryByKey(key), this);
    }
    Q_INVOKABLE QObject* pickerList() { return new ItemPickerList(m_dbman, false, true, true, this); }
    Q_INVOKABLE QObject* element(const QString& key)
    {
        return m_dbman->element_store()->getElementByKey(key);
    }

    // Lights until the project holds count elements, and their removal.
    Q_INVOKABLE void fillElementsUpTo(int count)
    {
        ElementStore* store = m_dbman->element_store();
        for (int n = store->getElementsCount(); n < count; ++n) {
            auto* filler = new database::persistent::objects::psoe_onoff(store);
            filler->setRooms({ "1" });
            const QString key = QStringLiteral("filler%1").arg(n);
            store->setElement(key, filler);
            m_fillers << key;
        }
    }
    Q_INVOKABLE void removeFillers()
    {
        for (const QString& key : qAsConst(m_fillers))
            m_dbman->element_store()->removeElement(key);
        m_fillers.clear();
    }

private:
    DbMan* m_dbman;
    Theme* m_theme;
    QStringList m_fillers;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
        auto* dbman = new DbMan(engine);
        const QJsonObject db = demoDatabase();
        if (db.isEmpty())
            qFatal("the demo project is missing");
        dbman->createElementStore(db.value("elements").toObject());
        dbman->createItemStore(db.value("items").toObject());
        dbman->createScenaryStore(db.value("scenary").toObject());
        dbman->createRulesStore(db.value("rules").toObject());
        dbman->createNotificationsStore(db.value("notify").toObject());
        dbman->createUserStore(db.value("users").toObject());
        auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
        theme->setTheme(0);
        engine->rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
        engine->rootContext()->setContextProperty(
            QStringLiteral("sceneFixtures"), new SceneFixtures(dbman, theme, engine));
        testsupport::installFakeAppCore(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_sceneviews, Setup)

#include "tst_qml_sceneviews.moc"
