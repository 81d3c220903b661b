/*
 * Holds the settings, the runtime object and the recorded week of the presence simulation together
 * with a selected weekday and hour, and reports changes to QML by signals. It has no rows of its
 * own: the actions of the selected hour go into a separate list model that lives as long as this
 * one. New recorded data first has the selection checked against it, then passes through the same
 * setters as a selection made from outside. Those setters walk from week to day to hour to reach
 * the minutes.
 */
#include "pressimmodel.h"

#include "storecore/storeregistration.h"

#include <database/definition/psi_type_state_presence_simulation.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_day.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_week.h>

#include <QMetaProperty>
#include <QQmlEngine>

#include <algorithm>

using database::definition::psi_type_state_presence_simulation_t;
using database::persistent::dbs::ps_presencesimulation_t;
using database::presencesimulation::psi_data_t;
using database::presencesimulation::objects::psi_object_presencesimulation_day_t;
using database::presencesimulation::objects::psi_object_presencesimulation_hour_t;
using database::realtime::dbs::rt_presencesimulation_t;

namespace {

// The core keys weekdays and hours by number. Keys that are no number (none
// should come) go after the numbers, in text order, so sorting never fails.
QStringList numericOrder(QStringList keys)
{
    // Sorts "10", "x", "2" into "2", "10", "x". Equal numbers with different spelling, such as
    // "01" and "1", fall through to the text comparison, so the order stays strict as std::sort
    // requires.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        bool aNumber = false;
        bool bNumber = false;
        const int aValue = a.toInt(&aNumber);
        const int bValue = b.toInt(&bNumber);
        if (aNumber != bNumber)
            return aNumber;
        if (aNumber && aValue != bValue)
            return aValue < bValue;
        return a < b;
    });
    return keys;
}

// Days are found under their plain decimal text only: weekday 3 matches "3" but not "03". A
// missing week, a missing day and a day stored as null all give null.
psi_object_presencesimulation_day_t* dayOf(const psi_data_t* data, int weekday)
{
    if (!data || !data->getWeek())
        return nullptr;
    return data->getWeek()->getDays().value(QString::number(weekday), nullptr);
}

psi_object_presencesimulation_hour_t* hourOf(const psi_data_t* data, int weekday, int hour)
{
    const psi_object_presencesimulation_day_t* day = dayOf(data, weekday);
    return day ? day->getHours().value(QString::number(hour), nullptr) : nullptr;
}

// Takes next in place of held: the old object is cut off from everything it
// was connected to and released later, since QML may still hold it. The
// object already held is kept as it is.
template <class T> void replaceHeld(QPointer<T>& held, T* next)
{
    // Without this check, setting the same object again would schedule the deletion of the object
    // that stays in use.
    if (held == next)
        return;
    // A QPointer turns null when its object is destroyed elsewhere, so an object already gone is
    // not released a second time.
    if (held) {
        QObject::disconnect(held, nullptr, nullptr, nullptr);
        held->deleteLater();
    }
    held = next;
    // Keeps the QML engine from garbage collecting an object that this model still points to.
    if (next)
        QQmlEngine::setObjectOwnership(next, QQmlEngine::CppOwnership);
}

} // namespace

PresSimModel::PresSimModel(QObject* dbman)
    : QAbstractListModel(nullptr), m_dbman(dbman), m_actions(new PresSimActionModel(this))
{
    // The list has no parent, so the engine could otherwise take it over and collect it when a
    // method call returns it to QML.
    QQmlEngine::setObjectOwnership(m_actions, QQmlEngine::CppOwnership);
}

PresSimModel::~PresSimModel()
{
    // QML may still hold the action list it read from this model.
    m_actions->deleteLater();
}

// Constantly zero, so a view attached directly to this model shows nothing; the content is read
// through the getters and signals.
int PresSimModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant PresSimModel::data(const QModelIndex& index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QString();
}

QHash<int, QByteArray> PresSimModel::roleNames() const
{
    return {
        { ROLE_WEEKDAYS, "weekdays" },
        { ROLE_CUR_WEEKDAY, "current_weekday" },
        { ROLE_CUR_WEEKDAY_HOURS, "hours" },
        { ROLE_CUR_HOUR, "current_hour" },
        { ROLE_ACTIONS, "actions" },
    };
}

