#pragma once

#include "testcore.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace database {
class database_t;
}

namespace testcore {

// The core with a data model: the engine in its server service holds the
// project, the realtime state and the presence-simulation week in memory.
// A client that announces itself ready gets the three whole databases; a
// request is applied by the engine and answered, to everyone, with the
// statuses it produced. Nothing is ever written back to the project files:
// a test must be able to run again on the same folder.
class databasehook_t : public requesthook_t
{
public:
    databasehook_t();
    ~databasehook_t() override;

    // Loads database_persistent.json and database_realtime.json of folder;
    // the presence-simulation week starts empty. False, with a reason fit for
    // the user, when a file is missing or the engine refuses it; nothing is
    // loaded then.
    bool loadProject(const QString& folder, QString* error);
    // The demo project the program ships with.
    bool loadDemo(QString* error);

    QList<QJsonObject> onReady(const QString& client, const QString& server) override;
    answer_t onRequest(const QString& channel, const QJsonObject& packet) override;

private:
    bool load(const QString& persistentPath, const QString& realtimePath, QString* error);
    // A scene that starts runs its notification steps: each raises the user
    // notification of its definition, as the core's scene runner does.
    void runNotificationSteps(const QJsonObject& request);
    void raiseUserNotification(const QJsonObject& definition);

    std::unique_ptr<database::database_t> db;
    QList<QJsonObject> published; // the statuses of the request in progress
};

} // namespace testcore
