#pragma once

#include "jsonserializer_global.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>

// Turns QObject trees into JSON and back, through the meta-object system:
// an object is written as its stored properties (objectName excluded) and read
// back into a new object made through its registered pointer meta type and its
// invokable constructor `(QObject* parent)`.
//
// Reading is strict: a JSON value of the wrong kind for its property fails the
// whole call with a QJsonDeserializationException, and every object the failed
// call created is deleted again, so the caller is left with what it had.
class JSONSERIALIZER_EXPORT QJsonSerializerException : public std::exception
{
public:
    explicit QJsonSerializerException(const QString& message);
    const char* what() const noexcept override;
    QString message() const;

private:
    QByteArray what_;
};

class JSONSERIALIZER_EXPORT QJsonSerializationException : public QJsonSerializerException
{
public:
    using QJsonSerializerException::QJsonSerializerException;
};

class JSONSERIALIZER_EXPORT QJsonDeserializationException : public QJsonSerializerException
{
public:
    using QJsonSerializerException::QJsonSerializerException;
};

class JSONSERIALIZER_EXPORT QJsonSerializer : public QObject
{
    Q_OBJECT

public:
    // "@class" holds the class name (QMetaObject::className()), or the name a
    // class declares for itself with Q_CLASSINFO("jsonclass", "name").
    // Disabled: "@class" is neither written nor read.
    // Enabled: "@class" is written for objects whose class differs from the
    //   declared type or that declare Q_CLASSINFO("polymorphic", "true"), and
    //   followed on read wherever it is present.
    // Forced: "@class" is written for every object and required on read.
    enum class Polymorphing { Disabled, Enabled, Forced };
    Q_ENUM(Polymorphing)

    static const QString classKey; // "@class"

    explicit QJsonSerializer(QObject* parent = nullptr);
    ~QJsonSerializer() override;

    static QString getVersion();

    Polymorphing polymorphing() const;
    void setPolymorphing(Polymorphing polymorphing);

    // Enumerations are written as their key names unless this is set; on read
    // both forms are accepted.
    bool enumAsInt() const;
    void setEnumAsInt(bool enumAsInt);

    // Writes data, whose type is taken from the variant. Throws QJsonSerializationException.
    QJsonValue serialize(const QVariant& data) const;
    template <typename T>
    QJsonValue serialize(const T& data) const
    {
        return serialize(QVariant::fromValue(data));
    }
    // The same for an object or map, whose JSON form is always an object.
    QJsonObject serializeObject(const QVariant& data) const;

    // Reads json as a value of the meta type metaTypeId; objects made for it
    // get parent as their parent. Throws QJsonDeserializationException.
    QVariant deserialize(const QJsonValue& json, int metaTypeId, QObject* parent = nullptr) const;
    template <typename T>
    T deserialize(const QJsonValue& json, QObject* parent = nullptr) const
    {
        return deserialize(json, qMetaTypeId<T>(), parent).template value<T>();
    }

    // Declares QList<T> and QMap<QString, T> to the serializer and to Qt's
    // converters (to and from QVariantList and QVariantMap). Containers whose
    // meta type name spells out their element type ("QList<Foo*>") are found
    // without this; containers known by another name (a typedef) need it.
    template <typename T>
    static void registerListConverters()
    {
        registerSequence<QList<T>, T>();
    }
    template <typename T>
    static void registerMapConverters()
    {
        registerMap<QMap<QString, T>, T>();
    }
    // Puts value into a container of the registered type, under key for a map
    // and at the end for a list.
    using ContainerInsert = void (*)(void* container, const QString& key, const QVariant& value);
    // Hands each entry of a container to visitor: key and value for a map,
    // an empty key and the value for a list, in order.
    using ContainerVisit = void (*)(
        const void* container, const std::function<void(const QString& key, const QVariant& value)>& visitor);
    // Declares that the meta type containerTypeId holds values of
    // elementTypeId. With insert and visit the serializer fills and walks the
    // container itself; without them it goes through Qt's converters to and
    // from QVariantMap or QVariantList.
    static void registerContainer(int containerTypeId, int elementTypeId, bool isMap,
        ContainerInsert insert = nullptr, ContainerVisit visit = nullptr);

private:
    template <typename C, typename T>
    static void registerSequence()
    {
        const int id = qMetaTypeId<C>();
        if (!QMetaType::hasRegisteredConverterFunction(id, QMetaType::QVariantList))
            QMetaType::registerConverter<C, QVariantList>([](const C& list) {
                QVariantList out;
                out.reserve(list.size());
                for (const T& value : list)
                    out.append(QVariant::fromValue(value));
                return out;
            });
        if (!QMetaType::hasRegisteredConverterFunction(QMetaType::QVariantList, id))
            QMetaType::registerConverter<QVariantList, C>([](const QVariantList& list) {
                C out;
                for (const QVariant& value : list)
                    out.append(value.value<T>());
                return out;
            });
        registerContainer(
            id, qMetaTypeId<T>(), false,
            [](void* container, const QString&, const QVariant& value) {
                static_cast<C*>(container)->append(value.template value<T>());
            },
            [](const void* container, const std::function<void(const QString&, const QVariant&)>& visitor) {
                for (const T& value : *static_cast<const C*>(container))
                    visitor(QString(), QVariant::fromValue(value));
            });
    }
    template <typename C, typename T>
    static void registerMap()
    {
        const int id = qMetaTypeId<C>();
        if (!QMetaType::hasRegisteredConverterFunction(id, QMetaType::QVariantMap))
            QMetaType::registerConverter<C, QVariantMap>([](const C& map) {
                QVariantMap out;
                for (auto it = map.cbegin(); it != map.cend(); ++it)
                    out.insert(it.key(), QVariant::fromValue(it.value()));
                return out;
            });
        if (!QMetaType::hasRegisteredConverterFunction(QMetaType::QVariantMap, id))
            QMetaType::registerConverter<QVariantMap, C>([](const QVariantMap& map) {
                C out;
                for (auto it = map.cbegin(); it != map.cend(); ++it)
                    out.insert(it.key(), it.value().template value<T>());
                return out;
            });
        registerContainer(
            id, qMetaTypeId<T>(), true,
            [](void* container, const QString& key, const QVariant& value) {
                // Keys mostly arrive in order: the end is the usual place.
                C& map = *static_cast<C*>(container);
                map.insert(map.constEnd(), key, value.template value<T>());
            },
            [](const void* container, const std::function<void(const QString&, const QVariant&)>& visitor) {
                const C& map = *static_cast<const C*>(container);
                for (auto it = map.cbegin(); it != map.cend(); ++it)
                    visitor(it.key(), QVariant::fromValue(it.value()));
            });
    }

    class Private;
    QScopedPointer<Private> d;
};