void PresSimModel::setPref(ps_presencesimulation_t* pref)
{
    replaceHeld(m_pref, pref);
    // As a child, the settings object is deleted together with the model unless it has been
    // replaced before.
    if (m_pref)
        m_pref->setParent(this);
    emit prefChanged(m_pref);
}

void PresSimModel::setRtActions(rt_presencesimulation_t* rtActions)
{
    replaceHeld(m_rtActions, rtActions);
    emit rt_actionsChanged(m_rtActions);
}

void PresSimModel::setPsidata(psi_data_t* data)
{
    replaceHeld(m_psidata, data);
    if (m_psidata)
        m_psidata->setParent(this);

    const QStringList weekdays = getWeekdays();
    // Reads the new data but still the old weekday. If weekday 3 and hour 7 are selected and the
    // new data has only days "1" and "2", the hours come back empty, so both weekday and hour
    // become -1 below.
    const QStringList hours = getHours();
    int weekday = m_currentWeekday;
    int hour = m_currentHour;
    if (weekday > 0 && !weekdays.contains(QString::number(weekday)))
        weekday = -1;
    // Hour 0 is an hour like any other: gone from the data, it is no longer selected.
    if (hour >= 0 && !hours.contains(QString::number(hour)))
        hour = -1;

    emit psidataChanged(m_psidata);
    emit weekdaysChanged(weekdays);
    // The weekday goes first because the list of hours depends on it. Each setter also reloads the
    // actions, so the final load happens with both values in place.
    setCurrentWeekday(weekday);
    setCurrentHour(hour);
}

QStringList PresSimModel::getWeekdays() const
{
    if (!m_psidata || !m_psidata->getWeek())
        return {};
    return numericOrder(m_psidata->getWeek()->getDays().keys());
}

QStringList PresSimModel::getHours() const
{
    const psi_object_presencesimulation_day_t* day = dayOf(m_psidata, m_currentWeekday);
    // The map hands out its keys in text order, with "10" before "9"; the hours must be sorted by
    // number to appear in sequence.
    return day ? numericOrder(day->getHours().keys()) : QStringList();
}

int PresSimModel::getStatusEnum() const
{
    if (!m_pref)
        return PRES_SIM_STATUS_STOP;
    const QString state = m_pref->getState().ToString();
    if (state == psi_type_state_presence_simulation_t::play.ToString())
        return PRES_SIM_STATUS_PLAY;
    if (state == psi_type_state_presence_simulation_t::rec.ToString())
        return PRES_SIM_STATUS_REC;
    // A state other than play and rec counts as stopped, just like missing settings.
    return PRES_SIM_STATUS_STOP;
}

void PresSimModel::setCurrentWeekday(int day)
{
    // Stored before anything else, since both reloadActions() and getHours() read the field.
    m_currentWeekday = day;
    reloadActions();
    emit hoursChanged(getHours());
    emit currentWeekdayChanged(day);
}

void PresSimModel::setCurrentHour(int hour)
{
    m_currentHour = hour;
    reloadActions();
    emit currentHourChanged(hour);
}

void PresSimModel::reloadActions()
{
    if (const psi_object_presencesimulation_hour_t* hour = hourOf(m_psidata, m_currentWeekday, m_currentHour))
        m_actions->load(hour->getMinutes());
    // The same list object is sent each time, so receivers learn of new content from the signal
    // and not from a changed pointer.
    emit actionsChanged(m_actions);
}

ps_presencesimulation_t* PresSimModel::createPsiFrom(ps_presencesimulation_t* psi)
{
    if (!psi) {
        qWarning("PresSimModel::createPsiFrom: no settings object to copy");
        return nullptr;
    }
    // The copy is a child of this model and is deleted with it unless it is deleted or given
    // another parent earlier.
    auto* copy = new ps_presencesimulation_t(this);
    const QMetaObject* meta = psi->metaObject();
    // Starting at the offset leaves out inherited properties such as objectName; only those
    // declared by the object's own class are copied.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(psi);
        // A property that cannot be read gives an invalid value and keeps the copy's default. So
        // does one without a setter, since setProperty() cannot write it.
        if (value.isValid())
            copy->setProperty(property.name(), value);
    }
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    return copy;
}

void PresSimModel::set(int index, const QVariant& value, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<PresSimModel*>("PresSimModel*");
    qmlRegisterType<PresSimModel>("Core.Models", 1, 0, "PresSimModel");
});
} // namespace
