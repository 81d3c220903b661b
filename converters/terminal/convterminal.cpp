/*
 * Converts a parsed terminal export into a project database in steps driven by repeated convert()
 * calls. While a project or floor choice is open, a call fills the list to choose from, emits a
 * progress step and returns; the caller sets the choice and calls again. Once both are settled, a
 * Build object walks floors, rooms and functions, numbering items and elements with counters that
 * run through the whole conversion. Its maps are handed to the generated data, whose JSON form
 * becomes the result.
 */
#include "convterminal.h"

#include "convutility.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <theme/theme.h>

#include <database/database.h>
#include <database/definition/type_brand.h>
#include <database/definition/type_interfaces_knx.h>
#include <database/persistent/objects/drivers/ps_object_driver_knx_bus_detail.h>
#include <database/persistent/objects/drivers/ps_object_drivers_knx_bus.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/ps_object_item.h>
#include <database/persistent/ps_default.h>

#include <QJsonArray>
#include <QThread>

#include <initializer_list>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::psoe_onoff;
using database::persistent::objects::psoe_room;
using database::persistent::objects::drivers::ps_object_driver_knx_bus_detail_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;

namespace {

// Element kinds of ElementStore::staticCreateElementOfType.
enum ElementType
{
    ONOFF = 0,
    DIMMER = 1,
    RGB = 2,
    SHUTTER = 3,
    SHUTTER_PERCENT = 4,
    THERMOSTAT = 5
};

constexpr unsigned ROOM_FLAGS = 0x7C00000F;

// The first of keys that holds text, "-" when none does or value is no object.
QString label(const QJsonValue& value, std::initializer_list<const char*> keys)
{
    const QJsonObject object = value.toObject();
    for (const char* key : keys) {
        // toString() gives an empty string for anything but text, so a numeric id is passed over
        // too: {"name": "", "id": "7"} gives "7", while {"id": 7} gives "-".
        const QString text = object.value(QLatin1String(key)).toString();
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("-");
}

bool isFeedbackOf(const QString& feedback, const QString& command)
{
    // An empty expected name means no match; without that test a record lacking an object name
    // would pair with any command that has no feedback object.
    const QString expected = terminal::feedbackObjectOf(command);
    return !expected.isEmpty() && expected == feedback;
}

// Adds a group address to a function's list, merging a command and its
// feedback (same name and datapoint type) into one record that keeps the
// command's fields and holds the feedback address as status. The merged
// record goes to the end, whichever of the two came first.
void addGroupAddress(QList<TerminalGroupAddress>& list, TerminalGroupAddress record)
{
    // Index of the entry that the new record absorbs, -1 while there is none. Removal waits until
    // the loop is over so the indexes stay valid during it.
    int merged = -1;
    for (int i = 0; i < list.size(); ++i) {
        const TerminalGroupAddress& listed = list.at(i);
        if (listed.name != record.name || listed.dptMain != record.dptMain || listed.dptSub != record.dptSub)
            continue;
        // The new record is the command and the listed one its feedback. A command on 1/1/1 with
        // feedback on 1/1/2 ends as one record with address 1/1/1 and status 1/1/2.
        if (isFeedbackOf(listed.objectName, record.objectName)) {
            record.status = listed.address;
            merged = i;
        } else if (isFeedbackOf(record.objectName, listed.objectName)) {
            // Here the new record is the feedback, so its address must be saved before the listed
            // command overwrites it.
            const QString feedbackAddress = record.address;
            record = listed;
            record.status = feedbackAddress;
            merged = i;
        }
    }
    if (merged >= 0)
        list.removeAt(merged);
    list.append(record);
}

} // namespace

// The working data of one conversion.
struct ConvTerminal::Build
{
    Build(ConvTerminal* converter, QObject* owner)
        : converter(converter)
        , owner(owner)
        , driverId(DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_KNX, QStringLiteral("1")))
    { }

