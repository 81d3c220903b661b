#include "qjsonserializer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const char* const kVersion = "1.0.0";

// A lookup table that many threads read without a lock. Readers see an
// immutable snapshot; a writer copies it, adds its entry and publishes the
// copy. The tables hold one entry per class or type ever met and never lose
// one, so replaced snapshots are simply kept instead of being reclaimed.
template <typename Key, typename Value>
class SnapshotCache
{
public:
    const Value* find(const Key& key) const
    {
        const Snapshot* snapshot = current.load(std::memory_order_acquire);
        if (!snapshot)
            return nullptr;
        const auto it = snapshot->constFind(key);
        return it == snapshot->constEnd() ? nullptr : it.value();
    }

    // Stores value under key. Unless replace is set, an entry another thread
    // stored meanwhile is kept. Answers the entry now in the table.
    const Value* store(const Key& key, Value value, bool replace = false)
    {
        std::lock_guard<std::mutex> guard(writeLock);
        const Snapshot* old = current.load(std::memory_order_relaxed);
        if (old && !replace) {
            const auto it = old->constFind(key);
            if (it != old->constEnd())
                return it.value();
        }
        values.push_back(std::make_unique<const Value>(std::move(value)));
        auto next = std::make_unique<Snapshot>();
        if (old)
            *next = *old;
        next->insert(key, values.back().get()); // detaches from the old snapshot
        current.store(next.get(), std::memory_order_release);
        snapshots.push_back(std::move(next));
        return values.back().get();
    }

private:
    using Snapshot = QHash<Key, const Value*>;
    std::atomic<const Snapshot*> current { nullptr };
    std::mutex writeLock;
    std::vector<std::unique_ptr<const Value>> values;
    std::vector<std::unique_ptr<Snapshot>> snapshots;
};

// How the serializer reads and writes a meta type that is neither a plain
// value nor one of Qt's JSON and variant types.
struct TypeInfo
{
    enum class Kind
    {
        Object, // a pointer to a QObject subclass
        Enum, // an enumeration declared with Q_ENUM
        Container, // QList<T>, QVector<T> or QMap<QString, T>
    };
    Kind kind = Kind::Object;
    const QMetaObject* metaObject = nullptr; // Object: the class pointed to
    QMetaEnum enumerator; // Enum
    int elementTypeId = QMetaType::UnknownType; // Container
    bool isMap = false; // Container
    // Container: fills and walks the container in place; without them the
    // container goes through Qt's converters to and from QVariantMap/List.
    QJsonSerializer::ContainerInsert insert = nullptr;
    QJsonSerializer::ContainerVisit visit = nullptr;
};

SnapshotCache<int, TypeInfo>& typeCache()
{
    static SnapshotCache<int, TypeInfo> cache;
    return cache;
}

// The stored properties of one class, looked up once: reading a project walks
// thousands of objects of a few dozen classes.
struct PropertyInfo
{
    QMetaProperty property;
    QString name;
    int typeId;
    int index; // absolute property index, for writing through the meta-call
    // The static meta-call of the declaring class and the index there.
    void (*staticWrite)(QObject*, QMetaObject::Call, int, void**);
    int relativeIndex;
    bool writable;
    bool isEnum;
};

struct ClassInfo
{
    std::vector<PropertyInfo> properties;
    bool polymorphic = false;
    QString jsonClass; // what "@class" holds for this class
    int parentConstructor = -1; // index of the invokable (QObject* parent) constructor
    QHash<QString, int> propertyByName; // index into properties
};

