#pragma once

#include "../engine/db_engine.h"
#include "rt_data.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace realtime {

// The realtime database: what the core reports of the running installation
// (live item values, notifications, driver and installation state). Its
// signals are connected by name by the network manager.
class DATABASE_EXPORT realtime_t : public engine::db_engine_t
{
    Q_OBJECT

public:
    enum load_error_t
    {
        LOAD_OK = 0,
        LOAD_ERROR_REFUSED = -1,
        LOAD_ERROR_VERSION_TOO_NEW = -2, // written for a newer persistent major
    };

    explicit realtime_t(definition::service_t service, QObject* parent = nullptr);

    rt_data_t* getData() const { return m_data; }

    // Replaces the database with json. major is the major version of the
    // persistent database it goes with (0 when unknown); a realtime database
    // of a newer major is refused. On failure error is set to a load_error_t
    // and the database is left as it was. An empty json loads an empty one.
    QJsonObject loadFromJson(const QJsonObject& json, int major, int& error);

signals:
    void onSaveRequest();

    void onRealtimeRequest(const QJsonObject& packet);
    void onRealtimeObjectNotExist(const QJsonObject& packet);
    void onRealtimeObjectError(const QJsonObject& packet, const QString& message);
    void onRealtimeErrorUpdateChangeDatabase(const QString& topic, const QString& message);
    void onRealtimeUpdatedDatabase(const QJsonObject& packet);
    void onRealtimeChangeDatabase(const QJsonObject& packet);
    void onRealtimeChangeAstronomical(const QJsonObject& packet);
    void onRealtimeChangeItems(const QJsonObject& packet);
    void onRealtimeChangeItem(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeNotify(const QJsonObject& packet);
    void onRealtimeChangeUserNotify(const QJsonObject& packet);
    void onRealtimeChangeSystemNotify(const QJsonObject& packet);
    void onRealtimeChangeUserNotifyObjects(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeSystemNotifyObjects(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeStorage(const QJsonObject& packet);
    void onRealtimeChangeScenary(const QJsonObject& packet);
    void onRealtimeChangeScenaryObjects(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeRules(const QJsonObject& packet);
    void onRealtimeChangeRulesObjects(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeSchedulers(const QJsonObject& packet);
    void onRealtimeChangeScheduler(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeDrivers(const QJsonObject& packet);
    void onRealtimeChangeDriversInternal(const QJsonObject& packet);
    void onRealtimeChangeDriversInternalSensors(const QJsonObject& packet);
    void onRealtimeChangeDriversKnx(const QJsonObject& packet);
    void onRealtimeChangeDriverStatusKnx(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeDriverInterfacesKnx(const QJsonObject& packet);
    void onRealtimeChangeDriversBaos(const QJsonObject& packet);
    void onRealtimeChangeDriverStatusBaos(const QJsonObject& packet, const QString& key);
    void onRealtimeChangeDriverInterfacesBaos(const QJsonObject& packet);
    void onRealtimeChangeInstallation(const QJsonObject& packet);
    void onRealtimeChangeInstallationMqttDevice(const QJsonObject& packet, const QString& key);
    void onRealtimeChangePresenceSimulation(const QJsonObject& packet);
    void onRealtimeChangeSystemDateTime(const QJsonObject& packet);
    void onRealtimeChangeSmartButton(const QJsonObject& packet);
    void onRealtimeChangeSystemConnections(const QJsonObject& packet);

protected:
    void emitRequest(const QJsonObject& packet) override { emit onRealtimeRequest(packet); }
    void emitObjectNotExist(const QJsonObject& packet) override { emit onRealtimeObjectNotExist(packet); }
    void emitObjectError(const QJsonObject& packet, const QString& message) override
    {
        emit onRealtimeObjectError(packet, message);
    }
    void emitErrorUpdate(const QString& topic, const QString& message) override
    {
        emit onRealtimeErrorUpdateChangeDatabase(topic, message);
    }
    void emitUpdated(const QJsonObject& packet) override { emit onRealtimeUpdatedDatabase(packet); }
    void emitSaveRequest() override { emit onSaveRequest(); }

private:
    void buildSignalTable();

    rt_data_t* m_data;
};

} // namespace realtime
} // namespace database
