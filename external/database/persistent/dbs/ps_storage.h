#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// The "storage" section: object lists that the program keeps in the core
// without the core knowing their classes, such as the GUI functions under
// "guifunction". They stay JSON, exactly as they were written.
class DATABASE_EXPORT ps_storage_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QJsonObject, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit ps_storage_t(QObject* parent = nullptr);

    QJsonObject getObjects() const { return m_objects_list; }
    // The object list under prefix, whose levels are separated by "/"
    // ("guifunction", "a/b"); empty when there is none.
    Q_INVOKABLE QJsonObject list(const QString& prefix) const;

    // Replaces the object list under prefix ("guifunction", "a/b") with json.
    bool requestSetObjectList(const QString& prefix, const QJsonObject& json);
};

} // namespace dbs
} // namespace persistent
} // namespace database
