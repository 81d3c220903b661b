/*
 * Defines the notification levels as typed constants, each with a number and a text.
 */
#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// The weight of a notification; the text is its "verbosity".
class DATABASE_EXPORT type_notification_verbosity_t : public typed_constant_t<type_notification_verbosity_t>
{
public:
    type_notification_verbosity_t() = default;
    explicit type_notification_verbosity_t(const QString& text)
        : type_notification_verbosity_t(fromString(text))
    { }

    // The numbers rise from 0 for info to 2 for alarm, but the base class offers only equality; to
    // rank two levels, compare their getValue() results.
    static const type_notification_verbosity_t info;
    static const type_notification_verbosity_t warning;
    static const type_notification_verbosity_t alarm;

    static QVector<type_notification_verbosity_t> values();

private:
    constexpr type_notification_verbosity_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_notification_verbosity_t)
