#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {

// One datapoint of the installation: where its value is sent and read on the
// bus of its driver, and how it is typed and scaled. Every key is declared
// here, on the class itself, because items are copied by their own
// properties.
class DATABASE_EXPORT ps_object_item_t : public base::topicbase_t
{
    Q_OBJECT

    // Where a value is sent: a KNX group address or a BAOS object index.
    DB_PROPERTY(QString, command, Command)
    DB_PROPERTY(QString, description, Description)
    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(QString, feedback, Feedback)
    DB_PROPERTY(int, flags, Flags)
    // "drivers/<driver name>/bus/<bus key>".
    DB_PROPERTY(QString, id_driver, Id_driver)
    // A decimal scale factor as text, or empty.
    DB_PROPERTY(QString, interpreter, Interpreter)
    DB_PROPERTY(QString, name, Name)
    // Where the state is read.
    DB_PROPERTY(QString, status, Status)
    DB_PROPERTY(bool, tracking, Tracking)
    // The KNX datapoint tag, "dtp_1" and the like.
    DB_PROPERTY(QString, type, Type)
    DB_PROPERTY(QString, typeformat, Typeformat)
    // The elements that use the item, by element key; the core works it out,
    // so it is not part of the item's project data.
    DB_STATUS(QVariantMap, id_element, Id_element)

public:
    enum ITEM_FLAG
    {
        ITEM_FLAG_PLAY_PRESENCE_SIMULATION = 0x1,
        ITEM_FLAG_RECORDING_PRESENCE_SIMULATION = 0x2,
    };
    Q_ENUM(ITEM_FLAG)

    Q_INVOKABLE explicit ps_object_item_t(QObject* parent = nullptr);
    ps_object_item_t(const QString& id_driver, const QString& name, const QString& description, bool enabled,
        const QString& status, const QString& command, const QString& feedback, const QString& type,
        const QString& typeformat, const QString& interpreter, bool tracking, const QVariantMap& id_element,
        int flags, QObject* parent = nullptr);

    QString getTypeFormat() const { return m_typeformat; }
    // True when every bit of flag is set.
    Q_INVOKABLE bool getFlag(int flag) const { return (m_flags & flag) == flag; }

    // Sends value to the item's datapoint; it comes back as the item's realtime value.
    bool requestSetValue(const QString& value);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_items_map = QMap<QString, database::persistent::objects::ps_object_item_t*>;
