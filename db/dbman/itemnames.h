#pragma once

// The rule every generated item name follows: "<room>.<element> - <function>",
// with every "." inside the room's and the element's name made "_", so that
// the first "." still separates the room. Item creation, renames and the
// consistency check all name items through these three functions.

#include "dbman_global.h"

#include <QString>

namespace dbman {

// "<room>." for an element in a room; empty for one without.
DBMAN_EXPORT QString itemRoomPrefix(const QString& roomName);
// The whole name, the room part made by itemRoomPrefix (or empty).
DBMAN_EXPORT QString functionItemName(
    const QString& roomPrefix, const QString& elementName, const QString& functionName);
// The start every correctly named item of the element carries ("<room>.<element> -").
DBMAN_EXPORT QString functionItemNamePrefix(const QString& roomPrefix, const QString& elementName);

} // namespace dbman
