/*
 * Keeps a flat list of rule pointers as rows for QML views and moves the whole list to and from
 * JSON. A rule enters by append, setObject or setRules, which keep it from the QML collector, and
 * is handed to releaseLater when it leaves, so a view that still reads it finds a live object.
 * setRulesFromJson builds its rules first and then goes through setRules, so a JSON import ends in
 * one model reset. Rows are positions in m_rules, which means that indexes shift when a row above
 * is removed.
 */
#include "etsimportrulemodel.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"

#include <QDebug>
#include <QQmlEngine>
#include <QSet>

EtsImportRuleModel::EtsImportRuleModel(QObject*) : QAbstractListModel(nullptr) { }

EtsImportRuleModel::~EtsImportRuleModel() = default;

int EtsImportRuleModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_rules.size();
}

QHash<int, QByteArray> EtsImportRuleModel::roleNames() const
{
    // set() uses these texts as property names of EtsImportRule, so a changed text breaks writing
    // as well as the bindings in QML.
    return {
        { ROLE_NAME, "name" },
        { ROLE_TYPE, "type" },
        { ROLE_KEYWORD, "keyword" },
        { ROLE_CMD_KEYWORD, "cmd_keyword" },
        { ROLE_FB_KEYWORD, "fb_keyword" },
        { ROLE_ADDR_LEVEL, "addr_level" },
        { ROLE_CMD_ADDR, "cmd_addr" },
        { ROLE_FB_ADDR, "fb_addr" },
        { ROLE_ENABLED, "enabled" },
        { ROLE_KEY, "key" },
        { ROLE_ADDR_ENABLED, "addr_enabled" },
        { ROLE_NAME_ENABLED, "name_enabled" },
    };
}

QVariant EtsImportRuleModel::data(const QModelIndex& index, int role) const
{
    // Refuses an index that is invalid, belongs to another model or lies past the last row, so the
    // at() below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EtsImportRule* rule = m_rules.at(index.row());
    if (!rule)
        return {};
    switch (role) {
    case ROLE_NAME:
        return rule->name();
    case ROLE_TYPE:
        return rule->type();
    case ROLE_KEYWORD:
        return rule->keyword();
    case ROLE_CMD_KEYWORD:
        return rule->cmd_keyword();
    case ROLE_FB_KEYWORD:
        return rule->fb_keyword();
    case ROLE_ADDR_LEVEL:
        return rule->addr_level();
    case ROLE_CMD_ADDR:
        return rule->cmd_addr();
    case ROLE_FB_ADDR:
        return rule->fb_addr();
    case ROLE_ENABLED:
        return rule->enabled();
    case ROLE_KEY:
        return index.row();
    case ROLE_ADDR_ENABLED:
        return rule->addr_enabled();
    case ROLE_NAME_ENABLED:
        return rule->name_enabled();
    default:
        // Any other role of ours, and the display role, read empty; Qt's
        // decoration, font and size roles have no value.
        return role >= Qt::UserRole || role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
}

void EtsImportRuleModel::append(EtsImportRule* obj)
{
    if (!obj) {
        qCritical() << "Cannot append an empty import rule";
        return;
    }
    if (m_rules.contains(obj)) {
        // One rule in two rows would be released twice.
        qCritical() << "Cannot append an import rule twice; it stands in row" << m_rules.indexOf(obj);
        return;
    }
    // First and last new row are both the old size: with three rules the new one becomes row 3.
    beginInsertRows(QModelIndex(), m_rules.size(), m_rules.size());
    // The model releases the rules it lets go, so the QML engine must not
    // collect one first.
    stores::keepFromQml(obj);
    m_rules.append(obj);
    endInsertRows();
}

bool EtsImportRuleModel::remove(int index)
{
    qInfo().noquote() << QStringLiteral("REMOVE AT: %1").arg(index);
    if (!isRow(index))
        return true;
    beginRemoveRows(QModelIndex(), index, index);
    // The rule leaves the list between the begin and end calls; its deletion waits, since
    // delegates may still read it while they are torn down.
    stores::releaseLater(m_rules.takeAt(index));
    endRemoveRows();
    return true;
}

EtsImportRule* EtsImportRuleModel::get(int index) const
{
    // An object without a Qt parent that an invokable method returns would otherwise fall to the
    // QML engine, which could delete a rule still listed here.
    return isRow(index) ? stores::keptFromQml(m_rules.at(index)) : nullptr;
}

void EtsImportRuleModel::set(int index, const QVariant& value, int role)
{
    // The role number leads to the property name: 260 gives "cmd_keyword", which setProperty
    // resolves to setCmd_keyword. A number outside the Roles enum has no name and is refused.
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical().noquote() << QStringLiteral("No role available for index %1").arg(role);
        return;
    }
    if (!isRow(index) || !m_rules.at(index)) {
        qCritical().noquote()
            << QStringLiteral("Cannot set property, since no object available for index %1").arg(index);
        return;
    }
    m_rules.at(index)->setProperty(name.constData(), value);
    emit dataChanged(this->index(index), this->index(index), { role });
}

