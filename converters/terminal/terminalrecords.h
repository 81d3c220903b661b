#pragma once

#include "converters_global.h"

#include <QJsonObject>
#include <QString>

// What the converter reads of a terminal export. Every field is read as
// JSON text; a missing key or a value that is no text reads as "", and a
// number field that does not parse as a decimal integer reads as 0.

struct CONVERTERS_EXPORT TerminalFloor
{
    int id = 0;
    QString name;
    int level = 0;
    QString description;

    static TerminalFloor read(const QJsonObject& json);
};

struct CONVERTERS_EXPORT TerminalRoom
{
    int id = 0;
    QString name;
    QString description;
    int type_id = 0;

    static TerminalRoom read(const QJsonObject& json);
};

struct CONVERTERS_EXPORT TerminalFunction
{
    int id = 0;
    QString name;
    int type_id = 0; // the function kind, which decides the element
    int system_id = 0;
    int function_id = 0;
    QString group;

    static TerminalFunction read(const QJsonObject& json);
};

// One group address. The export names it "<name>=<object>", where the
// object says what the address does for the function ("ea" switches, "fb"
// reports).
struct CONVERTERS_EXPORT TerminalGroupAddress
{
    QString name;
    QString objectName;
    QString address;
    QString action;
    QString dptMain;
    QString dptSub;
    QString status; // the feedback address merged into this record
    QString key; // the item made from it

    static TerminalGroupAddress read(const QJsonObject& json);
};

namespace terminal {

// The feedback object that reports the state of a command object; empty
// when the object is no command of a pair.
CONVERTERS_EXPORT QString feedbackObjectOf(const QString& commandObject);
// The element function key an object serves; empty when it serves none.
CONVERTERS_EXPORT QString roleOf(const QString& objectName);
// Objects the conversion makes no item of.
CONVERTERS_EXPORT bool isSkippedObject(const QString& objectName);

} // namespace terminal
