#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// The brand a panel is sold under; it picks the defaults of a new project.
class DATABASE_EXPORT type_brand_t : public typed_constant_t<type_brand_t>
{
public:
    type_brand_t() = default;
    explicit type_brand_t(const QString& text) : type_brand_t(fromString(text)) { }

    static const type_brand_t Velko;
    static const type_brand_t Keldo;

    static QVector<type_brand_t> values();

    // The brand named name, or an invalid one.
    static type_brand_t getType(const QString& name) { return fromString(name); }

private:
    constexpr type_brand_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_brand_t)
