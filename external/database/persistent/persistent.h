#pragma once

#include "../engine/db_engine.h"
#include "ps_data.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace persistent {

// The persistent database (the project) of one installation: its data object,
// the file it is kept in, and the change signals that its status messages
// fire. The network manager connects every signal below by name.
class DATABASE_EXPORT persistent_t : public engine::db_engine_t
{
    Q_OBJECT

public:
    enum load_error_t
    {
        LOAD_OK = 0,
        LOAD_ERROR_REFUSED = -1, // the JSON does not read as a project
        LOAD_ERROR_VERSION_TOO_NEW = -2, // its major version is newer than this library's
        LOAD_ERROR_VERSION_UNREADABLE = -3, // its version cannot be read
        LOAD_ERROR_MIGRATION = -4, // it could not be brought to this library's version
    };

    explicit persistent_t(definition::service_t service, QObject* parent = nullptr);

    ps_data_t* getData() const { return m_data; }

    // Replaces the database with json, brought first to this library's version
    // (json is migrated in place). On failure error is set to a load_error_t
    // and the database is left as it was; the result is the JSON loaded.
    // An empty json loads a new project.
    QJsonObject loadFromJson(QJsonObject& json, int& error);

    // As db_engine_t::checkHash; with emitChange, a changed field also fires
    // its change signal with the field's current content.
    int checkHash(const QString& field, const QString& lastHash, bool emitChange = false);

    // Sends the whole data (offline programming handed over to a core).
    bool requestSetDB(ps_data_t* data);

    // A new project as JSON, stamped with this library's version.
    static QJsonObject newProjectJson();

signals:
    void onSaveRequest();

    void onPersistentRequest(const QJsonObject& packet);
    void onPersistentObjectNotExist(const QJsonObject& packet);
    void onPersistentObjectError(const QJsonObject& packet, const QString& message);
    void onPersistentErrorUpdateChangeDatabase(const QString& topic, const QString& message);
    void onPersistentUpdatedDatabase(const QJsonObject& packet);
    void onPersistentChangeDatabase(const QJsonObject& packet);
    void onPersistentChangeGeneral(const QJsonObject& packet);
    void onPersistentChangeInformation(const QJsonObject& packet);
    void onPersistentChangeVersions(const QJsonObject& packet);
    void onPersistentChangeItems(const QJsonObject& packet);
    void onPersistentChangeItem(const QJsonObject& packet, const QString& key);
    void onPersistentChangeNotify(const QJsonObject& packet);
    void onPersistentChangeNotifyEnabled(const QJsonObject& packet);
    void onPersistentChangeNotifyObjects(const QJsonObject& packet, const QString& key);
    void onPersistentChangeStorage(const QJsonObject& packet);
    void onPersistentChangeScenary(const QJsonObject& packet);
    void onPersistentChangeScenaryEnabled(const QJsonObject& packet);
    void onPersistentChangeScenaryObjects(const QJsonObject& packet, const QString& key);
    void onPersistentChangeRules(const QJsonObject& packet);
    void onPersistentChangeRulesEnabled(const QJsonObject& packet);
    void onPersistentChangeRulesObjects(const QJsonObject& packet, const QString& key);
    void onPersistentChangeSchedulers(const QJsonObject& packet);
    void onPersistentChangeSchedulersEnabled(const QJsonObject& packet);
    void onPersistentChangeScheduler(const QJsonObject& packet, const QString& key);
    void onPersistentChangeDrivers(const QJsonObject& packet);
    void onPersistentChangeDriversInternal(const QJsonObject& packet);
    void onPersistentChangeDriversInternalSensors(const QJsonObject& packet);
    void onPersistentChangeDriversKnx(const QJsonObject& packet);
    void onPersistentChangeDriverKnxBus(const QJsonObject& packet, const QString& key);
    void onPersistentChangeDriversKnxEnabled(const QJsonObject& packet);
    void onPersistentChangeDriversBaos(const QJsonObject& packet);
    void onPersistentChangeDriverBaosBus(const QJsonObject& packet, const QString& key);
    void onPersistentChangeDriversBaosEnabled(const QJsonObject& packet);
    void onPersistentChangeDriversClock(const QJsonObject& packet);
    void onPersistentChangeElements(const QJsonObject& packet);
    void onPersistentChangeElement(const QJsonObject& packet, const QString& key);
    void onPersistentChangePageStack(const QJsonObject& packet);
    void onPersistentChangeOptions(const QJsonObject& packet);
    void onPersistentChangePresenceSimulation(const QJsonObject& packet);
    void onPersistentChangeSmartButton(const QJsonObject& packet);
    void onPersistentChangeUsers(const QJsonObject& packet);
    void onPersistentChangeUser(const QJsonObject& packet, const QString& key);

protected:
    void emitRequest(const QJsonObject& packet) override { emit onPersistentRequest(packet); }
    void emitObjectNotExist(const QJsonObject& packet) override { emit onPersistentObjectNotExist(packet); }
    void emitObjectError(const QJsonObject& packet, const QString& message) override
    {
        emit onPersistentObjectError(packet, message);
    }
    void emitErrorUpdate(const QString& topic, const QString& message) override
    {
        emit onPersistentErrorUpdateChangeDatabase(topic, message);
    }
    void emitUpdated(const QJsonObject& packet) override { emit onPersistentUpdatedDatabase(packet); }
    void emitSaveRequest() override { emit onSaveRequest(); }

private:
    void buildSignalTable();

    ps_data_t* m_data;
};

} // namespace persistent
} // namespace database
