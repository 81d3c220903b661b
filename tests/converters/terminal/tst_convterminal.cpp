// The terminal project converter: its state and texts as the settings page
// meets them (every converter refuses with 1001), and, through the test
// entry that hands an export in, the conversion: choices asked in order,
// group addresses merged into items, elements by function kind, rooms, pages
// and the KNX driver.

#include <terminal/convterminal.h>

#include <database/database.h>
#include <database/persistent/ps_default.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

QJsonObject groupAddress(const QString& addressName, const QString& address,
    const QString& action = QString(), const QString& dpt = QStringLiteral("1.001"))
{
    return { { "address_name", addressName }, { "address", address }, { "action", action },
        { "dpt_id", dpt } };
}

QJsonObject function(const QString& name, int typeId, const QJsonArray& addresses)
{
    return { { "name", name }, { "type_id", QString::number(typeId) },
        { "group_addresses", QJsonObject { { "group_address", addresses } } } };
}

QJsonObject room(const QString& name, const QJsonArray& functions)
{
    return { { "name", name }, { "description", name + " room" }, { "type_id", "2" },
        { "functions", QJsonObject { { "function", functions } } } };
}

QJsonObject floor(const QString& name, const QJsonValue& rooms)
{
    return { { "name", name }, { "rooms", QJsonObject { { "room", rooms } } } };
}

QJsonObject project(const QString& name, const QJsonValue& floors)
{
    return { { "name", name }, { "floors", QJsonObject { { "floor", floors } } } };
}

QJsonObject exportOf(const QJsonValue& projects)
{
    return { { "configuration", QJsonObject { { "projects", QJsonObject { { "project", projects } } } } } };
}

// One project with one floor object (no choice asked) holding these rooms.
QJsonObject singleFloorExport(const QJsonArray& rooms)
{
    return exportOf(project("Home", floor("Ground", rooms)));
}

QJsonObject lightKitchen()
{
    return singleFloorExport({ room("Kitchen",
        { function("Light", 1,
            { groupAddress("Light=ea", "1/1/1", "Switch"),
                groupAddress("Light=fb", "1/1/2", "Status") }) }) });
}

QJsonObject items(const QJsonObject& data)
{
    return data["items"].toObject()["objects_list"].toObject();
}

QJsonObject elements(const QJsonObject& data)
{
    return data["elements"].toObject()["objects_list"].toObject();
}

QJsonObject functionMap(const QJsonObject& data, const QString& key)
{
    return elements(data)[key].toObject()["function_map"].toObject();
}

QJsonArray pages(const QJsonObject& data)
{
    return data["elements"].toObject()["page_stack"].toObject()["0"].toArray();
}

} // namespace

class TestConvTerminal : public QObject
{
    Q_OBJECT

