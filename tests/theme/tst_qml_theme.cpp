#include <database/persistent/objects/elements/element_factory.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <datamodels/datamodeltypes.h>
#include <theme/themetypes.h>

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

using namespace database::persistent::objects;

// Element objects as the stores hand them to the views, made on request by the QML tests.
class ElementFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A new element of a type id (null for ids without a kind), owned by the fixtures.
    Q_INVOKABLE QObject* element(int typeId) { return keep(createElementOfType(typeId, this)); }
    Q_INVOKABLE QObject* onoff(int kind)
    {
        auto* onoff = new psoe_onoff(this);
        onoff->setElement_type(kind);
        return keep(onoff);
    }
    Q_INVOKABLE QObject* thermostat(int opmType)
    {
        auto* thermostat = new psoe_thermostat(this);
        thermostat->setOpm_type(opmType);
        return keep(thermostat);
    }

private:
    static QObject* keep(QObject* object)
    {
        if (object)
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        registerDataModelTypes();
        registerThemeTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("elementFixtures", new ElementFixtures(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_theme, Setup)

#include "tst_qml_theme.moc"
