#pragma once

#include "storecore/stores_global.h"

#include <database/persistent/dbs/ps_presencesimulation.h>
#include <database/presencesimulation/psi_data.h>
#include <database/realtime/dbs/rt_presencesimulation.h>

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

// The presence simulation as the views see it: the settings object of the
// project (state and item), the core's realtime state and the recorded week.
// The database manager feeds the three objects; the browsing lists of the
// recorded data (weekdays, hours, actions) are completed with the
// presence-simulation views.
class STORES_EXPORT PresSimModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::dbs::ps_presencesimulation_t* pref READ getPref NOTIFY prefChanged)
    Q_PROPERTY(database::realtime::dbs::rt_presencesimulation_t* rt_actions READ getRtActions NOTIFY
            rt_actionsChanged)
    Q_PROPERTY(database::presencesimulation::psi_data_t* psidata READ getPsidata NOTIFY psidataChanged)
    Q_PROPERTY(QStringList weekdays READ getWeekdays NOTIFY psidataChanged)

public:
    enum StatusEnum { PRES_SIM_STATUS_STOP = 0, PRES_SIM_STATUS_PLAY = 1, PRES_SIM_STATUS_REC = 2 };
    Q_ENUM(StatusEnum)

    // dbman is the database manager that feeds the model; the model keeps
    // no Qt parent of its own.
    Q_INVOKABLE explicit PresSimModel(QObject* dbman = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    database::persistent::dbs::ps_presencesimulation_t* getPref() const { return m_pref; }
    database::realtime::dbs::rt_presencesimulation_t* getRtActions() const { return m_rtActions; }
    database::presencesimulation::psi_data_t* getPsidata() const { return m_psidata; }
    // The weekdays ("1" Monday to "7" Sunday) that hold recorded data, in order.
    QStringList getWeekdays() const { return m_weekdays; }

    // Makes pref current and the model its parent; the previous one goes
    // with deleteLater. Null leaves the model without settings.
    Q_INVOKABLE void setPref(QObject* pref);
    // Takes the recorded data and recomputes the weekdays that hold any.
    void setPsidata(database::presencesimulation::psi_data_t* data);
    // Takes the realtime object; the previous one is disconnected and released.
    Q_INVOKABLE void setRtActions(QObject* rtActions);
    // 0 without settings or when stopped, 1 while playing, 2 while recording.
    Q_INVOKABLE int getStatusEnum() const;

    QObject* dbman() const { return m_dbman; }

signals:
    void prefChanged(database::persistent::dbs::ps_presencesimulation_t* pref);
    void rt_actionsChanged(database::realtime::dbs::rt_presencesimulation_t* rtActions);
    void psidataChanged(database::presencesimulation::psi_data_t* data);

private:
    QPointer<QObject> m_dbman;
    QPointer<database::persistent::dbs::ps_presencesimulation_t> m_pref;
    QPointer<database::realtime::dbs::rt_presencesimulation_t> m_rtActions;
    QPointer<database::presencesimulation::psi_data_t> m_psidata;
    QStringList m_weekdays;
};
