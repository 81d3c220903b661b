#include "ps_default.h"

#include "../engine/version.h"

namespace database {
namespace persistent {

ps_default_t::ps_default_t(const definition::type_brand_t& brand) : m_brand(brand)
{
    generateData();
}

ps_default_t::~ps_default_t() = default;

void ps_default_t::setBrand(const definition::type_brand_t& brand)
{
    m_brand = brand;
}

void ps_default_t::generateData()
{
    // The maker's brands differ only in what the panel shows, not in what a
    // new project holds, so every brand starts from the same sections.
    auto fresh = std::make_unique<ps_data_t>();
    fresh->getVersions()->setDatabase(engine::libraryVersion());
    m_data = std::move(fresh);
}

} // namespace persistent
} // namespace database
