#pragma once

#include <QJsonObject>

class DbMan;
class QObject;

namespace database::persistent::dbs {
class ps_general_t;
class ps_presencesimulation_t;
class ps_smartbutton_t;
} // namespace database::persistent::dbs

// Builds the manager's copy of the project from the database JSON, replaces
// single stores and settings objects, empties the copy and writes it back
// into one JSON object. Every replaced object goes with deleteLater (a view
// may still hold it) and every replacement is announced on its property.
class DbManBuild
{
public:
    explicit DbManBuild(DbMan* owner);

    void createDatabase(const QJsonObject& json);

    void createElementStore(const QJsonObject& conf);
    void createItemStore(const QJsonObject& conf);
    void createDriverStore(const QJsonObject& conf);
    void createSchedulerStore(const QJsonObject& conf);
    void createScenaryStore(const QJsonObject& conf);
    void createRulesStore(const QJsonObject& conf);
    void createNotificationsStore(const QJsonObject& conf);
    void createGuiFuncStore(const QJsonObject& conf);
    void createCloudStore();
    void createVersions(const QJsonObject& conf);
    void createGeneral(const QJsonObject& conf);
    void createRtAstro(const QJsonObject& conf);
    void createPresenceSimulation(const QJsonObject& conf);
    void createSmartbuttons(const QJsonObject& conf);
    void createUserStore(const QJsonObject& conf);

    void destroyElementStore();
    void destroyItemStore();
    void destroyDriverStore();
    void destroySchedulerStore();
    void destroyScenaryStore();
    void destroyRulesStore();
    void destroyNotificationsStore();
    void destroyCloudStore();
    void destroyGuiFuncStore();
    void destroyUserStore();
    void destroyGeneral();
    void destroyRtAstro();
    void destroyPresenceSimulation();
    void destroySmartbuttons();

    void setGeneral(database::persistent::dbs::ps_general_t* general);
    void setPresenceSimulationPref(database::persistent::dbs::ps_presencesimulation_t* pref);
    void setSmartbuttons(database::persistent::dbs::ps_smartbutton_t* smartbuttons);

    void resetDatabase();
    void resetDb();
    void updateDb();
    void updateGeneral(database::persistent::dbs::ps_general_t* general);
    void checkBaosDriver();
    QJsonObject createPersistentDbJson() const;

    // A copy of the properties the class itself declares, parented to the
    // manager and owned by the program.
    QObject* copyOwnProperties(QObject* origin) const;

private:
    // The object the serializer reads from conf, or null when it refuses the
    // section (logged; the caller keeps the defaults).
    template <typename T>
    T* read(const QJsonObject& conf, const char* section) const;
    template <typename T>
    void replace(T* (DbMan::*get)() const, void (DbMan::*set)(T*), void (DbManBuild::*destroy)(),
        const QJsonObject& conf, const char* section);
    template <typename T>
    void destroyStore(T* (DbMan::*get)() const, void (DbMan::*set)(T*));

    DbMan* m_owner;
};
