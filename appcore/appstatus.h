#pragma once

// The network manager's status, the GUI state, switching devices, reloading
// the project database and the language.

#include "appcore_global.h"

#include <QJsonObject>
#include <QString>

class AppCore;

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
    void demo_modeChanged(bool value);
    void reloadDb(const QJsonObject& json);
    void onNetManagerStatusChanged(int status);
    void onNetConnectStatusChanged(int status);
    void setLanguage();
    void loadTranlsations(const QString& lang);
    void checkLanguageChangeReceived(const QString& lang);

    // Set by a reload while a page build runs; the build stops at its next step.
    bool reloadInProgress = false;
    bool reloadAbort = false;

private:
    AppCore& m_app;
    int m_netManStatus = -1;
    int m_netManSync = -1;
};
