/*
 * Shows keyed items as rows and hands out free BAOS object indexes for new ones. Three members
 * share the bookkeeping: m_nextBaosIndex is the counter above the indexes used so far,
 * m_baosIndexPool lists free indexes below it, and m_handedOutBaos holds those given out that no
 * item names yet. The items in the map are the authority: syncBaosIndexes compares the bookkeeping
 * with them after an append or update and before new indexes are handed out. Indexes an item gives
 * up return through releaseBaosIndexes, once the item has left the map.
 */
#include "itemmodel.h"

#include "storecore/storehost.h"
#include "storecore/storepattern.h"

#include <logs/classlogs.h>

#include <QDebug>

#include <algorithm>

using database::persistent::objects::ps_object_item_t;

namespace {

// The database manager's error number for a request the BAOS bus has not
// enough object indexes left for.
constexpr int kBaosIndexOutOfRange = 1010;



// An index a BAOS bus can hold; anything else an item names is no index of
// the pool, so that it can neither exhaust nor enter it.
bool validBaosIndex(const QString& text, int* value)
{
    // The value is written on failure too, as 0 for a text that is no number, so callers must look
    // at the result first. An empty text fails here, "0" fails the range test.
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= 1 && *value <= ItemModel::maxBaosIndex;
}

// The valid indexes item holds, command first.
QList<int> baosIndexesOf(const ps_object_item_t* item)
{
    // An item with command "12" and status "12" gives 12 once; with an empty status it gives the
    // command's index alone. Items of other drivers give nothing, since their numbers do not
    // belong to this pool.
    QList<int> indexes;
    if (!item || !ItemModel::isBaosDriver(item->getId_driver()))
        return indexes;
    for (const QString& text : { item->getCommand(), item->getStatus() }) {
        int value = 0;
        if (validBaosIndex(text, &value) && !indexes.contains(value))
            indexes.append(value);
    }
    return indexes;
}

// A stretch of pool positions the index search tries, first to last.
struct Stretch
{
    // Positions in the sorted pool, not index values: in a pool of 3, 5, 6 the stretch 1 to 2
    // means the indexes 5 and 6. It loses its meaning as soon as the pool is sorted again or
    // changed. A negative first marks a stretch that was not found.
    int first = -1;
    int last = -1;
    bool isSet() const { return first >= 0; }
};

} // namespace

// The argument is not used and the base gets no Qt parent, so the store does not destroy the model
// through Qt's object tree.
ItemModel::ItemModel(ItemStore*)
    : KeyMapModel(nullptr)
{
}

bool ItemModel::isBaosDriver(const QString& idDriver)
{
    // The size test refuses the bare prefix, which names no bus; "drivers/driver_baos/bus/1"
    // passes.
    static const QString prefix = QStringLiteral("drivers/driver_baos/bus/");
    return idDriver.size() > prefix.size() && idDriver.startsWith(prefix);
}

QHash<int, QByteArray> ItemModel::roleNames() const
{
    // set() passes these texts to setProperty, so those that name item properties must match them
    // exactly.
    return {
        { ROLE_NAME, "name" },
        { ROLE_DESCRIPTION, "description" },
        { ROLE_DRIVER_ID, "id_driver" },
        { ROLE_COMMAND, "command" },
        { ROLE_STATUS, "status" },
        { ROLE_TYPE, "type" },
        { ROLE_TYPEFORMAT, "typeformat" },
        { ROLE_ID_ELEMENT, "id_element" },
        { ROLE_KEY, "item_key" },
        { ROLE_INSTANCE, "instance" },
        { ROLE_LINKED, "linked" },
    };
}