const ClassInfo& classInfo(const QMetaObject* metaObject)
{
    static SnapshotCache<const QMetaObject*, ClassInfo> cache;
    if (const ClassInfo* known = cache.find(metaObject))
        return *known;
    ClassInfo info;
    for (int i = 0; i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (!property.isStored() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        const QMetaObject* declaring = property.enclosingMetaObject();
        info.properties.push_back({ property, QString::fromLatin1(property.name()), property.userType(), i,
            declaring->d.static_metacall, i - declaring->propertyOffset(), property.isWritable(),
            property.isEnumType() });
        // A property a subclass declares again shadows its base's.
        info.propertyByName.insert(info.properties.back().name, int(info.properties.size()) - 1);
    }
    for (int i = 0; i < metaObject->constructorCount(); ++i) {
        const QMetaMethod constructor = metaObject->constructor(i);
        if (constructor.parameterCount() == 1 && constructor.parameterType(0) == QMetaType::QObjectStar) {
            info.parentConstructor = i;
            break;
        }
    }
    const int polymorphicIndex = metaObject->indexOfClassInfo("polymorphic");
    info.polymorphic
        = polymorphicIndex >= 0 && qstricmp(metaObject->classInfo(polymorphicIndex).value(), "true") == 0;
    // A class may name itself in JSON; the name is not inherited.
    const int nameIndex = metaObject->indexOfClassInfo("jsonclass");
    info.jsonClass = nameIndex >= metaObject->classInfoOffset()
        ? QString::fromLatin1(metaObject->classInfo(nameIndex).value())
        : QString::fromLatin1(metaObject->className());
    return *cache.store(metaObject, std::move(info));
}

// The class "@class" names: a registered pointer meta type "<name>*" of a
// QObject subclass; null when there is none.
const QMetaObject* namedClass(const QString& name)
{
    static SnapshotCache<QString, const QMetaObject*> cache;
    if (const QMetaObject* const* known = cache.find(name))
        return *known;
    const int typeId = QMetaType::type(name.toLatin1() + '*');
    const QMetaObject* named = typeId != QMetaType::UnknownType
            && QMetaType::typeFlags(typeId).testFlag(QMetaType::PointerToQObject)
        ? QMetaType::metaObjectForType(typeId)
        : nullptr;
    // Only found classes are kept: a class may be registered later on.
    return named ? *cache.store(name, named) : nullptr;
}

QString typeName(int typeId)
{
    const char* name = QMetaType::typeName(typeId);
    return name ? QString::fromLatin1(name) : QStringLiteral("<unknown type %1>").arg(typeId);
}

QString jsonKind(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("undefined");
}

// Finds the element type of a container from its meta type name when it was
// not registered: "QList<Foo*>", "QVector<int>", "QMap<QString,Foo*>".
bool containerFromName(int typeId, TypeInfo* info)
{
    static const QRegularExpression sequence(QStringLiteral(R"(^(?:QList|QVector)<(.+)>$)"));
    static const QRegularExpression map(QStringLiteral(R"(^QMap<QString,(.+)>$)"));
    const QString name = typeName(typeId);
    QRegularExpressionMatch match = map.match(name);
    info->isMap = match.hasMatch();
    if (!info->isMap) {
        match = sequence.match(name);
        if (!match.hasMatch())
            return false;
    }
    info->kind = TypeInfo::Kind::Container;
    info->elementTypeId = QMetaType::type(match.captured(1).trimmed().toLatin1());
    if (info->elementTypeId == QMetaType::UnknownType)
        return false;
    // A list of object pointers is one layout whatever the class: it is filled
    // and walked in place as a QList<void*>, as QObject::findChildren fills
    // any QList<T*>. A Q_OBJECT class has QObject as its first base, so a
    // pointer to it is the same address as the QObject pointer. A map of
    // object pointers by text is likewise one layout, QMap<QString, void*>:
    // Qt has no converter for it that it was not told of.
    const bool ofObjects = QMetaType::typeFlags(info->elementTypeId).testFlag(QMetaType::PointerToQObject);
    if (info->isMap && ofObjects) {
        info->insert = [](void* container, const QString& key, const QVariant& value) {
            auto& map = *static_cast<QMap<QString, void*>*>(container);
            map.insert(map.constEnd(), key, *static_cast<void* const*>(value.constData()));
        };
        info->visit
            = [](const void* container, const std::function<void(const QString&, const QVariant&)>& visitor) {
                  const auto& map = *static_cast<const QMap<QString, void*>*>(container);
                  for (auto it = map.cbegin(); it != map.cend(); ++it)
                      visitor(it.key(), QVariant::fromValue(static_cast<QObject*>(it.value())));
              };
    }
    if (!info->isMap && name.startsWith(QLatin1String("QList<")) && ofObjects) {
        info->insert = [](void* container, const QString&, const QVariant& value) {
            // value is what readObject made: a pointer of the element type.
            static_cast<QList<void*>*>(container)->append(*static_cast<void* const*>(value.constData()));
        };
        info->visit
            = [](const void* container, const std::function<void(const QString&, const QVariant&)>& visitor) {
                  for (void* element : *static_cast<const QList<void*>*>(container))
                      visitor(QString(), QVariant::fromValue(static_cast<QObject*>(element)));
              };
    }
    return true;
}

// What the serializer knows of typeId; null for a type it cannot handle.
const TypeInfo* typeInfo(int typeId)
{
    if (const TypeInfo* known = typeCache().find(typeId))
        return known;
    TypeInfo info;
    const QMetaType::TypeFlags flags = QMetaType::typeFlags(typeId);
    if (flags.testFlag(QMetaType::PointerToQObject)) {
        info.kind = TypeInfo::Kind::Object;
        info.metaObject = QMetaType::metaObjectForType(typeId);
        if (!info.metaObject)
            return nullptr;
    } else if (flags.testFlag(QMetaType::IsEnumeration) && QMetaType::metaObjectForType(typeId)) {
        const QMetaObject* scope = QMetaType::metaObjectForType(typeId);
        const QByteArray name = QMetaType::typeName(typeId);
        const int separator = name.lastIndexOf("::");
        const int index = scope->indexOfEnumerator(separator >= 0 ? name.mid(separator + 2) : name);
        if (index < 0)
            return nullptr;
        info.kind = TypeInfo::Kind::Enum;
        info.enumerator = scope->enumerator(index);
    } else if (!containerFromName(typeId, &info)) {
        // Unknown today; a container may still be declared later.
        return nullptr;
    }
    return typeCache().store(typeId, std::move(info));
}

// Where a value sits in the document ("$.objects_list.7.flags"), spelled out
// only for an error message: reading a project passes through tens of
// thousands of values and must not build a string for each.
class Path
{
public:
    Path() = default;
    // key must outlive the path.
    Path(const Path& parent, const QString& key) : parent_(&parent), key_(&key) { }
    Path(const Path& parent, int index) : parent_(&parent), index_(index) { }

    QString toString() const
    {
        if (!parent_)
            return QStringLiteral("$");
        return index_ >= 0 ? QStringLiteral("%1[%2]").arg(parent_->toString()).arg(index_)
                           : parent_->toString() + QLatin1Char('.') + *key_;
    }

private:
    const Path* parent_ = nullptr;
    const QString* key_ = nullptr;
    int index_ = -1;
};

} // namespace

