// What the shell, the database manager, the network manager, the list models
// and the schedule and scene models call on the stores, by name and
// signature. A member a neighbour relies on that a store lacks fails here:
// invokables, slots, signals, properties and enums through the meta-object,
// plain C++ members at compile time.

#include <cloudstore/cloudstore.h>
#include <cloudstore/userpref.h>
#include <cloudstore/versionstore.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/etsinfo.h>
#include <guifuncstore/favorites.h>
#include <guifuncstore/guifunc.h>
#include <guifuncstore/guifuncstore.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>
#include <userstore/userstore.h>
#include <itemstore/itemstore.h>
#include <storecore/storeregistration.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>

#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QtTest>

#include <type_traits>

using namespace database::persistent::objects;

namespace {

// Plain members, checked by taking their address as the exact type (a
// member a base class declares converts to the derived class's member).
template <class Expected, class Actual>
constexpr bool sameMember(Actual)
{
    // Actual is deduced from the argument and only its type is used, never its value. The
    // conversion runs one way, from a base class's member pointer to the derived class's, so any
    // other difference in parameters, return type or constness makes this false. A member that
    // gains an overload also stops compiling here, because its bare address no longer names one
    // type.
    return std::is_convertible_v<Actual, Expected>;
}

// The return type is part of the check: a setElement that returned void instead of int would not
// convert, even though callers that ignore the result would still compile.
static_assert(sameMember<int (ElementStore::*)(const QString&, ps_object_element_t*)>(&ElementStore::setElement));
static_assert(sameMember<void (ElementStore::*)(const QString&)>(&ElementStore::removeElement));
// A static member's address is an ordinary function pointer, hence (*) without a class name.
// Making the function non-static fails this line.
static_assert(sameMember<ps_object_element_t* (*)(int, QObject*)>(&ElementStore::staticCreateElementOfType));
static_assert(sameMember<QMap<QString, psoe_scenario*> (ElementStore::*)() const>(&ElementStore::getScenarioElements));
// For a template member the explicit argument picks one instantiation, so this pins the form for
// psoe_room alone.
static_assert(sameMember<psoe_room* (ElementStore::*)(const QString&) const>(&ElementStore::getElementByKey<psoe_room>));
// The empty argument list relies on the template's default argument, which therefore has to yield
// ps_object_element_t* as the return type.
static_assert(sameMember<ps_object_element_t* (ElementStore::*)(const QString&) const>(
    &ElementStore::getElementByKey<>));
static_assert(sameMember<psoe_scenario* (ElementStore::*)(psoe_scenario*)>(&ElementStore::createInstanceFrom<psoe_scenario>));
static_assert(sameMember<psoe_room* (ElementStore::*)() const>(&ElementStore::getDefaultRoom));
static_assert(sameMember<ps_elements_map (ElementStore::*)() const>(&ElementStore::getObjects_list));
static_assert(sameMember<map_stringlist (ElementStore::*)() const>(&ElementStore::getPage_stack));
static_assert(sameMember<void (ItemStore::*)(const QString&, ps_object_item_t*)>(&ItemStore::setInstance));
static_assert(sameMember<ps_items_map (ItemStore::*)() const>(&ItemStore::getObjects_list));
static_assert(sameMember<void (UserStore::*)(const QString&, QObject*)>(&UserStore::setInstance));
// This one is a data member, so decltype reads its declared type and is_same allows no conversion
// at all: an int or a getter function in its place would not pass.
static_assert(std::is_same_v<decltype(Device::connected), bool>);
static_assert(sameMember<QString (DeviceStore::*)() const>(&DeviceStore::confRoot));
static_assert(sameMember<void (DeviceStore::*)(const QString&)>(&DeviceStore::setConfRoot));
static_assert(sameMember<ps_scenary_map (ScenaryStore::*)() const>(&ScenaryStore::getObjects_list));
static_assert(sameMember<ps_schedulers_map (SchedulerStore::*)() const>(&SchedulerStore::getObjects_list));
static_assert(sameMember<QString (Favorites::*)() const>(&Favorites::getTitle));
static_assert(sameMember<QObject* (Favorites::*)() const>(&Favorites::getPage));
static_assert(sameMember<void (DriverStore::*)(const QString&, drivers::ps_object_drivers_knx_bus_t*)>(&DriverStore::setDriverKnx));
static_assert(sameMember<void (DriverStore::*)(const QString&, drivers::ps_object_drivers_baos_bus_t*)>(&DriverStore::setDriverBaos));
static_assert(sameMember<void (DriverStore::*)(const QString&)>(&DriverStore::removeDriverKnx));
static_assert(sameMember<void (DriverStore::*)(const QString&)>(&DriverStore::removeDriverBaos));
// The static form is needed by callers without a store instance; the table below separately asks
// for an invokable getDriverId with the same parameters.
static_assert(sameMember<QString (*)(int, const QString&)>(&DriverStore::staticGetDriverId));
static_assert(sameMember<QString (ElementsModel::*)()>(&ElementsModel::getNextId));
// The parameter is a pointer to the map, while the store's getObjects_list returns the map by
// value, so the two signatures do not feed each other directly.
static_assert(sameMember<void (ElementsModel::*)(ps_elements_map*)>(&ElementsModel::setObjectsList));
static_assert(sameMember<void (ItemModel::*)(ps_items_map*)>(&ItemModel::setObjectsList));
static_assert(sameMember<void (ItemModel::*)(const QString&, ps_object_item_t*)>(&ItemModel::setItem));

// Selects which meta-object lookup member() performs for a row and how it reads the row's type
// column.
enum Kind
{
    // The lenient kind: member() accepts a method declared either as invokable or as a slot.
    Invokable,
    // The strict kind: a method that is merely Q_INVOKABLE fails a row of this kind.
    Slot,
    Signal,
    // Its type column is compared as plain text, without normalization.
    Property,
    // Its type column holds a decimal number, or is empty when only the key's existence matters.
    Enum,
};

} // namespace