QVariant ItemModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ps_object_item_t* item = instanceAt(index.row());
    if (!item)
        return {};
    switch (role) {
    case ROLE_NAME:
        return item->getName();
    case ROLE_DESCRIPTION:
        return item->getDescription();
    case ROLE_DRIVER_ID:
        return item->getId_driver();
    case ROLE_COMMAND:
        return item->getCommand();
    case ROLE_STATUS:
        return item->getStatus();
    case ROLE_TYPE:
        return item->getType();
    case ROLE_TYPEFORMAT:
        return item->getTypeformat();
    case ROLE_ID_ELEMENT:
        return item->getId_element();
    case ROLE_KEY:
        return keyAt(index.row());
    case ROLE_INSTANCE:
        // The const was added by the local variable only. The cast restores the plain pointer
        // type, under which the variant has to carry the object for QML.
        return QVariant::fromValue(const_cast<ps_object_item_t*>(item));
    case ROLE_LINKED:
        // Derived, not stored: an item counts as linked while it names an element.
        return !item->getId_element().isEmpty();
    default:
        // A role of ours without a value reads empty; Qt's own roles have none.
        return role > Qt::UserRole ? QVariant(QString()) : QVariant();
    }
}

// Binds the map and rebuilds the index pool from the items in it. A null map ends after the base
// call and leaves pool, counter and handed-out indexes as they were.
void ItemModel::setObjectsList(ps_items_map* map)
{
    KeyMapModel::setObjectsList(map);
    if (!map)
        return;
    const QString className = QString::fromLatin1(metaObject()->className());
    QSet<int> held;
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        bool keyOk = false;
        const int key = it.key().toInt(&keyOk);
        if (!keyOk)
            qWarning().noquote() << QStringLiteral("%1 Failed to convert key\"%2\" to integer; skipping")
                                        .arg(className, it.key());
        // Whatever its key, an item that names an index holds it.
        const ps_object_item_t* item = it.value();
        if (!item || !isBaosDriver(item->getId_driver()))
            continue;
        // Both texts are read here rather than through baosIndexesOf, because each ignored index
        // is to be logged with the field it came from.
        const std::pair<QString, QString> named[] = { { QStringLiteral("status"), item->getStatus() },
            { QStringLiteral("command"), item->getCommand() } };
        for (const auto& [what, text] : named) {
            // An item may lack a command or a status, so an empty text is no reason for a warning.
            if (text.isEmpty())
                continue;
            bool ok = false;
            const int value = text.toInt(&ok);
            if (!ok) {
                qWarning().noquote() << QStringLiteral("%1 Failed to convert %2 baos index \"%3\" of item \"%4\" to "
                                                       "integer for baos index pool check; skipping")
                                            .arg(className, what, text, QString::number(key));
            } else if (value < 1 || value > maxBaosIndex) {
                qWarning().noquote() << QStringLiteral("%1 %2 baos index \"%3\" of item \"%4\" is outside 1 to %5 "
                                                       "for baos index pool check; skipping")
                                            .arg(className, what, text, QString::number(key),
                                                QString::number(maxBaosIndex));
            } else {
                held.insert(value);
            }
        }
    }
    // Rebuilt, not added to: the store binds again on every change of its
    // map, and an index must never stand in the pool twice. An index handed
    // out for an item the core has not sent yet stays out of the pool, or
    // the next element would get the same datapoints.
    for (int index : qAsConst(held))
        m_nextBaosIndex = std::max(m_nextBaosIndex, index + 1);
    // Indexes that have arrived in an item need no reservation any more. Example: the items hold
    // 1, 2 and 5, 4 is handed out and the counter was 5. The counter becomes 6, and of 1 to 5 only
    // 3 is neither held nor handed out, so the pool is "3".
    m_handedOutBaos.subtract(held);
    m_baosIndexPool.clear();
    for (int index = 1; index < m_nextBaosIndex; ++index) {
        if (!held.contains(index) && !m_handedOutBaos.contains(index))
            m_baosIndexPool.append(QString::number(index));
    }
}

ItemModel* ItemModel::createObject() const
{
    // Gives a further, empty model and not an item. It has no Qt parent, so whoever takes it has
    // to see to its destruction.
    return stores::keptFromQml(new ItemModel());
}

bool ItemModel::remove(int index)
{
    qInfo().nospace() << "REMOVE AT: " << index;
    // Read before the row goes, because the item may not be usable afterwards. An index without an
    // item gives an empty list.
    const QList<int> givenUp = baosIndexesOf(instanceAt(index));
    if (!removeAt(index))
        return false;
    // Must follow the removal: an index still named in the map counts as held and would not be
    // freed. If another item names it too, it rightly stays in use.
    releaseBaosIndexes(givenUp);
    return true;
}

