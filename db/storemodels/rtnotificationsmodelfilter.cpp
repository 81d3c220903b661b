/*
 * Sorts and narrows the notification list by reading the source rows through the roles of
 * RtNotificationsModel, so it needs a source that answers those role numbers. Each setter goes
 * through one common step that stores the value, announces it and filters again; a row is then
 * listed only if it passes the type, verbosity and read filters together. The functions for the
 * buttons use the same setters but always force another pass.
 */
#include "rtnotificationsmodelfilter.h"

#include "rtnotificationsmodel.h"
#include "storecore/storeregistration.h"

#include <database/definition/type_notification_verbosity.h>

#include <QQmlEngine>

using database::definition::type_notification_verbosity_t;

RtNotificationsModelFilter::RtNotificationsModelFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Set once, before there is a source: the proxy remembers column and order and, with its
    // default dynamic sorting, applies them to later sources and new rows.
    sort(0, Qt::AscendingOrder);
}

void RtNotificationsModelFilter::setTypeFilter(int typeFilter)
{
    changeFilter(m_typeFilter, typeFilter, &RtNotificationsModelFilter::typeFilterChanged);
}

void RtNotificationsModelFilter::setVerbosityFilter(int verbosityFilter)
{
    changeFilter(m_verbosityFilter, verbosityFilter, &RtNotificationsModelFilter::verbosityFilterChanged);
}

void RtNotificationsModelFilter::setReadFilter(int readFilter)
{
    changeFilter(m_readFilter, readFilter, &RtNotificationsModelFilter::readFilterChanged);
}

void RtNotificationsModelFilter::changeFilter(
    int& held, int value, void (RtNotificationsModelFilter::*changed)(int))
{
    if (held == value)
        return;
    held = value;
    // The value is stored first, so a slot that reads the property sees the new one. The rows are
    // filtered only afterwards, so a slot that counts them here still sees the old list.
    emit(this->*changed)(value);
    invalidateFilter();
}

void RtNotificationsModelFilter::resetFilter()
{
    setTypeFilter(TYPEFILTER_ALL);
    setVerbosityFilter(VERBOSITYFILTER_ALL);
    setReadFilter(READFILTER_ALL);
    // The filter buttons redo the list even when the value stood already.
    invalidateFilter();
}

void RtNotificationsModelFilter::typeFilterShowAll()
{
    setTypeFilter(TYPEFILTER_ALL);
    invalidateFilter();
}

void RtNotificationsModelFilter::typeFilterShowSystem()
{
    setTypeFilter(TYPEFILTER_SYSTEM);
    invalidateFilter();
}

void RtNotificationsModelFilter::typeFilterShowUser()
{
    setTypeFilter(TYPEFILTER_USER);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowAll()
{
    setVerbosityFilter(VERBOSITYFILTER_ALL);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowAlarm()
{
    setVerbosityFilter(VERBOSITYFILTER_ALARM);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowWarning()
{
    setVerbosityFilter(VERBOSITYFILTER_WARNING);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowInformation()
{
    setVerbosityFilter(VERBOSITYFILTER_INFORMATION);
    invalidateFilter();
}

void RtNotificationsModelFilter::readFilterShowAll()
{
    setReadFilter(READFILTER_ALL);
    invalidateFilter();
}

void RtNotificationsModelFilter::readFilterShowOnlyNew()
{
    setReadFilter(READFILTER_NEW);
    invalidateFilter();
}

void RtNotificationsModelFilter::readFilterShowOnlyRead()
{
    setReadFilter(READFILTER_READ);
    invalidateFilter();
}

namespace {

// Whether the row's value of role passes a filter whose values 1, 2, ...
// each want one value of wanted. Filter 0 and values beyond the list pass
// every row; a row without the value passes only filter 0.
bool passes(const QModelIndex& row, int role, int filter, const QVariantList& wanted)
{
    if (filter == 0)
        return true;
    const QVariant value = row.data(role);
    if (!value.isValid())
        return false;
    // The range tests come before at(), which must not be called outside the list. Filter 2
    // compares with the second entry, wanted.at(1).
    return filter < 0 || filter > wanted.size() || value == wanted.at(filter - 1);
}

} // namespace

bool RtNotificationsModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex row = source->index(sourceRow, 0, sourceParent);
    // The order of each list is tied to the enum values in the header: VERBOSITYFILTER_WARNING is
    // 2, so warning must be second. For the read state, 1 (new) wants false and 2 wants true.
    return passes(row, RtNotificationsModel::TYPE, m_typeFilter,
               { QStringLiteral("system"), QStringLiteral("user") })
        && passes(row, RtNotificationsModel::VERBOSITY, m_verbosityFilter,
            { type_notification_verbosity_t::alarm.ToString(),
                type_notification_verbosity_t::warning.ToString(),
                type_notification_verbosity_t::info.ToString() })
        && passes(row, RtNotificationsModel::READ, m_readFilter, { false, true });
}

// Turns the comparison round so that an ascending sort puts the newest on top: of the stamps 1000
// and 2000, the row with 2000 counts as less. Comparing numbers also puts 10 before 9, which a
// comparison as text would not.
bool RtNotificationsModelFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant leftStamp = left.data(RtNotificationsModel::UNIXTIMESTAMP);
    const QVariant rightStamp = right.data(RtNotificationsModel::UNIXTIMESTAMP);
    if (!leftStamp.isValid() || !rightStamp.isValid())
        return false;
    return leftStamp.toULongLong() > rightStamp.toULongLong();
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<RtNotificationsModelFilter*>("RtNotificationsModelFilter*");
    // QML knows the class by this name, not by its C++ name, and creates it without arguments, so
    // the constructor's parent must keep its default.
    qmlRegisterType<RtNotificationsModelFilter>("Core.Models", 1, 0, "RealtimeNotificationsModelFilter");
});
} // namespace
