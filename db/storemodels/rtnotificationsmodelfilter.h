#pragma once

#include "storecore/stores_global.h"

#include <QSortFilterProxyModel>

// What the notification centre lists of the raised notifications: newest
// first, narrowed by type, verbosity and read state. The three filters keep
// their values when the source model changes.
class STORES_EXPORT RtNotificationsModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(
        int verbosityFilter READ verbosityFilter WRITE setVerbosityFilter NOTIFY verbosityFilterChanged)
    Q_PROPERTY(int readFilter READ readFilter WRITE setReadFilter NOTIFY readFilterChanged)

public:
    enum TypeFilter
    {
        TYPEFILTER_ALL = 0,
        TYPEFILTER_SYSTEM = 1,
        TYPEFILTER_USER = 2,
    };
    Q_ENUM(TypeFilter)

    enum VerbosityFilter
    {
        VERBOSITYFILTER_ALL = 0,
        VERBOSITYFILTER_ALARM = 1,
        VERBOSITYFILTER_WARNING = 2,
        VERBOSITYFILTER_INFORMATION = 3,
    };
    Q_ENUM(VerbosityFilter)

    enum ReadFilter
    {
        READFILTER_ALL = 0,
        READFILTER_NEW = 1,
        READFILTER_READ = 2,
    };
    Q_ENUM(ReadFilter)

    explicit RtNotificationsModelFilter(QObject* parent = nullptr);

    int typeFilter() const { return m_typeFilter; }
    int verbosityFilter() const { return m_verbosityFilter; }
    int readFilter() const { return m_readFilter; }
    void setTypeFilter(int typeFilter);
    void setVerbosityFilter(int verbosityFilter);
    void setReadFilter(int readFilter);

    Q_INVOKABLE void resetFilter();
    Q_INVOKABLE void typeFilterShowAll();
    Q_INVOKABLE void typeFilterShowSystem();
    Q_INVOKABLE void typeFilterShowUser();
    Q_INVOKABLE void verbosityFilterShowAll();
    Q_INVOKABLE void verbosityFilterShowAlarm();
    Q_INVOKABLE void verbosityFilterShowWarning();
    Q_INVOKABLE void verbosityFilterShowInformation();
    Q_INVOKABLE void readFilterShowAll();
    Q_INVOKABLE void readFilterShowOnlyNew();
    Q_INVOKABLE void readFilterShowOnlyRead();

signals:
    void typeFilterChanged(int typeFilter);
    void verbosityFilterChanged(int verbosityFilter);
    void readFilterChanged(int readFilter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Newer (greater time stamp) sorts first under the ascending sort the
    // constructor sets; ties keep the source order.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Stores a new value of one filter, announces it and filters again; an
    // equal value does nothing.
    void changeFilter(int& held, int value, void (RtNotificationsModelFilter::*changed)(int));

    int m_typeFilter = TYPEFILTER_ALL;
    int m_verbosityFilter = VERBOSITYFILTER_ALL;
    int m_readFilter = READFILTER_ALL;
};
