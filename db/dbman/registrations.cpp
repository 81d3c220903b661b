#include "registrations.h"

#include "dbman.h"
#include "terminalconverters.h"

#include <datamodels/datamodeltypes.h>
#include <storecore/storeregistration.h>
#include <theme/themetypes.h>

#include <database/persistent/dbs/ps_general.h>
#include <database/persistent/dbs/ps_presencesimulation.h>
#include <database/persistent/dbs/ps_smartbutton.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/persistent/objects/drivers/ps_object_drivers_baos_bus.h>
#include <database/persistent/objects/drivers/ps_object_drivers_knx_bus.h>
#include <database/persistent/objects/elements/psoe_cmdbtn.h>
#include <database/persistent/objects/elements/psoe_customslider.h>
#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <database/persistent/objects/elements/psoe_music.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_pres_sim.h>
#include <database/persistent/objects/elements/psoe_raffstore.h>
#include <database/persistent/objects/elements/psoe_rgb.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/elements/psoe_shutter.h>
#include <database/persistent/objects/elements/psoe_shutterpercent.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <database/persistent/objects/ps_object_item.h>
#include <database/persistent/objects/ps_object_scenary.h>
#include <database/persistent/objects/ps_object_user.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_day.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_hour.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_minute.h>
#include <database/presencesimulation/objects/psi_object_presencesimulation_week.h>
#include <database/presencesimulation/psi_data.h>
#include <database/realtime/dbs/rt_astronomical.h>
#include <database/realtime/dbs/rt_presencesimulation.h>
#include <database/realtime/objects/rt_object_installation_mqtt_device.h>

#include <datamodels/prefmodelelement.h>
#include <devicestore/device.h>
#include <guifuncstore/guifunc.h>
#include <scenariomodels/scenario.h>
#include <scenariomodels/scenarioaction.h>
#include <scenariomodels/scenarioactionslist.h>
#include <scenariomodels/scenariolist.h>
#include <schedulemodels/astrotask.h>
#include <schedulemodels/crontask.h>
#include <schedulemodels/schedule.h>
#include <schedulemodels/schedulelist.h>
#include <schedulemodels/tasklist.h>
#include <storemodels/drivermodelelement.h>
#include <storemodels/etsimportrulemodel.h>

#include <QByteArray>
#include <QQmlEngine>
#include <QQmlListProperty>