QJsonSerializerException::QJsonSerializerException(const QString& message) : what_(message.toUtf8()) { }

const char* QJsonSerializerException::what() const noexcept
{
    return what_.constData();
}

QString QJsonSerializerException::message() const
{
    return QString::fromUtf8(what_);
}

const QString QJsonSerializer::classKey = QStringLiteral("@class");

class QJsonSerializer::Private
{
public:
    Polymorphing polymorphing = Polymorphing::Enabled;
    bool enumAsInt = false;

    // --- writing -----------------------------------------------------------

    QJsonValue write(const QVariant& value, int typeId, const Path& path) const;
    QJsonValue writeObject(const QObject* object, const QMetaObject* declared, const Path& path) const;
    QJsonValue writeEnum(const QMetaEnum& metaEnum, const QVariant& value) const;
    QJsonValue writeVariant(const QVariant& value, const Path& path) const;

    // --- reading -----------------------------------------------------------

    // Objects made while reading, so that a failure can delete them again.
    struct ReadContext
    {
        std::vector<QObject*> created;
    };

    QVariant read(
        const QJsonValue& json, int typeId, QObject* parent, ReadContext& context, const Path& path) const;
    QVariant readObject(const QJsonValue& json, int typeId, const QMetaObject* declared, QObject* parent,
        ReadContext& context, const Path& path) const;
    QVariant readEnum(const QMetaEnum& metaEnum, const QJsonValue& json, int typeId, const Path& path) const;
    QVariant readContainer(const QJsonValue& json, int typeId, const TypeInfo& info, QObject* parent,
        ReadContext& context, const Path& path) const;
};

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

