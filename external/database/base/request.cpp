#include "request.h"

#include "../utility/serializer.h"

#include <logs/classlogs.h>

#include <QAssociativeIterable>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QStringList>

namespace database {
namespace base {

request_sink_t::~request_sink_t() = default;

namespace {

bool isObjectPointer(int typeId)
{
    return QMetaType::typeFlags(typeId) & QMetaType::PointerToQObject;
}

// How parent holds child: the name of a part, "map/key" or "list/index";
// empty when it does not hold it in a stored property.
QString placeIn(const QObject* parent, const QObject* child)
{
    const QMetaObject* meta = parent->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored(parent) || property.userType() < QMetaType::User)
            continue;
        const QVariant value = property.read(parent);
        const QString name = QString::fromLatin1(property.name());
        if (isObjectPointer(value.userType())) {
            if (value.value<QObject*>() == child)
                return name;
        } else if (value.canConvert<QVariantMap>()) {
            const QAssociativeIterable map = value.value<QAssociativeIterable>();
            for (auto it = map.begin(); it != map.end(); ++it) {
                if (it.value().value<QObject*>() == child)
                    return name + QLatin1Char('/') + it.key().toString();
            }
        } else if (value.canConvert<QVariantList>()) {
            const QSequentialIterable list = value.value<QSequentialIterable>();
            int index = 0;
            for (auto it = list.begin(); it != list.end(); ++it, ++index) {
                if ((*it).value<QObject*>() == child)
                    return name + QLatin1Char('/') + QString::number(index);
            }
        }
    }
    return QString();
}

void deleteIfOrphan(const QVariant& value)
{
    QObject* object = value.value<QObject*>();
    if (object && !object->parent())
        delete object;
}

} // namespace

bool request(const QObject* origin, const QString& subPath, const QJsonValue& payload, const QString& channel)
{
    const QString function = QStringLiteral("request");
    if (!origin)
        return false;
    if (payload.isUndefined()) {
        TLOGF(::utility::logs::LOG_ERROR, function,
            QStringLiteral("Request %1 not sent: its content cannot be written").arg(subPath));
        return false;
    }
    QStringList path;
    request_sink_t* sink = dynamic_cast<request_sink_t*>(const_cast<QObject*>(origin));
    for (const QObject* child = origin; !sink && child->parent(); child = child->parent()) {
        sink = dynamic_cast<request_sink_t*>(child->parent());
        if (sink)
            break;
        const QString place = placeIn(child->parent(), child);
        if (place.isEmpty()) {
            TLOGF(::utility::logs::LOG_ERROR, function,
                QStringLiteral("Request %1 not sent: %2 is not held by its parent")
                    .arg(subPath, QString::fromLatin1(child->metaObject()->className())));
            return false;
        }
        path.prepend(place);
    }
    if (!sink) {
        TLOGF(::utility::logs::LOG_ERROR, function,
            QStringLiteral("Request %1 not sent: %2 belongs to no database")
                .arg(subPath, QString::fromLatin1(origin->metaObject()->className())));
        return false;
    }
    if (!subPath.isEmpty())
        path.append(subPath);
    const QString topic
        = QStringLiteral("request/%1/%2")
              .arg(channel.isEmpty() ? sink->channel() : channel, path.join(QLatin1Char('/')));
    return sink->sendRequest(topic, payload);
}

bool isKey(const QString& key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('/'));
}

bool isPlace(const QString& place)
{
    if (place.isEmpty())
        return false;
    const QStringList levels = place.split(QLatin1Char('/'));
    for (const QString& level : levels) {
        if (level.isEmpty())
            return false;
    }
    return true;
}

bool refuseRequest(const QObject* origin, const QString& what)
{
    TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("request"),
        QStringLiteral("%1 refused a request: %2")
            .arg(QString::fromLatin1(origin->metaObject()->className()), what));
    return false;
}

bool requestKeyed(const QObject* origin, const QString& mapName, const QString& key, QObject* object)
{
    const QJsonValue payload = takeObjectPayload(object);
    if (!isKey(key))
        return refuseRequest(origin, QStringLiteral("key \"%1\"").arg(key));
    return request(origin, mapName + QLatin1Char('/') + key, payload);
}

bool requestPart(const QObject* origin, const QString& partName, QObject* part)
{
    return request(origin, partName, takeObjectPayload(part));
}

QJsonValue takeObjectPayload(QObject* object)
{
    if (!object)
        return QJsonValue::Null;
    const int typeId = QMetaType::type(QByteArray(object->metaObject()->className()).append('*'));
    QJsonValue json(QJsonValue::Undefined);
    try {
        json = utility::serializer().serialize(QVariant(typeId, &object));
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("takeObjectPayload"), exception.message());
    }
    if (!object->parent())
        delete object;
    return json;
}

QJsonValue takeValuePayload(const QVariant& value)
{
    QJsonValue json(QJsonValue::Undefined);
    try {
        json = utility::serializer().serialize(value);
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("takeValuePayload"), exception.message());
    }
    if (value.userType() >= QMetaType::User && value.canConvert<QVariantMap>()) {
        const QAssociativeIterable map = value.value<QAssociativeIterable>();
        for (auto it = map.begin(); it != map.end(); ++it)
            deleteIfOrphan(it.value());
    }
    return json;
}

} // namespace base
} // namespace database