namespace dbman {

namespace {

using namespace database::persistent::objects;
using namespace database::persistent::objects::drivers;
using namespace database::persistent::dbs;
using namespace database::presencesimulation;
using namespace database::presencesimulation::objects;
using namespace database::realtime::dbs;
using namespace database::realtime::objects;
using Row = RegistrationRow;

template <typename T>
void creatable(const Row& row)
{
    qmlRegisterType<T>(row.module, 1, 0, row.name);
}

template <typename T>
void uncreatable(const Row& row)
{
    qmlRegisterUncreatableType<T>(row.module, 1, 0, row.name, QString::fromLatin1(row.reason));
}

// A class QML meets only as the type of a property or an argument.
template <typename T>
void interface(const Row& row)
{
    const QByteArray name(row.name);
    qRegisterMetaType<T*>(QByteArray(name + '*').constData());
    qRegisterMetaType<QQmlListProperty<T>>(QByteArray("QQmlListProperty<" + name + '>').constData());
}

// A map passes to QML by value (it is no object a list could hold).
template <typename T>
void valueType(const Row& row)
{
    qRegisterMetaType<T>(row.name);
}

constexpr const char* theme = "Core.Theme";
constexpr const char* core = "Core.CoreDatabase";
constexpr const char* models = "Core.Models";
constexpr const char* storesUri = "Core.Stores";
constexpr const char* elements = "Core.Elements";
constexpr const char* pressim = "Core.PresenceSimulation";
constexpr const char* converter = "Core.Converter";

const char* const dbmanReason
    = "CoreDbMan is uncreatable type, since it is a C++ singleton, can't be used this way in Qml space";

QVector<Row> makeTable()
{
    const auto S = Row::Stores;
    const auto M = Row::Manager;
    const auto C = Row::Creatable;
    const auto I = Row::Interface;
    return {
        { 1, theme, "ThemeMan", Row::Singleton, Row::Theme, nullptr, nullptr },
        { 2, core, "CoreDbMan", Row::Uncreatable, M, dbmanReason, &uncreatable<DbMan> },
        { 3, core, "ItemStore", C, S, nullptr, nullptr },
        { 4, core, "CoreItem", C, M, nullptr, &creatable<ps_object_item_t> },
        { 5, core, "CoreUser", C, M, nullptr, &creatable<ps_object_user_t> },
        { 6, core, "Device", C, S, nullptr, nullptr },
        { 7, core, "DeviceStore", C, S, nullptr, nullptr },
        { 8, core, "DriverStore", C, S, nullptr, nullptr },
        { 9, core, "DriverKnx", C, S, nullptr, nullptr },
        { 10, core, "DriverBaos", C, S, nullptr, nullptr },
        { 11, core, "DriverClock", C, S, nullptr, nullptr },
        { 12, core, "SmartButtons", C, M, nullptr, &creatable<ps_smartbutton_t> },
        { 13, core, "UserStore", C, S, nullptr, nullptr },
        { 14, core, "GuiFunc", C, S, nullptr, nullptr },
        { 15, core, "GuiFuncStore", C, S, nullptr, nullptr },
        { 16, core, "CoreGeneral", C, M, nullptr, &creatable<ps_general_t> },
        { 17, core, "CoreRtAstro", C, M, nullptr, &creatable<rt_astronomical_t> },
        { 18, models, "DriverModel", C, S, nullptr, nullptr },
        { 19, models, "DriverModelElement", C, S, nullptr, nullptr },
        { 20, models, "DataModelFilter", C, Row::DataModels, nullptr, nullptr },
        { 21, models, "PrefModel", C, Row::DataModels, nullptr, nullptr },
        { 22, models, "PrefModelElement", C, Row::DataModels, nullptr, nullptr },
        { 23, models, "DeviceModel", C, S, nullptr, nullptr },
        { 24, models, "UsersModel", C, S, nullptr, nullptr },
        { 25, models, "EtsImportRule", C, S, nullptr, nullptr },
        { 26, models, "EtsImportRuleModel", C, S, nullptr, nullptr },
        { 27, models, "ItemModel", C, S, nullptr, nullptr },
        { 28, models, "RulesModel", C, S, nullptr, nullptr },
        { 29, models, "NotificationsModel", C, S, nullptr, nullptr },
        { 30, models, "PresSimModel", C, S, nullptr, nullptr },
        { 31, models, "PresSimActionModel", C, S, nullptr, nullptr },
        { 32, models, "ElementsModel", C, S, nullptr, nullptr },
        { 33, models, "ConnectivityModel", C, Row::DataModels, nullptr, nullptr },
        { 34, models, "UserModel", C, S, nullptr, nullptr },
        { 35, storesUri, "CloudStore", C, S, nullptr, nullptr },
        { 36, elements, "ElementStore", C, S, nullptr, nullptr },
        { 37, elements, "Favorites", C, S, nullptr, nullptr },
        { 38, elements, "UserPref", C, S, nullptr, nullptr },
        { 39, elements, "Element", C, M, nullptr, &creatable<ps_object_element_t> },
        { 40, elements, "Element_onOff", C, M, nullptr, &creatable<psoe_onoff> },
        { 41, elements, "Element_dimmer", C, M, nullptr, &creatable<psoe_dimmer> },
        { 42, elements, "Element_music", C, M, nullptr, &creatable<psoe_music> },
        { 43, elements, "Element_shutter", C, M, nullptr, &creatable<psoe_shutter> },
        { 44, elements, "Element_shutterPercent", C, M, nullptr, &creatable<psoe_shutterpercent> },
        { 45, elements, "Element_customSlider", C, M, nullptr, &creatable<psoe_customslider> },
        { 46, elements, "Element_scenario", C, M, nullptr, &creatable<psoe_scenario> },
        { 47, elements, "Element_rgb", C, M, nullptr, &creatable<psoe_rgb> },
        { 48, elements, "Element_thermostat", C, M, nullptr, &creatable<psoe_thermostat> },
        { 49, elements, "Element_room", C, M, nullptr, &creatable<psoe_room> },
        { 50, elements, "Element_cmdbtn", C, M, nullptr, &creatable<psoe_cmdbtn> },
        { 51, elements, "Element_raffstore", C, M, nullptr, &creatable<psoe_raffstore> },
        { 52, elements, "Element_pres_sim", C, M, nullptr, &creatable<psoe_pres_sim> },
        { 53, nullptr, "ps_object_item_t", I, M, nullptr, &interface<ps_object_item_t> },
        { 54, nullptr, "ps_object_element_t", I, M, nullptr, &interface<ps_object_element_t> },
        { 55, nullptr, "ps_object_drivers_knx_bus_t", I, M, nullptr, &interface<ps_object_drivers_knx_bus_t> },
        { 56, nullptr, "ps_object_drivers_baos_bus_t", I, M, nullptr, &interface<ps_object_drivers_baos_bus_t> },
        { 57, nullptr, "ps_drivers_clock_t", I, M, nullptr, &interface<ps_drivers_clock_t> },
        { 58, nullptr, "ps_general_t", I, M, nullptr, &interface<ps_general_t> },
        { 59, nullptr, "rt_astronomical_t", I, M, nullptr, &interface<rt_astronomical_t> },
        { 60, nullptr, "DriverModelElement", I, M, nullptr, &interface<DriverModelElement> },
        { 61, nullptr, "PrefModelElement", I, M, nullptr, &interface<PrefModelElement> },
        { 62, nullptr, "rt_object_installation_mqtt_device_t", I, M, nullptr,
            &interface<rt_object_installation_mqtt_device_t> },
        { 63, nullptr, "GuiFunc", I, M, nullptr, &interface<GuiFunc> },
        { 64, nullptr, "map_guifunc", I, M, nullptr, &valueType<map_guifunc> },
        { 65, nullptr, "EtsImportRuleModel", I, M, nullptr, &interface<EtsImportRuleModel> },
        { 66, nullptr, "Device", I, M, nullptr, &interface<Device> },
        { 67, nullptr, "PresSimActionModel", I, S, nullptr, nullptr },
        { 68, nullptr, "ps_presencesimulation_t", I, M, nullptr, &interface<ps_presencesimulation_t> },
        { 69, nullptr, "ItemPickerList", I, S, nullptr, nullptr },
        { 70, nullptr, "ps_smartbutton_t", I, M, nullptr, &interface<ps_smartbutton_t> },
        { 71, nullptr, "ps_object_scenary_t", I, M, nullptr, &interface<ps_object_scenary_t> },
        { 72, nullptr, "ps_object_user_t", I, M, nullptr, &interface<ps_object_user_t> },
        { 73, nullptr, "ps_users_map", I, M, nullptr, &valueType<ps_users_map> },
        { 74, models, "Schedule", C, M, nullptr, &creatable<Schedule> },
        { 75, models, "ScheduleList", C, M, nullptr, &creatable<ScheduleList> },
        { 76, models, "TaskList", C, M, nullptr, &creatable<TaskList> },
        { 77, models, "Task", Row::Uncreatable, M, "Use AstroTask or CronTask instead", &uncreatable<Task> },
        { 78, models, "AstroTask", C, M, nullptr, &creatable<AstroTask> },
        { 79, models, "CronTask", C, M, nullptr, &creatable<CronTask> },
        { 80, models, "ActionsList", C, S, nullptr, nullptr },
        { 81, models, "ScenarioList", C, M, nullptr, &creatable<ScenarioList> },
        { 82, models, "Scenario", C, M, nullptr, &creatable<Scenario> },
        { 83, models, "ScenarioActionsList", C, M, nullptr, &creatable<ScenarioActionsList> },
        { 84, models, "ScenarioAction", Row::Uncreatable, M, "This class is abstract", &uncreatable<ScenarioAction> },
        { 85, models, "ItemPickerList", C, S, nullptr, nullptr },
        { 86, models, "ItemPickerListFilter", C, S, nullptr, nullptr },
        { 87, models, "RealtimeNotificationsModel", C, S, nullptr, nullptr },
        { 88, models, "RealtimeNotificationsModelFilter", C, S, nullptr, nullptr },
        { 89, models, "RtNotification", C, S, nullptr, nullptr },
        { 90, nullptr, "QList<QStringList>", Row::MetaType, M, nullptr, &valueType<QList<QStringList>> },
        { 91, nullptr, "map_guifunc", Row::MetaType, S, nullptr, nullptr },
        { 92, nullptr, "device_map", Row::MetaType, S, nullptr, nullptr },
        { 93, pressim, "PresSimWeek", C, M, nullptr, &creatable<psi_object_presencesimulation_week_t> },
        { 94, pressim, "PresSimDay", C, M, nullptr, &creatable<psi_object_presencesimulation_day_t> },
        { 95, pressim, "PresSimHour", C, M, nullptr, &creatable<psi_object_presencesimulation_hour_t> },
        { 96, pressim, "PresSimMin", C, M, nullptr, &creatable<psi_object_presencesimulation_minute_t> },
        { 97, pressim, "PresSimPref", C, M, nullptr, &creatable<ps_presencesimulation_t> },
        { 98, pressim, "PresSimRealtime", C, M, nullptr, &creatable<rt_presencesimulation_t> },
        { 99, pressim, "PresSimData", C, M, nullptr, &creatable<psi_data_t> },
        { 100, converter, "ConvTerminal", C, Row::Converters, nullptr, nullptr },
        { 101, nullptr, "ConvTerminal", I, Row::Converters, nullptr, nullptr },
    };
}

} // namespace

const QVector<RegistrationRow>& registrationTable()
{
    static const QVector<RegistrationRow> table = makeTable();
    return table;
}

void registerAllTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // In the order of each registrar's first row: the theme, the manager
    // (from CoreDbMan on), the stores, the generic models. The rows of the
    // registrars are disjoint, so their order decides nothing else.
    registerThemeTypes();
    for (const RegistrationRow& row : registrationTable()) {
        if (row.registrar == RegistrationRow::Manager && row.apply)
            row.apply(row);
    }
    stores::registerStoreTypes();
    registerDataModelTypes();
    registerTerminalConverterTypes();
}

} // namespace dbman