QJsonValue QJsonSerializer::Private::write(const QVariant& value, int typeId, const Path& path) const
{
    switch (typeId) {
    case QMetaType::UnknownType:
        return QJsonValue::Null;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return value.toInt();
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return double(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return double(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toBase64());
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? QJsonValue(dateTime.toString(Qt::ISODateWithMs)) : QJsonValue::Null;
    }
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue::Null;
    }
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        return time.isValid() ? QJsonValue(time.toString(Qt::ISODateWithMs)) : QJsonValue::Null;
    }
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    case QMetaType::QJsonDocument: {
        const QJsonDocument document = value.toJsonDocument();
        if (document.isObject())
            return document.object();
        if (document.isArray())
            return document.array();
        return QJsonValue::Null;
    }
    case QMetaType::QVariant:
        return writeVariant(value, path);
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QJsonObject out;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out.insert(it.key(), writeVariant(it.value(), Path(path, it.key())));
        return out;
    }
    case QMetaType::QVariantList: {
        QJsonArray out;
        const QVariantList list = value.toList();
        for (int i = 0; i < list.size(); ++i)
            out.append(writeVariant(list.at(i), Path(path, i)));
        return out;
    }
    default:
        break;
    }

    const TypeInfo* info = typeInfo(typeId);
    if (info && info->kind == TypeInfo::Kind::Object)
        return writeObject(value.value<QObject*>(), info->metaObject, path);
    if (info && info->kind == TypeInfo::Kind::Enum)
        return writeEnum(info->enumerator, value);
    if (info && info->kind == TypeInfo::Kind::Container) {
        if (info->visit && value.userType() == typeId) {
            QJsonObject object;
            QJsonArray array;
            int index = 0;
            info->visit(value.constData(), [&](const QString& key, const QVariant& element) {
                if (info->isMap)
                    object.insert(key, write(element, info->elementTypeId, Path(path, key)));
                else
                    array.append(write(element, info->elementTypeId, Path(path, index++)));
            });
            return info->isMap ? QJsonValue(object) : QJsonValue(array);
        }
        if (info->isMap) {
            QVariant asMap = value;
            if (!asMap.convert(QMetaType::QVariantMap))
                throw QJsonSerializationException(QStringLiteral("%1: cannot read the map of type %2")
                                                      .arg(path.toString(), typeName(typeId)));
            QJsonObject out;
            const QVariantMap map = asMap.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                out.insert(it.key(), write(it.value(), info->elementTypeId, Path(path, it.key())));
            return out;
        }
        QVariant asList = value;
        if (!asList.convert(QMetaType::QVariantList))
            throw QJsonSerializationException(
                QStringLiteral("%1: cannot read the list of type %2").arg(path.toString(), typeName(typeId)));
        QJsonArray out;
        const QVariantList list = asList.toList();
        for (int i = 0; i < list.size(); ++i)
            out.append(write(list.at(i), info->elementTypeId, Path(path, i)));
        return out;
    }

    throw QJsonSerializationException(
        QStringLiteral("%1: no JSON form for values of type %2").arg(path.toString(), typeName(typeId)));
}

QJsonValue QJsonSerializer::Private::writeObject(
    const QObject* object, const QMetaObject* declared, const Path& path) const
{
    if (!object)
        return QJsonValue::Null;
    const QMetaObject* metaObject = object->metaObject();
    const ClassInfo& info = classInfo(metaObject);

    QJsonObject out;
    if (polymorphing != Polymorphing::Disabled) {
        if (polymorphing == Polymorphing::Forced || info.polymorphic || declared != metaObject)
            out.insert(classKey, info.jsonClass);
    }
    for (const PropertyInfo& property : info.properties) {
        if (!property.property.isStored(object))
            continue;
        const QVariant value = property.property.read(object);
        const Path childPath(path, property.name);
        if (property.isEnum)
            out.insert(property.name, writeEnum(property.property.enumerator(), value));
        else
            out.insert(property.name, write(value, property.typeId, childPath));
    }
    return out;
}

QJsonValue QJsonSerializer::Private::writeEnum(const QMetaEnum& metaEnum, const QVariant& value) const
{
    bool ok = false;
    int number = value.toInt(&ok);
    if (!ok && metaEnum.isFlag() && QMetaType::sizeOf(value.userType()) == int(sizeof(int))) {
        // A QFlags<Enum> registered as a meta type: QVariant cannot convert
        // it to int, and an int is all it holds.
        number = *static_cast<const int*>(value.constData());
        ok = true;
    }
    if (enumAsInt || !ok)
        return number;
    if (metaEnum.isFlag()) {
        // Keys that do not spell the whole value (a bit without a key, or no
        // key for no flag) would lose it: the number is written instead.
        const QByteArray keys = metaEnum.valueToKeys(number);
        return keys.isEmpty() || metaEnum.keysToValue(keys) != number ? QJsonValue(number)
                                                                      : QJsonValue(QString::fromLatin1(keys));
    }
    const char* key = metaEnum.valueToKey(number);
    return key ? QJsonValue(QString::fromLatin1(key)) : QJsonValue(number);
}

