#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A new element of the kind with type id typeId (ps_object_element_t's
// ELEMENT_TYPE), or null for an id no kind has (the page, the KNX scene id
// and unknown ids).
DATABASE_EXPORT ps_object_element_t* createElementOfType(int typeId, QObject* parent = nullptr);

} // namespace objects
} // namespace persistent
} // namespace database