// The macro specializes a Qt template, so both declarations stay outside the anonymous namespace.
// The one for the meta-object pointer is what lets that type serve as a test data column.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(const QMetaObject*)

class TstStoreContracts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests. The construction test finds the stores by
    // type name at run time, which works only for names registered by then.
    void initTestCase() { stores::registerStoreTypes(); }
    // Qt Test pairs the two by the _data suffix: this fills the table, then member() runs once for
    // each row, so one lacking member does not hide the next.
    void member_data();
    void member();
    void constructibleAsNeighboursMakeThem();
};

// Only strings are collected here and nothing is looked up yet, so a lacking member shows as a
// failed row instead of a build error. To add a contract, add a row; method signatures and return
// types may be spaced freely, but a property's type must be spelled as its Q_PROPERTY declares it.
void TstStoreContracts::member_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    // The kind travels as int, and QFETCH in member() must ask for exactly that type, since Qt
    // Test does not convert between column types.
    QTest::addColumn<int>("kind");
    // Invokable, slot, signal: the signature and the return type ("" for void).
    // Property: the name and the type; enum: "Enum::KEY" and its value in the third column.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");

    // Signatures are matched as text against what moc recorded, and moc keeps type names as
    // written in the header. The using directive above has no effect on that, so the pointer type
    // is spelled with its full namespace.
    const QMetaObject* element = &ElementStore::staticMetaObject;
    const QString elementPtr = "database::persistent::objects::ps_object_element_t*";
    // Labels a row by class and name, such as "ElementStore page_stack", and streams the values in
    // the order of the columns. Leaving out the type means void for a method and "any value" for
    // an enum key; a property row needs its type, or the comparison with the real type name fails.
    auto row = [](const QMetaObject* meta, Kind kind, const QString& name, const QString& type = QString()) {
        QTest::addRow("%s %s", meta->className(), qPrintable(name)) << meta << int(kind) << name << type;
    };

    // The element store.
    row(element, Property, "objects_list", "ps_elements_map");
    row(element, Property, "page_stack", "map_stringlist");
    row(element, Property, "options", "QVariantMap");
    row(element, Property, "enabled", "bool");
    row(element, Property, "model", "ElementsModel*");
    row(element, Signal, "optionsChanged(QVariantMap)");
    // The alias counts, not the type behind it: a signal declared with the written-out map type
    // would have another signature and fail this row.
    row(element, Signal, "objects_listChanged(ps_elements_map)");
    // Normalization turns a const QString& parameter into QString, so this row matches a
    // declaration in either form.
    row(element, Signal, "element_removed(QString)");
    row(element, Signal, "element_add(QString)");
    row(element, Signal, "broadCastWinterSummer(bool)");
    row(element, Slot, "onBroadCastWinterSummer(bool)");
    for (const QString check : { "roomCheckIconVisibility()", "roomCheckLights()", "roomCheckMusic()",
             "roomCheckTemperature()" })
        row(element, Slot, check);
    // The parameter must be declared as int. With the enum type in its place moc would record the
    // enum's name and the lookup would find nothing.
    row(element, Invokable, "getOptionFlag(int)", "bool");
    // The concatenation puts the full pointer type between the parentheses, and the same string
    // then serves as the expected return type.
    row(element, Invokable, "createElementFrom(" + elementPtr + ")", elementPtr);
    row(element, Invokable, "createElementOfType(int)", elementPtr);
    row(element, Invokable, "getElementsCount()", "int");
    row(element, Invokable, "getFunctionKey(int)", "QString");
    row(element, Invokable, "getFunctionEnum(QString)", "int");
    row(element, Invokable, "mapFunctionKeyToFunctionEnum(QString)", "int");
    row(element, Invokable, "getLocalizedFunctionName(int," + elementPtr + ")", "QString");
    row(element, Invokable, "getElementTypeLocalizedName(int)", "QString");
    row(element, Invokable, "getLocalizedOpmStatus(int,int)", "QString");
    row(element, Invokable, "getLocalizedFanStatus(int,int)", "QString");
    row(element, Invokable, "getLocalizedOnOffStatus(bool,int)", "QString");
    row(element, Invokable, "getFirstElementWithFunctionId(QString)", elementPtr);
    // member() normalizes this return type before comparing, so only the type names matter here,
    // not their spacing.
    row(element, Invokable, "getElementsWithFunctionId(QString)", "QList<" + elementPtr + ">");
    row(element, Invokable, "getFunctionActions(" + elementPtr + ",QString)", "QMap<QString,QString>");
    row(element, Invokable, "getLocalizedFunctionAction(QString,QString,QString)", "QString");
    row(element, Invokable, "getPrimaryFunctionKey(" + elementPtr + ")", "QString");
    row(element, Invokable, "mapFunctionIdToKey(" + elementPtr + ",QString)", "QString");
    row(element, Invokable, "getFunctionItemId(" + elementPtr + ",QString)", "QString");
    row(element, Invokable, "getFunctionKeys(" + elementPtr + ")", "QStringList");
    row(element, Invokable, "getFunctionKeyIndex(" + elementPtr + ",QString)", "int");
    row(element, Invokable, "getFunctionActionKeys(" + elementPtr + ",QString)", "QStringList");
    row(element, Invokable, "getFunctionActionKey(" + elementPtr + ",QString,QString)", "QString");
    row(element, Invokable, "getFunctionActionValue(" + elementPtr + ",QString,QString)", "QString");
    row(element, Invokable, "getFunctionActionValueIndex(" + elementPtr + ",QString,QString)", "int");
    row(element, Invokable, "getPresenceSimulationFunctionMap(" + elementPtr + ")", "QVariantMap");
    // The number pins the key's value. Inserting a key ahead of it without explicit values would
    // shift it, for example from 40 to 41, and fail this row.
    row(element, Enum, "ElementFunctionEnum::ELEMENT_FUNCTION_SCENARIO_EXECUTE", "40");
    row(element, Enum, "ElementFunctionEnum::ELEMENT_FUNCTION_NOTIFICATION_EXECUTE", "41");
    row(element, Enum, "ElementFunctionEnum::ELEMENT_FUNCTION_COLOR_RGB", "45");
    row(element, Enum, "ElementFunctionEnum::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON", "51");
    // No value is given for these option flags, so only the presence of the keys is checked and
    // their numbers may change.
    row(element, Enum, "OptionsFlag::OPTIONS_FLAG_RESPONSIVE_DESIGN");
    row(element, Enum, "OptionsFlag::OPTIONS_FLAG_SINGLE_ROOM_MODE");
    row(element, Enum, "OptionsFlag::OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME");

    // The element model as the views and the manager reach it.
    const QMetaObject* elements = &ElementsModel::staticMetaObject;
    row(elements, Invokable, "getInstanceByKey(QString)", elementPtr);
    row(elements, Invokable, "get(int)", elementPtr);
    row(elements, Invokable, "count()", "int");
    // This setter reports an int; setScheduler and setScenary further down are expected to return
    // void.
    row(elements, Invokable, "setElement(QString," + elementPtr + ")", "int");

    // The item store.
    const QMetaObject* items = &ItemStore::staticMetaObject;
    const QString itemPtr = "database::persistent::objects::ps_object_item_t*";
    row(items, Property, "objects_list", "ps_items_map");
    row(items, Property, "enabled", "bool");
    row(items, Property, "model", "ItemModel*");
    row(items, Invokable, "getInstanceByKey(QString)", itemPtr);
    row(items, Invokable, "createItemFrom(" + itemPtr + ")", itemPtr);
    row(items, Invokable, "removeInstance(QString)");
    row(items, Signal, "item_removed(QString)");
    row(items, Invokable, "getNextId()", "QString");

    // GUI functions, favourites, ETS information.
    const QMetaObject* guifunc = &GuiFunc::staticMetaObject;
    // The id is text here, as are the name and the type.
    for (const char* name : { "id", "name", "type" })
        row(guifunc, Property, name, "QString");
    row(guifunc, Property, "enabled", "bool");
    const QMetaObject* guifuncs = &GuiFuncStore::staticMetaObject;
    row(guifuncs, Property, "guifunction", "map_guifunc");
    row(guifuncs, Enum, "GuiFunctionsEnum::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR", "1");
    row(guifuncs, Enum, "GuiFunctionsEnum::GUI_FUNCTIONS_TEMPERATURE_INDOOR", "2");
    // The signatures carry their parameter lists because methods are looked up by full signature,
    // unlike properties, which go by bare name.
    for (const char* name : { "getGuiFuncKey(int)", "getLocalizedPrefix(int)", "getLocalizedGuiFuncName(int)" })
        row(guifuncs, Invokable, name, "QString");
    const QMetaObject* favorites = &Favorites::staticMetaObject;
    row(favorites, Property, "element_list", "QStringList");
    row(favorites, Signal, "element_listChanged(QStringList)");
    row(favorites, Signal, "nameChanged(QString)");
    const QMetaObject* ets = &EtsInfo::staticMetaObject;
    for (const char* name : { "location", "address", "name", "project" })
        row(ets, Property, name, "QString");
    row(ets, Property, "rooms", "QStringList");

    // Schedules and scenes.
    const QMetaObject* schedulers = &SchedulerStore::staticMetaObject;
    const QString schedulerPtr = "database::persistent::objects::ps_object_scheduler_t*";
    row(schedulers, Property, "objects_list", "ps_schedulers_map");
    row(schedulers, Property, "enabled", "bool");
    // With no return type given, the row demands void: a setter that started to return an index
    // would fail although QML could still call it.
    row(schedulers, Invokable, "setScheduler(QString," + schedulerPtr + ")");
    row(schedulers, Invokable, "removeScheduler(QString)");
    row(schedulers, Signal, "objects_listChanged(ps_schedulers_map)");
    const QMetaObject* scenes = &ScenaryStore::staticMetaObject;
    const QString scenePtr = "database::persistent::objects::ps_object_scenary_t*";
    row(scenes, Property, "objects_list", "ps_scenary_map");
    row(scenes, Property, "enabled", "bool");
    row(scenes, Invokable, "setScenary(QString," + scenePtr + ")");
    row(scenes, Invokable, "removeScenary(QString)");
    row(scenes, Invokable, "getScenaryByKey(QString)", scenePtr);
    row(scenes, Invokable, "nextScenarioId()", "QString");
    // DbMan is matched by name alone, so this test needs no declaration of it. The class name in
    // the store's header must be the same, without a namespace.
    row(scenes, Invokable, "createEmptyScenario(DbMan*,QString,QString,QString)");
    row(scenes, Invokable, "createScenaryFrom(" + scenePtr + ")", scenePtr);
    row(scenes, Invokable, "getScenaryKey(" + scenePtr + ")", "QString");
    row(scenes, Signal, "objects_listChanged(ps_scenary_map)");

    // Users.
    const QMetaObject* users = &UserStore::staticMetaObject;
    const QString userPtr = "database::persistent::objects::ps_object_user_t*";
    row(users, Property, "objects_list", "ps_users_map");
    row(users, Property, "masterlogin", "bool");
    row(users, Invokable, "getInstanceByKey(QString)", userPtr);
    row(users, Invokable, "getUserKeyByHash(QString)", "QString");
    row(users, Invokable, "isPanelMasterPass(QString)", "bool");
    row(users, Invokable, "getLocalizedUserName(QString)", "QString");
    row(users, Invokable, "getLocalizedPermissionName(int)", "QString");
    row(users, Invokable, "removeInstance(QString)");

    // Devices.
    const QMetaObject* device = &Device::staticMetaObject;
    // The index is a QString like the others, so a change to a number breaks this row.
    for (const char* name : { "name", "serial", "index", "hostname", "ipaddress" })
        row(device, Property, name, "QString");
    row(device, Property, "flags", "int");
    row(device, Property, "type", "int");
    row(device, Property, "paired", "bool");
    row(device, Signal, "flagsChanged(int)");
    // The flags are single bits, so several fit into the int property "flags": local mode with
    // pending offline changes is 1 + 4 = 5. A new flag needs the next free power of two.
    row(device, Enum, "DeviceFlag::DEVICE_FLAG_LOCAL_MODE", "1");
    row(device, Enum, "DeviceFlag::DEVICE_FLAG_OFFLINE_PROG", "2");
    row(device, Enum, "DeviceFlag::DEVICE_FLAG_PENDING_OFFLINE_CHANGES", "4");
    // The unknown type is -1, which is also what Qt returns for a key it cannot find; member()
    // tells the two apart by a separate flag.
    row(device, Enum, "DeviceType::DEVICE_TYPE_UNKNOWN", "-1");
    row(device, Enum, "DeviceType::DEVICE_TYPE_PAVONIS", "0");
    row(device, Invokable, "getFlag(int)", "bool");
    row(device, Invokable, "getLocalizedDeviceTypeName(int)", "QString");
    const QMetaObject* devices = &DeviceStore::staticMetaObject;
    row(devices, Property, "devices", "device_map");
    row(devices, Property, "default_device", "QString");
    row(devices, Property, "model", "DeviceModel*");
    row(devices, Property, "currentDevice", "Device*");
    row(devices, Property, "currentKey", "QString");
    row(devices, Invokable, "setDevice(QString,Device*)");
    row(devices, Invokable, "removeDevice(QString)");
    row(devices, Signal, "currentKeyChanged(QString)");
    row(devices, Invokable, "getInstanceByKey(QString)", "Device*");
    row(devices, Invokable, "getLocalizedLabelNoDevice()", "QString");

    // Bus drivers and the datapoint vocabulary.
    const QMetaObject* drivers = &DriverStore::staticMetaObject;
    row(drivers, Property, "bus", "ps_drivers_knx_bus_map");
    row(drivers, Property, "baosbus", "ps_drivers_baos_bus_map");
    // Property types are compared without normalization, so the namespace has to appear in the
    // Q_PROPERTY line exactly as it does here.
    row(drivers, Property, "driverclock", "database::persistent::objects::drivers::ps_drivers_clock_t*");
    row(drivers, Property, "driver_knx_enabled", "bool");
    row(drivers, Property, "driver_baos_enabled", "bool");
    row(drivers, Property, "model", "DriverModel*");
    row(drivers, Property, "modelscan", "DriverModel*");
    row(drivers, Property, "modelknx", "DriverModelKnx*");
    row(drivers, Property, "modelbaos", "DriverModelBaos*");
    row(drivers, Property, "knxDptSelectionModel", "PrefModel*");
    // Each name becomes a row of its own with an empty type, so every one of these signals has to
    // return void.
    for (const char* name : { "driver_knx_enabledChanged(bool)", "driver_baos_enabledChanged(bool)",
             "dbRequestGetRtDriverKnxInterfaces()", "dbRequestGetRtDriverKnxStatus()",
             "dbRequestDriverKnxInterfaceSetPhysicalAddress(int,QString)", "dbRequestGetRtDriverBaosInterfaces()",
             "dbRequestGetRtDriverBaosStatus()", "driverKnxStatusChanged()", "driverBaosStatusChanged()",
             "busChanged(ps_drivers_knx_bus_map)", "baosbusChanged(ps_drivers_baos_bus_map)" })
        row(drivers, Signal, name);
    // These are required to be real slots; turning one into a plain invokable method fails its
    // row.
    for (const char* name : { "onProcessRtDriverKnxChanged()", "onProcessRtDriverBaosChanged()",
             "onProcessRtDriverKnxInterfacesChanged()", "onProcessRtDriverBaosInterfacesChanged()",
             "onProcessRtDriverKnxStatusChanged()", "onProcessRtDriverBaosStatusChanged()",
             "onBusChanged(ps_drivers_knx_bus_map)", "onBaosbusChanged(ps_drivers_baos_bus_map)" })
        row(drivers, Slot, name);
    const QString baosPtr = "database::persistent::objects::drivers::ps_object_drivers_baos_bus_t*";
    row(drivers, Invokable, "createDriverBaosFrom(" + baosPtr + ")", baosPtr);
    row(drivers, Invokable, "getDriverKnxByKey(QString)",
        "database::persistent::objects::drivers::ps_object_drivers_knx_bus_t*");
    row(drivers, Invokable, "getKnxDptTag(int)", "QString");
    // This is the instance method reachable through the meta-object, apart from staticGetDriverId,
    // which is checked at compile time above.
    row(drivers, Invokable, "getDriverId(int,QString)", "QString");
    row(drivers, Invokable, "getInterpreterForDpt(int,QString,QString)", "QString");
    row(drivers, Invokable, "getNextDriverKnxId()", "QString");
    row(drivers, Invokable, "getNextDriverBaosId()", "QString");
    row(drivers, Invokable, "updateModel()");
    row(drivers, Invokable, "updateModelScan()");
    row(drivers, Invokable, "getDriverModelElementByKey(QString)", "DriverModelElement*");
    row(drivers, Invokable, "getLocalizedKnxDptName(QString,QString)", "QString");
    for (const char* name : { "getRegExKnxDptsByte1()", "getRegExKnxDptsByte2()", "getRegExKnxDptsByte3()",
             "getRegExKnxDptsByte4()" })
        row(drivers, Invokable, name, "QString");
    row(drivers, Invokable, "isTypeformatAvail(int,QString)", "bool");
    row(drivers, Invokable, "resolveDriverName(QString)", "QString");
    // The values do not follow from the datapoint number. Up to KNX_DPT_11 the listed ones are the
    // number less one (5 gives 4, 11 gives 10), but 16 gives 17, 18 gives 18 and 232 gives 21.
    // Code must therefore go through the enum instead of calculating, and a reordered enum shows
    // up here.
    const QList<QPair<const char*, int>> dpts { { "KNX_DPT_UNKNOWN", -1 }, { "KNX_DPT_1", 0 }, { "KNX_DPT_5", 4 },
        { "KNX_DPT_6", 5 }, { "KNX_DPT_9", 8 }, { "KNX_DPT_10", 9 }, { "KNX_DPT_11", 10 }, { "KNX_DPT_16", 17 },
        { "KNX_DPT_18", 18 }, { "KNX_DPT_232", 21 } };
    // The first pair gives "KnxDtpEnum::KNX_DPT_UNKNOWN" with "-1". The enum's name has to keep
    // this spelling, since the lookup is by text.
    for (const auto& dpt : dpts)
        row(drivers, Enum, QString("KnxDtpEnum::") + dpt.first, QString::number(dpt.second));
    const QList<QPair<const char*, int>> types { { "DRIVER_TYPE_UNKNOWN", -1 }, { "DRIVER_TYPE_KNX", 0 },
        { "DRIVER_TYPE_INTERNAL", 1 }, { "DRIVER_TYPE_BAOS", 2 } };
    for (const auto& type : types)
        row(drivers, Enum, QString("DriverTypes::") + type.first, QString::number(type.second));
    // The values run without a gap from -1 to 6, so a type inserted in the middle would shift the
    // later ones and fail their rows; a new type belongs at the end.
    const QList<QPair<const char*, int>> interfaces { { "INTERFACE_TYPE_UNKNOWN", -1 }, { "INTERFACE_TYPE_USB", 0 },
        { "INTERFACE_TYPE_IP_TUNNEL", 1 }, { "INTERFACE_TYPE_IP_ROUTER", 2 },
        { "INTERFACE_TYPE_INTERNAL_TEMPERATURE", 3 }, { "INTERFACE_TYPE_INTERNAL_HUMIDITY", 4 },
        { "INTERFACE_TYPE_INTERNAL_PROXIMITY", 5 }, { "INTERFACE_TYPE_INTERNAL_LUX", 6 } };
    for (const auto& type : interfaces)
        row(drivers, Enum, QString("InterfaceTypes::") + type.first, QString::number(type.second));

    // Cloud, preferences, versions.
    const QMetaObject* cloud = &CloudStore::staticMetaObject;
    row(cloud, Property, "enabled", "bool");
    row(cloud, Property, "token", "QString");
    // The setters have to be slots, not just the write functions behind the two properties.
    row(cloud, Slot, "setEnabled(bool)");
    row(cloud, Slot, "setToken(QString)");
    const QMetaObject* prefs = &UserPref::staticMetaObject;
    for (const char* name : { "demo_mode", "log_enabled", "discl_update", "discl_update_export" })
        row(prefs, Property, name, "bool");
    for (const char* name : { "language", "last_ver" })
        row(prefs, Property, name, "QString");
    for (const char* name : { "log_level", "theme" })
        row(prefs, Property, name, "int");
    row(prefs, Enum, "AutostartMode::AUTOSTART_MODE_DISABLED", "0");
    row(prefs, Enum, "AutostartMode::AUTOSTART_MODE_ANDROID_FOREGROUND", "1");
    row(prefs, Enum, "AutostartMode::AUTOSTART_MODE_ANDROID_BACKGROUND", "2");
    row(prefs, Invokable, "getLocalizedLogLevel(int)", "QString");
    const QMetaObject* versions = &VersionStore::staticMetaObject;
    // The three properties hold pointers to VersionInfo objects, whose own properties are checked
    // just below.
    for (const char* name : { "dca", "configurator", "device" })
        row(versions, Property, name, "VersionInfo*");
    const QMetaObject* version = &VersionInfo::staticMetaObject;
    // The parts of a version are text, so comparing them as they are would put "10" before "9".
    for (const char* name : { "major", "minor", "revision" })
        row(version, Property, name, "QString");
}

