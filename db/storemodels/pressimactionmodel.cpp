/*
 * Turns the recorded minutes of one hour into flat rows of three texts and answers views from
 * them. Loading empties the list first and then inserts the new rows as one block. The element id
 * and the readable action text are not stored: each read looks them up in the element store, so
 * they follow the store's present content and are empty when no store or no matching element is
 * there.
 */
#include "pressimactionmodel.h"

#include "elementstore/elementstore.h"
#include "storecore/storehost.h"
#include "storecore/storeregistration.h"

#include <database/definition/type_object.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_minute.h>

#include <QQmlEngine>
#include <QQmlListProperty>

using database::persistent::objects::ps_object_element_t;

namespace {

// Positions in a row's text list. load() appends its three texts in this order, so the two must
// change together.
enum Column
{
    Minute = 0,
    Item,
    Value
};

// Asked anew on each use instead of being kept, so a missing host simply gives null and callers
// must check for it.
ElementStore* elementStore()
{
    stores::StoreHost* host = stores::StoreHost::instance();
    return host ? host->elementStore() : nullptr;
}

// "<element> - <function>: <action>", the action named when the recorded
// value is one of the function's actions, else the value itself.
QString readableAction(
    ElementStore* store, ps_object_element_t* element, const QString& item, const QString& value)
{
    // Maps a function key to the item bound to it. The search goes from item to function key, and
    // the first match in key order wins.
    const QVariantMap functions = element->getFunction_map();
    QString functionKey;
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (it.value() == QVariant(item)) {
            functionKey = it.key();
            break;
        }
    }
    // Still null only when the loop matched nothing: the element does not use this item as a
    // function, so there is no text to build.
    if (functionKey.isNull())
        return QString();

    // Stays in place when no action matches: a value "37" that is not among the function's actions
    // is shown as 37.
    QString action = value;
    const QMap<QString, QString> actions = store->getFunctionActions(element, functionKey);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it.value() == value) {
            action = store->getLocalizedFunctionAction(
                it.key(), database::definition::type_object_t::item.ToString(), item);
            break;
        }
    }
    const QString function
        = ElementStore::getLocalizedFunctionName(ElementStore::getFunctionEnum(functionKey), element);
    // The three texts are filled in by one arg() call. Chained calls would also replace a "%2"
    // that happens to stand in an element's name.
    return QStringLiteral("%1 - %2: %3").arg(element->getName(), function, action);
}

} // namespace

// The list gets no Qt parent, so its creator has to delete it; PresSimModel does so in its
// destructor.
PresSimActionModel::PresSimActionModel(PresSimModel* model) : QAbstractListModel(nullptr)
{
    Q_UNUSED(model)
}

int PresSimActionModel::rowCount(const QModelIndex& parent) const
{
    // A list: rows hang under the root only.
    return parent.isValid() ? 0 : m_rows.size();
}

QHash<int, QByteArray> PresSimActionModel::roleNames() const
{
    return {
        { ROLE_MINUTE, "action_minute" },
        { ROLE_ACTION_ID, "action_id" },
        { ROLE_ACTION_VALUE, "action_value" },
        { ROLE_ELEMENT_FUNCTION, "element_function" },
        { ROLE_ELEMENT_ID, "element_id" },
        { ROLE_ELEMENT_VALUE, "element_value" },
    };
}

QVariant PresSimActionModel::data(const QModelIndex& index, int role) const
{
    // Qt's own roles (size hints, fonts, ...) get no answer, so views fall
    // back to their defaults instead of reading an empty text as one.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || role < Qt::UserRole)
        return {};
    const QStringList& row = m_rows.at(index.row());
    switch (role) {
    case ROLE_MINUTE:
        return row.at(Minute);
    case ROLE_ACTION_ID:
        return row.at(Item);
    case ROLE_ACTION_VALUE:
        return row.at(Value);
    case ROLE_ELEMENT_ID:
    case ROLE_ELEMENT_VALUE: {
        ElementStore* store = elementStore();
        ps_object_element_t* element = store ? store->getFirstElementWithFunctionId(row.at(Item)) : nullptr;
        if (!element)
            return QString();
        // Both roles need the same element lookup and part only here.
        if (role == ROLE_ELEMENT_ID)
            return element->getId();
        return readableAction(store, element, row.at(Item), row.at(Value));
    }
    // Reached by ROLE_ELEMENT_FUNCTION and by user roles the list does not know.
    default:
        return QString();
    }
}

void PresSimActionModel::set(int index, const QVariant& value, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
}

void PresSimActionModel::load(const psi_minutes_map& minutes)
{
    clear();
    // Collected aside first, because beginInsertRows needs the last row number before m_rows
    // changes. A minute "30" with one action and a minute "5" with two give three rows, announced
    // as 0 to 2.
    QVector<QStringList> rows;
    for (auto minute = minutes.cbegin(); minute != minutes.cend(); ++minute) {
        // A minute read from a null JSON value holds no action.
        if (!minute.value())
            continue;
        const psi_actions_map actions = minute.value()->getActions();
        for (auto action = actions.cbegin(); action != actions.cend(); ++action)
            rows.append({ minute.key(), action.key(), action.value() });
    }
    // With no rows the range would be 0 to -1, which beginInsertRows does not accept. The list is
    // already empty here.
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, rows.size() - 1);
    m_rows = rows;
    endInsertRows();
}

void PresSimActionModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<PresSimActionModel*>("PresSimActionModel*");
    qRegisterMetaType<QQmlListProperty<PresSimActionModel>>("QQmlListProperty<PresSimActionModel>");
    // A type created from QML needs a default constructor; the null default of the model argument
    // provides it.
    qmlRegisterType<PresSimActionModel>("Core.Models", 1, 0, "PresSimActionModel");
});
} // namespace