ps_object_item_t* ItemModel::get(int index) const
{
    return stores::keptFromQml(instanceAt(index));
}

void ItemModel::set(int index, const QVariant& value, int role)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical().nospace() << "No role available for index " << role;
        return;
    }
    ps_object_item_t* item = instanceAt(index);
    if (!item) {
        qCritical().noquote().nospace() << "Cannot set item property, since no item available for key "
                                        << keyAt(index);
        return;
    }
    // The item is changed in place and the pool is not touched here. An index written this way is
    // noticed by the next syncBaosIndexes, at the latest when new indexes are requested.
    item->setProperty(name.constData(), value);
    emit dataChanged(this->index(index), this->index(index), { role });
}

void ItemModel::clear()
{
    // Without rows the index bookkeeping is kept as well, including indexes handed out for items
    // that have not arrived yet.
    if (rowCount() < 1)
        return;
    clearAll();
    m_baosIndexPool.clear();
    m_handedOutBaos.clear();
    // With no item left numbering starts again at 1, so the pool must be empty too: it may only
    // hold indexes below the counter.
    m_nextBaosIndex = 1;
}

QModelIndex ItemModel::getIndexByKey(const QString& key) const
{
    const int row = rowOf(key);
    // An unknown key gives an invalid model index, which callers can test with isValid().
    return row < 0 ? QModelIndex() : index(row);
}

ps_object_item_t* ItemModel::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

QString ItemModel::append(ps_object_item_t* item, const QString& key)
{
    const QString used = appendObject(item, key);
    // Comes after the append because it reads the indexes from the map: those the new item names
    // leave the pool, and the counter moves past them.
    syncBaosIndexes();
    return used;
}

void ItemModel::setItem(const QString& key, ps_object_item_t* item)
{
    // The key stops being pending whatever the outcome, also when the item is refused below.
    pendingSetKeys.removeAll(key);
    if (ps_object_item_t* held = instanceByKey(key)) {
        stores::keepFromQml(held);
        // A null item would wipe the one held: refused like an unknown key.
        if (item) {
            updateData(item, key);
            return;
        }
    } else if (item) {
        append(item, key);
        // Sent for a new key only, and after the append, so that a receiver can look the item up.
        // A replaced item is announced by updateData instead.
        emit item_add(key);
        return;
    }
    TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setItem"),
        QStringLiteral("Invalid item for id %1, cannot set item").arg(key));
}

void ItemModel::updateData(ps_object_item_t* item, const QString& key)
{
    if (!mapContains(key)) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Cannot update item datamodel on item updateData because Item id %1 not found in item map")
                .arg(key));
        return;
    }
    if (!item) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Invalid item for id %1, cannot set item").arg(key));
        return;
    }
    ps_object_item_t* old = instanceByKey(key);
    // Taken from the old item before it is replaced. If it names 7 and 8 and the new one 8 and 9,
    // 7 goes to the pool, 8 stays in use, and the sync takes 9 out of the pool or moves the
    // counter past it.
    const QList<int> givenUp = baosIndexesOf(old);
    // The map must hold the new item before the indexes are released and synchronised, as both
    // steps work from the map.
    mapInsert(key, item);
    if (old != item)
        stores::releaseLater(old);
    // What the new item still names stays in use; the rest is free again.
    releaseBaosIndexes(givenUp);
    syncBaosIndexes();
    // The map and the row list are separate, so a key can be in the map and still have no row to
    // announce.
    if (!announceKeyChanged(key)) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral(
                "Cannot update item datamodel on item updateData because Item id %1 not found in itemmodel key_map")
                .arg(key));
    }
}

// Walks the whole map on each call instead of keeping a set, so that indexes edited in place are
// seen too. Callers therefore fetch it once, before their loops.
QSet<int> ItemModel::heldBaosIndexes() const
{
    QSet<int> held;
    if (!m_map)
        return held;
    for (const ps_object_item_t* item : qAsConst(*m_map)) {
        for (int index : baosIndexesOf(item))
            held.insert(index);
    }
    return held;
}

