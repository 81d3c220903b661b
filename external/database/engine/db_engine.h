#pragma once

#include "../base/request.h"
#include "../definition/service.h"
#include "field_hashes.h"
#include "object_tree.h"
#include "signal_table.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

namespace database {
namespace engine {

// What the persistent, realtime and presence-simulation databases share: one
// data object, its file, its field hashes, the status messages that change
// it and the requests its objects send. The databases name their own
// signals; this class reaches them through the emit… hooks.
//
// Status messages: a packet {"topic": "status/<channel>/<place>", "payload"}
// whose place is a path into the data ("items/objects_list/7", "DB" for all
// of it) and whose payload is the new value of that place. The change fires
// the signal of the deepest place the database has a signal for, and, for a
// place with signals below it, the signals of the places below whose value
// changed.
class DATABASE_EXPORT db_engine_t : public QObject, public base::request_sink_t
{
    Q_OBJECT

public:
    ~db_engine_t() override;

    definition::service_t getService() const { return m_service; }
    QString channel() const override { return m_channel; }

    // The whole database as JSON.
    QJsonObject getJdata() const;
    // The JSON at a place ("items/objects_list"; "" for all); undefined when absent.
    QJsonValue readPlace(const QString& place) const;

    // The JSON object a file holds; empty when the file is missing, and empty
    // with the reason in error (logged) when it holds no JSON object. Such a
    // file is kept aside before anything is saved over it.
    static QJsonObject readFromFile(const QString& path, QString* error = nullptr);
    // Writes the database to path atomically; an existing file that could
    // not be loaded is copied aside first. False when nothing was written.
    bool saveToFile(const QString& path);

    // Field name to the hash of its content.
    QMap<QString, QString> getHashList();
    // 1 when field's hash differs from lastHash, 0 when equal, -1 for a field
    // the database does not have.
    int checkHash(const QString& field, const QString& lastHash);

    // Applies a status message; false, reported through the error signals,
    // when it changes nothing. Without announce the change signals of the
    // places stay quiet (the updated signal still fires, so the change is
    // saved): for entries the database makes up itself, which nobody reported.
    bool update(const QJsonObject& packet, bool announce = true);

    bool sendRequest(const QString& topic, const QJsonValue& payload) override;
    // Set by the database in offline and server service, where no core
    // answers: called with every request after it was emitted.
    void setLocalAnswer(std::function<void(const QJsonObject&)> answer) { m_localAnswer = std::move(answer); }

    // Reports a request that failed on its way (no core took it, or the
    // local answer refused it).
    void reportRequestError(const QJsonObject& packet, const QString& message)
    {
        emitObjectError(packet, message);
    }

signals:
    // The whole database was replaced, by a load or a whole-database status.
    void databaseReplaced();

protected:
    db_engine_t(const QString& channel, definition::service_t service, QObject* root,
        QHash<QString, QStringList> keyedMaps, QObject* parent);

    signal_table_t& table() { return m_table; }
    QObject* dataRoot() const { return m_tree.root(); }
    // Replaces the whole database with json; false, with the reason, when it
    // does not read (the database is then left as it was).
    bool replaceAll(const QJsonObject& json, QString* error);
    void markLoadRefused() { m_loadRefused = true; }

    virtual void emitRequest(const QJsonObject& packet) = 0;
    virtual void emitObjectNotExist(const QJsonObject& packet) = 0;
    virtual void emitObjectError(const QJsonObject& packet, const QString& message) = 0;
    virtual void emitErrorUpdate(const QString& topic, const QString& message) = 0;
    virtual void emitUpdated(const QJsonObject& packet) = 0;
    virtual void emitSaveRequest() { }

private:
    bool refuseUpdate(const QString& topic, const QString& message);

    QString m_channel;
    definition::service_t m_service;
    object_tree_t m_tree;
    field_hashes_t m_hashes;
    signal_table_t m_table;
    std::function<void(const QJsonObject&)> m_localAnswer;
    bool m_loadRefused = false;
};

} // namespace engine
} // namespace database
