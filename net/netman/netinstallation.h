#pragma once

// NetMan's view of the core's installation: its id, description and master,
// the cloud switch and API token, and the client devices admitted to the
// core's broker.

#include <QJsonObject>
#include <QPair>
#include <QString>

class NetMan;

class NetInstallation
{
public:
    explicit NetInstallation(NetMan& netman) : m(netman) { }

    void setEnableCloud(bool enable);
    void setCloudApiToken(const QString& token);
    void setDescription(const QString& description);
    void getInstallationId();
    void getDescription();
    void getRtUsers();
    void setUserEnabled(const QString& key, bool enabled);
    void setUserDescription(const QString& key, const QString& description);
    void deleteUser(const QString& key);

    // Dispatches on the last level of the packet's topic.
    void installationChanged(const QJsonObject& packet);
    void mqttDeviceChanged(const QString& key);

    // (cloud enabled, API token); the token only while the cloud is enabled.
    QPair<bool, QString> cloud() const;

private:
    QString token() const;

    NetMan& m;
};