// Takes the indexes the items name out of the bookkeeping. With counter 4, pool "2" and items
// holding 1, 2, 3 and 7, the pool loses 2 and gains 4, 5 and 6, and the counter becomes 8. Indexes
// freed below the old counter are not looked for here; releaseBaosIndexes returns those.
void ItemModel::syncBaosIndexes()
{
    const QSet<int> held = heldBaosIndexes();
    m_handedOutBaos.subtract(held);
    int top = 0;
    for (int index : held) {
        m_baosIndexPool.removeAll(QString::number(index));
        top = std::max(top, index);
    }
    // Starts at the old counter, so it must run before the counter is raised. The skipped indexes
    // would otherwise be lost to both pool and counter. Without held indexes top is 0 and nothing
    // happens.
    for (int index = m_nextBaosIndex; index < top; ++index) {
        const QString text = QString::number(index);
        if (!held.contains(index) && !m_baosIndexPool.contains(text))
            m_baosIndexPool.append(text);
    }
    // The counter does not fall when high indexes become free: those go to the pool, and a lower
    // counter would offer them a second time.
    m_nextBaosIndex = std::max(m_nextBaosIndex, top + 1);
}

// Returns indexes to the pool that no item names any longer. Call it after the item has left the
// map or been replaced there.
void ItemModel::releaseBaosIndexes(const QList<int>& indexes)
{
    if (indexes.isEmpty())
        return;
    const QSet<int> held = heldBaosIndexes();
    for (int index : indexes) {
        const QString text = QString::number(index);
        // At or above the counter the index is the counter's to hand out.
        if (!held.contains(index) && index < m_nextBaosIndex && !m_baosIndexPool.contains(text))
            m_baosIndexPool.append(text);
    }
}

// Gives count indexes as text, or an empty list if they cannot be supplied. lastIndexes is a hint:
// the pool search tries to stay near these numbers. Indexes taken from the counter are
// consecutive, those from the pool where a run can be found.
QStringList ItemModel::getNextBaosIndexes(int count, bool usePool, QStringList lastIndexes)
{
    QStringList result;
    if (count < 1)
        return result;
    // Items reach the map by many roads (the core, other clients, edits in
    // place): an index one of them names is never handed out again.
    syncBaosIndexes();
    // A pool with fewer than count entries is left alone. Even a large enough one may give just
    // the start of a run, or nothing, and the counter then supplies the rest.
    if (usePool && m_baosIndexPool.size() >= count)
        baosPoolPhase(count, std::move(lastIndexes), result);
    // The counter minus one is the highest index used so far, and the indexes still needed come on
    // top. With a limit of 1000 and counter 998, three more end exactly at 1000 and pass, four
    // would need 1001 and are refused.
    if (m_nextBaosIndex - 1 + count - result.size() > maxBaosIndex) {
        reportBaosShortage(count, result);
        return result;
    }
    // A partial run from the pool ends right below the counter, so the numbers added here continue
    // it without a gap.
    while (result.size() < count)
        result.append(QString::number(m_nextBaosIndex++));
    // Reserved until an item naming the index is in the map. Without this, rebuilding the pool in
    // setObjectsList would offer it again.
    for (const QString& index : qAsConst(result))
        m_handedOutBaos.insert(index.toInt());
    return result;
}