// Checks one row of the table. Properties and enum keys each have a branch that returns early;
// whatever is left is a method of one of the three remaining kinds.
void TstStoreContracts::member()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, type);

    if (kind == Property) {
        // The index is -1 for an unknown name. The search covers base classes too, so a property
        // inherited from a common base satisfies the row.
        const int index = meta->indexOfProperty(qPrintable(name));
        QVERIFY2(index >= 0, "no such property");
        QCOMPARE(QString::fromLatin1(meta->property(index).typeName()), type);
        // Without this return the property's name would go on to the method lookup below and fail
        // there.
        return;
    }
    if (kind == Enum) {
        // Splits at the first "::": "DeviceFlag::DEVICE_FLAG_LOCAL_MODE" gives the enum
        // "DeviceFlag" and the key "DEVICE_FLAG_LOCAL_MODE".
        const QString enumName = name.section("::", 0, 0);
        const QString key = name.section("::", 1);
        const int index = meta->indexOfEnumerator(qPrintable(enumName));
        QVERIFY2(index >= 0, "no such enumeration");
        bool found = false;
        // keyToValue returns -1 for a lacking key, and -1 is also the proper value of keys such as
        // DEVICE_TYPE_UNKNOWN, so only the found flag can decide.
        const int value = meta->enumerator(index).keyToValue(qPrintable(key), &found);
        QVERIFY2(found, "no such key");
        if (!type.isEmpty())
            QCOMPARE(value, type.toInt());
        return;
    }
    // Brings the row's text into the form moc stores, without needless spaces, const and reference
    // marks; indexOfMethod compares the text exactly.
    const QByteArray signature = QMetaObject::normalizedSignature(qPrintable(name));
    const int index = meta->indexOfMethod(signature.constData());
    QVERIFY2(index >= 0, signature.constData());
    const QMetaMethod method = meta->method(index);
    const QMetaMethod::MethodType expected
        = kind == Signal ? QMetaMethod::Signal : (kind == Slot ? QMetaMethod::Slot : QMetaMethod::Method);
    // For an Invokable row that turns out to be a slot the comparison is skipped. In all other
    // cases the method type must match, so a signal does not pass as an invokable.
    if (kind != Invokable || method.methodType() != QMetaMethod::Slot) // a slot is invokable too
        QCOMPARE(method.methodType(), expected);
    // A method without a result reports "void", which is why an empty type column is replaced by
    // that word before comparing.
    QCOMPARE(QString::fromLatin1(method.typeName()),
        type.isEmpty() ? QStringLiteral("void") : QString::fromLatin1(QMetaObject::normalizedType(qPrintable(type))));
}

