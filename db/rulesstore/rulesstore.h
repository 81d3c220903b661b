#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/ps_object_rules.h>

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTimer;
class RulesModel;

// The project's logic rules (the "rules" section), the rule being edited, and
// the rule editor's grammar: which element functions a condition or an
// assignment may name, and the expressions a condition text must match
// before it is saved.
class STORES_EXPORT RulesStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(ps_rules_map, objects_list, Objects_list)
    DB_PROPERTY(bool, enabled, Enabled)
    Q_PROPERTY(RulesModel* model READ getModel NOTIFY modelChanged STORED false)
    Q_PROPERTY(database::persistent::objects::ps_object_rules_t* currentRule READ getCurrentRule NOTIFY
            currentRuleChanged STORED false)
    Q_PROPERTY(
        QString currentKey READ getCurrentKey WRITE setCurrentKey NOTIFY currentKeyChanged STORED false)
    // Keys whose deletion was asked of the core and not yet answered.
    Q_PROPERTY(QStringList pendingRemovals READ pendingRemovals NOTIFY pendingRemovalsChanged STORED false)
    // How long a deletion may wait for the core, in milliseconds.
    Q_PROPERTY(int removalTimeout READ removalTimeout WRITE setRemovalTimeout NOTIFY removalTimeoutChanged
            STORED false)

public:
    Q_INVOKABLE explicit RulesStore(QObject* parent = nullptr);
    ~RulesStore() override;

    RulesModel* getModel() const { return m_model; }
    database::persistent::objects::ps_object_rules_t* getCurrentRule() const { return m_current; }
    QString getCurrentKey() const { return m_currentKey; }
    // No equality test: writing the same key again announces both again.
    void setCurrentKey(const QString& key);

    // The largest numeric key plus one; a freed key is never reused.
    QString nextRuleKey() const;

    // A blank rule under the next key, made current; not in the map until
    // the core reports it.
    Q_INVOKABLE void createRule();
    Q_INVOKABLE database::persistent::objects::ps_object_rules_t* getRuleByKey(const QString& key) const;
    Q_INVOKABLE QString getRuleNameByKey(const QString& key) const;
    // For the database manager: a rule the core reported under key.
    Q_INVOKABLE void setRule(const QString& key, database::persistent::objects::ps_object_rules_t* rule);
    // Clears the current rule first, then removes key's row and rule. Called
    // when the core deleted key, and by the rule list right before it asks
    // for the deletion. Always true.
    Q_INVOKABLE bool removeRule(const QString& key);

    // A copy of the current rule (a blank one when there is none) for an
    // editor to change freely: the rules of the map change only when the
    // core reports a saved rule, so a refused or abandoned edit leaves them
    // as they were. The copy has no parent; the QML engine collects it once
    // no view holds it, a C++ caller deletes it.
    Q_INVOKABLE database::persistent::objects::ps_object_rules_t* copyCurrentRule() const;

    // Marks key's deletion as asked of the core. The row stays until the
    // core's answer reaches removeRule; without one within removalTimeout the
    // key leaves the pending list with removalTimedOut, the rule still listed.
    // Asking again for a pending key restarts its wait. Call it before the
    // request leaves: an offline engine answers before the request returns.
    Q_INVOKABLE void awaitRemoval(const QString& key);
    Q_INVOKABLE bool isRemovalPending(const QString& key) const { return m_pendingRemovals.contains(key); }
    QStringList pendingRemovals() const;
    int removalTimeout() const { return m_removalTimeout; }
    void setRemovalTimeout(int milliseconds);

    // functionEnum is an ElementStore::ElementFunctionEnum value; anything
    // outside the enum is refused.
    Q_INVOKABLE bool canFunctionBeUsedInCondition(int functionEnum) const;
    Q_INVOKABLE bool canFunctionBeUsedInThenElse(int functionEnum) const;
    // The expressions work unchanged as QRegularExpression and as JavaScript
    // RegExp; groups 1 to 4 are the reference kind, the key, the operator and
    // the value.
    Q_INVOKABLE QString getIfConditionValidator() const;
    Q_INVOKABLE QString getThenConditionValidator() const;
    Q_INVOKABLE QString getElseConditionValidator() const;

signals:
    // Declared for the views; the model is never replaced.
    void modelChanged();
    void currentRuleChanged(database::persistent::objects::ps_object_rules_t* rule);
    void currentKeyChanged(const QString& key);
    void pendingRemovalsChanged();
    void removalTimeoutChanged(int milliseconds);
    // The core did not answer key's deletion in time; the rule is kept.
    void removalTimedOut(const QString& key);

public slots:
    void onRulesChanged(const ps_rules_map& map);

private:
    void setCurrent(database::persistent::objects::ps_object_rules_t* rule);

    RulesModel* m_model = nullptr;
    QString m_currentKey;
    // The current rule can be released while it is current (the core
    // replaced it, or a page released a new one): the pointer then reads null
    // and the views are told.
    QPointer<database::persistent::objects::ps_object_rules_t> m_current;
    QMetaObject::Connection m_currentWatch;
    // One single-shot timer per pending deletion, children of the store.
    QHash<QString, QTimer*> m_pendingRemovals;
    int m_removalTimeout = 10000;
};