    // Converts exportJson with the given choices; the converted data when
    // the last step reported done, else an empty object.
    static QJsonObject convert(const QJsonObject& exportJson, QList<int> floors = {}, int projectIndex = -1)
    {
        ConvTerminal converter;
        converter.loadExportForTesting(exportJson);
        converter.setProjectIndex(projectIndex);
        converter.setFloorSel(floors);
        QSignalSpy progress(&converter, &ConvTerminal::progress);
        converter.convert();
        if (progress.size() != 1 || progress.at(0).at(0).toInt() != ConvTerminal::CONV_TERMINAL_PROGRESS_DONE)
            return QJsonObject();
        return converter.getConvertedData();
    }

private slots:
    void newConverterRefusesWithNotSupported()
    {
        ConvTerminal converter;
        QCOMPARE(converter.errorCode(), int(ConvTerminal::CONV_TERMINAL_ERR_NOT_SUPPORTED));
        QCOMPARE(converter.property("errorCode").toInt(), 1001);
        QCOMPARE(converter.errorMsg(), QString());
        QVERIFY(converter.getProjects().isEmpty() && converter.getFloors().isEmpty());
        QCOMPARE(converter.getProjectIndex(), -1);
        QVERIFY(converter.getFloorSel().isEmpty());

        converter.setProjectIndex(7);
        converter.setFloorSel({ 0, 2 });
        QSignalSpy progress(&converter, &ConvTerminal::progress);
        converter.convert();
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_CONVERSION_FAILED));
        // Choices are stored unchecked and nothing else moved.
        QCOMPARE(converter.getProjectIndex(), 7);
        QCOMPARE(converter.getFloorSel(), (QList<int> { 0, 2 }));
        QVERIFY(converter.getConvertedData().isEmpty());
        QVERIFY(converter.getProjects().isEmpty());
    }

    // What every conversion starts from.
    void generatorMakesAnEmptyProject()
    {
        using database::definition::type_brand_t;
        database::persistent::ps_default_t generator(type_brand_t::Velko);
        generator.setBrand(type_brand_t::Keldo);
        QCOMPARE(generator.getBrand(), type_brand_t::Keldo);
        QPointer<database::persistent::ps_data_t> first = generator.getData();
        QVERIFY(first);
        generator.generateData();
        QVERIFY(!first); // replaced data goes at once: nothing else holds it
        const QJsonObject json = generator.getData()->toJson();
        QCOMPARE(json["versions"].toObject()["database"].toString(), database::database_t::getVersion());
        QVERIFY(items(json).isEmpty() && elements(json).isEmpty());
        QVERIFY(json["drivers"].toObject()["driver_knx"].toObject()["bus"].toObject().isEmpty());
        QCOMPARE(json.keys(), database::persistent::ps_data_t().toJson().keys());
    }

    void texts_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("error 0") << true << 0 << ""
                                 << "";
        // Nothing gives a converter its file, so the quotes stay empty.
        QTest::newRow("error 1") << true << 1 << "Failed to open file \"\""
                                 << "Datei \"\" konnte nicht geöffnet werden";
        QTest::newRow("error 2") << true << 2 << "File not found \"\""
                                 << "Datei \"\" nicht gefunden";
        QTest::newRow("error 1000") << true << 1000 << "Unknown error"
                                    << "Unbekannter Fehler";
        QTest::newRow("error 1001") << true << 1001 << "Terminal import not supported"
                                    << "Terminal-Import wird nicht unterstützt";
        QTest::newRow("error 1002") << true << 1002 << "Terminal import failed! Converted data is empty"
                                    << "Terminal-Import fehlgeschlagen! Die konvertierten Daten sind leer";
        QTest::newRow("error -5") << true << -5 << "Unknown error"
                                  << "Unbekannter Fehler";
        QTest::newRow("step 1") << false << 1 << "Project selection"
                                << "Projektauswahl";
        QTest::newRow("step 2") << false << 2 << "Floor selection"
                                << "Etagenauswahl";
        QTest::newRow("step 4") << false << 4 << "Processing data"
                                << "Daten werden verarbeitet";
        QTest::newRow("step 5") << false << 5 << ""
                                << "";
        QTest::newRow("step 7")
            << false << 7 << "Terminal import done, please configure the created KNX driver."
            << "Terminal-Import abgeschlossen, bitte den angelegten KNX-Treiber konfigurieren.";
        QTest::newRow("step 8") << false << 8 << ""
                                << "";
    }
    void texts()
    {
        QFETCH(bool, error);
        QFETCH(int, code);
        QFETCH(QString, english);
        QFETCH(QString, german);
        ConvTerminal converter;
        const auto text = [&] {
            return error ? converter.getLocalizedErrorMsg(code) : converter.getLocalizedProcessMsg(code);
        };
        QCOMPARE(text(), english);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/localization/translations/app_de_DE.qm")));
        QCoreApplication::installTranslator(&translator);
        const QString translated = text();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, german);
    }

    void recordsRead_data()
    {
        QTest::addColumn<QString>("addressName");
        QTest::addColumn<QString>("dpt");
        QTest::addColumn<QStringList>("expected"); // name, object, main, sub
        QTest::newRow("plain") << "Kitchen light=ea"
                               << "1.001" << QStringList { "Kitchen light", "ea", "1", "001" };
        QTest::newRow("last = splits") << "a=b=c"
                                       << "5.003" << QStringList { "a=b", "c", "5", "003" };
        QTest::newRow("no =") << "Plain"
                              << "9" << QStringList { "Plain", "", "9", "" };
        QTest::newRow("empty dpt") << "x="
                                   << "" << QStringList { "x", "", "", "" };
        QTest::newRow("empty parts count") << "x=y"
                                           << ".7.1" << QStringList { "x", "y", "", "7" };
    }
    void recordsRead()
    {
        QFETCH(QString, addressName);
        QFETCH(QString, dpt);
        QFETCH(QStringList, expected);
        const TerminalGroupAddress record = TerminalGroupAddress::read(
            { { "address_name", addressName }, { "dpt_id", dpt }, { "address", "1/2/3" } });
        QCOMPARE((QStringList { record.name, record.objectName, record.dptMain, record.dptSub }), expected);
        QCOMPARE(record.address, QString("1/2/3"));
        QVERIFY(record.status.isEmpty() && record.key.isEmpty());
    }

    void numbersReadOnlyFromText()
    {
        const TerminalFloor floor = TerminalFloor::read(
            { { "id", "12" }, { "level", 2 }, { "name", 3 }, { "description", "Top" } });
        QCOMPARE(floor.id, 12);
        QCOMPARE(floor.level, 0); // a JSON number is no text
        QCOMPARE(floor.name, QString());
        QCOMPARE(TerminalRoom::read({ { "type_id", "x2" } }).type_id, 0);
        QCOMPARE(TerminalFunction::read({ { "type_id", "-4" } }).type_id, -4);
    }

    void workedExample()
    {
        const QJsonObject data = convert(lightKitchen());
        QVERIFY(!data.isEmpty());

        const QJsonObject itemMap = items(data);
        QCOMPARE(itemMap.keys(), QStringList { "1" });
        const QJsonObject item = itemMap["1"].toObject();
        QCOMPARE(item["id_driver"].toString(), QString("drivers/driver_knx/bus/1"));
        QCOMPARE(item["name"].toString(), QString("Light-Switch"));
        QCOMPARE(item["description"].toString(), QString("Light=ea"));
        QCOMPARE(item["enabled"].toBool(), true);
        QCOMPARE(item["command"].toString(), QString("1/1/1"));
        QCOMPARE(item["status"].toString(), QString("1/1/2"));
        QCOMPARE(item["feedback"].toString(), QString("1/1/2"));
        QCOMPARE(item["type"].toString(), QString("dtp_1"));
        QCOMPARE(item["typeformat"].toString(), QString("001"));
        QCOMPARE(item["interpreter"].toString(), QString());

        const QJsonObject elementMap = elements(data);
        QCOMPARE(elementMap.keys(), (QStringList { "1", "2" }));
        const QJsonObject light = elementMap["2"].toObject();
        QCOMPARE(light["@class"].toString(), QString("psoe_onoff"));
        QCOMPARE(light["element_type"].toInt(), 1);
        QCOMPARE(light["flags"].toInt(), 3);
        QCOMPARE(light["function_map"].toObject(), (QJsonObject { { "onoff", "1" } }));
        QCOMPARE(light["name"].toString(), QString("Light"));
        QCOMPARE(light["rooms"].toArray(), QJsonArray { "1" });
        const QJsonObject kitchen = elementMap["1"].toObject();
        QCOMPARE(kitchen["@class"].toString(), QString("psoe_room"));
        QCOMPARE(kitchen["name"].toString(), QString("Kitchen"));
        QCOMPARE(kitchen["description"].toString(), QString("Kitchen room"));
        QCOMPARE(kitchen["flags"].toInt(), 0x7C00000F);
        QCOMPARE(kitchen["element_list"].toArray(), QJsonArray { "2" });
        QCOMPARE(pages(data), QJsonArray { "1" });

        const QJsonObject knx = data["drivers"].toObject()["driver_knx"].toObject();
        QCOMPARE(knx["bus"].toObject().keys(), QStringList { "1" });
        QCOMPARE(data["versions"].toObject()["database"].toString(), QString("1.0.2"));
    }

    void convertingAgainGivesTheSameData()
    {
        ConvTerminal converter;
        converter.loadExportForTesting(lightKitchen());
        converter.convert();
        const QJsonObject first = converter.getConvertedData();
        converter.convert();
        QVERIFY(!first.isEmpty());
        QCOMPARE(converter.getConvertedData(), first);
    }

    // The pair merges whichever comes first, and always keeps the command's
    // fields; other object names and other types stay apart.
    void pairing_data()
    {
        QTest::addColumn<QJsonArray>("addresses");
        QTest::addColumn<QStringList>("expected"); // per item: name|description|command|status|feedback
        QTest::newRow("feedback first") << QJsonArray { groupAddress("Light=fb", "1/1/2", "Status"),
            groupAddress("Light=ea", "1/1/1", "Switch") }
                                        << QStringList { "Light-Switch|Light=ea|1/1/1|1/1/2|1/1/2" };
        QTest::newRow("other types stay apart") << QJsonArray {
            groupAddress("Light=ea", "1/1/1", "Switch"), groupAddress("Light=fb", "1/1/2", "Status", "5.001")
        } << QStringList { "Light-Switch|Light=ea|1/1/1||1/1/1", "Light-Status|Light=fb|1/1/2||1/1/2" };
        QTest::newRow("other names stay apart") << QJsonArray {
            groupAddress("Light=ea", "1/1/1", "Switch"), groupAddress("Lamp=fb", "1/1/2", "Status")
        } << QStringList { "Light-Switch|Light=ea|1/1/1||1/1/1", "Light-Status|Lamp=fb|1/1/2||1/1/2" };
        QTest::newRow("merged record moves to the end") << QJsonArray {
            groupAddress("Dim=%s", "1/1/5", "Dim", "5.001"), groupAddress("Light=ea", "1/1/1", "Switch"),
            groupAddress("Dim=%fb", "1/1/6", "Dim status", "5.001")
        } << QStringList { "Light-Switch|Light=ea|1/1/1||1/1/1", "Light-Dim|Dim=%s|1/1/5|1/1/6|1/1/6" };
        QTest::newRow("no object name and no pair")
            << QJsonArray { groupAddress("Plain", "1/1/1", "A"), groupAddress("Plain=zz", "1/1/2", "B") }
            << QStringList { "Light-A|Plain|1/1/1||1/1/1", "Light-B|Plain=zz|1/1/2||1/1/2" };
        QTest::newRow("umlaut pair") << QJsonArray {
            groupAddress("RGB=fb_grün", "2/0/2", "G status", "5.001"),
            groupAddress("RGB=%s_grün", "2/0/1", "G", "5.001")
        } << QStringList { "Light-G|RGB=%s_grün|2/0/1|2/0/2|2/0/2" };
        QTest::newRow("no address and call dropped") << QJsonArray { groupAddress("Light=ea", "", "Switch"),
            groupAddress("Scene=call", "3/0/0", "Call") }
                                                     << QStringList();
    }
    void pairing()
    {
        QFETCH(QJsonArray, addresses);
        QFETCH(QStringList, expected);
        const QJsonObject data
            = convert(singleFloorExport({ room("R", { function("Light", 999, addresses) }) }));
        QVERIFY(!data.isEmpty());
        const QJsonObject itemMap = items(data);
        QStringList actual;
        for (const QString& key : itemMap.keys()) {
            const QJsonObject item = itemMap[key].toObject();
            QStringList fields;
            for (const char* field : { "name", "description", "command", "status", "feedback" })
                fields << item[field].toString();
            actual << fields.join('|');
        }
        QCOMPARE(actual, expected);
        QCOMPARE(itemMap.keys().size(), expected.size());
        // An unknown kind makes items but no element: only the room is left.
        QCOMPARE(elements(data).keys(), QStringList { "1" });
    }

    void elementByKind_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QStringList>("objects"); // object names, in order, all with dpt 1.001
        QTest::addColumn<QString>("elementClass"); // empty: no element
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<QString>("extra"); // property=value checked on the element, or empty

        QTest::newRow("light") << 1 << QStringList { "ea" } << "psoe_onoff" << QStringList { "onoff" } << 3LL
                               << "element_type=1";
        QTest::newRow("dimmer") << 52 << QStringList { "ea", "%s" } << "psoe_dimmer"
                                << QStringList { "dimming", "onoff" } << 3LL << "";
        QTest::newRow("thermostat shared setpoint")
            << 3 << QStringList { "BASE", "STG_H", "Itemp" } << "psoe_thermostat"
            << QStringList { "setpoint_shared", "temperature" } << 0xC00003LL << "";
        QTest::newRow("thermostat heating, mode, calc")
            << 78 << QStringList { "STG_H", "MODE", "Stemp" } << "psoe_thermostat"
            << QStringList { "operation_mode", "setpoint_calc", "setpoint_heating" } << 0x1800003LL
            << "opm_type=2";
        QTest::newRow("shutter") << 4 << QStringList { "move", "step" } << "psoe_shutter"
                                 << QStringList { "updown", "updown_step" } << 3LL << "";
        QTest::newRow("shutter with position")
            << 1261 << QStringList { "move", "%mtp", "%mtlp" } << "psoe_shutterpercent"
            << QStringList { "lam_position", "position", "updown" } << 3LL << "";
        QTest::newRow("socket") << 41 << QStringList { "ea", "%s" } << "psoe_onoff" << QStringList { "onoff" }
                                << 3LL << "element_type=13";
        QTest::newRow("alarm takes every role")
            << 42 << QStringList { "ea", "Itemp", "zz" } << "psoe_onoff"
            << QStringList { "onoff", "temperature" } << 0x23LL << "element_type=5";
        QTest::newRow("rgb with white")
            << 1085 << QStringList { "ea_RGB_3byte", "%s_rot", "%s_weiß" } << "psoe_rgb"
            << QStringList { "color_rgb", "color_white" } << 0xA0000003LL << "";
        QTest::newRow("rgb channels, dimming")
            << 1085 << QStringList { "%s_rot", "%s_blau", "%s" } << "psoe_rgb"
            << QStringList { "color_blue", "color_red", "dimming" } << 0x40000003LL << "";
        QTest::newRow("no role the kind takes")
            << 1 << QStringList { "Itemp" } << "" << QStringList() << 0LL << "";
    }
    void elementByKind()
    {
        QFETCH(int, typeId);
        QFETCH(QStringList, objects);
        QFETCH(QString, elementClass);
        QFETCH(QStringList, roles);
        QFETCH(qint64, flags);
        QFETCH(QString, extra);
        QJsonArray addresses;
        for (int i = 0; i < objects.size(); ++i)
            addresses.append(groupAddress("F=" + objects[i], QString("1/0/%1").arg(i + 1), "A"));
        const QJsonObject data
            = convert(singleFloorExport({ room("R", { function("F", typeId, addresses) }) }));
        QVERIFY(!data.isEmpty());
        QCOMPARE(items(data).size(), objects.size());
        if (elementClass.isEmpty()) {
            QCOMPARE(elements(data).keys(), QStringList { "1" });
            QCOMPARE(elements(data)["1"].toObject()["element_list"].toArray(), QJsonArray());
            return;
        }
        const QJsonObject element = elements(data)["2"].toObject();
        QCOMPARE(element["@class"].toString(), elementClass);
        QCOMPARE(element["function_map"].toObject().keys(), roles);
        QCOMPARE(qint64(quint32(element["flags"].toInt())), flags);
        if (!extra.isEmpty()) {
            const QStringList pair = extra.split('=');
            QCOMPARE(element[pair[0]].toInt(), pair[1].toInt());
        }
    }

    void roleKeepsTheLastRecord()
    {
        const QJsonObject data = convert(singleFloorExport({ room("R",
            { function("F", 1,
                { groupAddress("A=ea", "1/0/1", "On A"), groupAddress("B=ea", "1/0/2", "On B") }) }) }));
        QCOMPARE(functionMap(data, "2"), (QJsonObject { { "onoff", "2" } }));
    }

    void keysShareOneCounter()
    {
        const QJsonArray lights { function("L1", 1, { groupAddress("L1=ea", "1/0/1") }),
            function("L2", 1, { groupAddress("L2=ea", "1/0/2") }),
            function("Nothing", 999, { groupAddress("N=ea", "1/0/9") }),
            function("L3", 1, { groupAddress("L3=ea", "1/0/3") }) };
        const QJsonObject data = convert(singleFloorExport({ room("First", lights),
            room("Second", { function("L4", 1, { groupAddress("L4=ea", "1/0/4") }) }) }));
        const QJsonObject elementMap = elements(data);
        // Room first, then its elements; an unrecognised function uses no key.
        QCOMPARE(elementMap["1"].toObject()["element_list"].toArray(), (QJsonArray { "2", "3", "4" }));
        QCOMPARE(elementMap["5"].toObject()["element_list"].toArray(), QJsonArray { "6" });
        QCOMPARE(elementMap.size(), 6);
        // Items count per function, elements or not.
        QCOMPARE(functionMap(data, "4"), (QJsonObject { { "onoff", "4" } }));
        QCOMPARE(functionMap(data, "6"), (QJsonObject { { "onoff", "5" } }));
        QCOMPARE(pages(data), (QJsonArray { "1", "5" }));
    }

    void pagesListRoomsInTextOrder()
    {
        QJsonArray rooms;
        for (int i = 0; i < 12; ++i)
            rooms.append(room(QString("R%1").arg(i), {}));
        const QJsonObject data = convert(singleFloorExport(rooms));
        QJsonArray expected;
        for (const char* key : { "1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9" })
            expected.append(key);
        QCOMPARE(pages(data), expected);
    }

    void missingPartsStillMakeRooms()
    {
        // A floor without rooms still yields one nameless room; a room
        // without functions an empty one.
        const QJsonObject data = convert(exportOf(project("P", QJsonObject { { "name", "Only" } })));
        const QJsonObject room = elements(data)["1"].toObject();
        QCOMPARE(room["name"].toString(), QString());
        QCOMPARE(room["element_list"].toArray(), QJsonArray());
        QCOMPARE(elements(data).size(), 1);
        QVERIFY(items(data).isEmpty());
    }

    void projectChoice()
    {
        ConvTerminal converter;
        converter.loadExportForTesting(exportOf(QJsonArray { QJsonObject { { "name", "" }, { "id", "" } },
            QJsonObject { { "id", "42" } }, project("Villa", floor("G", QJsonArray { room("Hall", {}) })) }));
        QSignalSpy progress(&converter, &ConvTerminal::progress);
        converter.convert();
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_PROJECT_SELECTION));
        QCOMPARE(converter.getProjects(), (QStringList { "-", "42", "Villa" }));
        QVERIFY(converter.getFloors().isEmpty() && converter.getConvertedData().isEmpty());

        converter.setProjectIndex(2);
        converter.convert();
        QCOMPARE(progress.size(), 2);
        QCOMPARE(progress.at(1).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
        QCOMPARE(elements(converter.getConvertedData())["1"].toObject()["name"].toString(), QString("Hall"));

        // An index past the end: the driver and nothing else.
        converter.setProjectIndex(7);
        converter.convert();
        QCOMPARE(progress.at(2).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
        const QJsonObject data = converter.getConvertedData();
        QVERIFY(elements(data).isEmpty() && items(data).isEmpty() && pages(data).isEmpty());
        QCOMPARE(data["drivers"].toObject()["driver_knx"].toObject()["bus"].toObject().keys(),
            QStringList { "1" });
    }

    void floorChoice()
    {
        const QJsonArray floors { QJsonObject { { "description", "Cellar" } },
            floor("Ground",
                QJsonArray { room(
                    "Hall", { function("Light", 1, { groupAddress("Light=ea", "1/1/1", "Switch") }) }) }),
            QJsonObject { { "level", "2" } } };
        ConvTerminal converter;
        converter.loadExportForTesting(exportOf(project("Home", floors)));
        QSignalSpy progress(&converter, &ConvTerminal::progress);
        converter.convert();
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_FLOOR_SELECTION));
        QCOMPARE(converter.getProjects(), QStringList { "Home" });
        QCOMPARE(converter.getFloors(), (QStringList { "Cellar", "Ground", "2" }));

        // Only the second floor, but names still carry the floor: there are several.
        converter.setFloorSel({ 1 });
        converter.convert();
        QCOMPARE(progress.at(1).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
        const QJsonObject data = converter.getConvertedData();
        QCOMPARE(items(data)["1"].toObject()["name"].toString(), QString("Ground.Light-Switch"));
        QCOMPARE(elements(data)["1"].toObject()["name"].toString(), QString("Ground.Hall"));
        QCOMPARE(elements(data)["2"].toObject()["description"].toString(), QString("Ground"));
        QCOMPARE(elements(data).size(), 2);
    }

    void oneFloorInAnArrayIsStillAsked()
    {
        ConvTerminal converter;
        converter.loadExportForTesting(
            exportOf(project("Home", QJsonArray { floor("Only", QJsonArray { room("Hall", {}) }) })));
        QSignalSpy progress(&converter, &ConvTerminal::progress);
        converter.convert();
        QCOMPARE(progress.at(0).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_FLOOR_SELECTION));
        QCOMPARE(converter.getFloors(), QStringList { "Only" });
        converter.setFloorSel({ 0 });
        converter.convert();
        QCOMPARE(progress.at(1).at(0).toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
        // One floor: no prefix.
        QCOMPARE(elements(converter.getConvertedData())["1"].toObject()["name"].toString(), QString("Hall"));
    }
};

QTEST_GUILESS_MAIN(TestConvTerminal)
#include "tst_convterminal.moc"
