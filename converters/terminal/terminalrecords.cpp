/*
 * Turns the JSON objects of a terminal export into plain records and says how the objects named in
 * group addresses relate to each other. The read functions take their fields through text and
 * number, so bad input ends as an empty string or 0 and never as an error. The lookups at the end
 * work on two constant tables that are built once and not changed afterwards. They compare whole
 * names, case included; a "%s" or "%vol" in the tables is a literal object name, not a format
 * placeholder.
 */
#include "terminalrecords.h"

#include <QHash>
#include <QStringList>

namespace {

QString text(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key)).toString();
}

// The field has to be a JSON string: "id": "12" gives 12, while "id": 12 without quotes gives 0,
// because text returns nothing for a JSON number. A caller cannot tell a real "0" from a value
// that failed to parse.
int number(const QJsonObject& json, const char* key)
{
    bool ok = false;
    const int value = text(json, key).toInt(&ok, 10);
    return ok ? value : 0;
}

// Both members are object names as they stand behind the "=" of an address name.
struct Pair
{
    QString command;
    QString feedback;
};

// In the order the pairing tries them.
const QVector<Pair>& pairs()
{
    // Each command occurs once here, so a lookup by command gives the same answer in any order.
    // The names with ß and ü match only if the compiler reads this source in the encoding it is
    // saved in.
    static const QVector<Pair> table {
        { QStringLiteral("ea"), QStringLiteral("fb") },
        { QStringLiteral("%s"), QStringLiteral("%fb") },
        { QStringLiteral("MODE"), QStringLiteral("MODE_fb") },
        { QStringLiteral("ValAd"), QStringLiteral("ValAd_fb") },
        { QStringLiteral("%mtp"), QStringLiteral("%pfb") },
        { QStringLiteral("%mtlp"), QStringLiteral("%lpfb") },
        { QStringLiteral("pause"), QStringLiteral("pause_fb") },
        { QStringLiteral("stop"), QStringLiteral("stop_fb") },
        { QStringLiteral("%vol"), QStringLiteral("%vol_vb") },
        { QStringLiteral("%vol_gr"), QStringLiteral("vol_gr_disp") },
        { QStringLiteral("mute_gr"), QStringLiteral("mute_gr_fb") },
        { QStringLiteral("mute"), QStringLiteral("mute_fb") },
        { QStringLiteral("line_in_play"), QStringLiteral("line_in_fb") },
        { QStringLiteral("loop"), QStringLiteral("loop_fb") },
        { QStringLiteral("shuf"), QStringLiteral("shuf_fb") },
        { QStringLiteral("%s_weiß"), QStringLiteral("fb_weiß") },
        { QStringLiteral("%s_blau"), QStringLiteral("fb_blau") },
        { QStringLiteral("%s_rot"), QStringLiteral("fb_rot") },
        { QStringLiteral("%s_grün"), QStringLiteral("fb_grün") },
    };
    return table;
}

