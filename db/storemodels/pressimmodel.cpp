#include "pressimmodel.h"

#include "storecore/storeregistration.h"

#include <database/presencesimulation/objects/psi_object_presencesimulation_day.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_week.h>

#include <QQmlEngine>

#include <algorithm>

using database::persistent::dbs::ps_presencesimulation_t;
using database::presencesimulation::psi_data_t;
using database::realtime::dbs::rt_presencesimulation_t;

PresSimModel::PresSimModel(QObject* dbman)
    : QAbstractListModel(nullptr)
    , m_dbman(dbman)
{
}

int PresSimModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    // The roles only name the model's properties; it has no rows.
    return 0;
}

QVariant PresSimModel::data(const QModelIndex& index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QString();
}

void PresSimModel::setPref(QObject* pref)
{
    auto* next = qobject_cast<ps_presencesimulation_t*>(pref);
    if (pref && !next)
        qWarning("PresSimModel: a settings object of another class was refused");
    if (next == m_pref)
        return;
    ps_presencesimulation_t* previous = m_pref;
    m_pref = next;
    if (m_pref) {
        m_pref->setParent(this);
        QQmlEngine::setObjectOwnership(m_pref, QQmlEngine::CppOwnership);
    }
    if (previous)
        previous->deleteLater();
    emit prefChanged(m_pref);
}

void PresSimModel::setPsidata(psi_data_t* data)
{
    if (data == m_psidata)
        return;
    psi_data_t* previous = m_psidata;
    m_psidata = data;
    m_weekdays.clear();
    if (m_psidata) {
        m_psidata->setParent(this);
        QQmlEngine::setObjectOwnership(m_psidata, QQmlEngine::CppOwnership);
        const auto days = m_psidata->getWeek()->getDays();
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            if (it.value() && !it.value()->getHours().isEmpty())
                m_weekdays.append(it.key());
        }
        std::sort(m_weekdays.begin(), m_weekdays.end(),
            [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    }
    if (previous)
        previous->deleteLater();
    emit psidataChanged(m_psidata);
}

void PresSimModel::setRtActions(QObject* rtActions)
{
    auto* next = qobject_cast<rt_presencesimulation_t*>(rtActions);
    if (next == m_rtActions)
        return;
    if (m_rtActions) {
        disconnect(m_rtActions, nullptr, this, nullptr);
        m_rtActions->deleteLater();
    }
    m_rtActions = next;
    if (m_rtActions)
        QQmlEngine::setObjectOwnership(m_rtActions, QQmlEngine::CppOwnership);
    emit rt_actionsChanged(m_rtActions);
}

int PresSimModel::getStatusEnum() const
{
    if (!m_pref)
        return PRES_SIM_STATUS_STOP;
    const QString state = m_pref->getStateText();
    if (state == QLatin1String("play"))
        return PRES_SIM_STATUS_PLAY;
    if (state == QLatin1String("rec"))
        return PRES_SIM_STATUS_REC;
    return PRES_SIM_STATUS_STOP;
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<PresSimModel*>("PresSimModel*");
    qmlRegisterType<PresSimModel>("Core.Models", 1, 0, "PresSimModel");
});
} // namespace
