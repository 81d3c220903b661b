/*
 * Keeps the two temperature GUI functions in step with the core and sends item and user maps as
 * JSON requests through signals of the owning DbMan. An edit of a GUI function settles its
 * temperature item first and then sends the whole function map; a changed item value is passed on
 * to the functions that show it. An import runs through states: sent, answered, and done once the
 * store's keys equal the sent ones. A report of items goes into the item store first and is
 * checked against that state afterwards.
 */
#include "guifunctions.h"

#include "consistency.h"
#include "dbman.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/guifunc.h>
#include <guifuncstore/guifuncstore.h>
#include <itemstore/itemstore.h>
#include <storemodels/itemmodel.h>

#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QQmlEngine>

namespace {

// Type of a GUI function whose id is an item key; onProcessGuifunctionItemChanged passes no value
// on for a function of another type.
const QString ITEM_TYPE = QStringLiteral("@item");

// Item names are built as "prefix.function - kind", so a dot inside a part would read as the
// separator; "1.OG" becomes "1_OG".
QString underscored(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('_'));
}

} // namespace

DbManGuiFunctions::DbManGuiFunctions(DbMan* owner) : m_owner(owner) { }

// Without a store the map is empty, so both functions are switched off and an empty key list is
// sent, rather than the last state staying.
void DbManGuiFunctions::applyGuiFunctions()
{
    QStringList keys;
    GuiFuncStore* store = m_owner->guifunc_store();
    const map_guifunc functions = store ? store->getGuifunction() : map_guifunc();
    auto apply = [&](const QString& key, void (DbMan::*set)(bool)) {
        const GuiFunc* function = functions.value(key);
        const bool enabled = function && function->getEnabled();
        (m_owner->*set)(enabled);
        if (enabled)
            keys.append(function->getId());
    };
    apply(QStringLiteral("1"), &DbMan::setEnableTemperatureOutdoor);
    apply(QStringLiteral("2"), &DbMan::setEnableTemperatureIndoor);
    emit m_owner->dbUpdateGuifunctionKeyList(keys);
}

// Two forms of report lead to the same store call: the GUI functions alone, which are wrapped
// under "guifunction" first, or a whole storage object, whose objects_list is handed on as it is.
// Other reports are ignored.
void DbManGuiFunctions::onProcessStorageChanged(const QString& prefix, const QJsonObject& json)
{
    if (prefix == QLatin1String("objects_list/guifunction")) {
        m_owner->createGuiFuncStore(QJsonObject { { QStringLiteral("guifunction"), json } });
        return;
    }
    const QJsonValue storage = json.value(QLatin1String("storage"));
    if (!storage.isObject() || !storage.toObject().value(QLatin1String("objects_list")).isObject())
        return;
    m_owner->createGuiFuncStore(storage.toObject().value(QLatin1String("objects_list")).toObject());
}

