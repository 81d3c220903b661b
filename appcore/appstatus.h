#pragma once

// The network manager's status, the GUI state, switching devices, reloading
// the project database and the language.
//
// The GUI state tells the network manager what the views are ready for; the
// synchroniser follows a device switch through the manager going down and up
// again. A database the manager delivers becomes the stores and the page
// strip; a second delivery while one is being built only raises reloadAbort,
// and the running build gives up at its next check.

#include "appcore_global.h"

#include <QJsonObject>
#include <QString>

class AppCore;
class QQmlApplicationEngine;
class QTranslator;
class Theme;

class APPCORE_EXPORT AppStatus
{
public:
    explicit AppStatus(AppCore& app);
    ~AppStatus();

    void setAppGuiStatus(int status);
    void setNetManSync(int state);
    int netManSync() const { return m_netManSync; }
    int netManStatus() const { return m_netManStatus; }
    void switchDevice(const QString& key);
    // Brings the network manager up for the current device while the GUI is
    // still being built, so that its project is there when the views are.
    void switchBeforeGui();
    void demo_modeChanged(bool value);
    void reloadDb(const QJsonObject& json);
    void onNetManagerStatusChanged(int status);
    void onNetConnectStatusChanged(int status);
    void setLanguage();
    void loadTranlsations(const QString& lang);
    void checkLanguageChangeReceived(const QString& lang);

    // The catalogue a language resolves to: its own, the one of its first
    // part ("de" and "de_AT" give "de_DE"), else the source language "en_EN".
    static QString catalogueFor(const QString& lang);
    // The catalogue in use ("" before the first load).
    QString loadedCatalogue() const { return m_loadedCatalogue; }

    // Hands over the scene without the start-up (tools and tests).
    void useScene(QQmlApplicationEngine* engine, Theme* theme);

    // Set by a reload while a page build runs; the build stops at its next step.
    bool reloadInProgress = false;

    // The login a new project brings: the designer's administrator on the
    // local project, nobody on a core's.
    void loginAfterReload();
    bool reloadAbort = false;

private:
    // What the network manager is started on after a switch.
    struct Target
    {
        int mode = 1;
        bool demo = false;
        QString key = QStringLiteral("0");
        QString folder = QStringLiteral("0");
        bool pendingOfflineChanges = false;
        QString host;
        bool localMode = false;
    };
    Target switchTarget(const QString& key) const;
    bool switchUnderWay() const;

    AppCore& m_app;
    int m_netManStatus = -1;
    int m_netManSync = -1;
    // The device the running switch brings up.
    QString m_switchKey;
    QTranslator* m_translator = nullptr;
    QString m_loadedCatalogue;
};
