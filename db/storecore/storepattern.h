#pragma once

#include "stores_global.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

// What every store does the same way: hand objects to QML without giving
// them away, release them late, choose keys, find a model row by key and copy
// objects property by property. The stores' map and flag properties use the
// data-model library's DB_PROPERTY, whose setter announces only a real change
// (for a map: other keys or other object pointers).
namespace stores {

// Marks an object as the program's, so the QML engine never deletes it;
// returns it for chaining. Null passes through.
STORES_EXPORT QObject* keepFromQml(QObject* object);
template <class T>
T* keptFromQml(T* object)
{
    keepFromQml(static_cast<QObject*>(object));
    return object;
}

// Releases an object that a view may still hold: deleted once the event
// loop runs. Null does nothing.
STORES_EXPORT void releaseLater(QObject* object);

// The object under key, or null; never inserts the key (QMap::operator[]
// on a const map would not either, but value() says so plainly).
template <class T>
T* lookup(const QMap<QString, T*>& map, const QString& key)
{
    return map.value(key, nullptr);
}

// The largest decimal key plus one, as text: "1" for no keys; a key that is
// no positive number counts as 0, and a freed key is never reused. Counted in
// 64 bits, so "2147483647" is followed by "2147483648"; when even that cannot
// go higher, the smallest positive key not in keys. Never zero or negative.
STORES_EXPORT QString largestKeyPlusOne(const QStringList& keys);

// How far below the largest key the key-map models and the scene store look
// for unused numbers to hand out again. The core hands out small keys; a
// project with one huge key must not make the free list spell every number
// below it. Gaps above the limit are never reused, which costs nothing: the
// counter still moves past every key.
constexpr qint64 kFreeKeyGapLimit = 1000;

// A key's number as a text-to-int conversion reads its leading digits:
// "07" is 7, "12a" is 12, a text without digits 0. Free keys and pooled
// indexes are ordered by it, so "9" comes before "10".
STORES_EXPORT long long leadingNumber(const QString& text);
inline bool numericLess(const QString& a, const QString& b)
{
    return leadingNumber(a) < leadingNumber(b);
}

// The first row, from row 0, whose role value equals key exactly; -1 when
// there is none.
STORES_EXPORT int rowOfKey(const QAbstractItemModel* model, int keyRole, const QString& key);

// Copy rule "own properties": every property the origin's most derived class
// declares, stored or not, written by name when its value is valid. Nothing
// of the base classes (objectName included) is touched.
STORES_EXPORT void copyOwnProperties(const QObject* origin, QObject* target);

// Copy rule "stored properties": the stored properties the origin's class
// declares, then those its direct base class declares when both objects have
// one; each written by name when its value is valid. Properties named in
// skip are left out. With allProperties the stored test is dropped.
STORES_EXPORT void copyStoredProperties(
    const QObject* origin, QObject* target, const QStringList& skip = {}, bool allProperties = false);

} // namespace stores