// Starts from the stored functions and lays the given entries over them, since the request carries
// the whole map and not only the changes. Items are settled first, because a function must hold
// its final item key when it is serialised.
void DbManGuiFunctions::updateGuiFunction(const QVariantMap& map)
{
    GuiFuncStore* store = m_owner->guifunc_store();
    ItemStore* items = m_owner->item_store();
    if (!store || !items)
        return;
    map_guifunc current = store->getGuifunction();
    const QString driverId
        = DriverStore::staticGetDriverId(DriverVocabulary::DRIVER_TYPE_BAOS, QStringLiteral("1"));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        auto* function = qobject_cast<GuiFunc*>(it.value().value<QObject*>());
        if (!function) {
            TLOGF(utility::logs::LOG_WARNING, QStringLiteral("updateGuiFunction"),
                QStringLiteral("Entry \"%1\" is no GUI function, left out").arg(it.key()));
            continue;
        }
        for (int n : { int(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR),
                 int(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_INDOOR) }) {
            if (function->getName() != store->getGuiFuncKey(n))
                continue;
            const GuiFunc* before = current.value(QString::number(n));
            const QString old = before ? before->getId() : QString();
            // Outside BAOS mode the stored item is one the user picked; it
            // stays as it is and the function keeps the item the page sent.
            const bool foreign = DbManConsistency(m_owner).isForeignItem(old,
                n == GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR
                    ? DbManConsistency::ItemHolder::TemperatureOutdoor
                    : DbManConsistency::ItemHolder::TemperatureIndoor);
            if (function->getEnabled()) {
                // Ends only this round of the inner loop: the function is still put into current
                // below and sent.
                if (foreign)
                    continue;
                // autoCreateItemDetail takes the indexes as given when the key names no item, so a
                // free status index is fetched here for that case; an item that has one keeps it.
                const auto* existing = items->getModel()->getInstanceByKey(old);
                QString status;
                if (!existing || existing->getStatus().isEmpty())
                    status = items->getModel()->getNextBaosIndexes(1, true, QStringList()).value(0);
                const QString name = QStringLiteral("%1.%2 - %3")
                                         .arg(underscored(store->getLocalizedPrefix(n)),
                                             underscored(store->getLocalizedGuiFuncName(n)),
                                             underscored(ElementStore::getLocalizedFunctionName(
                                                 ElementStore::ELEMENT_FUNCTION_TEMPERATURE)));
                function->setId(m_owner->autoCreateItemDetail(old, name, driverId, QStringLiteral("dtp_9"),
                    QStringLiteral("001"), false, true, QString(), status));
            } else {
                // A disabled function gives up the item made for it; a foreign one is only let go,
                // not deleted.
                if (!old.isEmpty() && !foreign)
                    m_owner->deleteItem(old);
                function->setId(QString());
            }
        }
        current.insert(it.key(), function);
    }

    QJsonObject json;
    // The request goes out after the loop, so one entry that cannot be serialised stops it all and
    // no partial map is sent.
    try {
        for (auto it = current.cbegin(); it != current.cend(); ++it) {
            if (it.value())
                json.insert(it.key(), m_owner->serializer()->serialize(QVariant::fromValue(it.value())));
        }
    } catch (const QJsonSerializerException& error) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateGuiFunction"),
            QStringLiteral("Request not sent: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    emit m_owner->dbRequestSetStorage(QStringLiteral("guifunction"), json);
}

// Both functions may name the same item, so both are tested. Text that is no number counts as 0.0,
// and a number passes through float, so "21.4" arrives as about 21.3999996.
void DbManGuiFunctions::onProcessGuifunctionItemChanged(const QString& key, const QString& value)
{
    GuiFuncStore* store = m_owner->guifunc_store();
    if (!store)
        return;
    bool ok = false;
    const float number = value.toFloat(&ok);
    const double x = ok ? double(number) : 0.0;
    auto matches = [&](const char* functionKey) {
        const GuiFunc* function = store->getGuifunction().value(QLatin1String(functionKey));
        return function && function->getEnabled() && function->getId() == key
            && function->getType() == ITEM_TYPE;
    };
    if (matches("1"))
        emit m_owner->mainOutdoorTemperatureChanged(x);
    if (matches("2"))
        emit m_owner->mainIndoorTemperatureChanged(x);
}

bool DbManGuiFunctions::requestSetItems(const ps_items_map& map)
{
    return sendItems(map, nullptr);
}

