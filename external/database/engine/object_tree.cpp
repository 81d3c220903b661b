/*
 * Turns a path and a JSON value into reads and writes on a tree of QObjects, working only from
 * Qt's property metadata and the JSON serializer. Each property type is first sorted into a kind,
 * and that kind decides whether a walk steps into the object, takes one more level as key or
 * index, or hands the rest of the path to the JSON helpers. Reads serialize whatever the walk ends
 * at. Writes deserialize the new value first, set the property next and release the replaced
 * objects last, so a value that cannot be read changes nothing. Kinds and flatness are cached per
 * type behind mutexes, shared by all trees.
 */
#include "object_tree.h"

#include "../utility/serializer.h"

#include <QAssociativeIterable>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSequentialIterable>
#include <QSet>

namespace database {
namespace engine {

namespace {

// How a walk treats a property: a value ends it, a part is stepped into without using a further
// level, and a map or list of objects takes the next level as key or index.
enum class kind_t
{
    value,
    part,
    object_map,
    object_list,
};

using outcome_t = write_result_t::outcome_t;

bool isObjectPointer(int typeId)
{
    return QMetaType::typeFlags(typeId) & QMetaType::PointerToQObject;
}

write_result_t result(outcome_t outcome, const QString& message = QString())
{
    return write_result_t { outcome, message };
}

// Deletes at once, unlike release, so it suits only objects that were just deserialized and that
// nothing else points to yet. Entries that are no QObject pointers come out as null, and deleting
// null does nothing.
void deleteObjects(const QVariant& container)
{
    if (container.canConvert<QVariantMap>()) {
        const QAssociativeIterable map = container.value<QAssociativeIterable>();
        for (auto it = map.begin(); it != map.end(); ++it)
            delete it.value().value<QObject*>();
    } else if (container.canConvert<QVariantList>()) {
        const QSequentialIterable list = container.value<QSequentialIterable>();
        for (auto it = list.begin(); it != list.end(); ++it)
            delete (*it).value<QObject*>();
    }
}

// Whether a container type holds objects: the serializer is asked to read one
// entry, once per type, since its declarations are the only record of what a
// typedef'd container holds.
kind_t probeContainer(int typeId)
{
    // The probe entry is an empty object. A type counts as a container of objects only if exactly
    // one entry comes back and its type is a QObject pointer. A serializer exception merely says
    // that the type does not take this shape, so the list is tried after the map, and what fits
    // neither is a value.
    const QJsonObject emptyObject;
    try {
        const QVariant map = utility::serializer().deserialize(QJsonObject { { "k", emptyObject } }, typeId);
        const QAssociativeIterable entries = map.value<QAssociativeIterable>();
        // Must be worked out before deleteObjects, because the entries point to deleted objects
        // afterwards.
        const bool objects = entries.size() == 1 && isObjectPointer(entries.begin().value().userType());
        deleteObjects(map);
        if (objects)
            return kind_t::object_map;
    } catch (const QJsonSerializerException&) { }
    try {
        const QVariant list = utility::serializer().deserialize(QJsonArray { emptyObject }, typeId);
        const QSequentialIterable entries = list.value<QSequentialIterable>();
        const bool objects = entries.size() == 1 && isObjectPointer((*entries.begin()).userType());
        deleteObjects(list);
        if (objects)
            return kind_t::object_list;
    } catch (const QJsonSerializerException&) { }
    return kind_t::value;
}

// Sorts by cost: pointer types and Qt's built-in types are told from the type id alone, and only
// registered types need the probe, whose answer is cached.
kind_t kindOf(int typeId)
{
    if (isObjectPointer(typeId))
        return kind_t::part;
    // Built-in types such as QString, QVariantMap or QJsonObject are plain values, even when they
    // can contain nested data.
    if (typeId < QMetaType::User)
        return kind_t::value;
    static QMutex mutex;
    static QHash<int, kind_t> kinds;
    // The probe runs with this lock held and the mutex is not recursive, so nothing that the
    // serializer runs while building a probe object may call kindOf.
    QMutexLocker lock(&mutex);
    auto it = kinds.constFind(typeId);
    if (it == kinds.constEnd())
        it = kinds.insert(typeId, probeContainer(typeId));
    return *it;
}

int firstOwnProperty()
{
    // The properties of QObject itself come first in every meta-object, so its count is the index
    // of the first property that a derived class declares.
    return QObject::staticMetaObject.propertyCount(); // objectName is no JSON key
}

// An object is flat when none of its stored properties holds other objects.
bool isFlat(const QMetaObject* meta)
{
    static QMutex mutex;
    static QHash<const QMetaObject*, bool> flat;
    {
        // The lock is dropped before the properties are examined, since that calls kindOf, which
        // may run a probe. Two threads can then work out the same class at once, but both store
        // the same answer.
        QMutexLocker lock(&mutex);
        const auto it = flat.constFind(meta);
        if (it != flat.constEnd())
            return *it;
    }
    bool isFlat = true;
    // Stops at the first property that is no plain value. A part counts against flatness just as a
    // map or list does.
    for (int i = firstOwnProperty(); i < meta->propertyCount() && isFlat; ++i)
        isFlat = kindOf(meta->property(i).userType()) == kind_t::value;
    QMutexLocker lock(&mutex);
    flat.insert(meta, isFlat);
    return isFlat;
}

// Both objects must be of the same class, because the properties are taken from the meta-object of
// from. Writing goes through the setters, so the target can send its own change signals.
void copyStored(const QObject* from, QObject* to)
{
    const QMetaObject* meta = from->metaObject();
    for (int i = firstOwnProperty(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Only for flat objects: a pointer property would be copied as a pointer, and two objects
        // would then share one child.
        if (property.isStored(from) && property.isWritable())
            property.write(to, property.read(from));
    }
}

QMetaProperty propertyOf(const QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    // Catches both an unknown name, whose index is -1, and objectName. The invalid property
    // returned here is what callers test for.
    if (index < firstOwnProperty())
        return QMetaProperty();
    const QMetaProperty property = meta->property(index);
    // A property that is not stored is treated as if it did not exist, so paths reach just what
    // belongs to the saved data.
    return property.isStored(object) ? property : QMetaProperty();
}

// Null when the key is missing, since the lookup then yields a default value that holds no
// pointer.
QObject* entryOf(const QVariant& map, const QString& key)
{
    return map.value<QAssociativeIterable>().value(key).value<QObject*>();
}

QObject* entryAt(const QVariant& list, int index)
{
    const QSequentialIterable entries = list.value<QSequentialIterable>();
    // An index outside 0 to size - 1 gives null instead of reaching into the list. For writes,
    // null at index size means that the entry is to be appended.
    return index >= 0 && index < entries.size() ? entries.at(index).value<QObject*>() : nullptr;
}

// Releases what owner owned of the objects in container, except those in keep.
void release(const QVariant& container, const QObject* owner, const QSet<QObject*>& keep = {})
{
    auto releaseOne = [&](QObject* object) {
        // The parent test is the ownership rule: an object in the container that belongs to
        // another parent is left alone. deleteLater waits for the event loop, so code further up
        // the call stack can still use the pointer.
        if (object && object->parent() == owner && !keep.contains(object))
            object->deleteLater();
    };
    if (container.canConvert<QVariantMap>()) {
        const QAssociativeIterable map = container.value<QAssociativeIterable>();
        for (auto it = map.begin(); it != map.end(); ++it)
            releaseOne(it.value().value<QObject*>());
    } else {
        const QSequentialIterable list = container.value<QSequentialIterable>();
        for (auto it = list.begin(); it != list.end(); ++it)
            releaseOne((*it).value<QObject*>());
    }
}

QSet<QObject*> objectsIn(const QVariant& container)
{
    QSet<QObject*> objects;
    if (container.canConvert<QVariantMap>()) {
        const QAssociativeIterable map = container.value<QAssociativeIterable>();
        for (auto it = map.begin(); it != map.end(); ++it)
            objects.insert(it.value().value<QObject*>());
    } else {
        const QSequentialIterable list = container.value<QSequentialIterable>();
        for (auto it = list.begin(); it != list.end(); ++it)
            objects.insert((*it).value<QObject*>());
    }
    return objects;
}

// The entry writers edit a generic QVariantMap or QVariantList, which has to become the property's
// declared container type again before the setter takes it. The value is taken by copy because
// convert changes it in place.
bool writeConverted(QObject* owner, const QMetaProperty& property, QVariant value)
{
    return value.convert(property.userType()) && property.write(owner, value);
}

// An empty object counts as a removal just like null, so an entry cannot be created or reset by
// writing {} to its key.
bool isRemoval(const QJsonValue& value)
{
    return value.isNull() || (value.isObject() && value.toObject().isEmpty());
}

} // namespace

QJsonValue object_tree_t::objectJson(const QObject* object)
{
    if (!object)
        return QJsonValue::Null;
    // The variant must carry the object's actual class, not QObject*, for the serializer to write
    // the derived properties. The type is looked up by name, so the pointer type of each class in
    // the tree has to be registered under its class name followed by '*'.
    const int typeId = QMetaType::type(QByteArray(object->metaObject()->className()).append('*'));
    // QVariant copies the pointer from this address, which is why it needs a variable of its own;
    // the object is not changed.
    QObject* pointer = const_cast<QObject*>(object);
    return utility::serializer().serialize(QVariant(typeId, &pointer));
}

// Walks down one property per round. For {"items", "objects_list", "7"}, the first round steps
// into the part, and the second reads the map, uses up "7" as the key and leaves the loop with
// that entry as the object to serialize. An empty path skips the loop and gives the whole root.
QJsonValue object_tree_t::read(const path_t& path) const
{
    const QJsonValue missing(QJsonValue::Undefined);
    const QObject* object = m_root;
    for (int i = 0; i < path.size(); ++i) {
        const QMetaProperty property = propertyOf(object, path.at(i));
        if (!property.isValid())
            return missing;
        const QVariant value = property.read(object);
        const bool last = i == path.size() - 1;
        switch (kindOf(property.userType())) {
        case kind_t::part:
            object = value.value<QObject*>();
            if (!object)
                return missing;
            break;
        case kind_t::object_map:
        case kind_t::object_list:
            if (last)
                return utility::serializer().serialize(value);
            // The key or index belongs to the same round as its container, so the loop index moves
            // on twice here.
            ++i;
            if (kindOf(property.userType()) == kind_t::object_map) {
                object = entryOf(value, path.at(i));
            } else {
                bool isIndex = false;
                const int index = path.at(i).toInt(&isIndex);
                object = isIndex ? entryAt(value, index) : nullptr;
            }
            if (!object)
                return missing;
            break;
        case kind_t::value:
            // The walk through objects ends at a plain value, and the levels left over, from i + 1
            // on, are looked up inside its JSON.
            return valueAt(utility::serializer().serialize(value), path, i + 1);
        }
    }
    return objectJson(object);
}

// Follows the same walk as read, but each kind of place has its own way to be replaced. A
// serializer exception from any level, including those thrown in writeEntry and writeListEntry,
// becomes a refusal with its message.
write_result_t object_tree_t::write(const path_t& path, const QJsonValue& value)
{
    if (path.isEmpty())
        return writeRoot(value);
    try {
        QObject* object = m_root;
        for (int i = 0; i < path.size(); ++i) {
            const QMetaProperty property = propertyOf(object, path.at(i));
            // Writability is asked of each property on the way, not just of the last, so a
            // read-only part also closes everything below it.
            if (!property.isValid() || !property.isWritable())
                return result(outcome_t::refused,
                    QStringLiteral("%1 has no field \"%2\"")
                        .arg(QString::fromLatin1(object->metaObject()->className()), path.at(i)));
            const int typeId = property.userType();
            const bool last = i == path.size() - 1;
            const kind_t kind = kindOf(typeId);
            if (kind == kind_t::part) {
                if (!last) {
                    object = property.read(object).value<QObject*>();
                    continue;
                }
                // A null value puts a default part in place (see DB_PART).
                const QVariant part = utility::serializer().deserialize(value, typeId, object);
                property.write(object, part);
                return result(outcome_t::applied);
            }
            if (kind == kind_t::value) {
                QVariant written;
                if (last) {
                    // Null resets the property to the default value of its type, for example 0 for
                    // an int or an empty QString.
                    written = value.isNull() ? QVariant(typeId, nullptr)
                                             : utility::serializer().deserialize(value, typeId, object);
                } else {
                    // A place inside a value cannot be set alone: the whole value is turned into
                    // JSON, changed at the remaining levels, read back and written as one. For
                    // {"storage", "objects_list", "a"} with objects_list a plain value, only "a"
                    // is new, but the setter receives all of it.
                    QJsonValue whole = utility::serializer().serialize(property.read(object));
                    if (!setValueAt(whole, path, i + 1, value))
                        return result(outcome_t::refused,
                            QStringLiteral("\"%1\" does not hold objects").arg(path.mid(0, i + 1).join('/')));
                    written = utility::serializer().deserialize(whole, typeId, object);
                }
                if (!property.write(object, written))
                    return result(outcome_t::refused, QStringLiteral("the value was refused"));
                return result(outcome_t::applied);
            }
            const QVariant container = property.read(object);
            if (last) {
                // Null empties the container, so it has to become {} for a map or [] for a list
                // before the serializer reads it.
                const QVariant replacement = utility::serializer().deserialize(value.isNull()
                        ? (kind == kind_t::object_map ? QJsonValue(QJsonObject()) : QJsonArray())
                        : value,
                    typeId, object);
                if (!property.write(object, replacement)) {
                    // The new objects were made with the owner as parent, so without this they
                    // would stay its children although no container lists them.
                    deleteObjects(replacement);
                    return result(outcome_t::refused, QStringLiteral("the value was refused"));
                }
                // The old entries go only after the setter has taken the new container, and those
                // that also occur in the replacement are kept.
                release(container, object, objectsIn(replacement));
                return result(outcome_t::applied);
            }
            const QString key = path.at(++i);
            QObject* entry = nullptr;
            int index = -1;
            if (kind == kind_t::object_map) {
                entry = entryOf(container, key);
            } else {
                bool isIndex = false;
                index = key.toInt(&isIndex);
                if (!isIndex)
                    return result(outcome_t::refused, QStringLiteral("\"%1\" is no index").arg(key));
                entry = entryAt(container, index);
            }
            // Levels remain and the entry exists, so the walk goes on inside it. With {"items",
            // "objects_list", "7", "name"}, i is 2 here, and the next round looks up "name" on
            // entry "7".
            if (i < path.size() - 1 && entry) {
                object = entry;
                continue;
            }
            QJsonValue entryValue = value;
            if (i < path.size() - 1) {
                // A place inside an object that is not there yet: the object
                // is made from that one value.
                if (value.isNull())
                    return result(outcome_t::not_exist, QStringLiteral("\"%1\" does not exist").arg(key));
                entryValue = QJsonObject();
                // Wraps the value in the levels that remain: writing "x" to {"items",
                // "objects_list", "7", "name"} without an entry "7" makes the entry from {"name":
                // "x"}.
                setValueAt(entryValue, path, i + 1, value);
            }
            return kind == kind_t::object_map ? writeEntry(object, property, key, entry, entryValue)
                                              : writeListEntry(object, property, index, entry, entryValue);
        }
    } catch (const QJsonSerializerException& exception) {
        return result(outcome_t::refused, exception.message());
    }
    return result(outcome_t::refused, QStringLiteral("empty path"));
}

// Builds a complete second database from the value and then moves its sections into the existing
// root, so the root object and pointers to it stay valid. Sections that the value leaves out are
// replaced too, by what the fresh object holds for them. It catches its own exceptions because
// write calls it outside its try block.
write_result_t object_tree_t::writeRoot(const QJsonValue& value)
{
    if (!value.isObject() && !value.isNull())
        return result(outcome_t::refused, QStringLiteral("a database must be an object"));
    const QMetaObject* meta = m_root->metaObject();
    const int typeId = QMetaType::type(QByteArray(meta->className()).append('*'));
    QObject* fresh = nullptr;
    try {
        fresh = utility::serializer()
                    .deserialize(value.isNull() ? QJsonObject() : value.toObject(), typeId)
                    .value<QObject*>();
    } catch (const QJsonSerializerException& exception) {
        return result(outcome_t::refused, exception.message());
    }
    if (!fresh)
        return result(outcome_t::refused, QStringLiteral("no database read"));
    // Every section moves over whole; the setters adopt it and release the old one.
    for (int i = firstOwnProperty(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored(m_root) || !property.isWritable())
            continue;
        const QVariant section = property.read(fresh);
        const kind_t kind = kindOf(property.userType());
        if (kind == kind_t::part) {
            // The section must leave fresh before fresh is deleted below, or it would be deleted
            // along with its parent.
            section.value<QObject*>()->setParent(m_root);
            property.write(m_root, section);
        } else if (kind == kind_t::value) {
            property.write(m_root, section);
        } else {
            const QVariant old = property.read(m_root);
            for (QObject* entry : objectsIn(section))
                entry->setParent(m_root);
            property.write(m_root, section);
            // The section read from fresh holds the same pointers that were just written, so they
            // are passed as the ones to keep.
            release(old, m_root, objectsIn(section));
        }
    }
    delete fresh;
    return result(outcome_t::applied);
}

// Adds, replaces or removes one map entry. Maps are read as a copy, changed and written back
// whole, so the setter sees a complete map. The one exception is a flat entry of unchanged class,
// which is updated in place without writing the map.
write_result_t object_tree_t::writeEntry(QObject* owner, const QMetaProperty& property, const QString& key,
    QObject* existing, const QJsonValue& value)
{
    QVariantMap map;
    if (isRemoval(value)) {
        if (!existing)
            return result(outcome_t::not_exist, QStringLiteral("\"%1\" does not exist").arg(key));
        map = property.read(owner).toMap();
        map.remove(key);
        // The map has to let go of the entry before it is released, so that the property does not
        // list an object due for deletion.
        if (!writeConverted(owner, property, map))
            return result(outcome_t::refused, QStringLiteral("the map was refused"));
        if (existing->parent() == owner)
            existing->deleteLater();
        return result(outcome_t::applied);
    }
    // The entry is read as a map of one, for example {"7": {...}}, so that the serializer applies
    // the entry type declared for this container. The owner becomes the parent of the new object.
    const QVariant single
        = utility::serializer().deserialize(QJsonObject { { key, value } }, property.userType(), owner);
    const QVariant freshEntry = single.value<QAssociativeIterable>().value(key);
    QObject* fresh = freshEntry.value<QObject*>();
    if (!fresh)
        return result(outcome_t::refused, QStringLiteral("\"%1\" is no object").arg(key));
    // A different class, or an entry that holds further objects, cannot be copied property by
    // property and is replaced as a whole below.
    if (existing && existing->metaObject() == fresh->metaObject() && isFlat(fresh->metaObject())) {
        copyStored(fresh, existing);
        delete fresh;
        return result(outcome_t::applied);
    }
    map = property.read(owner).toMap();
    map.insert(key, freshEntry);
    if (!writeConverted(owner, property, map)) {
        delete fresh;
        return result(outcome_t::refused, QStringLiteral("the map was refused"));
    }
    if (existing && existing->parent() == owner)
        existing->deleteLater();
    return result(outcome_t::applied);
}

// The list counterpart of writeEntry: the same removal, in-place and replacement rules, with a
// position instead of a key.
write_result_t object_tree_t::writeListEntry(
    QObject* owner, const QMetaProperty& property, int index, QObject* existing, const QJsonValue& value)
{
    QVariantList list = property.read(owner).toList();
    // An index equal to the size is allowed, as that is where a new entry goes. In a list of 3,
    // writing index 3 appends and index 4 is refused as not existing, while removing index 3 fails
    // because no entry is there.
    if (index < 0 || index > list.size() || (isRemoval(value) && !existing))
        return result(outcome_t::not_exist, QStringLiteral("no entry %1").arg(index));
    if (isRemoval(value)) {
        // Later entries move down by one, so an index noted before a removal can name another
        // entry afterwards.
        list.removeAt(index);
    } else {
        const QVariant single
            = utility::serializer().deserialize(QJsonArray { value }, property.userType(), owner);
        const QVariant freshEntry = single.value<QSequentialIterable>().at(0);
        QObject* fresh = freshEntry.value<QObject*>();
        if (!fresh)
            return result(outcome_t::refused, QStringLiteral("entry %1 is no object").arg(index));
        if (existing && existing->metaObject() == fresh->metaObject() && isFlat(fresh->metaObject())) {
            copyStored(fresh, existing);
            delete fresh;
            return result(outcome_t::applied);
        }
        if (index == list.size())
            list.append(freshEntry);
        else
            list[index] = freshEntry;
    }
    if (!writeConverted(owner, property, list))
        return result(outcome_t::refused, QStringLiteral("the list was refused"));
    if (existing && existing->parent() == owner)
        existing->deleteLater();
    return result(outcome_t::applied);
}

} // namespace engine
} // namespace database
