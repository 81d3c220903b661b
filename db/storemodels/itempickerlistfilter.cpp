/*
 * Decides which rows of an ItemPickerList the picker shows and in what order, working only through
 * the roles of the source model. A setter stores its value and re-runs the filter, which sends
 * each source row through filterAcceptsRow and its accepts... tests; lessThan orders those that
 * pass. Some tests also consult the installed host's stores, but nothing here listens to the
 * stores, so a flag changed there shows only once the filter runs again. Callers turn a shown row
 * into a source row with getModelIndex before using the index methods of ItemPickerList.
 */
#include "itempickerlistfilter.h"

#include "elementstore/elementstore.h"
#include "itemstore/itemstore.h"
#include "scenarystore/scenarystore.h"
#include "storecore/storehost.h"
#include "storecore/storeregistration.h"
#include "storemodels/itempickerlist.h"

#include <database/definition/type_object.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object_item.h>
#include <database/persistent/objects/ps_object_scenary.h>

#include <QQmlEngine>

using database::definition::type_object_t;
using namespace database::persistent::objects;

namespace {
const stores::StoreTypes registrar(
    [] { qmlRegisterType<ItemPickerListFilter>("Core.Models", 1, 0, "ItemPickerListFilter"); });

// Every requested bit must be set, not just one. For flags 5, an element with 7 passes (7 & 5 is
// 5), while one with 4 fails (4 & 5 is 4).
bool hasAllFlags(const ps_object_element_t* element, int flags)
{
    return (element->getFlags() & flags) == flags;
}
} // namespace

ItemPickerListFilter::ItemPickerListFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Asking for the sort once is enough: the proxy remembers column and order and, with Qt's
    // default dynamic sorting, applies lessThan to a source set later and to its changes.
    sort(0, Qt::AscendingOrder);
}

// Each setter re-runs the filter only on a real change.
#define PICKER_FILTER_SETTER(Type, member, setter, signal)                                                   \
    void ItemPickerListFilter::setter(Type value)                                                            \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        invalidateFilter();                                                                                  \
        emit signal(member);                                                                                 \
    }

// In each generated setter the value is stored before the filter runs, as the tests read the
// member, and the signal comes last, so its handlers already see the new rows.
PICKER_FILTER_SETTER(bool, m_hideElements, setHideElements, hideElementsChanged)
PICKER_FILTER_SETTER(bool, m_hideScenarios, setHideScenarios, hideScenariosChanged)
PICKER_FILTER_SETTER(bool, m_hideRules, setHideRules, hideRulesChanged)
PICKER_FILTER_SETTER(bool, m_hideNotifications, setHideNotifications, hideNotificationsChanged)
PICKER_FILTER_SETTER(bool, m_hidePsiDisabled, setHidePsiDisabled, hidePsiDisabledChanged)
PICKER_FILTER_SETTER(const QString&, m_filter, setFilter, filterChanged)
PICKER_FILTER_SETTER(const QString&, m_excludedScenarioKey, setExcludedScenarioKey, excludedScenarioKeyChanged)
PICKER_FILTER_SETTER(const QString&, m_excludedRuleKey, setExcludedRuleKey, excludedRuleKeyChanged)
PICKER_FILTER_SETTER(int, m_elementFlagFilter, setElementFlagFilter, elementFlagFilterChanged)

#undef PICKER_FILTER_SETTER

int ItemPickerListFilter::getModelIndex(int row) const
{
    // Row numbers here follow the sorted and filtered view, so they must not be passed to
    // ItemPickerList unconverted. With source rows 0 to 4 of which only 3 is shown, row 0 maps to
    // 3 and row 1 gives -1.
    if (row < 0 || row >= rowCount())
        return -1;
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.row() : -1;
}

// A row must pass every test, and the chain stops at the first that fails. The exclusion test runs
// twice, once for scenes and once for rules, each with its own key.
bool ItemPickerListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return acceptsKind(index) && acceptsSearch(index)
        && acceptsUnlessExcluded(index, type_object_t::scenary.ToString(), m_excludedScenarioKey)
        && acceptsUnlessExcluded(index, type_object_t::rules.ToString(), m_excludedRuleKey) && acceptsFlags(index);
}

bool ItemPickerListFilter::acceptsKind(const QModelIndex& index) const
{
    const QVariant rawType = index.data(ItemPickerList::ITEM_PICKER_RAW_TYPE);
    // An invalid variant means that the source has no such data, so the row is hidden whatever the
    // switches say.
    if (!rawType.isValid())
        return false;
    const QString type = rawType.toString();
    const bool isItem = type == type_object_t::item.ToString();
    if ((isItem && m_hideElements) || (type == type_object_t::scenary.ToString() && m_hideScenarios)
        || (type == type_object_t::rules.ToString() && m_hideRules)
        || (type == type_object_t::notify.ToString() && m_hideNotifications))
        return false;
    // This switch outweighs the others: once it is on, only elements can pass. A rule is hidden
    // then even with m_hideRules false, because isItem is false for it.
    if (m_hidePsiDisabled)
        return isItem && playsInPresenceSimulation(index.data(ItemPickerList::ITEM_PICKER_LIST_OBJECT).value<QObject*>());
    return true;
}

