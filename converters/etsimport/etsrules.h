#pragma once

#include "etsimport_global.h"

#include <database/persistent/objects/ps_object_item.h>

#include <QList>

#include <functional>

class EtsImportRule;

// Links feedback addresses to command items by keywords in the item names:
// a rule's command keywords mark command items, its feedback keywords the
// items whose address becomes their status and feedback. Names and keywords
// are compared trimmed and without regard to letter case.
class ETSIMPORT_EXPORT EtsRules
{
public:
    // Applies the enabled rules in order to items (walked in key order); a
    // command item linked by one rule is not looked at by later ones. With
    // updateExisting off, a command item that has a status keeps it.
    // Returns the number of linked command items, -1 when keepGoing said
    // stop.
    static int apply(const QList<EtsImportRule*>& rules, const ps_items_map& items, bool updateExisting,
        const std::function<bool()>& keepGoing = {});
};
