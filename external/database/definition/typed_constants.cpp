/*
 * Gives each constant set its numbers and texts, its values() list and its registration with Qt's
 * meta-type system. Reading goes through typed_constant_t::fromString, which walks values() in
 * order and compares the whole text, case included, so a constant must be both defined and listed
 * to be readable. The constants are built by constexpr constructors from literals, so they are
 * ready before dynamic initialisers such as the registration run. Changing a text here means that
 * stored projects or packets holding the old one no longer match.
 */
#include "cmd_type_database_reset.h"
#include "psi_type_state_presence_simulation.h"
#include "rt_type_database_field.h"
#include "service.h"
#include "type_brand.h"
#include "type_interfaces_baos.h"
#include "type_interfaces_knx.h"
#include "type_notification_verbosity.h"
#include "type_object.h"
#include "type_rules.h"
#include "type_smartbutton_state.h"
#include "type_sun.h"

namespace database {
namespace definition {

// The leading @ is part of the text: "item" alone reads back as an invalid constant with value -1.
// The scene check in consistency.cpp compares with its own literal "@item", so the two must stay
// equal.
const type_object_t type_object_t::item { 0, "@item" };
const type_object_t type_object_t::scenary { 1, "@scenary" };
const type_object_t type_object_t::rules { 2, "@rules" };
const type_object_t type_object_t::notify { 3, "@notify" };
QVector<type_object_t> type_object_t::values()
{
    return { item, scenary, rules, notify };
}

const type_interfaces_knx_t type_interfaces_knx_t::USB { 0, "USB" };
const type_interfaces_knx_t type_interfaces_knx_t::TUNNELING { 1, "TUNNELING" };
const type_interfaces_knx_t type_interfaces_knx_t::ROUTER { 2, "ROUTER" };
// Shares value 1 with TUNNELING, so the two compare equal, while ToString() still gives "IP" for a
// constant read from that text.
const type_interfaces_knx_t type_interfaces_knx_t::IP { 1, "IP" };
QVector<type_interfaces_knx_t> type_interfaces_knx_t::values()
{
    // Four entries but three distinct values, so a position is not a value: the entry at index 3
    // has value 1.
    return { USB, TUNNELING, ROUTER, IP };
}

// Same number and text as the KNX constant USB, but another type: the comparison operators accept
// only constants of one set.
const type_interfaces_baos_t type_interfaces_baos_t::USB { 0, "USB" };
QVector<type_interfaces_baos_t> type_interfaces_baos_t::values()
{
    return { USB };
}

const type_sun_t type_sun_t::sunrise { 0, "sunrise" };
const type_sun_t type_sun_t::sunset { 1, "sunset" };
QVector<type_sun_t> type_sun_t::values()
{
    return { sunrise, sunset };
}

const type_notification_verbosity_t type_notification_verbosity_t::info { 0, "info" };
const type_notification_verbosity_t type_notification_verbosity_t::warning { 1, "warning" };
const type_notification_verbosity_t type_notification_verbosity_t::alarm { 2, "alarm" };
QVector<type_notification_verbosity_t> type_notification_verbosity_t::values()
{
    return { info, warning, alarm };
}

const type_rules_t type_rules_t::ondemand { 0, "ondemand" };
const type_rules_t type_rules_t::ontrigger { 1, "ontrigger" };
const type_rules_t type_rules_t::onchange { 2, "onchange" };
QVector<type_rules_t> type_rules_t::values()
{
    return { ondemand, ontrigger, onchange };
}

const psi_type_state_presence_simulation_t psi_type_state_presence_simulation_t::stop { 0, "stop" };
const psi_type_state_presence_simulation_t psi_type_state_presence_simulation_t::play { 1, "play" };
const psi_type_state_presence_simulation_t psi_type_state_presence_simulation_t::rec { 2, "rec" };
QVector<psi_type_state_presence_simulation_t> psi_type_state_presence_simulation_t::values()
{
    return { stop, play, rec };
}

const type_smartbutton_state_t type_smartbutton_state_t::stop { 0, "stop" };
// The text differs from the member name: "rec" reads back as recindex, while "recindex" gives an
// invalid constant.
const type_smartbutton_state_t type_smartbutton_state_t::recindex { 1, "rec" };
QVector<type_smartbutton_state_t> type_smartbutton_state_t::values()
{
    return { stop, recindex };
}

const service_t service_t::offline { 0, "offline" };
const service_t service_t::client { 1, "client" };
const service_t service_t::server { 2, "server" };
QVector<service_t> service_t::values()
{
    return { offline, client, server };
}

// Lookup is case-sensitive, so "velko" gives an invalid brand.
const type_brand_t type_brand_t::Velko { 0, "Velko" };
const type_brand_t type_brand_t::Keldo { 1, "Keldo" };
QVector<type_brand_t> type_brand_t::values()
{
    return { Velko, Keldo };
}

const cmd_type_database_reset_t cmd_type_database_reset_t::all { 0, "all" };
QVector<cmd_type_database_reset_t> cmd_type_database_reset_t::values()
{
    return { all };
}

const rt_type_database_field_t rt_type_database_field_t::astronomical { 0, "astronomical" };
const rt_type_database_field_t rt_type_database_field_t::items { 1, "items" };
const rt_type_database_field_t rt_type_database_field_t::notify { 2, "notify" };
const rt_type_database_field_t rt_type_database_field_t::storage { 3, "storage" };
const rt_type_database_field_t rt_type_database_field_t::scenary { 4, "scenary" };
const rt_type_database_field_t rt_type_database_field_t::rules { 5, "rules" };
const rt_type_database_field_t rt_type_database_field_t::schedulers { 6, "schedulers" };
const rt_type_database_field_t rt_type_database_field_t::drivers { 7, "drivers" };
const rt_type_database_field_t rt_type_database_field_t::installation { 8, "installation" };
const rt_type_database_field_t rt_type_database_field_t::presencesimulation { 9, "presencesimulation" };
const rt_type_database_field_t rt_type_database_field_t::system { 10, "system" };
const rt_type_database_field_t rt_type_database_field_t::smartbutton { 11, "smartbutton" };
QVector<rt_type_database_field_t> rt_type_database_field_t::values()
{
    // Listed in numeric order, so here index and value agree, from 0 to 11.
    return { astronomical, items, notify, storage, scenary, rules, schedulers, drivers, installation,
        presencesimulation, system, smartbutton };
}

namespace {
// Registers T under its qualified name and again under the bare one, so that Qt finds the type by
// either name, for instance when the signature in a queued connection is written without the
// namespace.
template <typename T> void registerConstantType(const char* bareName)
{
    qRegisterMetaType<T>();
    qRegisterMetaType<T>(bareName);
}

void registerTypes()
{
    registerConstantType<type_object_t>("type_object_t");
    registerConstantType<type_interfaces_knx_t>("type_interfaces_knx_t");
    registerConstantType<type_interfaces_baos_t>("type_interfaces_baos_t");
    registerConstantType<type_sun_t>("type_sun_t");
    registerConstantType<type_notification_verbosity_t>("type_notification_verbosity_t");
    registerConstantType<type_rules_t>("type_rules_t");
    registerConstantType<psi_type_state_presence_simulation_t>("psi_type_state_presence_simulation_t");
    registerConstantType<type_smartbutton_state_t>("type_smartbutton_state_t");
    registerConstantType<service_t>("service_t");
    registerConstantType<type_brand_t>("type_brand_t");
    registerConstantType<cmd_type_database_reset_t>("cmd_type_database_reset_t");
    registerConstantType<rt_type_database_field_t>("rt_type_database_field_t");
}
} // namespace
// Runs registerTypes while the library's static objects are initialised, so users of these types
// need not register them first.
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace definition
} // namespace database
