/*
 * Names the parts of the realtime database as a closed set of constants, so that code can pass a
 * field as a typed value and turn it into its text and back.
 */
#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// The fields of the realtime database, as its hash list names them.
class DATABASE_EXPORT rt_type_database_field_t : public typed_constant_t<rt_type_database_field_t>
{
public:
    rt_type_database_field_t() = default;
    explicit rt_type_database_field_t(const QString& text) : rt_type_database_field_t(fromString(text)) { }

    static const rt_type_database_field_t astronomical;
    static const rt_type_database_field_t items;
    static const rt_type_database_field_t notify;
    static const rt_type_database_field_t storage;
    static const rt_type_database_field_t scenary;
    static const rt_type_database_field_t rules;
    static const rt_type_database_field_t schedulers;
    static const rt_type_database_field_t drivers;
    static const rt_type_database_field_t installation;
    static const rt_type_database_field_t presencesimulation;
    static const rt_type_database_field_t system;
    static const rt_type_database_field_t smartbutton;

    // fromString searches this list and nothing else, so a field declared above but left out of
    // the list could be compared, yet not read from text.
    static QVector<rt_type_database_field_t> values();

private:
    constexpr rt_type_database_field_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::rt_type_database_field_t)
