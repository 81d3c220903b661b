#pragma once

// An application object with a real database manager in a temporary data folder and a QML file
// of the suite's own as its root window, which records the functions the object invokes by name
// in its property "calls" as {name, args}.

#include <appcore/appcore.h>
#include <appcore/appdialogs.h>
#include <appcore/startup.h>
#include <dbman/dbman.h>
#include <theme/theme.h>

#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace testsupport {

class RootFixture
{
public:
    explicit RootFixture(const QString& rootQml)
    {
        app = new AppCore;
        dbman = new DbMan(app);
        dbman->setData_root(dir.path() + "/");
        dbman->setConf_root(dir.path() + "/");
        app->startup()->useManagers(dbman, nullptr);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->load(QUrl::fromLocalFile(rootQml));
        theme = std::make_unique<Theme>();
        app->dialogs()->useScene(engine.get(), theme.get(), dir.path() + "/");
        app->dialogs()->useGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
    }

    ~RootFixture()
    {
        engine.reset();
        delete app;
        theme.reset();
    }

    QObject* root() const { return engine->rootObjects().value(0); }

    QVariantList calls() const
    {
        QVariant value = root()->property("calls");
        if (value.userType() == qMetaTypeId<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.toList();
    }

    QTemporaryDir dir;
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Theme> theme;
};

} // namespace testsupport
