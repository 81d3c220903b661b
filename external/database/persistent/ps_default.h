#pragma once

#include "../database_global.h"
#include "../definition/type_brand.h"
#include "ps_data.h"

#include <memory>

namespace database {
namespace persistent {

// Makes the project database of a new installation of a brand: every section
// at its default and the versions stamped with this library's version. The
// generator owns what it made.
class DATABASE_EXPORT ps_default_t
{
public:
    explicit ps_default_t(const definition::type_brand_t& brand);
    ~ps_default_t();
    ps_default_t(const ps_default_t&) = delete;
    ps_default_t& operator=(const ps_default_t&) = delete;

    void setBrand(const definition::type_brand_t& brand);
    definition::type_brand_t getBrand() const { return m_brand; }

    // Replaces the data with a new project for the brand; the data it held
    // before is deleted.
    void generateData();
    // The project made by the last generateData (the constructor makes one
    // already); owned by the generator and deleted with it.
    ps_data_t* getData() const { return m_data.get(); }

private:
    definition::type_brand_t m_brand;
    std::unique_ptr<ps_data_t> m_data;
};

} // namespace persistent
} // namespace database
