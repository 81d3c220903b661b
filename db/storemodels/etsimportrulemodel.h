#pragma once

#include "etsimportrule.h"
#include "storecore/stores_global.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>

// The ETS import rules of the selected device, in the order the import
// applies them; the rule list and editor pages show and edit them. A rule
// has no key of its own: its "key" role is its row.
//
// Rules the model lets go (removed, replaced, cleared) are released with
// deleteLater: a view may still hold them. A rule stands in one row at most.
class STORES_EXPORT EtsImportRuleModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_NAME = Qt::UserRole + 1, // 257 "name"
        ROLE_TYPE, // 258 "type": a RuleTypeEnum value
        ROLE_KEYWORD, // 259 "keyword"
        ROLE_CMD_KEYWORD, // 260 "cmd_keyword"
        ROLE_FB_KEYWORD, // 261 "fb_keyword"
        ROLE_ADDR_LEVEL, // 262 "addr_level"
        ROLE_CMD_ADDR, // 263 "cmd_addr"
        ROLE_FB_ADDR, // 264 "fb_addr"
        ROLE_ENABLED, // 265 "enabled"
        ROLE_KEY, // 266 "key": the row number
        ROLE_ADDR_ENABLED, // 267 "addr_enabled"
        ROLE_NAME_ENABLED, // 268 "name_enabled"
    };
    Q_ENUM(Roles)

    // Keeps nothing of its argument (the database manager); the model has no
    // Qt parent, its owner destroys it.
    Q_INVOKABLE explicit EtsImportRuleModel(QObject* owner = nullptr);
    // Rules that are Qt children of the model go with it; the others are
    // left to their owners.
    ~EtsImportRuleModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends a rule and keeps it from QML's collector; a null rule or one
    // the list holds already is refused and logged.
    Q_INVOKABLE void append(EtsImportRule* obj);
    // Removes a row and releases its rule later; always true, also for an
    // index that is no row.
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const { return rowCount(); }
    // The rule of the row, or null; owned by the program.
    Q_INVOKABLE EtsImportRule* get(int index) const;
    // Writes the rule property that the role names ("key" lands as a dynamic
    // property; the role still reads the row).
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    // Removes every row and releases every rule later. An empty model emits
    // nothing.
    Q_INVOKABLE void clear();
    // Every role of the row changed.
    Q_INVOKABLE void update(int index);
    // Puts obj into a row in place of its rule (a different old one is
    // released later; the row reports a change), or appends it for an index
    // past the end. Refused and logged: a null rule, a negative index, a rule
    // that stands in another row.
    Q_INVOKABLE void setObject(int index, EtsImportRule* obj);
    // A new rule with the initial values, a Qt child of the model, owned by
    // the program; not in the list until it is appended.
    Q_INVOKABLE EtsImportRule* createObject();

    // --- for the database manager and the import
    // Replaces the whole list in one model reset and releases the rules that
    // are not in the new one later. Rules without a Qt parent become the
    // model's children. A null rule or a rule listed twice refuses the whole
    // list: nothing changes, false.
    bool setRules(const QList<EtsImportRule*>& rules);
    // Replaces the whole list by the rules of the JSON array of
    // "etsimport.json" (key "rules"). A rule that cannot be read refuses the
    // whole array: nothing changes, false, and the reason for the user in
    // error.
    bool setRulesFromJson(const QJsonArray& rules, QString* error = nullptr);
    QJsonArray rulesToJson() const;
    // The rules in row order, as the import applies them.
    QList<EtsImportRule*> rules() const { return m_rules; }

private:
    bool isRow(int index) const { return index >= 0 && index < m_rules.size(); }

    QList<EtsImportRule*> m_rules;
};