// Creates each store by type name alone, so it covers three things at once: the registered name,
// the meta-object behind it and the invokable constructor.
void TstStoreContracts::constructibleAsNeighboursMakeThem()
{
    // The serializer and QML make stores through their pointer meta type and
    // an invokable constructor taking the parent.
    QObject parent;
    // The names include the star because the pointer types are what gets registered and looked up.
    // A store left out of this list is not checked for construction.
    for (const char* name : { "ElementStore*", "ItemStore*", "GuiFuncStore*", "SchedulerStore*", "ScenaryStore*",
             "UserStore*", "DeviceStore*", "UserPref*", "VersionStore*", "Favorites*", "EtsInfo*", "DriverStore*" }) {
        const int type = QMetaType::type(name);
        QVERIFY2(type != QMetaType::UnknownType, name);
        // Yields a meta-object only if the registered pointer type points to a class derived from
        // QObject that Qt knows as such.
        const QMetaObject* meta = QMetaType::metaObjectForType(type);
        QVERIFY2(meta, name);
        // Only constructors marked Q_INVOKABLE can be reached this way, and the argument must
        // match a QObject* parameter; otherwise the result is null.
        QObject* made = meta->newInstance(Q_ARG(QObject*, &parent));
        QVERIFY2(made, name);
        // Shows that the constructor hands its parent on to QObject. That ownership also matters
        // here: the local parent deletes the stores when the function ends.
        QCOMPARE(made->parent(), &parent);
    }
}

// Runs with a core application only, so the stores have to be constructible without a GUI
// application or a display.
QTEST_GUILESS_MAIN(TstStoreContracts)

#include "tst_storecontracts.moc"