const QHash<QString, QString>& roles()
{
    // Several objects may share a role, as "%vol" and "%vol_gr" both give "volume", so a role
    // cannot be turned back into one object. Some commands of the pair table, such as "stop" and
    // "mute", have no entry here.
    static const QHash<QString, QString> table {
        { QStringLiteral("ea"), QStringLiteral("onoff") },
        { QStringLiteral("%s"), QStringLiteral("dimming") },
        { QStringLiteral("MODE"), QStringLiteral("operation_mode") },
        { QStringLiteral("ValAd"), QStringLiteral("setpoint_offset") },
        { QStringLiteral("%mtp"), QStringLiteral("position") },
        { QStringLiteral("%mtlp"), QStringLiteral("lam_position") },
        { QStringLiteral("pause"), QStringLiteral("playpause") },
        { QStringLiteral("%vol"), QStringLiteral("volume") },
        { QStringLiteral("%vol_gr"), QStringLiteral("volume") },
        { QStringLiteral("line_in_play"), QStringLiteral("playpause") },
        { QStringLiteral("STG_H"), QStringLiteral("setpoint_heating") },
        { QStringLiteral("STG_K"), QStringLiteral("setpoint_cooling") },
        { QStringLiteral("Itemp"), QStringLiteral("temperature") },
        { QStringLiteral("Stemp"), QStringLiteral("setpoint_calc") },
        { QStringLiteral("BASE"), QStringLiteral("setpoint_shared") },
        { QStringLiteral("call"), QStringLiteral("knxscenario") },
        { QStringLiteral("move"), QStringLiteral("updown") },
        { QStringLiteral("step"), QStringLiteral("updown_step") },
        { QStringLiteral("prev_next_title"), QStringLiteral("previous") },
        { QStringLiteral("art"), QStringLiteral("track_interpret") },
        { QStringLiteral("title"), QStringLiteral("track_title") },
        { QStringLiteral("ea_RGB_3byte"), QStringLiteral("color_rgb") },
        { QStringLiteral("%s_weiß"), QStringLiteral("color_white") },
        { QStringLiteral("%s_blau"), QStringLiteral("color_blue") },
        { QStringLiteral("%s_rot"), QStringLiteral("color_red") },
        { QStringLiteral("%s_grün"), QStringLiteral("color_green") },
    };
    return table;
}

// Built before any converter exists, so that converters only ever read them.
const bool tablesBuilt = (pairs(), roles(), true);

} // namespace

TerminalFloor TerminalFloor::read(const QJsonObject& json)
{
    // The braces fill the fields in the order the header declares them. Swapping two fields of the
    // same type there would still compile and silently mix up the values.
    return { number(json, "id"), text(json, "name"), number(json, "level"), text(json, "description") };
}

TerminalRoom TerminalRoom::read(const QJsonObject& json)
{
    // type_id comes last in this record, after the description, and the values must keep that
    // order.
    return { number(json, "id"), text(json, "name"), text(json, "description"), number(json, "type_id") };
}

TerminalFunction TerminalFunction::read(const QJsonObject& json)
{
    return { number(json, "id"), text(json, "name"), number(json, "type_id"), number(json, "system_id"),
        number(json, "function_id"), text(json, "group") };
}

TerminalGroupAddress TerminalGroupAddress::read(const QJsonObject& json)
{
    TerminalGroupAddress record;
    const QString addressName = text(json, "address_name");
    // The last "=" separates, so a name may contain the sign itself: "Hall=Lamp=ea" gives the name
    // "Hall=Lamp" and the object "ea". Without any "=" the whole text is the name and objectName
    // stays empty.
    const int separator = addressName.lastIndexOf(QLatin1Char('='));
    if (separator < 0) {
        record.name = addressName;
    } else {
        record.name = addressName.left(separator);
        record.objectName = addressName.mid(separator + 1);
    }
    record.address = text(json, "address");
    record.action = text(json, "action");
    // The parts stay text, which keeps leading zeros: "1.001" gives "1" and "001". value returns
    // an empty string past the end, so "9" leaves dptSub empty, and a third part would be ignored.
    const QStringList dpt = text(json, "dpt_id").split(QLatin1Char('.'));
    record.dptMain = dpt.value(0);
    record.dptSub = dpt.value(1);
    // status and key are still empty here, since the export object is not asked for them.
    return record;
}

namespace terminal {

QString feedbackObjectOf(const QString& commandObject)
{
    // Works in one direction only: "ea" gives "fb", but "fb" gives an empty string because it is
    // not a command.
    for (const Pair& pair : pairs()) {
        if (pair.command == commandObject)
            return pair.feedback;
    }
    return QString();
}

QString roleOf(const QString& objectName)
{
    return roles().value(objectName);
}

bool isSkippedObject(const QString& objectName)
{
    // "call" has a role in the table too, so roleOf alone does not tell that an object is skipped.
    return objectName == QLatin1String("call");
}

} // namespace terminal
