#include "appstatus.h"

#include "appcore.h"

AppStatus::AppStatus(AppCore& app)
    : m_app(app)
{
}

AppStatus::~AppStatus() = default;

void AppStatus::setAppGuiStatus(int status)
{
    m_app.m_appGuiStatus = status;
    emit m_app.appGuiStatusChanged(status);
}

void AppStatus::setNetManSync(int state) { m_netManSync = state; }
void AppStatus::switchDevice(const QString&) { }
void AppStatus::demo_modeChanged(bool) { }
void AppStatus::reloadDb(const QJsonObject&) { }
void AppStatus::onNetManagerStatusChanged(int status) { m_netManStatus = status; }
void AppStatus::onNetConnectStatusChanged(int) { }
void AppStatus::setLanguage() { }
void AppStatus::loadTranlsations(const QString&) { }
void AppStatus::checkLanguageChangeReceived(const QString&) { }
