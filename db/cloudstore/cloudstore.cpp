/*
 * Derives the connection status from the enabled flag and the token. Both setters store the value,
 * announce it and then apply the same rule, which goes through setStatus so that statusChanged
 * fires only on a real change.
 */
#include "cloudstore.h"

#include "storecore/storeregistration.h"
#include "userpref.h"
#include "versionstore.h"

#include <QQmlEngine>

CloudStore::CloudStore(QObject* parent) : QObject(parent) { }

void CloudStore::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
    // During CONNECTING the new flag is only stored; the next token change or a direct setStatus
    // moves the status on.
    if (m_status != CONNECTING)
        applyStatusRule();
}

void CloudStore::setToken(const QString& token)
{
    if (m_token == token)
        return;
    m_token = token;
    emit tokenChanged(m_token);
    applyStatusRule();
}

void CloudStore::setStatus(int status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void CloudStore::applyStatusRule()
{
    // Both are needed: enabled with an empty token still gives NOT_CONNECTED.
    setStatus(m_enabled && !m_token.isEmpty() ? CONNECTION_SUCCESSFUL : NOT_CONNECTED);
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<CloudStore*>("CloudStore*");
    qRegisterMetaType<UserPref*>("UserPref*");
    qRegisterMetaType<VersionStore*>("VersionStore*");
    qRegisterMetaType<VersionInfo*>("VersionInfo*");
    qmlRegisterType<CloudStore>("Core.Stores", 1, 0, "CloudStore");
    qmlRegisterType<UserPref>("Core.Elements", 1, 0, "UserPref");
});
} // namespace
