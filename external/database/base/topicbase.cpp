#include "topicbase.h"

namespace database {
namespace base {

topicbase_t::topicbase_t(QObject* parent)
    : QObject(parent)
{
}

} // namespace base
} // namespace database