// A value inside a QVariantMap or QVariantList carries its own type.
QJsonValue QJsonSerializer::Private::writeVariant(const QVariant& value, const Path& path) const
{
    if (!value.isValid() || value.isNull())
        return value.userType() == QMetaType::QString ? QJsonValue(QString()) : QJsonValue::Null;
    if (value.userType() == QMetaType::QVariant)
        return writeVariant(value.value<QVariant>(), path);
    return write(value, value.userType(), path);
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

namespace {

[[noreturn]] void wrongKind(const Path& path, const QString& expected, const QJsonValue& json)
{
    throw QJsonDeserializationException(
        QStringLiteral("%1: expected %2, got %3").arg(path.toString(), expected, jsonKind(json)));
}

template <typename Int> QVariant readInteger(const QJsonValue& json, int typeId, const Path& path)
{
    if (!json.isDouble())
        wrongKind(path, QStringLiteral("an integer"), json);
    const double number = json.toDouble();
    if (std::floor(number) != number || number < double(std::numeric_limits<Int>::min())
        || number > double(std::numeric_limits<Int>::max()))
        throw QJsonDeserializationException(QStringLiteral("%1: %2 does not fit type %3")
                                                .arg(path.toString())
                                                .arg(number)
                                                .arg(typeName(typeId)));
    QVariant value = QVariant::fromValue(static_cast<Int>(number));
    value.convert(typeId);
    return value;
}

} // namespace

QVariant QJsonSerializer::Private::read(
    const QJsonValue& json, int typeId, QObject* parent, ReadContext& context, const Path& path) const
{
    switch (typeId) {
    case QMetaType::Bool:
        if (!json.isBool())
            wrongKind(path, QStringLiteral("a boolean"), json);
        return json.toBool();
    case QMetaType::Int:
        return readInteger<int>(json, typeId, path);
    case QMetaType::Short:
        return readInteger<short>(json, typeId, path);
    case QMetaType::Char:
    case QMetaType::SChar:
        return readInteger<signed char>(json, typeId, path);
    case QMetaType::UInt:
        return readInteger<uint>(json, typeId, path);
    case QMetaType::UShort:
        return readInteger<ushort>(json, typeId, path);
    case QMetaType::UChar:
        return readInteger<uchar>(json, typeId, path);
    case QMetaType::Long:
    case QMetaType::LongLong:
        return readInteger<qint64>(json, typeId, path);
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return readInteger<quint64>(json, typeId, path);
    case QMetaType::Double:
        if (!json.isDouble())
            wrongKind(path, QStringLiteral("a number"), json);
        return json.toDouble();
    case QMetaType::Float:
        if (!json.isDouble())
            wrongKind(path, QStringLiteral("a number"), json);
        return float(json.toDouble());
    case QMetaType::QString:
        if (json.isNull())
            return QString();
        if (!json.isString())
            wrongKind(path, QStringLiteral("a string"), json);
        return json.toString();
    case QMetaType::QByteArray:
        if (!json.isString())
            wrongKind(path, QStringLiteral("a Base64 string"), json);
        return QByteArray::fromBase64(json.toString().toLatin1());
    case QMetaType::QStringList: {
        if (json.isNull())
            return QStringList();
        if (!json.isArray())
            wrongKind(path, QStringLiteral("an array of strings"), json);
        QStringList out;
        const QJsonArray array = json.toArray();
        out.reserve(array.size());
        for (int i = 0; i < array.size(); ++i) {
            if (!array.at(i).isString())
                wrongKind(Path(path, i), QStringLiteral("a string"), array.at(i));
            out.append(array.at(i).toString());
        }
        return out;
    }
    case QMetaType::QDateTime: {
        if (json.isNull())
            return QDateTime();
        const QDateTime dateTime = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
        if (!json.isString() || !dateTime.isValid())
            wrongKind(path, QStringLiteral("an ISO 8601 date and time"), json);
        return dateTime;
    }
    case QMetaType::QDate: {
        if (json.isNull())
            return QDate();
        const QDate date = QDate::fromString(json.toString(), Qt::ISODate);
        if (!json.isString() || !date.isValid())
            wrongKind(path, QStringLiteral("an ISO 8601 date"), json);
        return date;
    }
    case QMetaType::QTime: {
        if (json.isNull())
            return QTime();
        const QTime time = QTime::fromString(json.toString(), Qt::ISODateWithMs);
        if (!json.isString() || !time.isValid())
            wrongKind(path, QStringLiteral("an ISO 8601 time"), json);
        return time;
    }
    case QMetaType::QJsonValue:
        return json;
    case QMetaType::QJsonObject:
        if (json.isNull())
            return QJsonObject();
        if (!json.isObject())
            wrongKind(path, QStringLiteral("an object"), json);
        return json.toObject();
    case QMetaType::QJsonArray:
        if (json.isNull())
            return QJsonArray();
        if (!json.isArray())
            wrongKind(path, QStringLiteral("an array"), json);
        return json.toArray();
    case QMetaType::QJsonDocument:
        if (json.isObject())
            return QJsonDocument(json.toObject());
        if (json.isArray())
            return QJsonDocument(json.toArray());
        wrongKind(path, QStringLiteral("an object or array"), json);
    case QMetaType::QVariant:
        return json.toVariant();
    case QMetaType::QVariantMap:
        if (json.isNull())
            return QVariantMap();
        if (!json.isObject())
            wrongKind(path, QStringLiteral("an object"), json);
        return json.toObject().toVariantMap();
    case QMetaType::QVariantHash:
        if (json.isNull())
            return QVariantHash();
        if (!json.isObject())
            wrongKind(path, QStringLiteral("an object"), json);
        return json.toObject().toVariantHash();
    case QMetaType::QVariantList:
        if (json.isNull())
            return QVariantList();
        if (!json.isArray())
            wrongKind(path, QStringLiteral("an array"), json);
        return json.toArray().toVariantList();
    default:
        break;
    }

    if (const TypeInfo* info = typeInfo(typeId)) {
        switch (info->kind) {
        case TypeInfo::Kind::Object:
            return readObject(json, typeId, info->metaObject, parent, context, path);
        case TypeInfo::Kind::Enum:
            return readEnum(info->enumerator, json, typeId, path);
        case TypeInfo::Kind::Container:
            return readContainer(json, typeId, *info, parent, context, path);
        }
    }

    throw QJsonDeserializationException(
        QStringLiteral("%1: no JSON form for values of type %2").arg(path.toString(), typeName(typeId)));
}

QVariant QJsonSerializer::Private::readObject(const QJsonValue& json, int typeId,
    const QMetaObject* declared, QObject* parent, ReadContext& context, const Path& path) const
{
    if (json.isNull())
        return QVariant(typeId, nullptr);
    if (!json.isObject())
        wrongKind(path, QStringLiteral("an object"), json);
    const QJsonObject object = json.toObject();

    const QMetaObject* actual = declared;
    const auto classIt = object.constFind(QLatin1String("@class"));
    if (polymorphing == Polymorphing::Forced && classIt == object.constEnd())
        throw QJsonDeserializationException(
            QStringLiteral("%1: \"%2\" is missing").arg(path.toString(), classKey));
    if (polymorphing != Polymorphing::Disabled && classIt != object.constEnd()) {
        if (!classIt->isString())
            wrongKind(Path(path, classKey), QStringLiteral("a class name"), *classIt);
        const QString className = classIt->toString();
        const QMetaObject* named = namedClass(className);
        if (!named)
            throw QJsonDeserializationException(
                QStringLiteral("%1: class \"%2\" is not registered").arg(path.toString(), className));
        if (!named->inherits(declared))
            throw QJsonDeserializationException(QStringLiteral("%1: class \"%2\" is not a %3")
                                                    .arg(path.toString(), className,
                                                        QString::fromLatin1(declared->className())));
        actual = named;
    }

    // Made through the cached constructor index: newInstance would look the
    // constructor up by its signature text for every object.
    const ClassInfo& info = classInfo(actual);
    QObject* created = nullptr;
    if (info.parentConstructor >= 0) {
        void* arguments[] = { &created, &parent };
        actual->static_metacall(QMetaObject::CreateInstance, info.parentConstructor, arguments);
    }
    if (!created)
        throw QJsonDeserializationException(
            QStringLiteral("%1: class %2 has no invokable constructor (QObject* parent)")
                .arg(path.toString(), QString::fromLatin1(actual->className())));
    context.created.push_back(created);

    // Convert every member first and write only when all of them converted,
    // so that a bad member never leaves a half-written object behind. The
    // members are walked once, and each property takes its value into its
    // own slot, so that they are written in declaration order, in which a
    // class may expect them.
    const int propertyCount = int(info.properties.size());
    QVarLengthArray<QVariant, 32> values(propertyCount);
    QVarLengthArray<bool, 32> present(propertyCount);
    std::fill(present.begin(), present.end(), false);
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        const auto found = info.propertyByName.constFind(member.key());
        if (found == info.propertyByName.constEnd())
            continue;
        const PropertyInfo& property = info.properties[size_t(*found)];
        if (!property.writable)
            continue;
        const Path childPath(path, property.name);
        values[*found] = property.isEnum
            ? readEnum(property.property.enumerator(), member.value(), property.typeId, childPath)
            : read(member.value(), property.typeId, created, context, childPath);
        present[*found] = true;
    }
    for (int i = 0; i < propertyCount; ++i) {
        if (!present[i])
            continue;
        const PropertyInfo& property = info.properties[size_t(i)];
        QVariant& value = values[i];
        if (value.userType() == property.typeId) {
            // What QMetaProperty::write ends in, without its second look at
            // the type by name and its copy of the value, and straight into
            // the class that declares the property rather than down the
            // chain of qt_metacall overrides: moc writes properties in the
            // static meta-call of every class.
            int status = -1;
            int flags = 0;
            void* arguments[] = { property.typeId == QMetaType::QVariant ? &value : value.data(), &value,
                &status, &flags };
            if (property.staticWrite)
                property.staticWrite(created, QMetaObject::WriteProperty, property.relativeIndex, arguments);
            else
                QMetaObject::metacall(created, QMetaObject::WriteProperty, property.index, arguments);
        } else if (!property.property.write(created, value)) {
            throw QJsonDeserializationException(
                QStringLiteral("%1.%2: the value was refused").arg(path.toString(), property.name));
        }
    }
    return QVariant(typeId, &created);
}