void EtsImportRuleModel::clear()
{
    // Taken before the list is emptied, because the last row to announce is rows - 1.
    const int rows = rowCount();
    if (rows < 1)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    for (EtsImportRule* rule : qAsConst(m_rules))
        stores::releaseLater(rule);
    m_rules.clear();
    endRemoveRows();
}

void EtsImportRuleModel::update(int index)
{
    if (!isRow(index))
        return;
    emit dataChanged(this->index(index), this->index(index), roleNames().keys().toVector());
}

void EtsImportRuleModel::setObject(int index, EtsImportRule* obj)
{
    if (!obj || index < 0) {
        // Also for a row: a row without a rule would show nothing and be
        // lost to the import.
        qCritical().noquote() << QStringLiteral("Invalid object for index %1, cannot set object").arg(index);
        return;
    }
    if (!isRow(index)) {
        append(obj);
        return;
    }
    const int listed = m_rules.indexOf(obj);
    // A rule already in this very row passes: nothing is released then, and the call merely
    // reports the row as changed.
    if (listed >= 0 && listed != index) {
        qCritical() << "Cannot set an import rule into row" << index << "; it stands in row" << listed;
        return;
    }
    EtsImportRule* old = m_rules.at(index);
    stores::keepFromQml(obj);
    m_rules[index] = obj;
    // When the same rule is set again, releasing the old one would delete the rule the row still
    // shows.
    if (old != obj)
        stores::releaseLater(old);
    // An empty role list tells views that every role may have changed.
    emit dataChanged(this->index(index), this->index(index), {});
}

EtsImportRule* EtsImportRuleModel::createObject()
{
    // As a child of the model, a rule that is never appended is still destroyed together with the
    // model.
    return stores::keptFromQml(new EtsImportRule(this));
}

bool EtsImportRuleModel::setRules(const QList<EtsImportRule*>& rules)
{
    // The new list is checked in full before the reset begins, so a refusal leaves rows and
    // ownership untouched. The set then serves to find the old rules that stay.
    QSet<EtsImportRule*> seen;
    for (EtsImportRule* rule : rules) {
        if (!rule || seen.contains(rule)) {
            qCritical() << "Cannot replace the import rules: the new list holds an empty or a repeated rule";
            return false;
        }
        seen.insert(rule);
    }
    beginResetModel();
    for (EtsImportRule* rule : qAsConst(m_rules)) {
        // A rule in both lists survives: going from A, B to B, C releases A alone.
        if (!seen.contains(rule))
            stores::releaseLater(rule);
    }
    for (EtsImportRule* rule : rules) {
        // A rule that has a parent keeps it, so its destruction stays with that parent.
        if (!rule->parent())
            rule->setParent(this);
        stores::keepFromQml(rule);
    }
    m_rules = rules;
    endResetModel();
    return true;
}

bool EtsImportRuleModel::setRulesFromJson(const QJsonArray& rules, QString* error)
{
    QList<EtsImportRule*> read;
    for (int i = 0; i < rules.size(); ++i) {
        QString reason;
        EtsImportRule* rule = nullptr;
        if (rules.at(i).isObject())
            rule = EtsImportRule::fromJson(rules.at(i).toObject(), &reason, this);
        else
            reason = tr("It is not a JSON object.", "ETS import rule file: a rule of the wrong kind");
        if (!rule) {
            // These rules were never listed, so no view can hold them and they are deleted at
            // once. Left alone, they would stay as children of the model until it is destroyed.
            qDeleteAll(read);
            if (error)
                *error = tr("Import rule %1 cannot be read: %2",
                    "ETS import rule file: %1 rule number from 1, %2 reason")
                             .arg(QString::number(i + 1), reason);
            return false;
        }
        read.append(rule);
    }
    // Cannot be refused: the list holds freshly created, distinct rules and no null, so the result
    // needs no check.
    setRules(read);
    // Clears a text left from an earlier call, so that it isn't taken for a failure of this one.
    if (error)
        error->clear();
    return true;
}

QJsonArray EtsImportRuleModel::rulesToJson() const
{
    // Array order is row order, so reading the result back with setRulesFromJson gives the same
    // sequence.
    QJsonArray json;
    for (const EtsImportRule* rule : m_rules) {
        if (rule)
            json.append(rule->toJson());
    }
    return json;
}

namespace {
// A constant at namespace scope, so the registration is handed over during static initialisation
// without a call from elsewhere. qmlRegisterType creates objects without arguments, so both
// constructors need their default argument.
const stores::StoreTypes registrar([] {
    qRegisterMetaType<EtsImportRule*>("EtsImportRule*");
    qRegisterMetaType<EtsImportRuleModel*>("EtsImportRuleModel*");
    qmlRegisterType<EtsImportRule>("Core.Models", 1, 0, "EtsImportRule");
    qmlRegisterType<EtsImportRuleModel>("Core.Models", 1, 0, "EtsImportRuleModel");
});
} // namespace
