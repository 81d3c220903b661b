#include "keymapmodel.h"

#include "storecore/storepattern.h"

#include <datamodels/plainkey.h>

#include <QDebug>
#include <QMetaProperty>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The number a key spells in plain decimal ("12"), or 0 for any other text
// ("012", "+12", "12a", "") and for a key too long to count in 64 bits.
qint64 canonicalNumber(const QString& key)
{
    return datamodels::plainKeyNumber(key, 18);
}

} // namespace

KeyMapModelBase::KeyMapModelBase(QObject* parent)
    : QAbstractListModel(parent)
{
}

int KeyMapModelBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mapSize();
}

QString KeyMapModelBase::getNextId()
{
    QString id;
    if (!m_freeIds.isEmpty()) {
        std::sort(m_freeIds.begin(), m_freeIds.end(),
            stores::numericLess);
        id = m_freeIds.first();
        m_freeIds.removeAll(id);
    } else {
        id = QString::number(m_nextId++);
    }
    while (mapContains(id))
        id = QString::number(m_nextId++);
    // Until an object arrives under it, a binding of another map must not
    // offer the id again: the core may still be creating that object.
    m_handedOut.insert(id);
    return id;
}

QString KeyMapModelBase::keyAt(int row) const
{
    return row >= 0 && row < m_keys.size() ? m_keys.at(row) : QString();
}

int KeyMapModelBase::rowOf(const QString& key) const
{
    return m_keys.indexOf(key);
}

void KeyMapModelBase::objectBound(const QString&, QObject*) { }

void KeyMapModelBase::objectLeaving(const QString&, QObject*) { }

void KeyMapModelBase::raiseCounterPast(const QString& key)
{
    // Counted in 64 bits: a key "2147483647" must be followed by
    // "2147483648", never by a negative key.
    bool ok = false;
    const qint64 value = key.toLongLong(&ok);
    if (ok && value >= m_nextId && value < std::numeric_limits<qint64>::max())
        m_nextId = value + 1;
}

void KeyMapModelBase::addFree(const QString& key)
{
    if (!m_freeIds.contains(key))
        m_freeIds.append(key);
}

void KeyMapModelBase::bindKeys()
{
    // A store binds its model again whenever its map is replaced: the rows
    // and the free ids are those of the new map, never the old ones.
    m_keys.clear();
    m_freeIds.clear();
    const QStringList keys = mapKeys();
    m_keys.reserve(keys.size());
    for (const QString& key : keys) {
        m_keys.append(key);
        raiseCounterPast(key);
        m_handedOut.remove(key);
        m_held.remove(key);
    }
    // The unused numbers below the counter become free, up to the limit: a
    // single huge key must not make the list spell every number below it.
    // Ids handed out or held for the core stay out.
    const qint64 lastGap = std::min(m_nextId - 1, stores::kFreeKeyGapLimit);
    std::vector<bool> taken(size_t(lastGap + 1), false);
    auto mark = [&taken, lastGap](const QString& key) {
        const qint64 value = canonicalNumber(key);
        if (value > 0 && value <= lastGap)
            taken[size_t(value)] = true;
    };
    for (const QString& key : keys)
        mark(key);
    for (const QString& key : qAsConst(m_handedOut))
        mark(key);
    for (const QString& key : qAsConst(m_held))
        mark(key);
    for (qint64 n = 1; n <= lastGap; ++n) {
        if (!taken[size_t(n)])
            m_freeIds.append(QString::number(n));
    }
    for (const QString& key : keys)
        objectBound(key, mapObject(key));
}

void KeyMapModelBase::holdId(const QString& key)
{
    m_freeIds.removeAll(key);
    m_held.insert(key);
}

QString KeyMapModelBase::appendObject(QObject* object, const QString& requestedKey)
{
    QString key = requestedKey;
    if (key.isEmpty())
        key = getNextId();
    else
        m_freeIds.removeAll(key);
    m_handedOut.remove(key);
    m_held.remove(key);

    const int existing = m_keys.indexOf(key);
    if (existing < 0) {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        m_keys.append(key);
        mapInsert(key, object);
        raiseCounterPast(key);
        endInsertRows();
    } else {
        // A replacement: the row keeps the count and moves to the end.
        const int last = m_keys.size() - 1;
        const bool moves = existing != last
            && beginMoveRows(QModelIndex(), existing, existing, QModelIndex(), m_keys.size());
        m_keys.removeAll(key);
        m_keys.append(key);
        mapInsert(key, object);
        raiseCounterPast(key);
        if (moves)
            endMoveRows();
        refreshRow(m_keys.size() - 1);
    }
    objectBound(key, object);
    return key;
}

bool KeyMapModelBase::removeAt(int index)
{
    const QString key = keyAt(index);
    if (index < 0 || index >= m_keys.size())
        return false;
    if (mapContains(key))
        addFree(key);
    beginRemoveRows(QModelIndex(), index, index);
    if (QObject* object = mapObject(key)) {
        objectLeaving(key, object);
        stores::releaseLater(object);
    }
    mapRemove(key);
    m_keys.removeAt(index);
    endRemoveRows();
    return true;
}

void KeyMapModelBase::clearAll()
{
    const int rows = rowCount();
    if (rows < 1)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    for (const QString& key : mapKeys()) {
        if (QObject* object = mapObject(key)) {
            objectLeaving(key, object);
            stores::releaseLater(object);
        }
        mapRemove(key);
    }
    m_keys.clear();
    m_freeIds.clear();
    m_handedOut.clear();
    m_held.clear();
    m_nextId = 1;
    endRemoveRows();
}

QObject* KeyMapModelBase::objectAt(int row) const
{
    return mapObject(keyAt(row));
}

void KeyMapModelBase::setByRole(int index, const QVariant& value, int role)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical() << "No role available for index " << role;
        return;
    }
    QObject* object = objectAt(index);
    if (!object) {
        qCritical() << "Cannot set property, since no instance available for key " << keyAt(index);
        return;
    }
    object->setProperty(name.constData(), value);
    emit dataChanged(this->index(index), this->index(index), { role });
}

void KeyMapModelBase::refreshRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row), index(row), roleNames().keys().toVector());
}

bool KeyMapModelBase::announceKeyChanged(const QString& key)
{
    const int row = rowOf(key);
    if (row < 0)
        return false;
    emit dataChanged(index(row), index(row), {});
    return true;
}
