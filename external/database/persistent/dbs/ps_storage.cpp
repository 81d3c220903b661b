/*
 * Registers the storage section and treats its JSON tree as slash-separated paths, for reading a
 * branch and for requesting its replacement.
 */
#include "ps_storage.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_storage_t::ps_storage_t(QObject* parent) : base::topicbase_t(parent) { }

QJsonObject ps_storage_t::list(const QString& prefix) const
{
    QJsonObject level = m_objects_list;
    const QStringList path = prefix.split(QLatin1Char('/'));
    // "a/b" takes "a", then "b" inside it. A missing or non-object step gives an empty object, and
    // so does every step after it.
    for (const QString& key : path)
        level = level.value(key).toObject();
    return level;
}

namespace {
void registerTypes()
{
    base::registerObjectType<ps_storage_t>("ps_storage_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_storage_t::requestSetObjectList(const QString& prefix, const QJsonObject& json)
{
    // Checked before the prefix becomes part of the request path; "a/b" is sent as
    // "objects_list/a/b".
    if (!base::isPlace(prefix))
        return base::refuseRequest(this, QStringLiteral("storage prefix \"%1\"").arg(prefix));
    return base::request(this, QStringLiteral("objects_list/") + prefix, json);
}

} // namespace dbs
} // namespace persistent
} // namespace database