QVariant QJsonSerializer::Private::readEnum(
    const QMetaEnum& metaEnum, const QJsonValue& json, int typeId, const Path& path) const
{
    int number = 0;
    if (json.isDouble()) {
        number = readInteger<int>(json, QMetaType::Int, path).toInt();
        // Any set of flags is a value, but an enumeration holds only its
        // enumerators: another number would be a value the type cannot have.
        if (!metaEnum.isFlag() && !metaEnum.valueToKey(number))
            throw QJsonDeserializationException(QStringLiteral("%1: %2 is no value of %3")
                                                    .arg(path.toString())
                                                    .arg(number)
                                                    .arg(QString::fromLatin1(metaEnum.name())));
    } else if (json.isString()) {
        bool ok = false;
        const QByteArray keys = json.toString().toLatin1();
        number = metaEnum.isFlag() ? metaEnum.keysToValue(keys, &ok) : metaEnum.keyToValue(keys, &ok);
        if (!ok)
            throw QJsonDeserializationException(
                QStringLiteral("%1: \"%2\" is no value of %3")
                    .arg(path.toString(), json.toString(), QString::fromLatin1(metaEnum.name())));
    } else {
        wrongKind(path, QStringLiteral("an enumeration key or number"), json);
    }
    QVariant value(number);
    if (typeId != QMetaType::UnknownType && typeId != QMetaType::Int && !value.convert(typeId)
        && metaEnum.isFlag() && QMetaType::sizeOf(typeId) == int(sizeof(int)))
        // A QFlags<Enum> registered as a meta type: QVariant cannot convert an
        // int to it, and an int is all it holds.
        value = QVariant(typeId, &number);
    return value;
}

