#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/elements/ps_object_element.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The rooms of each page by page key: "0" is the home page, "sys" holds the
// system rooms.
using map_stringlist = QMap<QString, QStringList>;

namespace database {
namespace persistent {
namespace dbs {

// The "elements" section: the elements of the visualisation by element key,
// how the rooms are spread over pages, and the options of the visualisation.
// The elements read from a project are children of the section; elements
// handed in through the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_elements_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(ps_elements_map, objects_list, Objects_list)
    // Holds "flags", an int of OPTIONS_FLAG bits.
    DB_PROPERTY(QVariantMap, options, Options)
    DB_PROPERTY(map_stringlist, page_stack, Page_stack)
    // The layout of the desktop editor; kept for it, read by nobody else.
    DB_PROPERTY(QVariantMap, desktop, Desktop)

public:
    enum OPTIONS_FLAG
    {
        OPTIONS_FLAG_RESPONSIVE_DESIGN = 0x1,
        OPTIONS_FLAG_SINGLE_ROOM_MODE = 0x2,
        OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME = 0x4,
    };
    Q_ENUM(OPTIONS_FLAG)

    Q_INVOKABLE explicit ps_elements_t(QObject* parent = nullptr);

    ps_elements_map getObjects() const { return m_objects_list; }
    // The element under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }

    bool requestSetElement(const QString& key, database::persistent::objects::ps_object_element_t* element);
    bool requestSetPageStack(const map_stringlist& pageStack);
    bool requestSetOptions(const QVariantMap& options);
};

} // namespace dbs
} // namespace persistent
} // namespace database