// True means that the request was emitted, not that the core took it. sent is filled only then, so
// the answer can be compared with exactly the JSON that left.
bool DbManGuiFunctions::sendItems(const ps_items_map& map, QJsonObject* sent)
{
    try {
        const QJsonObject json = m_owner->serializer()->serialize(QVariant::fromValue(map)).toObject();
        emit m_owner->dbRequestSetItems(json);
        if (sent)
            *sent = json;
        return true;
    } catch (const QJsonSerializerException& error) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("requestSetItems"),
            QStringLiteral("Request not sent: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
}

bool DbManGuiFunctions::requestSetUsers(const ps_users_map& map)
{
    try {
        const QJsonValue json = m_owner->serializer()->serialize(QVariant::fromValue(map));
        emit m_owner->dbRequestSetUsers(json.toObject());
        return true;
    } catch (const QJsonSerializerException& error) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("requestSetUsers"),
            QStringLiteral("Request not sent: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
}

void DbManGuiFunctions::updateItems(const ps_items_map& map, bool etsImport)
{
    if (!etsImport) {
        requestSetItems(map);
        return;
    }
    QJsonObject sent;
    if (sendItems(map, &sent))
        awaitImport(sent);
}

void DbManGuiFunctions::replaceItems(const ps_items_map& map)
{
    // The core sets an item map under its keys and an empty map drops all:
    // emptying first would leave the project without items should the
    // second request be lost. So the new set goes first, then every old
    // item it does not hold is deleted.
    ItemStore* store = m_owner->item_store();
    // Read before sending, as the answer changes the store. With a, b and c before and b, c and d
    // in map, only a is deleted below.
    const QStringList before = store ? store->getObjects_list().keys() : QStringList();
    QJsonObject sent;
    if (!sendItems(map, &sent))
        return;
    // Comes before the deletions, so that a check they bring about already finds the import
    // pending.
    awaitImport(sent);
    for (const QString& key : before) {
        if (!map.contains(key))
            m_owner->deleteItem(key);
    }
}

void DbManGuiFunctions::awaitImport(const QJsonObject& sent)
{
    // Nothing ends here, even when the store already holds the same items
    // (an import that only updates): the import is done when the core has
    // answered, and the 60 s watchdog of the import runs until then.
    m_importItems = sent;
    m_importAnswered = false;
    m_importPending = true;
}

// Only fields that were sent are compared: ones the core adds do not matter, while one it lacks
// reads as undefined and differs. After an empty import any report counts as the answer.
bool DbManGuiFunctions::answersImport(const QJsonObject& report) const
{
    // The core answers an item map with its whole item section: every item
    // the import sent is there, as it was sent. A report of another request
    // made before lacks them or holds other values.
    for (auto it = m_importItems.constBegin(); it != m_importItems.constEnd(); ++it) {
        const QJsonObject reported = report.value(it.key()).toObject();
        if (!report.value(it.key()).isObject())
            return false;
        const QJsonObject sent = it.value().toObject();
        for (auto field = sent.constBegin(); field != sent.constEnd(); ++field) {
            if (reported.value(field.key()) != field.value())
                return false;
        }
    }
    return true;
}

void DbManGuiFunctions::onProcessItemsChanged(const QJsonObject& json)
{
    // The store comes first, since checkImportDone compares its keys.
    m_owner->createItemStore(QJsonObject { { QStringLiteral("objects_list"), json } });
    if (m_importPending && !m_importAnswered && answersImport(json))
        m_importAnswered = true;
    checkImportDone();
}

void DbManGuiFunctions::checkImportDone()
{
    if (!m_importPending || !m_importAnswered)
        return;
    ItemStore* store = m_owner->item_store();
    if (!store)
        return;
    // A replacement's deletions come one by one after the answer.
    const ps_items_map items = store->getObjects_list();
    const QStringList imported = m_importItems.keys();
    // Compared as sets, so order plays no part. Both iterators must belong to one map, hence the
    // local copy in items.
    if (QSet<QString>(items.keyBegin(), items.keyEnd()) != QSet<QString>(imported.cbegin(), imported.cend()))
        return;
    // Reset before the signal, so that a slot which starts the next import does not have its state
    // wiped afterwards.
    m_importPending = false;
    m_importAnswered = false;
    m_importItems = QJsonObject();
    emit m_owner->etsImportDone();
}
