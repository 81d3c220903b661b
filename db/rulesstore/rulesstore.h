#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/ps_object_rules.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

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
};