    ConvTerminal* converter;
    // Items and room elements belong to nobody once the sections hold them,
    // so they live under the generated data and go with it.
    QObject* owner;
    // Looked up for instance "1", the same key under which convert() registers the bus.
    QString driverId;
    DriverVocabulary vocabulary;
    QMap<QString, ps_object_item_t*> items;
    // Rooms and function elements share this map and elementCounter, so their keys can't collide.
    QMap<QString, ps_object_element_t*> elements;
    QMap<QString, QStringList> pageStack;
    // Neither counter is reset between floors or rooms; keys are their decimal text.
    int itemCounter = 1;
    int elementCounter = 1;
    bool severalFloors = false;
    // The floor being converted. convert() must set it before convertRoom(), which takes the name
    // prefix from it.
    TerminalFloor floor;

    void convertRoom(const QJsonObject& roomJson, QMap<QString, ps_object_element_t*>& floorRooms);
    void convertFunction(const QJsonObject& functionJson, const QString& roomKey,
        QMap<QString, ps_object_element_t*>& roomElements);
    ps_object_element_t* makeElement(int typeId, QMap<QString, QVariant>& functionMap,
        const QList<TerminalGroupAddress>& records, unsigned& flags);
};

void ConvTerminal::Build::convertRoom(
    const QJsonObject& roomJson, QMap<QString, ps_object_element_t*>& floorRooms)
{
    const TerminalRoom room = TerminalRoom::read(roomJson);
    // The room takes its number before its functions do. A first room with two converted functions
    // uses 1 for itself and 2 and 3 for the elements, so the next room gets 4.
    const QString roomKey = QString::number(elementCounter++);
    QMap<QString, ps_object_element_t*> roomElements;
    // A missing list comes back from toArray() as one entry that is no object, so
    // convertFunction() then runs once with an empty object.
    const QJsonArray functions
        = ConvUtility::toArray(ConvUtility::getValue(converter->m_functionsPath, roomJson));
    for (const QJsonValue& function : functions)
        convertFunction(function.toObject(), roomKey, roomElements);
    for (auto it = roomElements.cbegin(); it != roomElements.cend(); ++it)
        elements.insert(it.key(), it.value());

    // With more than one floor, room "Kitchen" on floor "Ground" becomes "Ground.Kitchen", which
    // tells equal room names on different floors apart.
    const QString name = severalFloors ? floor.name + QLatin1Char('.') + room.name : room.name;
    // A QMap lists its keys in text order, the order the room lists them in.
    floorRooms.insert(roomKey,
        new psoe_room(roomKey, name, room.description, QVariantMap(), QStringList(), int(ROOM_FLAGS),
            roomElements.keys(), Theme::getRoomDefaultPicForType(room.type_id), owner));
}

