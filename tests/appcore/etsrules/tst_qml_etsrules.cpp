#include <datamodels/datamodeltypes.h>
#include <storecore/storeregistration.h>
#include <theme/theme.h>
#include <theme/themetypes.h>

#include <QCoreApplication>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQuickTest>

// The enumerations the pages read of the application object's type ("Core.AppCore"), with the
// program's values, until the application object itself is built.
class AppCoreTypeStandIn : public QObject
{
    Q_OBJECT

public:
    enum PrefNavBarToolBtnType
    {
        PREF_NAVBAR_TOOLBTN_NONE = 0,
        PREF_NAVBAR_TOOLBTN_SAVE = 1,
    };
    Q_ENUM(PrefNavBarToolBtnType)
    enum NetManMessageLevel
    {
        MSG_LEVEL_NEUTRAL = 0,
    };
    Q_ENUM(NetManMessageLevel)
    enum DlgBoxButton
    {
        MSG_BUTTONS_OK = 1024,
    };
    Q_ENUM(DlgBoxButton)
    enum DlgBoxMessageTag
    {
        MSG_TAG_NO_VALIDATION = 0,
    };
    Q_ENUM(DlgBoxMessageTag)
};

// What the page tests need beyond the stand-ins: the program's catalogues and the user's right.
class PageFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs the program's catalogue of a language ("de_DE", "es_ES"), or none for an empty name.
    Q_INVOKABLE bool useCatalogue(const QString& language)
    {
        QCoreApplication::removeTranslator(&m_translator);
        if (language.isEmpty())
            return true;
        if (!m_translator.load(QStringLiteral(":/localization/translations/app_%1.qm").arg(language)))
            return false;
        QCoreApplication::installTranslator(&m_translator);
        return true;
    }

    // Logs a user in as the PIN check would; QML itself cannot set the user.
    Q_INVOKABLE bool setUserPermission(QObject* themeMan, int permission)
    {
        auto* theme = qobject_cast<Theme*>(themeMan);
        if (!theme)
            return false;
        theme->setCurrentUserPermission(QString::number(permission), permission);
        return true;
    }

private:
    QTranslator m_translator;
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
        qmlRegisterUncreatableType<AppCoreTypeStandIn>(
            "Core.AppCore", 1, 0, "AppCore", QStringLiteral("the application object is made by the program"));
    }

    // The pages find the program's objects by their context names, as they do in the program.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(ETSRULES_STANDINS)));
        QObject* standIns = component.create();
        if (!standIns) {
            qCritical() << component.errors();
            return;
        }
        standIns->setParent(engine);
        QQmlContext* context = engine->rootContext();
        for (const char* name : { "appcore", "dbman", "prefWindow" })
            context->setContextProperty(QString::fromLatin1(name), standIns->property(name).value<QObject*>());
        context->setContextProperty(QStringLiteral("programStandIns"), standIns);
        context->setContextProperty(QStringLiteral("pageFixtures"), new PageFixtures(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_etsrules, Setup)

#include "tst_qml_etsrules.moc"
