/*
 * Wraps the database's serializer so that its exceptions end here, each as one log line and a
 * neutral result the caller can test. Objects are described by the name of their pointer meta
 * type, which must be registered with QMetaType beforehand. deserializeObject() resolves that name
 * and leaves the reading to deserializeValue(). No state is kept between calls.
 */
#include "netjson.h"

#include <database/utility/serializer.h>
#include <logs/classlogs.h>

#include <QMetaType>

#include <exception>

namespace netjson {

namespace {

void logError(const QString& function, const QString& message)
{
    TLOGF(::utility::logs::LOG_ERROR, function, message);
}

} // namespace

QJsonObject serializeObject(const QObject* object, const char* typeName, const QString& function)
{
    // Null is an ordinary input and is not logged, unlike the failures below.
    if (!object)
        return QJsonObject();
    const int typeId = QMetaType::type(typeName);
    if (typeId == QMetaType::UnknownType) {
        logError(function,
            QStringLiteral("Cannot serialize as unregistered type %1").arg(QLatin1String(typeName)));
        return QJsonObject();
    }
    // The meta type is a non-const pointer, hence the cast. QVariant copies the pointer found at
    // the given address and treats it as typeName without checking, so object must really be of
    // that type.
    QObject* pointer = const_cast<QObject*>(object);
    try {
        return database::utility::serializer().serialize(QVariant(typeId, &pointer)).toObject();
    } catch (const std::exception& exception) {
        logError(function,
            QStringLiteral("Cannot serialize %1: %2")
                .arg(QLatin1String(typeName), QString::fromUtf8(exception.what())));
    } catch (...) {
        // Catches what is not derived from std::exception, which would otherwise escape into the
        // calling slot.
        logError(function, QStringLiteral("Cannot serialize %1").arg(QLatin1String(typeName)));
    }
    return QJsonObject();
}

QJsonValue serializeValue(const QVariant& value, const QString& function)
{
    try {
        return database::utility::serializer().serialize(value);
    } catch (const std::exception& exception) {
        logError(function,
            QStringLiteral("Cannot serialize %1: %2")
                .arg(QLatin1String(value.typeName()), QString::fromUtf8(exception.what())));
    } catch (...) {
        logError(function, QStringLiteral("Cannot serialize %1").arg(QLatin1String(value.typeName())));
    }
    // Undefined differs from a JSON null, so failure stays recognisable; a caller using toObject()
    // gets an empty object.
    return QJsonValue(QJsonValue::Undefined);
}

QObject* deserializeObject(const QJsonObject& json, const char* typeName, const QString& function)
{
    const int typeId = QMetaType::type(typeName);
    if (typeId == QMetaType::UnknownType) {
        logError(function,
            QStringLiteral("Cannot deserialize for unregistered metatype class %1; aborting.")
                .arg(QLatin1String(typeName)));
        return nullptr;
    }
    const QVariant made = deserializeValue(json, typeId, function);
    QObject* object = made.isValid() ? made.value<QObject*>() : nullptr;
    // An invalid variant was already logged by deserializeValue(). Only a valid one that holds no
    // QObject is reported here, so each failure gives one line.
    if (!object && made.isValid())
        logError(function,
            QStringLiteral("The request's JSON makes no %1; not sent").arg(QLatin1String(typeName)));
    return object;
}

QVariant deserializeValue(const QJsonValue& json, int typeId, const QString& function)
{
    // Needed only for the log texts.
    const char* typeName = QMetaType::typeName(typeId);
    try {
        return database::utility::serializer().deserialize(json, typeId, nullptr);
    } catch (const std::exception& exception) {
        logError(function,
            QStringLiteral("The request's JSON does not read as %1 (%2); not sent")
                .arg(QLatin1String(typeName), QString::fromUtf8(exception.what())));
    } catch (...) {
        logError(function,
            QStringLiteral("The request's JSON does not read as %1; not sent").arg(QLatin1String(typeName)));
    }
    return QVariant();
}

} // namespace netjson