// Creates the items first and the element second, because the element's function map refers to
// items by key. The items stay in the database even when the function yields no element.
void ConvTerminal::Build::convertFunction(const QJsonObject& functionJson, const QString& roomKey,
    QMap<QString, ps_object_element_t*>& roomElements)
{
    const TerminalFunction function = TerminalFunction::read(functionJson);
    const QJsonArray addresses
        = ConvUtility::toArray(ConvUtility::getValue(converter->m_groupAddressesPath, functionJson));
    QList<TerminalGroupAddress> records;
    for (const QJsonValue& address : addresses) {
        const TerminalGroupAddress record = TerminalGroupAddress::read(address.toObject());
        // Records without an address and skipped objects are dropped before merging, so they use
        // up no item number.
        if (record.address.isEmpty() || terminal::isSkippedObject(record.objectName))
            continue;
        addGroupAddress(records, record);
    }

    const QString floorPrefix = severalFloors ? floor.name + QLatin1Char('.') : QString();
    for (int p = 0; p < records.size(); ++p) {
        // A reference, not a copy: the key written below is what makeElement() later puts into the
        // function map.
        TerminalGroupAddress& record = records[p];
        const QString type = QStringLiteral("dtp_") + record.dptMain;
        const QString description
            = record.objectName.isEmpty() ? record.name : record.name + QLatin1Char('=') + record.objectName;
        // With itemCounter at 5 and three records the keys are 5, 6 and 7; the counter moves on to
        // 8 after the loop.
        record.key = QString::number(itemCounter + p);
        // The argument after record.address is the status address, or the record's own address
        // when no feedback was merged in.
        items.insert(record.key,
            new ps_object_item_t(driverId, floorPrefix + function.name + QLatin1Char('-') + record.action,
                description, true, record.status, record.address,
                record.status.isEmpty() ? record.address : record.status, type, record.dptSub,
                vocabulary.getInterpreterForDpt(DriverStore::DRIVER_TYPE_KNX, type, record.dptSub), false,
                QVariantMap(), 0, owner));
    }
    itemCounter += records.size();

    QMap<QString, QVariant> functionMap;
    unsigned flags = 0;
    ps_object_element_t* element = makeElement(function.type_id, functionMap, records, flags);
    if (!element)
        return;
    // The kind is known but none of its roles were found among the records, so the element would
    // have nothing to operate.
    if (functionMap.isEmpty()) {
        delete element; // never seen by anyone
        return;
    }
    // The property takes an int, so a value with the top bit set turns negative while keeping its
    // bits: 0xE0000003 is stored as -536870909.
    element->setProperty("flags", int(flags));
    element->setProperty("function_map", QVariant(functionMap));
    element->setProperty("name", function.name);
    // The link runs both ways: the element names its room here, and convertRoom() lists the
    // element's key in the room.
    element->setProperty("rooms", QStringList { roomKey });
    if (severalFloors)
        element->setProperty("description", floor.name);
    // The number is taken only now, so functions that were dropped leave no gaps in the element
    // keys.
    roomElements.insert(QString::number(elementCounter++), element);
}

