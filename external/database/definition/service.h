#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// How the database is run: against no core (offline programming), as a
// client of a core, or as the core itself.
class DATABASE_EXPORT service_t : public typed_constant_t<service_t>
{
public:
    service_t() = default;
    explicit service_t(const QString& text) : service_t(fromString(text)) { }

    static const service_t offline;
    static const service_t client;
    static const service_t server;

    static QVector<service_t> values();

private:
    constexpr service_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::service_t)
