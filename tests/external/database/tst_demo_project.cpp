/*
 * Loads the demo project's JSON resources once and checks that the program's classes reproduce
 * them and that the objects in them refer to each other correctly. initTestCase fills the members,
 * and the tests on the project and its live values only read from them, so none depends on
 * another's outcome. The larger tests gather their findings in a list and fail at the end with all
 * of them, while a plain QVERIFY or QCOMPARE leaves the test at once. The favorites are read
 * separately by their own test.
 */
#include <database/definition/type_object.h>
#include <database/persistent/objects/elements/element_factory.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/ps_data.h>
#include <database/realtime/rt_data.h>
#include <database/utility/serializer.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "jsondiff.h"

#include <algorithm>
#include <memory>

using namespace database;
using namespace database::persistent;
using namespace database::persistent::objects;

namespace {

// The demo project the program runs on when no core is there, as the program reads it.
const QString demoFolder = QStringLiteral(":/conf/demo/0/");

// Writes to error only on failure and leaves it alone otherwise, so the caller must pass in an
// empty string and test that, not the returned object: an empty object can also be a valid result.
QJsonObject readResource(const QString& name, QString* error)
{
    QFile file(demoFolder + name);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return QJsonObject();
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A text that fails to parse gives a null document, so this one test covers both broken JSON
    // and valid JSON whose top level is an array.
    if (!document.isObject())
        *error = QStringLiteral("%1: %2 at %3").arg(name, parseError.errorString()).arg(parseError.offset);
    return document.object();
}

// Fails listing every problem, one per line.
#define VERIFY_NO_PROBLEMS(problems) QVERIFY2((problems).isEmpty(), qPrintable((problems).join('\n')))

// Sets drop the order of the keys and allow the comparisons and differences the tests use, such as
// liveItems - itemKeys.
template <typename Map> QSet<QString> keysOf(const Map& map)
{
    const auto keys = map.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// The class name an element's "@class" gives: without its namespaces.
QString bareClassName(const QObject* object)
{
    // className() includes the namespaces, so a name like "a::b::psoe_room" is cut to its last
    // section, "psoe_room"; a name without "::" comes back whole.
    return QString::fromLatin1(object->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// How the program stores a PIN.
QString pinHash(const QString& pin)
{
    // The raw digest passes through a QString, which replaces bytes that are not valid UTF-8 with
    // U+FFFD. The result therefore differs from the plain Base64 of the digest, and taking out
    // this detour would break the comparison with the stored PIN in usersHaveTheirDefaultAccess.
    const QString digestText
        = QString::fromUtf8(QCryptographicHash::hash(pin.toUtf8(), QCryptographicHash::Sha1));
    return QString::fromLatin1(digestText.toUtf8().toBase64());
}

// The grammar of the rule editor: an If text is comparisons joined by "&" or
// "|", a Then or Else text one assignment.
const QRegularExpression ifPart(QStringLiteral(
    R"(^'?(@\w+)\[(\d+)\]\s*'?(==|!=|=|<>|>=|>|<=|<)\s*(((\d\.?)+)|('(([0-9]|[A-F]){2};){2}([0-9]|[A-F]){2};?)')$)"));
// Accepts "@item[12] = 21.5" or "@item[12]=FF;00;80", with capital hex digits only and an optional
// last semicolon. Unlike in ifPart, the three hex pairs stand without quotes, and "=" is the only
// operator.
const QRegularExpression assignment(
    QStringLiteral(R"(^(@\w+)\[(\d+)\]\s*(=)\s*(((\d\.?)+)|((([0-9]|[A-F]){2};){2}([0-9]|[A-F]){2};?))$)"));
// Has no anchors, so that globalMatch can find each reference inside a longer text. The first
// capture keeps the "@", as the keys of byRuleTag do; the second is the bare id.
const QRegularExpression reference(QStringLiteral(R"((@\w+)\[(\d+)\])"));

} // namespace

// Qt Test runs the private slots as tests, calling initTestCase before the others and skipping
// them when it fails. That is why the tests use m_realtime without checking it again.
class tst_demo_project : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void persistentReadsAndWritesBackUnchanged();
    void realtimeReadsAndWritesBackUnchanged();
    void everyElementKindIsMadeAsItsClass();
    void elementsRoomsAndPagesAgree();
    void referencesNameExistingObjects();
    void usersHaveTheirDefaultAccess();
    void favoritesAreEmpty();

private:
    // Kept after loading as the yardstick: the written project is compared with it, and its
    // "@class" entries say which class each element must have.
    QJsonObject m_persistentJson;
    QJsonObject m_realtimeJson;
    ps_data_t m_project;
    std::unique_ptr<realtime::rt_data_t> m_realtime;
};

void tst_demo_project::initTestCase()
{
    QString error;
    m_persistentJson = readResource(QStringLiteral("database_persistent.json"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_realtimeJson = readResource(QStringLiteral("database_realtime.json"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The project reports a failure through its return value and the error text, whereas the
    // serializer used for the live values throws, hence the two ways of checking.
    QVERIFY2(m_project.readJson(m_persistentJson, &error), qPrintable(error));
    try {
        // The unique_ptr takes over the object the serializer returns and deletes it with the test
        // class.
        m_realtime.reset(utility::serializer().deserialize<realtime::rt_data_t*>(m_realtimeJson));
    } catch (const QJsonSerializerException& exception) {
        QFAIL(qPrintable(exception.message()));
    }
    // A null result without an exception must stop the run here, because later tests dereference
    // the pointer.
    QVERIFY(m_realtime);
}

// A key lost between reading and writing is reported as "missing", one that the classes add as
// "unexpected", so a property added to a stored class may show up here first.
void tst_demo_project::persistentReadsAndWritesBackUnchanged()
{
    QString error;
    const QJsonObject written = m_project.toJson(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    COMPARE_JSON(written, m_persistentJson);
}

void tst_demo_project::realtimeReadsAndWritesBackUnchanged()
{
    QJsonObject written;
    try {
        // The variant carries only the raw pointer; m_realtime stays the owner.
        written = utility::serializer().serializeObject(QVariant::fromValue(m_realtime.get()));
    } catch (const QJsonSerializerException& exception) {
        QFAIL(qPrintable(exception.message()));
    }
    COMPARE_JSON(written, m_realtimeJson);
}

// Checks each element in two ways, by the class it was loaded as and by the class the factory
// makes from its type id, then makes sure that the demo covers all the kinds listed below.
void tst_demo_project::everyElementKindIsMadeAsItsClass()
{
    const QJsonObject elementsJson
        = m_persistentJson.value("elements").toObject().value("objects_list").toObject();
    const ps_elements_map elements = m_project.getElements()->getObjects();
    // The loop below visits only loaded elements, so one that was dropped while reading would go
    // unnoticed without this comparison of the keys.
    QCOMPARE(keysOf(elements), keysOf(elementsJson));

    QStringList problems;
    QSet<int> typeIds;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const QString declared = elementsJson.value(it.key()).toObject().value("@class").toString();
        const int typeId = it.value()->getTypeEnum();
        typeIds.insert(typeId);
        // The object made here serves only to compare class names and is deleted at the end of
        // each pass. A null from the factory is reported below as a type id that does not make the
        // class.
        const std::unique_ptr<ps_object_element_t> made(createElementOfType(typeId));
        if (bareClassName(it.value()) != declared)
            problems << QStringLiteral("element %1: made as %2, declared %3")
                            .arg(it.key(), bareClassName(it.value()), declared);
        else if (!made || bareClassName(made.get()) != declared)
            problems << QStringLiteral("element %1: type id %2 does not make a %3")
                            .arg(it.key())
                            .arg(typeId)
                            .arg(declared);
    }
    // Leaves the test if anything was found, so the list is empty when the check of the kinds
    // reuses it.
    VERIFY_NO_PROBLEMS(problems);

    using E = ps_object_element_t;
    // Written out by hand: a kind added to the enumeration is not demanded of the demo project
    // until it is added here too.
    const QSet<int> allKinds { E::ELEMENT_TYPE_ONOFF, E::ELEMENT_TYPE_DIMMER, E::ELEMENT_TYPE_RGB,
        E::ELEMENT_TYPE_SHUTTER_UPDOWN, E::ELEMENT_TYPE_SHUTTER_PERCENT, E::ELEMENT_TYPE_THERMOSTAT,
        E::ELEMENT_TYPE_MUSIC, E::ELEMENT_TYPE_CUSTOM_SLIDER, E::ELEMENT_TYPE_SCENARIO,
        E::ELEMENT_TYPE_RAFFSTORE, E::ELEMENT_TYPE_ROOM, E::ELEMENT_TYPE_COMMAND_BUTTON,
        E::ELEMENT_TYPE_PRESENCE_SIMULATION };
    const QMetaEnum kindNames = QMetaEnum::fromType<E::ELEMENT_TYPE>();
    for (const int kind : allKinds) {
        if (!typeIds.contains(kind))
            problems << QStringLiteral("no element of the kind %1").arg(kindNames.valueToKey(kind));
    }
    VERIFY_NO_PROBLEMS(problems);

    // Both kinds of scene tile: a sequence of the project and a KNX scene.
    bool sequence = false;
    bool knxScene = false;
    for (const ps_object_element_t* element : elements) {
        if (const auto* scenario = qobject_cast<const psoe_scenario*>(element)) {
            // The flag decides which field counts. A flagged tile needs a scene number of 0 or
            // more, any other a scenario id; one good tile of each sort is enough.
            if (scenario->getFlag(int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)))
                knxScene = knxScene || scenario->getKnxSceneNumber() >= 0;
            else
                sequence = sequence || !scenario->getScenario_id().isEmpty();
        }
    }
    QVERIFY2(sequence, "no sequence scene tile");
    QVERIFY2(knxScene, "no KNX scene tile with a scene number");
}

// Follows the links in both directions: pages list rooms and rooms list elements, while getRooms()
// of a room or an element must name the page or room that lists it.
void tst_demo_project::elementsRoomsAndPagesAgree()
{
    const ps_elements_map elements = m_project.getElements()->getObjects();
    const ps_items_map items = m_project.getItems()->getObjects();
    const map_stringlist pages = m_project.getElements()->getPage_stack();
    QStringList problems;

    // Demands exactly these two pages, so a third one fails as well. The parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    QCOMPARE(keysOf(pages), (QSet<QString> { "0", "sys" }));
    QVERIFY2(!pages.value("0").isEmpty(), "the home page lists no rooms");
    QSet<QString> roomsOnPages;
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        for (const QString& key : page.value()) {
            // value() gives null for an unknown key and qobject_cast passes null through, so a
            // missing element and one of another class get the same message. The next branch can
            // then dereference the pointer.
            if (!qobject_cast<const psoe_room*>(elements.value(key)))
                problems << QStringLiteral("page %1 lists %2, which is no room").arg(page.key(), key);
            else if (!elements.value(key)->getRooms().contains(page.key()))
                problems << QStringLiteral("room %1: rooms do not name its page %2").arg(key, page.key());
            roomsOnPages.insert(key);
        }
    }

    QSet<QString> inRooms;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const QVariantMap functions = it.value()->getFunction_map();
        for (auto function = functions.cbegin(); function != functions.cend(); ++function) {
            if (!items.contains(function.value().toString()))
                problems << QStringLiteral("element %1: function %2 names no item (\"%3\")")
                                .arg(it.key(), function.key(), function.value().toString());
        }
        const auto* room = qobject_cast<const psoe_room*>(it.value());
        if (!room)
            continue;
        if (!roomsOnPages.contains(it.key()))
            problems << QStringLiteral("room %1 is on no page").arg(it.key());
        // Collects the room's elements for the flag check below. A listed key without an element
        // adds a null pointer, which is why ofType tests the pointer first.
        QList<ps_object_element_t*> content;
        for (const QString& key : room->getElement_list()) {
            const ps_object_element_t* element = elements.value(key);
            if (!element)
                problems
                    << QStringLiteral("room %1 lists element %2, which does not exist").arg(it.key(), key);
            else if (!element->getRooms().contains(it.key()))
                problems << QStringLiteral("room %1 lists element %2, whose rooms do not name it")
                                .arg(it.key(), key);
            content << elements.value(key);
            inRooms.insert(key);
        }
        // A room shows a central function exactly when it holds an element for it.
        if (!pages.value("0").contains(it.key()))
            continue;
        // Only rooms on page "0" get this far. The parameter is generic because both the functions
        // of psoe_room and the lambdas made by ofType are passed in.
        const auto holds
            = [&content](auto test) { return std::any_of(content.cbegin(), content.cend(), test); };
        // Builds a predicate for one type. The number is captured by value, since the parameter is
        // gone by the time the predicate runs.
        const auto ofType = [](int type) {
            return [type](const ps_object_element_t* element) {
                return element && element->getTypeEnum() == type;
            };
        };
        const struct
        {
            int flag;
            bool held;
            const char* what;
        } centralFunctions[] = {
            { psoe_room::ROOM_FLAG_LIGHT_ENABLED, holds(&psoe_room::isLight), "light" },
            { psoe_room::ROOM_FLAG_SHUTTER_ENABLED, holds(&psoe_room::isShutter), "shutter" },
            { psoe_room::ROOM_FLAG_MUSIC_ENABLED, holds(ofType(ps_object_element_t::ELEMENT_TYPE_MUSIC)),
                "music" },
            { psoe_room::ROOM_FLAG_TEMPERATURE_ENABLED,
                holds(ofType(ps_object_element_t::ELEMENT_TYPE_THERMOSTAT)), "temperature" },
        };
        for (const auto& central : centralFunctions) {
            // A mismatch counts either way. A room with a thermostat but without the flag gives
            // "temperature flag clear, but holds a temperature element"; a set flag without a
            // thermostat gives "set" and "holds no".
            if (room->getFlag(central.flag) != central.held)
                problems << QStringLiteral("room %1: %2 flag %3, but %4 %2 element")
                                .arg(it.key(), central.what, central.held ? "clear" : "set",
                                    central.held ? "holds a" : "holds no");
        }
    }

    // Every element but the rooms sits in a room that lists it.
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        // Rooms are listed by pages instead, which the first loop has checked.
        if (qobject_cast<const psoe_room*>(it.value()))
            continue;
        if (!inRooms.contains(it.key()))
            problems << QStringLiteral("element %1 is in no room's element list").arg(it.key());
        // The reverse of the check above: a room the element names must exist, be a room and list
        // the element. An element may name several rooms.
        for (const QString& roomKey : it.value()->getRooms()) {
            const auto* room = qobject_cast<const psoe_room*>(elements.value(roomKey));
            if (!room || !room->getElement_list().contains(it.key()))
                problems << QStringLiteral("element %1: room %2 does not list it").arg(it.key(), roomKey);
        }
    }
    VERIFY_NO_PROBLEMS(problems);
}

// Takes the key sets of items, scenes, rules and notifications once, then looks up in them the ids
// used by schedules, scenes, scene tiles, rules, GUI functions and settings.
void tst_demo_project::referencesNameExistingObjects()
{
    const QSet<QString> itemKeys = keysOf(m_project.getItems()->getObjects());
    const QSet<QString> sceneKeys = keysOf(m_project.getScenary()->getObjects());
    const QSet<QString> ruleKeys = keysOf(m_project.getRules()->getObjects());
    const QSet<QString> notifyKeys = keysOf(m_project.getNotify()->getObjects());
    const ps_elements_map elements = m_project.getElements()->getObjects();
    // The objects a step or a rule text can name, by the tag it names them with.
    const QHash<QString, QSet<QString>> byStepType {
        { definition::type_object_t::item.ToString(), itemKeys },
        { definition::type_object_t::scenary.ToString(), sceneKeys },
        { definition::type_object_t::rules.ToString(), ruleKeys },
        { definition::type_object_t::notify.ToString(), notifyKeys },
    };
    const QHash<QString, QSet<QString>> byRuleTag { { "@item", itemKeys }, { "@scenary", sceneKeys },
        { "@rule", ruleKeys }, { "@notify", notifyKeys } };
    QStringList problems;

    // Shared by cron tasks, astro tasks and scenes; owner only labels the messages. A list without
    // steps is a problem in itself, and an unknown type is reported apart from an id that does not
    // exist.
    const auto checkSteps = [&](const QString& owner, const ps_objects_map& steps) {
        if (steps.isEmpty())
            problems << owner + ": no steps";
        for (auto step = steps.cbegin(); step != steps.cend(); ++step) {
            const QString type = step.value()->getType();
            if (!byStepType.contains(type))
                problems << QStringLiteral("%1 step %2: unknown type \"%3\"").arg(owner, step.key(), type);
            else if (!byStepType.value(type).contains(step.value()->getId()))
                problems << QStringLiteral("%1 step %2: %3 \"%4\" does not exist")
                                .arg(owner, step.key(), type, step.value()->getId());
        }
    };
    const ps_schedulers_map schedules = m_project.getSchedulers()->getObjects();
    for (auto it = schedules.cbegin(); it != schedules.cend(); ++it) {
        if (!elements.contains(it.value()->getId_element()))
            problems << QStringLiteral("schedule %1: element \"%2\" does not exist")
                            .arg(it.key(), it.value()->getId_element());
        const ps_crons_map crons = it.value()->getCrons();
        for (auto task = crons.cbegin(); task != crons.cend(); ++task)
            checkSteps(
                QStringLiteral("schedule %1 cron %2").arg(it.key(), task.key()), task.value()->getObjects());
        const ps_astro_map astros = it.value()->getAstro();
        for (auto task = astros.cbegin(); task != astros.cend(); ++task)
            checkSteps(
                QStringLiteral("schedule %1 astro %2").arg(it.key(), task.key()), task.value()->getObjects());
    }
    const ps_scenary_map scenes = m_project.getScenary()->getObjects();
    for (auto it = scenes.cbegin(); it != scenes.cend(); ++it)
        checkSteps(QStringLiteral("scene %1").arg(it.key()), it.value()->getObjects());
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const auto* scenario = qobject_cast<const psoe_scenario*>(it.value());
        // An empty id is let through, as a tile can do without a scenario;
        // everyElementKindIsMadeAsItsClass looks at which field a tile needs.
        if (scenario && !scenario->getScenario_id().isEmpty()
            && !sceneKeys.contains(scenario->getScenario_id()))
            problems << QStringLiteral("element %1: scene \"%2\" does not exist")
                            .arg(it.key(), scenario->getScenario_id());
    }

    const ps_rules_map rules = m_project.getRules()->getObjects();
    for (auto it = rules.cbegin(); it != rules.cend(); ++it) {
        const ps_object_rules_t* rule = it.value();
        // "@item[1]==1 & @item[2]>20.5" yields two conditions, trimmed before matching. A doubled
        // "&&" yields an empty piece between the signs, which is reported as no condition.
        const QStringList conditions = rule->getWhen_().split(QRegularExpression("[&|]"));
        for (const QString& condition : conditions) {
            if (!ifPart.match(condition.trimmed()).hasMatch())
                problems
                    << QStringLiteral("rule %1: \"%2\" is no condition").arg(it.key(), condition.trimmed());
        }
        // Matched without trimming, so a leading space already fails. The Then text is required,
        // while the Else text may be empty.
        if (!assignment.match(rule->getThen_()).hasMatch())
            problems << QStringLiteral("rule %1: \"%2\" is no assignment").arg(it.key(), rule->getThen_());
        if (!rule->getElse_().isEmpty() && !assignment.match(rule->getElse_()).hasMatch())
            problems << QStringLiteral("rule %1: \"%2\" is no assignment").arg(it.key(), rule->getElse_());
        // The space keeps the end of one text and the start of the next from running together into
        // a reference that neither contains.
        const QString texts = QStringList { rule->getWhen_(), rule->getThen_(), rule->getElse_() }.join(' ');
        for (auto match = reference.globalMatch(texts); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // A tag that is not in byRuleTag gives an empty set, so an unknown tag is reported
            // just like an unknown id.
            if (!byRuleTag.value(found.captured(1)).contains(found.captured(2)))
                problems << QStringLiteral("rule %1: %2 names nothing").arg(it.key(), found.captured(0));
        }
    }

    const QJsonObject guiFunctions = m_project.getStorage()->list("guifunction");
    QStringList guiNames;
    for (auto it = guiFunctions.begin(); it != guiFunctions.end(); ++it) {
        const QJsonObject function = it.value().toObject();
        guiNames << function.value("name").toString();
        if (!itemKeys.contains(function.value("id").toString()))
            problems << QStringLiteral("GUI function %1: item \"%2\" does not exist")
                            .arg(it.key(), function.value("id").toString());
    }
    // The object is walked in the order of its keys, not of the names, so sorting makes the
    // comparison independent of the keys. A further or doubled name fails too.
    guiNames.sort();
    QCOMPARE(guiNames, (QStringList { "visu_temp_in", "visu_temp_out" }));

    // Items the settings point at.
    const auto* clock = m_project.getDrivers()->getClock();
    const auto* smartbutton = m_project.getSmartbutton();
    const QList<QPair<QString, QString>> settingItems {
        { "clock time", clock->getId_item_time() },
        { "clock date", clock->getId_item_date() },
        { "clock date and time", clock->getId_item_datetime() },
        { "smart button index", smartbutton->getId_item_listen_index() },
        { "smart button LED", smartbutton->getId_item_rgb() },
        { "presence simulation", m_project.getPresencesimulation()->getIdItem() },
    };
    // An empty id means that the setting points at no item, which is allowed; only an id that is
    // set must exist.
    for (const auto& setting : settingItems) {
        if (!setting.second.isEmpty() && !itemKeys.contains(setting.second))
            problems << QStringLiteral("%1: item \"%2\" does not exist").arg(setting.first, setting.second);
    }

    // The live values are those of the project's items and scenes, every one of them.
    const QSet<QString> liveItems = keysOf(m_realtime->getItems()->getObjects());
    // The two set differences together demand equal keys: first live items the project does not
    // have, then project items without a live value.
    for (const QString& key : liveItems - itemKeys)
        problems << QStringLiteral("realtime item %1 is no item of the project").arg(key);
    for (const QString& key : itemKeys - liveItems)
        problems << QStringLiteral("item %1 has no live value").arg(key);
    for (const QString& key : keysOf(m_realtime->getScenary()->getObjects()) - sceneKeys)
        problems << QStringLiteral("realtime scene %1 is no scene of the project").arg(key);
    VERIFY_NO_PROBLEMS(problems);
}

void tst_demo_project::usersHaveTheirDefaultAccess()
{
    const ps_users_map users = m_project.getUsers()->getObjects();
    // value() gives null for a missing key, so the check that follows has to come before the first
    // use of the pointer; the same goes for user 99.
    const ps_object_user_t* anonymous = users.value("0");
    QVERIFY2(anonymous, "no user 0");
    QCOMPARE(anonymous->getPerm(), 63);
    QCOMPARE(anonymous->getPin(), QString());
    const ps_object_user_t* administrator = users.value("99");
    QVERIFY2(administrator, "no user 99");
    QCOMPARE(administrator->getPerm(), -1);
    // Only the hash is stored, so the expected PIN has to be hashed in the same way before
    // comparing.
    QCOMPARE(administrator->getPin(), pinHash("58013"));

    // Everybody else logs in with a PIN of their own.
    QSet<QString> pins { administrator->getPin() };
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        // Both fixed users were checked above. User 0 has no PIN and would fail the next check,
        // and the PIN of user 99 is already in the set and would count as shared.
        if (it.key() == "0" || it.key() == "99")
            continue;
        QVERIFY2(!it.value()->getPin().isEmpty(), qPrintable("user " + it.key() + " has no PIN"));
        // Equal PINs give equal hashes, so comparing the stored texts is enough to find two users
        // with the same PIN.
        QVERIFY2(!pins.contains(it.value()->getPin()), qPrintable("user " + it.key() + " shares a PIN"));
        pins.insert(it.value()->getPin());
    }
    // Users 0 and 99 are known to exist by now, so four means at least two others.
    QVERIFY2(users.size() >= 4, "no family members");
}

void tst_demo_project::favoritesAreEmpty()
{
    QString error;
    const QJsonObject favorites = readResource(QStringLiteral("favorites.json"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Compares the whole object, so any key besides "element_list" is reported as unexpected.
    COMPARE_JSON(favorites, (QJsonObject { { "element_list", QJsonArray() } }));
}

// Supplies a main() with a QCoreApplication, so the test needs no display. The moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_demo_project)

#include "tst_demo_project.moc"