// Picks the element kind for a function type and fills functionMap and flags for the caller to
// store. The map must be filled before the kind is chosen, since in several cases the roles found
// decide it. An unknown type returns null and leaves the map empty.
ps_object_element_t* ConvTerminal::Build::makeElement(int typeId, QMap<QString, QVariant>& functionMap,
    const QList<TerminalGroupAddress>& records, unsigned& flags)
{
    // Maps the roles the kind takes to their item keys; a later record of a
    // role replaces an earlier one. An empty list takes every role.
    const auto take = [&](const QStringList& taken) {
        for (const TerminalGroupAddress& record : records) {
            const QString role = terminal::roleOf(record.objectName);
            if (!role.isEmpty() && (taken.isEmpty() || taken.contains(role)))
                functionMap.insert(role, record.key);
        }
    };
    const auto create = [this](int type) { return ElementStore::staticCreateElementOfType(type, converter); };
    // Starting value for every kind; the cases below replace it or add bits to it.
    flags = 3;
    switch (typeId) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 11:
    case 52:
    case 53:
    case 1088: {
        take({ QStringLiteral("onoff"), QStringLiteral("dimming") });
        // A dimming record alone is enough for a dimmer; without one the function becomes a plain
        // on/off element marked as a light.
        if (functionMap.contains(QStringLiteral("dimming")))
            return create(DIMMER);
        ps_object_element_t* element = create(ONOFF);
        element->setProperty("element_type", int(psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT));
        return element;
    }
    case 3:
    case 9:
    case 13:
    case 14:
    case 78: {
        take({ QStringLiteral("temperature"), QStringLiteral("operation_mode"),
            QStringLiteral("setpoint_calc"), QStringLiteral("setpoint_cooling"),
            QStringLiteral("setpoint_heating"), QStringLiteral("setpoint_offset"),
            QStringLiteral("setpoint_shared") });
        ps_object_element_t* element = create(THERMOSTAT);
        // A shared set point takes precedence: separate heating and cooling entries are removed so
        // that the map never holds both forms.
        if (functionMap.contains(QStringLiteral("setpoint_shared"))) {
            functionMap.remove(QStringLiteral("setpoint_heating"));
            functionMap.remove(QStringLiteral("setpoint_cooling"));
            flags = 0xC00003;
        } else if (functionMap.contains(QStringLiteral("setpoint_heating"))
            || functionMap.contains(QStringLiteral("setpoint_cooling"))) {
            flags = 0x800003;
        }
        if (functionMap.contains(QStringLiteral("operation_mode")))
            element->setProperty("opm_type", 2);
        // Adds a bit, so it must follow the assignments above, which would wipe it. Heating
        // together with setpoint_calc gives 0x800003 | 0x1000000 = 0x1800003.
        if (functionMap.contains(QStringLiteral("setpoint_calc")))
            flags |= 0x1000000;
        return element;
    }
    case 4:
    case 10:
    case 12:
    case 44:
    case 45:
    case 1260:
    case 1261:
        take({ QStringLiteral("updown"), QStringLiteral("updown_step"), QStringLiteral("position"),
            QStringLiteral("lam_position") });
        // Only position selects the percent kind; a function with just lam_position remains a
        // plain shutter.
        return create(functionMap.contains(QStringLiteral("position")) ? SHUTTER_PERCENT : SHUTTER);
    case 5:
    case 15:
    case 41: {
        take({ QStringLiteral("onoff") });
        ps_object_element_t* element = create(ONOFF);
        element->setProperty("element_type", int(psoe_onoff::ELEMENT_ONOFF_TYPE_SOCKET));
        return element;
    }
    case 42:
    case 43: {
        // Every role that roleOf() recognises is kept here, so one such record is enough for the
        // element to survive the empty-map check in convertFunction().
        take({});
        ps_object_element_t* element = create(ONOFF);
        element->setProperty("element_type", int(psoe_onoff::ELEMENT_ONOFF_TYPE_ALARM));
        flags = 0x23;
        return element;
    }
    case 1085: {
        take({ QStringLiteral("onoff"), QStringLiteral("dimming"), QStringLiteral("color_rgb"),
            QStringLiteral("color_red"), QStringLiteral("color_green"), QStringLiteral("color_blue"),
            QStringLiteral("color_white") });
        // A combined color address replaces the three single channels. This assigns flags, so it
        // has to come before the two additions below.
        if (functionMap.contains(QStringLiteral("color_rgb"))) {
            functionMap.remove(QStringLiteral("color_red"));
            functionMap.remove(QStringLiteral("color_green"));
            functionMap.remove(QStringLiteral("color_blue"));
            flags = 0x20000003;
        }
        // White and dimming are independent of the color form. With color_rgb, color_white and
        // dimming all present, flags ends as 0xE0000003; the top bit is why flags is unsigned.
        if (functionMap.contains(QStringLiteral("color_white")))
            flags |= 0x80000000u;
        if (functionMap.contains(QStringLiteral("dimming")))
            flags |= 0x40000000u;
        return create(RGB);
    }
    default:
        // Tells convertFunction() to create no element for this type.
        return nullptr;
    }
}

ConvTerminal::ConvTerminal(QObject* parent, QString /*file*/)
    : QObject(parent)
    , m_projectsPath { QStringLiteral("configuration"), QStringLiteral("projects"),
        QStringLiteral("project") }
    , m_floorsPath { QStringLiteral("floors"), QStringLiteral("floor") }
    , m_roomsPath { QStringLiteral("rooms"), QStringLiteral("room") }
    , m_functionsPath { QStringLiteral("functions"), QStringLiteral("function") }
    , m_groupAddressesPath { QStringLiteral("group_addresses"), QStringLiteral("group_address") }
{
    // m_errorCode already has its class default here, so the input starts out as nothing but an
    // error object, under the same key that ConvUtility::xmlToJson() uses for its code.
    m_input.insert(QStringLiteral("error"),
        QJsonObject { { QStringLiteral("code"), m_errorCode },
            { QStringLiteral("msg"), getLocalizedErrorMsg(m_errorCode) } });
}