// Looks for n free indexes in the pool, by preference as one run close to lastIndexes. It first
// collects stretches of positions, then tries them in order of preference, and last takes the
// chosen indexes out of the pool. It relies on the caller having checked that the pool holds at
// least n entries.
void ItemModel::baosPoolPhase(int n, QStringList lastIndexes, QStringList& result)
{
    QStringList& pool = m_baosIndexPool;
    // The search needs ascending numbers, as neighbouring positions are compared; in text order
    // "10" would come before "9".
    std::sort(pool.begin(), pool.end(), stores::numericLess);
    const int k = pool.size();
    auto integerAt = [&pool](int position, int* value) {
        bool ok = false;
        *value = pool.at(position).toInt(&ok);
        return ok;
    };

    Stretch whole { 0, k - 1 };
    Stretch gapBetween, runAbove, runBelow, firstBetween, closestAbove, closestBelow;
    int distanceAbove = 0;
    int distanceBelow = 0;
    if (!lastIndexes.isEmpty()) {
        std::sort(lastIndexes.begin(), lastIndexes.end(), stores::numericLess);
        bool loOk = false;
        int lo = lastIndexes.first().toInt(&loOk);
        if (!loOk)
            lo = -1;
        bool hiOk = false;
        const int hi = lastIndexes.last().toInt(&hiOk);

        // Aims at a run that ends right below lo: for lo 10 and n 2 it starts at 8. The test keeps
        // the start at 1 or more. Whether 9 follows in the pool is found out later, when the
        // stretch is walked.
        if (loOk && lo > n) {
            const int p = pool.indexOf(QString::number(lo - n));
            if (p >= 0 && p + n <= k)
                runBelow = { p, p + n - 1 };
        }
        if (hiOk) {
            const int p = pool.indexOf(QString::number(hi + 1));
            if (p >= 0 && k - p >= n)
                runAbove = { p, p + n - 1 };
            else if (p >= 0 && m_nextBaosIndex - 1 == hi)
                runAbove = { p, k - 1 };

            if (lo >= 0 && hi >= 0 && lo < hi) {
                // Counts whether n more numbers fit between the outer ones. For last indexes 10
                // and 15, n = 4 gives 4 + 2 - 1 = 5, which equals 15 - 10, so 11 to 14 can do; n =
                // 5 cannot fit.
                if (n + lastIndexes.size() - 1 <= hi - lo) {
                    int a = -1;
                    int b = -1;
                    for (int i = 0; i < k; ++i) {
                        int v = 0;
                        if (integerAt(i, &v) && lo < v && v < hi) {
                            if (a < 0)
                                a = i;
                            b = i;
                        }
                    }
                    // Positions a to b hold the free indexes strictly between lo and hi. They are
                    // first searched for a run; firstBetween is the fallback that accepts gaps.
                    // With 11, 13 and 14 free between 10 and 15 and n = 3 there is no run, and the
                    // fallback gives just these three.
                    if (a >= 0) {
                        gapBetween = { a, b };
                        if (b - a + 1 >= n)
                            firstBetween = { a, a + n - 1 };
                    }
                }

                // The lowest run of n above hi, taken only when the scan
                // reaches the indexes at or below hi.
                Stretch found;
                // Scans downwards, so each lower run overwrites the one found before and the
                // nearest to hi remains.
                for (int i = k - 1; i >= 0; --i) {
                    int v = 0;
                    if (!integerAt(i, &v))
                        continue;
                    if (v <= hi) {
                        closestAbove = found;
                        break;
                    }
                    int w = 0;
                    // The pool is sorted and free of duplicates, so n positions hold a run exactly
                    // when last minus first is n - 1: for n = 3, 20, 21, 22 gives 2 and fits, 20,
                    // 21, 23 gives 3 and does not.
                    if (i >= n - 1 && integerAt(i - n + 1, &w) && w > hi && v - w == n - 1) {
                        found = { i - n + 1, i };
                        distanceAbove = w - hi;
                    }
                }

                // The mirror image: the highest run of n below lo.
                found = Stretch();
                for (int i = 0; i < k; ++i) {
                    int v = 0;
                    if (!integerAt(i, &v))
                        continue;
                    if (v >= lo) {
                        closestBelow = found;
                        break;
                    }
                    const int j = i + n - 1;
                    int w = 0;
                    if (j < k && integerAt(j, &w) && w < lo && w - v == n - 1) {
                        found = { i, j };
                        // Measured from the upper end of the run, the side facing lo: a run 5, 6,
                        // 7 below 10 has distance 3.
                        distanceBelow = lo - w;
                    }
                }
            }

            // Nothing lies next to the last indexes but the counter: continue from it.
            const bool onlyWhole = !gapBetween.isSet() && !runAbove.isSet() && !runBelow.isSet()
                && !firstBetween.isSet() && !closestAbove.isSet() && !closestBelow.isSet();
            // Leaving out the whole pool makes the result empty, so the caller takes all n from
            // the counter. After 40 and 41 with counter 42, a request for two gives 42 and 43 and
            // not some distant free pair.
            if (onlyWhole && hi >= 0 && hi == m_nextBaosIndex - 1 && hi + n <= maxBaosIndex)
                whole = Stretch();
        }
    }

    struct Candidate
    {
        Stretch stretch;
        bool exact; // takes the n entries from its first position as they are
    };
    // The order is the preference: between the last indexes, directly above, directly below, then
    // between with gaps. The whole pool comes last.
    QVector<Candidate> candidates { { gapBetween, false }, { runAbove, false }, { runBelow, false },
        { firstBetween, true } };
    // The nearer run goes first. At equal distance the one above wins, because the comparison is
    // strict.
    if (closestBelow.isSet() && (!closestAbove.isSet() || distanceBelow < distanceAbove)) {
        candidates.append({ closestBelow, true });
        candidates.append({ closestAbove, true });
    } else {
        candidates.append({ closestAbove, true });
        candidates.append({ closestBelow, true });
    }
    candidates.append({ whole, false });

    const QString className = QString::fromLatin1(metaObject()->className());
    for (const Candidate& candidate : qAsConst(candidates)) {
        if (result.size() >= n)
            break;
        if (!candidate.stretch.isSet())
            continue;
        if (candidate.exact) {
            // Replaces any partial run left by an earlier candidate. The stretch was checked
            // against the pool when it was built, so n entries are there.
            result = pool.mid(candidate.stretch.first, n);
            break;
        }
        for (int position = candidate.stretch.first; position <= candidate.stretch.last; ++position) {
            int v = 0;
            if (!integerAt(position, &v)) {
                qWarning().noquote() << QStringLiteral("%1 Failed to convert next consecutive available baos index "
                                                       "\"%2\" from baos index pool to integer for getting next "
                                                       "baos indexes; skipping")
                                            .arg(className, pool.at(position));
                continue;
            }
            // Builds a run and starts anew at each gap. For pool 3, 5, 6, 7 and n = 3 the result
            // goes from 3 to 5, then 5, 6 and at last 5, 6, 7. Without a full run the latest
            // partial one remains.
            if (result.isEmpty())
                result.append(pool.at(position));
            else if (v > 0 && v == result.last().toInt() + 1)
                result.append(pool.at(position));
            else if (v > 0)
                result = QStringList { pool.at(position) };
            if (result.size() >= n)
                break;
        }
    }

    if (result.size() < n) {
        // Only a run the counter goes on from is worth keeping.
        if (!result.isEmpty()) {
            // A partial run 5, 6 is kept with counter 7, since the caller can go on with 7. With
            // counter 9 it is dropped, and the whole request goes to the counter.
            const int last = result.last().toInt();
            if (last > 0 && last != m_nextBaosIndex - 1)
                result.clear();
        }
        // When the counter would pass the limit, the lowest n free indexes are taken even with
        // gaps, so the request is still met.
        if (m_nextBaosIndex - 1 + n - result.size() > maxBaosIndex)
            result = pool.mid(0, n);
    }
    // Done at the very end, because removing entries shifts the positions that the stretches refer
    // to.
    for (const QString& index : qAsConst(result))
        pool.removeAll(index);
}

void ItemModel::reportBaosShortage(int count, const QStringList& result)
{
    // Adds what the counter has left to the free pool entries: with a limit of 1000 and counter
    // 999 these are 1001 - 999 = 2, namely 999 and 1000.
    const int available = maxBaosIndex + 1 - m_nextBaosIndex + m_baosIndexPool.size() + result.size();
    const QString message = tr("Not enough free object indexes available: only %1 available of requested %2, pool: %3")
                                .arg(QString::number(available), QString::number(count),
                                    m_baosIndexPool.join(QLatin1Char(',')));
    // Without a host the shortage is not reported there; the log entry below is written either
    // way.
    if (stores::StoreHost* host = stores::StoreHost::instance())
        host->reportError(message, kBaosIndexOutOfRange);
    qCritical().nospace() << "Maximal BAOS index overflow: required index count requires higher index than max. "
                             "limit of 1000; cannot provide indexes for the requested amount "
                          << count;
}
