#pragma once

#include "storecore/stores_global.h"

#include <QSortFilterProxyModel>

// Sorts and filters an ItemPickerList for the picker drawer: hides whole
// kinds, matches the search text against "room name" as the drawer shows
// it, leaves out the scene or rule being edited, keeps only elements (and
// scenes of scene elements) that carry given element flags, and sorts by
// kind, room and name. Items, scenes and scene elements are read from the
// installed database manager's stores at each test, never cached.
class STORES_EXPORT ItemPickerListFilter : public QSortFilterProxyModel
{
    Q_OBJECT

    Q_PROPERTY(bool hideElements READ hideElements WRITE setHideElements NOTIFY hideElementsChanged)
    Q_PROPERTY(bool hideScenarios READ hideScenarios WRITE setHideScenarios NOTIFY hideScenariosChanged)
    Q_PROPERTY(bool hideRules READ hideRules WRITE setHideRules NOTIFY hideRulesChanged)
    Q_PROPERTY(bool hideNotifications READ hideNotifications WRITE setHideNotifications NOTIFY
            hideNotificationsChanged)
    // Only elements one of whose function items the presence simulation plays.
    Q_PROPERTY(bool hidePsiDisabled READ hidePsiDisabled WRITE setHidePsiDisabled NOTIFY hidePsiDisabledChanged)
    // Search text, matched case-insensitively.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString excludedScenarioKey READ excludedScenarioKey WRITE setExcludedScenarioKey NOTIFY
            excludedScenarioKeyChanged)
    Q_PROPERTY(
        QString excludedRuleKey READ excludedRuleKey WRITE setExcludedRuleKey NOTIFY excludedRuleKeyChanged)
    // Element flags every shown element must carry all of; 0 for no test.
    Q_PROPERTY(int elementFlagFilter READ elementFlagFilter WRITE setElementFlagFilter NOTIFY
            elementFlagFilterChanged)

public:
    explicit ItemPickerListFilter(QObject* parent = nullptr);

    bool hideElements() const { return m_hideElements; }
    bool hideScenarios() const { return m_hideScenarios; }
    bool hideRules() const { return m_hideRules; }
    bool hideNotifications() const { return m_hideNotifications; }
    bool hidePsiDisabled() const { return m_hidePsiDisabled; }
    QString filter() const { return m_filter; }
    QString excludedScenarioKey() const { return m_excludedScenarioKey; }
    QString excludedRuleKey() const { return m_excludedRuleKey; }
    int elementFlagFilter() const { return m_elementFlagFilter; }

signals:
    void hideElementsChanged(bool hideElements);
    void hideRulesChanged(bool hideRules);
    void hideNotificationsChanged(bool hideNotifications);
    void hideScenariosChanged(bool hideScenarios);
    void hidePsiDisabledChanged(bool hidePsiDisabled);
    void filterChanged(const QString& filter);
    void excludedScenarioKeyChanged(const QString& excludedScenarioKey);
    void excludedRuleKeyChanged(const QString& excludedRuleKey);
    void elementFlagFilterChanged(int elementFlagFilter);

public slots:
    void setHideElements(bool hideElements);
    void setHideScenarios(bool hideScenarios);
    void setHideRules(bool hideRules);
    void setHideNotifications(bool hideNotifications);
    void setHidePsiDisabled(bool hidePsiDisabled);
    void setFilter(const QString& filter);
    void setExcludedScenarioKey(const QString& excludedScenarioKey);
    void setExcludedRuleKey(const QString& excludedRuleKey);
    void setElementFlagFilter(int elementFlagFilter);

    // The source row of the proxy's row (column 0), or -1 when there is none.
    Q_INVOKABLE int getModelIndex(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool acceptsKind(const QModelIndex& index) const;
    bool acceptsSearch(const QModelIndex& index) const;
    bool acceptsUnlessExcluded(const QModelIndex& index, const QString& rawType, const QString& excludedKey) const;
    bool acceptsFlags(const QModelIndex& index) const;
    bool playsInPresenceSimulation(const QObject* object) const;

    bool m_hideElements = false;
    bool m_hideScenarios = false;
    bool m_hideRules = false;
    bool m_hideNotifications = false;
    bool m_hidePsiDisabled = false;
    QString m_filter;
    QString m_excludedScenarioKey;
    QString m_excludedRuleKey;
    int m_elementFlagFilter = 0;
};