ConvTerminal::~ConvTerminal() = default;

void ConvTerminal::loadExportForTesting(const QJsonObject& exportJson)
{
    // Only the input and the error are replaced; a project index or floor selection set earlier
    // still applies to the new export.
    m_input = exportJson;
    m_errorCode = CONV_TERMINAL_ERR_NOERROR;
}

// Each call starts again from m_input and reads the choices made so far, so the caller repeats it
// after setProjectIndex() or setFloorSel(). No database is generated until both questions are
// settled.
void ConvTerminal::convert()
{
    if (m_errorCode != CONV_TERMINAL_ERR_NOERROR) {
        emit progress(CONV_TERMINAL_PROGRESS_CONVERSION_FAILED);
        return;
    }

    QJsonValue projectEntry(QJsonValue::Undefined);
    const QJsonValue projects = ConvUtility::getValue(m_projectsPath, m_input);
    if (projects.isArray()) {
        const QJsonArray list = projects.toArray();
        // Rebuilt in array order on each call, so a position in this list is the index that
        // setProjectIndex() expects.
        m_projects.clear();
        for (const QJsonValue& project : list)
            m_projects.append(label(project, { "name", "id" }));
        // A chosen index is used even when there is a single project. One past the end leaves
        // projectEntry undefined, which turns into an empty project below.
        if (m_projectIndex >= 0) {
            if (m_projectIndex < list.size())
                projectEntry = list.at(m_projectIndex);
        } else if (list.size() == 1) {
            projectEntry = list.at(0);
        }
    } else if (projects.isObject()) {
        m_projects = QStringList { label(projects, { "name", "id" }) };
        projectEntry = projects;
    }
    if (m_projectIndex < 0 && m_projects.size() > 1) {
        emit progress(CONV_TERMINAL_PROGRESS_PROJECT_SELECTION);
        return;
    }
    const QJsonObject project = projectEntry.toObject();

    const QJsonValue floorEntry = ConvUtility::getValue(m_floorsPath, project);
    const QJsonArray floors = ConvUtility::toArray(floorEntry);
    // An array asks for a selection even if it holds one floor; a floor given as a single object
    // goes straight on.
    if (floorEntry.isArray() && m_floorSel.isEmpty()) {
        m_floors.clear();
        for (const QJsonValue& floor : floors)
            m_floors.append(label(floor, { "name", "description", "level", "id" }));
        emit progress(CONV_TERMINAL_PROGRESS_FLOOR_SELECTION);
        return;
    }

    const database::definition::type_brand_t brand = database::definition::type_brand_t::Keldo;
    database::persistent::ps_default_t generator(brand);
    generator.setBrand(brand);
    generator.generateData();
    database::persistent::ps_data_t* data = generator.getData();
    // Build creates objects with data as their parent, and Qt requires a child to live in its
    // parent's thread, so data has to belong to the thread running this method.
    data->moveToThread(QThread::currentThread());
    data->getVersions()->setDatabase(database::database_t::getVersion());

    auto* params = new ps_object_driver_knx_bus_detail_t(QString(), QString());
    auto* bus = new ps_object_drivers_knx_bus_t(
        true, 0, database::definition::type_interfaces_knx_t::TUNNELING, params, this);
    data->getDrivers()->getDriver_knx()->setBus(ps_drivers_knx_bus_map { { QStringLiteral("1"), bus } });

    Build build(this, data);
    // Counts the floors of the export, not the selected ones: with two floors and only one
    // selected, names still carry the floor prefix.
    build.severalFloors = floors.size() > 1;
    // Goes through all floors so that i stays the index the selection refers to. Floors are
    // therefore converted in export order, whatever the order of the selection.
    for (int i = 0; i < floors.size(); ++i) {
        // A single floor object is chosen by being the only one; a missing
        // floor entry (an undefined element) only when the selection names it.
        if (!floorEntry.isObject() && !m_floorSel.contains(i))
            continue;
        const QJsonObject floorJson = floors.at(i).toObject();
        build.floor = TerminalFloor::read(floorJson);
        // Fresh for each floor, so the page stack below receives only this floor's rooms.
        QMap<QString, ps_object_element_t*> floorRooms;
        const QJsonArray rooms = ConvUtility::toArray(ConvUtility::getValue(m_roomsPath, floorJson));
        for (const QJsonValue& room : rooms)
            build.convertRoom(room.toObject(), floorRooms);
        for (auto it = floorRooms.cbegin(); it != floorRooms.cend(); ++it)
            build.elements.insert(it.key(), it.value());
        // Floors follow one another, but within a floor the keys are in text order: rooms 2, 9 and
        // 10 are listed as 10, 2, 9.
        build.pageStack[QStringLiteral("0")].append(floorRooms.keys());
    }

    // Handed over only after the last floor, when the maps are complete, and before toJson()
    // writes the data out.
    data->getElements()->setObjects_list(build.elements);
    data->getElements()->setPage_stack(build.pageStack);
    data->getItems()->setObjects_list(build.items);

    const QJsonObject converted = data->toJson();
    if (converted.isEmpty()) {
        // The data could not be written (logged by toJson); never report
        // success with nothing to show.
        m_errorCode = CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB;
        // The error code stays set, so further convert() calls end at the first check until
        // loadExportForTesting() clears it.
        emit progress(CONV_TERMINAL_PROGRESS_CONVERSION_FAILED);
        return;
    }
    // Stored before the signal, because a directly connected slot may call getConvertedData()
    // while the signal is being emitted.
    m_convertedData = converted;
    emit progress(CONV_TERMINAL_PROGRESS_DONE);
}