QVariant QJsonSerializer::Private::readContainer(const QJsonValue& json, int typeId, const TypeInfo& info,
    QObject* parent, ReadContext& context, const Path& path) const
{
    if (info.isMap ? !json.isObject() && !json.isNull() : !json.isArray() && !json.isNull())
        wrongKind(path, info.isMap ? QStringLiteral("an object") : QStringLiteral("an array"), json);
    if (info.insert) {
        // Filled in place: no intermediate QVariantMap and no conversion.
        QVariant container(typeId, nullptr);
        void* data = container.data();
        if (info.isMap) {
            const QJsonObject object = json.toObject();
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                const QString key = it.key();
                info.insert(data, key, read(it.value(), info.elementTypeId, parent, context, Path(path, key)));
            }
        } else {
            const QJsonArray array = json.toArray();
            for (int i = 0; i < array.size(); ++i)
                info.insert(data, QString(), read(array.at(i), info.elementTypeId, parent, context, Path(path, i)));
        }
        return container;
    }
    QVariant generic;
    if (info.isMap) {
        QVariantMap map;
        const QJsonObject object = json.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QString key = it.key();
            map.insert(key, read(it.value(), info.elementTypeId, parent, context, Path(path, key)));
        }
        generic = map;
    } else {
        QVariantList list;
        const QJsonArray array = json.toArray();
        list.reserve(array.size());
        for (int i = 0; i < array.size(); ++i)
            list.append(read(array.at(i), info.elementTypeId, parent, context, Path(path, i)));
        generic = list;
    }
    if (!generic.convert(typeId))
        throw QJsonDeserializationException(
            QStringLiteral("%1: no converter to %2 is registered").arg(path.toString(), typeName(typeId)));
    return generic;
}

