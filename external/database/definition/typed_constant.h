#pragma once

#include "../database_global.h"

#include <QString>
#include <QVector>

namespace database {
namespace definition {

// A constant of a closed set (a sun event, a rule type, a brand, ...): its
// number and the text that names it in project files and packets. A set is a
// class deriving from typed_constant_t<Set> that declares its constants as
// static members and lists them in `values()`. A default-made constant names
// none of them: it is invalid, with value -1 and an empty text.
//
// Constants compare by value, so a set may give one value a second name (an
// older keyword) that reads back as that name but equals the first.
template <typename Set> class typed_constant_t
{
public:
    int getValue() const { return m_value; }
    QString ToString() const { return QString::fromLatin1(m_name); }
    bool isValid() const { return m_value >= 0; }

    bool operator==(const typed_constant_t& other) const { return m_value == other.m_value; }
    bool operator!=(const typed_constant_t& other) const { return m_value != other.m_value; }

    // The constant of Set that text names exactly, or an invalid one.
    static Set fromString(const QString& text)
    {
        for (const Set& constant : Set::values()) {
            if (text == QLatin1String(constant.m_name))
                return constant;
        }
        return Set();
    }

protected:
    constexpr typed_constant_t() = default;
    constexpr typed_constant_t(int value, const char* name) : m_value(value), m_name(name) { }

private:
    int m_value = -1;
    const char* m_name = "";
};

} // namespace definition
} // namespace database