QString ConvTerminal::getLocalizedErrorMsg(int err_code) const
{
    switch (err_code) {
    case CONV_TERMINAL_ERR_NOERROR:
        return QString();
    case 1:
        return tr("Failed to open file \"%1\"", "Terminal import error: failed to open file")
            .arg(m_file, 0, QLatin1Char(' '));
    case 2:
        return tr("File not found \"%1\"", "Terminal import error: file not found")
            .arg(m_file, 0, QLatin1Char(' '));
    case CONV_TERMINAL_ERR_NOT_SUPPORTED:
        return tr("Terminal import not supported", "Terminal import error: import not supported");
    case CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB:
        return tr("Terminal import failed! Converted data is empty",
            "Terminal import error: import failed due to empty converted data");
    default:
        // Codes without a case of their own end here, CONV_TERMINAL_ERR_INCOMPATIBLE_VERSION among
        // them.
        return tr("Unknown error", "Terminal import error: unknown error");
    }
}

QString ConvTerminal::getLocalizedProcessMsg(int step) const
{
    switch (step) {
    case CONV_TERMINAL_PROGRESS_PROJECT_SELECTION:
        return tr("Project selection", "Terminal import progress: Select target project to import");
    case CONV_TERMINAL_PROGRESS_FLOOR_SELECTION:
        return tr("Floor selection", "Terminal import progress: Select floors to import");
    case CONV_TERMINAL_PROGRESS_PROCESSING:
        return tr("Processing data", "Terminal import progress: processing data");
    case CONV_TERMINAL_PROGRESS_DONE_CONF_DRIVER_HINT:
        return tr("Terminal import done, please configure the created KNX driver.",
            "Terminal import progress: import done, configure knx driver hint");
    default:
        // Steps without a text, such as done or conversion failed, give an empty string.
        return QString();
    }
}
