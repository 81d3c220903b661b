#pragma once

#include "datamodels_global.h"

#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The filter and sorter that QML views put between a list model and a list view.
//
// FILTER_MODEL_PREFMODEL (the default) hides rows whose "entryVisible" is false and tests one role,
// named by `filterRole`, against the base class's filter expression; a settings page uses it to
// hide the rows the current user's permission does not allow (the permission role is tested as
// 16 base-2 digits). FILTER_MODEL_DEFAULT tests the map `filterMultiRoles`, which search boxes and
// type selectors fill: each key names roles separated by "/", each value holds case-insensitive
// expressions separated by ",". With `filterMultiRolesAndOr` false every map entry must match
// (within an entry any role against any expression suffices); with it true one entry suffices.
//
// Sorting is the base class's: views set sortRole and call sortColumn().
class DATAMODELS_EXPORT DataModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    // Shadows the base class's integer role: views name the tested role.
    Q_PROPERTY(QByteArray filterRole READ filterRole WRITE setFilterRole NOTIFY filterRoleChanged)
    // Kept for the views; the filtering does not read it.
    Q_PROPERTY(QVariant filterValue READ filterValue WRITE setFilterValue NOTIFY filterValueChanged)
    Q_PROPERTY(
        QString filterItemClass READ filterItemClass WRITE setFilterItemClass NOTIFY filterItemClassChanged)
    Q_PROPERTY(int filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    // Changing these two takes effect at the next re-filtering (update(), another setter, a new
    // source model), so that a view can set several entries before the rows are tested again.
    Q_PROPERTY(QVariantMap filterMultiRoles READ filterMultiRoles WRITE setFilterMultiRoles NOTIFY
            filterMultiRolesChanged)
    Q_PROPERTY(bool filterMultiRolesAndOr READ filterMultiRolesAndOr WRITE setFilterMultiRolesAndOr NOTIFY
            filterMultiRolesAndOrChanged)

public:
    enum FilterModeEnum
    {
        FILTER_MODEL_DEFAULT = 0,
        FILTER_MODEL_PREFMODEL = 1,
    };
    Q_ENUM(FilterModeEnum)

    explicit DataModelFilter(QObject* parent = nullptr);

    QByteArray filterRole() const { return m_filterRole; }
    void setFilterRole(const QByteArray& value);
    QVariant filterValue() const { return m_filterValue; }
    void setFilterValue(const QVariant& value);
    QString filterItemClass() const { return m_filterItemClass; }
    void setFilterItemClass(const QString& value);
    int filterMode() const { return m_filterMode; }
    void setFilterMode(int value);
    QVariantMap filterMultiRoles() const { return m_filterMultiRoles; }
    void setFilterMultiRoles(const QVariantMap& value);
    bool filterMultiRolesAndOr() const { return m_filterMultiRolesAndOr; }
    void setFilterMultiRolesAndOr(bool value);

    // Re-filters and re-sorts every row.
    Q_INVOKABLE void update();
    // Sets the expressions of one map entry; takes effect at the next update().
    Q_INVOKABLE void insertFilter(const QString& role, const QString& expression);
    Q_INVOKABLE void removeFilter(const QString& role);
    Q_INVOKABLE void clearFilter();
    Q_INVOKABLE void sortColumn(int column);
    // The row in this filter of the source row, or -1 when that row is hidden.
    Q_INVOKABLE int mapRowIndexFromSource(int column, int row) const;

signals:
    void filterRoleChanged();
    void filterValueChanged();
    void filterItemClassChanged(const QString& value);
    void filterModeChanged();
    void filterMultiRolesChanged();
    void filterMultiRolesAndOrChanged(bool value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    bool acceptsPrefModelRow(const QModelIndex& sourceIndex) const;
    bool acceptsMultiRoleRow(const QModelIndex& sourceIndex) const;
    int roleId(const QByteArray& name) const;
    bool matchesFilterExpression(const QString& text) const;

    bool m_filterMultiRolesAndOr = false;
    QByteArray m_filterRole;
    QVariant m_filterValue;
    QString m_filterItemClass;
    int m_filterMode = FILTER_MODEL_PREFMODEL;
    QVariantMap m_filterMultiRoles;
};
