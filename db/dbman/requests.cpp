#include "requests.h"

#include "dbman.h"

#include <database/persistent/objects/elements/ps_object_element.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

DbManRequests::DbManRequests(DbMan* owner)
    : m_owner(owner)
{
}

QJsonObject DbManRequests::write(const QVariant& object, const char* operation) const
{
    try {
        return m_owner->serializer()->serialize(object).toObject();
    } catch (const QJsonSerializerException& error) {
        TLOGF(utility::logs::LOG_ERROR, QString::fromLatin1(operation),
            QStringLiteral("Request not sent: %1").arg(QString::fromUtf8(error.what())));
        return QJsonObject();
    }
}

QJsonObject DbManRequests::writeElement(QObject* element) const
{
    auto* typed = qobject_cast<database::persistent::objects::ps_object_element_t*>(element);
    if (!typed)
        return QJsonObject();
    return write(QVariant::fromValue(typed), "requestSetElement");
}