// ---------------------------------------------------------------------------
// Public interface
// ---------------------------------------------------------------------------

QJsonSerializer::QJsonSerializer(QObject* parent) : QObject(parent), d(new Private)
{
    // Containers of plain values that project files use; containers of
    // objects are declared by the libraries that own the classes.
    static std::once_flag builtins;
    std::call_once(builtins, [] {
        registerMapConverters<QStringList>();
        registerMapConverters<QString>();
        registerListConverters<int>();
    });
}

QJsonSerializer::~QJsonSerializer() = default;

QString QJsonSerializer::getVersion()
{
    return QString::fromLatin1(kVersion);
}

QJsonSerializer::Polymorphing QJsonSerializer::polymorphing() const
{
    return d->polymorphing;
}

void QJsonSerializer::setPolymorphing(Polymorphing polymorphing)
{
    d->polymorphing = polymorphing;
}

bool QJsonSerializer::enumAsInt() const
{
    return d->enumAsInt;
}

void QJsonSerializer::setEnumAsInt(bool enumAsInt)
{
    d->enumAsInt = enumAsInt;
}

QJsonValue QJsonSerializer::serialize(const QVariant& data) const
{
    return d->write(data, data.userType(), Path());
}

QJsonObject QJsonSerializer::serializeObject(const QVariant& data) const
{
    const QJsonValue value = serialize(data);
    if (!value.isObject())
        throw QJsonSerializationException(QStringLiteral("$: a value of type %1 is not written as an object")
                                              .arg(typeName(data.userType())));
    return value.toObject();
}

QVariant QJsonSerializer::deserialize(const QJsonValue& json, int metaTypeId, QObject* parent) const
{
    if (metaTypeId == QMetaType::UnknownType)
        throw QJsonDeserializationException(QStringLiteral("$: unknown target type"));
    Private::ReadContext context;
    try {
        return d->read(json, metaTypeId, parent, context, Path());
    } catch (...) {
        // Objects are created parent first, so deleting the outermost ones in
        // reverse order takes their children along; the rest were children.
        for (auto it = context.created.rbegin(); it != context.created.rend(); ++it) {
            QObject* object = *it;
            const bool outermost = object->parent() == parent;
            if (outermost)
                delete object;
        }
        throw;
    }
}

void QJsonSerializer::registerContainer(
    int containerTypeId, int elementTypeId, bool isMap, ContainerInsert insert, ContainerVisit visit)
{
    TypeInfo info;
    info.kind = TypeInfo::Kind::Container;
    info.elementTypeId = elementTypeId;
    info.isMap = isMap;
    info.insert = insert;
    info.visit = visit;
    typeCache().store(containerTypeId, std::move(info), true);
}
