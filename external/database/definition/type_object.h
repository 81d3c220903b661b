#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// The kind of object a scene step, a schedule action or a rule condition
// addresses; the text is the step's "type".
class DATABASE_EXPORT type_object_t : public typed_constant_t<type_object_t>
{
public:
    type_object_t() = default;
    explicit type_object_t(const QString& text) : type_object_t(fromString(text)) { }

    static const type_object_t item;
    static const type_object_t scenary;
    static const type_object_t rules;
    static const type_object_t notify;

    static QVector<type_object_t> values();

private:
    constexpr type_object_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_object_t)
