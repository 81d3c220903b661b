#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// When the core evaluates a logic rule; the text is the rule's "type".
class DATABASE_EXPORT type_rules_t : public typed_constant_t<type_rules_t>
{
public:
    type_rules_t() = default;
    explicit type_rules_t(const QString& text) : type_rules_t(fromString(text)) { }

    static const type_rules_t ondemand;
    static const type_rules_t ontrigger;
    static const type_rules_t onchange;

    static QVector<type_rules_t> values();

private:
    constexpr type_rules_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_rules_t)
