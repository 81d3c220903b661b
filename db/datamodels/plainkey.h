#pragma once

#include <QString>

namespace datamodels {

// The number a key spells in plain decimal ("12"), or 0 for any other text ("012", "+12", "12a",
// "") and for a key of more than maxDigits digits. Keys of this form are the ones the program
// numbers itself, so only they take part in numeric order and in the search for a free key.
inline qint64 plainKeyNumber(const QString& key, int maxDigits)
{
    if (key.isEmpty() || key.size() > maxDigits || key.at(0) == QLatin1Char('0'))
        return 0;
    qint64 value = 0;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace datamodels
