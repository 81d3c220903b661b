#pragma once

#include "pressimactionmodel.h"
#include "storecore/stores_global.h"

#include <database/persistent/dbs/ps_presencesimulation.h>
#include <database/presencesimulation/psi_data.h>
#include <database/realtime/dbs/rt_presencesimulation.h>

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QVariant>

// The presence simulation as the views see it: the settings object of the
// project (state and item), the core's realtime state and the recorded week,
// which the database manager hands in, and the lists the views browse the
// recording with: the weekdays that hold data, the hours of the selected
// weekday and the actions of the selected hour.
//
// The model has no rows; its roles only name its properties.
class STORES_EXPORT PresSimModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(database::realtime::dbs::rt_presencesimulation_t* rt_actions READ getRtActions WRITE
            setRtActions NOTIFY rt_actionsChanged)
    Q_PROPERTY(database::presencesimulation::psi_data_t* psidata READ getPsidata WRITE setPsidata NOTIFY
            psidataChanged)
    Q_PROPERTY(database::persistent::dbs::ps_presencesimulation_t* pref READ getPref WRITE setPref NOTIFY
            prefChanged)
    Q_PROPERTY(QStringList weekdays READ getWeekdays NOTIFY weekdaysChanged)
    Q_PROPERTY(QStringList hours READ getHours NOTIFY hoursChanged)
    Q_PROPERTY(PresSimActionModel* actions READ getActions NOTIFY actionsChanged)

public:
    enum StatusEnum
    {
        PRES_SIM_STATUS_STOP = 0,
        PRES_SIM_STATUS_PLAY = 1,
        PRES_SIM_STATUS_REC = 2
    };
    Q_ENUM(StatusEnum)

    enum Roles
    {
        ROLE_WEEKDAYS = Qt::UserRole + 1, // 257
        ROLE_CUR_WEEKDAY, // 258
        ROLE_CUR_WEEKDAY_HOURS, // 259
        ROLE_CUR_HOUR, // 260
        ROLE_ACTIONS, // 261
    };
    Q_ENUM(Roles)

    // dbman is the database manager that feeds the model; the model keeps
    // no Qt parent of its own.
    Q_INVOKABLE explicit PresSimModel(QObject* dbman = nullptr);
    ~PresSimModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    database::persistent::dbs::ps_presencesimulation_t* getPref() const { return m_pref; }
    database::realtime::dbs::rt_presencesimulation_t* getRtActions() const { return m_rtActions; }
    database::presencesimulation::psi_data_t* getPsidata() const { return m_psidata; }

    // Each takes the object over (pref and psidata become the model's
    // children) and releases the one held before, disconnected, with
    // deleteLater. The object already held stays as it is.
    void setPref(database::persistent::dbs::ps_presencesimulation_t* pref);
    void setRtActions(database::realtime::dbs::rt_presencesimulation_t* rtActions);
    // Also drops a selected weekday or hour the new data no longer has and
    // announces the weekdays, hours and actions anew.
    void setPsidata(database::presencesimulation::psi_data_t* data);

    // The weekday keys of the recording ("1" Monday to "7" Sunday) and the
    // hour keys of the selected weekday, in numeric order ("2" before "10").
    QStringList getWeekdays() const;
    QStringList getHours() const;
    // The actions of the selected hour. Reading does not reload it: it is
    // loaded when the weekday, the hour or the data change, and keeps its
    // rows when the selection names no recorded hour.
    PresSimActionModel* getActions() const { return m_actions; }

    // 0 without settings or when stopped, 1 while playing, 2 while recording.
    Q_INVOKABLE int getStatusEnum() const;
    Q_INVOKABLE void setCurrentWeekday(int day);
    Q_INVOKABLE int getCurrentWeekday() const { return m_currentWeekday; }
    Q_INVOKABLE void setCurrentHour(int hour);
    Q_INVOKABLE int getCurrentHour() const { return m_currentHour; }
    // A copy of the settings to change and hand to the database manager, so
    // the held settings change only with the core's answer. The model is its
    // parent; null for null.
    Q_INVOKABLE database::persistent::dbs::ps_presencesimulation_t* createPsiFrom(
        database::persistent::dbs::ps_presencesimulation_t* psi);
    // The model has no rows to write; this does nothing.
    Q_INVOKABLE void set(int index, const QVariant& value, int role);

    QObject* dbman() const { return m_dbman; }

signals:
    void prefChanged(database::persistent::dbs::ps_presencesimulation_t* pref);
    void rt_actionsChanged(database::realtime::dbs::rt_presencesimulation_t* rtActions);
    void psidataChanged(database::presencesimulation::psi_data_t* data);
    void weekdaysChanged(const QStringList& weekdays);
    void hoursChanged(const QStringList& hours);
    void actionsChanged(PresSimActionModel* actions);
    void currentWeekdayChanged(int day);
    void currentHourChanged(int hour);

private:
    void reloadActions();

    QPointer<QObject> m_dbman;
    QPointer<database::persistent::dbs::ps_presencesimulation_t> m_pref;
    QPointer<database::realtime::dbs::rt_presencesimulation_t> m_rtActions;
    QPointer<database::presencesimulation::psi_data_t> m_psidata;
    PresSimActionModel* m_actions = nullptr;
    int m_currentWeekday = -1;
    int m_currentHour = -1;
};
