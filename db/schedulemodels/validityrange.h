#pragma once

#include "schedulemodels_global.h"

#include <QMetaType>
#include <QString>

// The part of every year, from a day and month to a day and month, in which a
// schedule's tasks run. The fields are not range-checked: the core judges
// what it is sent.
class SCHEDULEMODELS_EXPORT ValidityRange
{
    Q_GADGET

    Q_PROPERTY(char fromMonth MEMBER fromMonth)
    Q_PROPERTY(char fromDay MEMBER fromDay)
    Q_PROPERTY(char untilMonth MEMBER untilMonth)
    Q_PROPERTY(char untilDay MEMBER untilDay)
    Q_PROPERTY(bool isFullYear READ isFullYear)

public:
    char fromMonth = 1;
    char fromDay = 1;
    char untilMonth = 12;
    char untilDay = 31;

    bool isFullYear() const;

    // "dd/mm" of the first and of the last day, and both joined by a blank,
    // the form a task's "validity" keeps.
    Q_INVOKABLE QString fromText() const;
    Q_INVOKABLE QString untilText() const;
    Q_INVOKABLE QString rangeText() const;

    bool operator==(const ValidityRange& other) const;
    bool operator!=(const ValidityRange& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(ValidityRange)