// The values of the function map are item keys, which are looked up in the item store. One flagged
// item is enough: for functions pointing to i1 and i2, a flag on i2 alone gives true. Keys the
// store doesn't know are skipped, and without a host or item store the answer is false.
bool ItemPickerListFilter::playsInPresenceSimulation(const QObject* object) const
{
    const auto* element = qobject_cast<const ps_object_element_t*>(object);
    const stores::StoreHost* host = stores::StoreHost::instance();
    const ItemStore* items = host ? host->itemStore() : nullptr;
    if (!element || !items)
        return false;
    const ps_items_map map = items->getObjects_list();
    const QVariantMap functions = element->getFunction_map();
    for (const QVariant& itemKey : functions) {
        const ps_object_item_t* item = map.value(itemKey.toString(), nullptr);
        if (item && item->getFlag(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION))
            return true;
    }
    return false;
}

bool ItemPickerListFilter::acceptsSearch(const QModelIndex& index) const
{
    // An empty search matches every row, and returning here saves the room lookup in the stores.
    if (m_filter.isEmpty())
        return true;
    // The text as the drawer shows it.
    QString text = index.data(ItemPickerList::ITEM_PICKER_ROOM).toString();
    // The space is added only after a room, so the search can span both parts: "en la" finds
    // "Kitchen Lamp". Without a room the text is just "Lamp", with no leading space.
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += index.data(ItemPickerList::ITEM_PICKER_NAME).toString();
    return text.contains(m_filter, Qt::CaseInsensitive);
}

// Keys are compared only within the given kind. A rule whose key happens to equal the excluded
// scene key therefore stays, since the call for scenes lets other kinds through at once.
bool ItemPickerListFilter::acceptsUnlessExcluded(
    const QModelIndex& index, const QString& rawType, const QString& excludedKey) const
{
    const QVariant type = index.data(ItemPickerList::ITEM_PICKER_RAW_TYPE);
    if (!type.isValid())
        return false;
    if (type.toString() != rawType)
        return true;
    const QVariant key = index.data(ItemPickerList::ITEM_PICKER_ID);
    return !key.isValid() || key.toString() != excludedKey;
}

// Elements are tested directly, and scenes through a scene element that names them. Rules,
// notifications and rows without an object carry no such flags and pass.
bool ItemPickerListFilter::acceptsFlags(const QModelIndex& index) const
{
    if (m_elementFlagFilter == 0)
        return true;
    const QObject* object = index.data(ItemPickerList::ITEM_PICKER_LIST_OBJECT).value<QObject*>();
    if (const auto* element = qobject_cast<const ps_object_element_t*>(object))
        return hasAllFlags(element, m_elementFlagFilter);
    const auto* scene = qobject_cast<const ps_object_scenary_t*>(object);
    if (!scene)
        return true;
    const stores::StoreHost* host = stores::StoreHost::instance();
    const ScenaryStore* scenes = host ? host->scenaryStore() : nullptr;
    const ElementStore* elements = host ? host->elementStore() : nullptr;
    const QString key = scenes ? scenes->getScenaryKey(const_cast<ps_object_scenary_t*>(scene)) : QString();
    // A scene that can't be tied to its store entry has no flags to test and is kept, as is one
    // that no scene element names.
    if (key.isEmpty() || !elements)
        return true;
    // The first scene element in key order that names the scene decides.
    const QMap<QString, psoe_scenario*> sceneElements = elements->getScenarioElements();
    for (const psoe_scenario* sceneElement : sceneElements) {
        if (sceneElement->getScenario_id() == key)
            return hasAllFlags(sceneElement, m_elementFlagFilter);
    }
    return true;
}

// Compares kind, then room, then name, going on only while the earlier part is equal. Within the
// elements, "Bath, Lamp" precedes "Kitchen, Fan" because the room decides before the name. Rows
// without a room come first in their kind, as an empty string sorts before any text.
bool ItemPickerListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant leftType = left.data(ItemPickerList::ITEM_PICKER_RAW_TYPE);
    const QVariant rightType = right.data(ItemPickerList::ITEM_PICKER_RAW_TYPE);
    if (!leftType.isValid() || !rightType.isValid())
        return false;
    // "@item" < "@notify" < "@rules" < "@scenary": the drawer's section order.
    const int byType = QString::compare(leftType.toString(), rightType.toString(), Qt::CaseSensitive);
    if (byType != 0)
        return byType < 0;
    const QVariant leftRoom = left.data(ItemPickerList::ITEM_PICKER_ROOM);
    const QVariant rightRoom = right.data(ItemPickerList::ITEM_PICKER_ROOM);
    if (leftRoom.isValid() && rightRoom.isValid()) {
        // Rooms and names follow the user's locale as they are read by people, unlike the kinds
        // above, whose fixed identifiers need the same order everywhere.
        const int byRoom = QString::localeAwareCompare(leftRoom.toString(), rightRoom.toString());
        if (byRoom != 0)
            return byRoom < 0;
    }
    const QVariant leftName = left.data(ItemPickerList::ITEM_PICKER_NAME);
    const QVariant rightName = right.data(ItemPickerList::ITEM_PICKER_NAME);
    // False for both orders of a pair means that neither goes first, so the sort treats them as
    // equal.
    if (!leftName.isValid() || !rightName.isValid())
        return false;
    return QString::localeAwareCompare(leftName.toString(), rightName.toString()) < 0;
}
