#include <appcore/appcore.h>
#include <database/persistent/objects/ps_object_user.h>
#include <datamodels/datamodeltypes.h>
#include <storecore/storeregistration.h>
#include <theme/theme.h>
#include <theme/themetypes.h>

#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// What the view tests need beyond the stand-ins: setting the logged-in user, which only C++ may do.
class ViewFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool setUser(QObject* themeMan, const QString& user, int permission)
    {
        auto* theme = qobject_cast<Theme*>(themeMan);
        if (!theme)
            return false;
        theme->setCurrentUserPermission(user, permission);
        return true;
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
        stores::registerStoreTypes();
        // The real type, so that the views read the program's enumeration values.
        qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
        qmlRegisterType<database::persistent::objects::ps_object_user_t>("Core.CoreDatabase", 1, 0, "CoreUser");
    }

    // The views find the program's objects by their context names, as they do in the program.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(VIEWS_STANDINS)));
        QObject* standIns = component.create();
        if (!standIns) {
            qCritical() << component.errors();
            return;
        }
        standIns->setParent(engine);
        QQmlContext* context = engine->rootContext();
        for (const char* name : { "appcore", "dbman" })
            context->setContextProperty(QString::fromLatin1(name), standIns->property(name).value<QObject*>());
        context->setContextProperty(QStringLiteral("programStandIns"), standIns);
        context->setContextProperty(QStringLiteral("viewFixtures"), new ViewFixtures(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_views, Setup)

#include "tst_qml_views.moc"
