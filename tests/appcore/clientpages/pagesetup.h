#pragma once

// What the client, cloud and scan page suites and their picture tool share: the QML types the
// pages import, the stand-ins of the program's objects, and fixtures QML cannot make itself.

#include <appcore/appcore.h>
#include <database/persistent/objects/ps_object_user.h>
#include <datamodels/datamodeltypes.h>
#include <pairman/pairman.h>
#include <storecore/storeregistration.h>
#include <storemodels/usersmodel.h>
#include <theme/theme.h>
#include <theme/themetypes.h>

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>

// What the page tests need beyond the stand-ins: client devices as the core hands them over,
// the user's right and the program's catalogues.
class PageFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A client device under the key the core gave it; the model takes it over.
    Q_INVOKABLE bool addClient(
        QObject* model, const QString& key, const QString& name, const QString& serial, bool enabled)
    {
        auto* users = qobject_cast<UsersModel*>(model);
        if (!users)
            return false;
        auto* device = new UsersModel::Device();
        device->setUsername(QStringLiteral("user_") + key);
        device->setDescription(name);
        device->setSerial(serial);
        device->setEnabled(enabled);
        return users->append(device, key);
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

private:
    QTranslator m_translator;
};

inline void registerPageTypes()
{
    registerDataModelTypes();
    registerThemeTypes();
    stores::registerStoreTypes();
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    qmlRegisterUncreatableType<PairMan>(
        "Core.CoreDatabase", 1, 0, "PairMan", QStringLiteral("the pairing manager is made by the program"));
    qmlRegisterType<database::persistent::objects::ps_object_user_t>("Core.CoreDatabase", 1, 0, "CoreUser");
}

// The pages find the program's objects by their context names, as they do in the program.
inline QObject* installStandIns(QQmlEngine* engine)
{
    QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(CLIENTPAGES_STANDINS)));
    QObject* standIns = component.create();
    if (!standIns) {
        qCritical() << component.errors();
        return nullptr;
    }
    standIns->setParent(engine);
    QQmlContext* context = engine->rootContext();
    for (const char* name : { "appcore", "dbman", "prefWindow" })
        context->setContextProperty(QString::fromLatin1(name), standIns->property(name).value<QObject*>());
    context->setContextProperty(QStringLiteral("programStandIns"), standIns);
    context->setContextProperty(QStringLiteral("pageFixtures"), new PageFixtures(engine));
    return standIns;
}
