/*
 * Answers questions about KNX data point types from fixed tables, so that tag, enum value and
 * display name stay tied to one row. The type table is indexed by enum value; lookups turn a tag
 * into its row number and back, and names are translated at each call. Further tables tell which
 * tags fit an element function and how a DPT 5 byte is scaled, with answers for KNX and BAOS
 * drivers only. The selection model is created once from the offered rows and refreshed on each
 * request.
 */
#include "drivervocabulary.h"

#include "datamodels/prefmodel.h"
#include "datamodels/prefmodelelement.h"

#include <QCoreApplication>
#include <QHash>
#include <QQmlEngine>

#include <initializer_list>

namespace {

// Must match the context written in the QT_TRANSLATE_NOOP3 calls. translate() finds a message by
// context, source text and comment together, and returns the source text untranslated when one of
// them differs.
const char* const kContext = "DriverStore";

// QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, so the two fields must keep
// this order.
struct Message
{
    const char* source;
    const char* comment;
};

struct DptEntry
{
    const char* tag;
    // False keeps the type out of supportedKnxDptTags and so out of the selection list; the tag,
    // enum and name lookups still know it.
    bool offered;
    Message name;
};

// Indexed by KnxDtpEnum. Each name states the type's size; keep it in step with the size
// expressions further down, which the ETS import matches datapoint sizes with.
const DptEntry kDpts[] = {
    { "dtp_1", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 1 (1 bit) Switch", "Localized knx data point type 1 short name") },
    { "dtp_2", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 2 (2 bit) Priority", "Localized knx data point type 2 short name") },
    { "dtp_3", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 3 (1/4+ bit) Dimming", "Localized knx data point type 3 short name") },
    { "dtp_4", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 4 (1 byte) ASCII character", "Localized knx data point type 4 short name") },
    // The comment's "hort" is how the catalogues know this message.
    { "dtp_5", true,
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 5 (1 byte)", "Localized knx data point type 5 hort name") },
    { "dtp_6", true,
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 6 (1 byte) Integer -128..127",
            "Localized knx data point type 6 short name") },
    { "dtp_7", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 7 (2 byte) Integer 0..65535", "Localized knx data point type 7 short name") },
    { "dtp_8", true,
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 8 (2 byte) Integer ±32767",
            "Localized knx data point type 8 short name") },
    { "dtp_9", true,
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 9 (2 byte) Float ±670760.96",
            "Localized knx data point type 9 short name") },
    { "dtp_10", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 10 (3 byte) Time", "Localized knx data point type 10 short name") },
    { "dtp_11", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 11 (3 byte) Date", "Localized knx data point type 11 short name") },
    { "dtp_11_knx", false,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 11 knx (3 byte) Date", "Localized knx data point type 11 knx short name") },
    // Same text as DPT 11; the comment keeps it a message of its own.
    { "dtp_11_yyyy", false,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 11 (3 byte) Date", "Localized knx data point type 11 yyyy short name") },
    { "dtp_12", true,
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 12 (4 byte) Integer 0...4294967295",
            "Localized knx data point type 12 short name") },
    { "dtp_13", true,
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 13 (4 byte) Integer ±2147483647",
            "Localized knx data point type 13 short name") },
    { "dtp_14", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 14 (4 byte) Float", "Localized knx data point type 14 short name") },
    { "dtp_15", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 15 (4 byte) Access control", "Localized knx data point type 15 short name") },
    { "dtp_16", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 16 (14 byte) ASCII string", "Localized knx data point type 16 short name") },
    { "dtp_18", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 18 (1 byte) scene control", "Localized knx data point type 18 short name") },
    { "dtp_19", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 19 (8 byte) date and time", "Localized knx data point type 19 short name") },
    { "dtp_20", true,
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 20 (1 byte) 8-Bit enumeration",
            "Localized knx data point type 20 short name") },
    { "dtp_232", true,
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 232 (3 byte) RGB", "Localized knx data point type 232 short name") },
};
constexpr int kDptCount = int(sizeof(kDpts) / sizeof(kDpts[0]));
// Catches a missing or extra row, but not two rows in the wrong order. Values are row positions
// and not DPT numbers: the two DPT 11 variants push dtp_12 to 13, and dtp_232 is 21.
static_assert(kDptCount == DriverVocabulary::KNX_DPT_232 + 1, "one table row per KnxDtpEnum value");

// DPT 5 is the one type whose stored subtype changes what an item's value means: the raw byte
// scaled to percent or degrees, or taken as it is.
struct Dpt5Subtype
{
    const char* typeformat;
    Message name;
    // Factor for the raw byte, kept as text: 100/255 for percent and 360/255 for degrees, so that
    // 255 comes out as 100 or 360.
    const char* interpreter;
};

const Dpt5Subtype kDpt5Subtypes[] = {
    { "001",
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 5 (1 byte) 0-100%", "Localized knx data point type 5.001 0-100 short name"),
        "0.392156863" },
    { "010",
        QT_TRANSLATE_NOOP3(
            "DriverStore", "DPT 5 (1 byte) 0-255", "Localized knx data point type 5.010 0-255 short name"),
        "" },
    { "003",
        QT_TRANSLATE_NOOP3("DriverStore", "DPT 5 (1 byte) 0-360\u00b0",
            "Localized knx data point type 5.003 0-360 short name"),
        "1.411764705" },
};

// Compares the whole text, leading zeros included: "1" does not find "001". Null means no such
// subtype, and each caller has its own fallback for it.
const Dpt5Subtype* dpt5Subtype(const QString& typeformat)
{
    for (const Dpt5Subtype& subtype : kDpt5Subtypes) {
        if (typeformat == QLatin1String(subtype.typeformat))
            return &subtype;
    }
    return nullptr;
}

bool isBusDriver(int driverType)
{
    return driverType == DriverVocabulary::DRIVER_TYPE_KNX
        || driverType == DriverVocabulary::DRIVER_TYPE_BAOS;
}

// Every alternative has its own anchors because "|" binds weaker than they do: "dtp_7" and "dtp_8"
// give "^dtp_7$|^dtp_8$". Without them a search for dtp_1 would also hit dtp_10. Tags are not
// escaped, so they must hold no characters with a meaning in expressions.
QString wholeTagAlternation(std::initializer_list<const char*> tags)
{
    QStringList alternatives;
    for (const char* tag : tags)
        alternatives.append(QStringLiteral("^%1$").arg(QLatin1String(tag)));
    return alternatives.join(QLatin1Char('|'));
}

// Maps an element function to the tags its item may have, several of them joined by a comma
// without a space. The table is built on the first call and kept.
const QHash<QString, QString>& elementFunctionDpts()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> result;
        const auto give = [&result](std::initializer_list<const char*> keys, const QString& tags) {
            // insert replaces an earlier value, so a key put into two lists would keep only the
            // tags of the later one.
            for (const char* key : keys)
                result.insert(QLatin1String(key), tags);
        };
        // The louvre functions of a venetian blind drive the same objects as a shutter's.
        give({ "onoff", "playpause", "next", "previous", "updown", "updown_step", "lam_updown",
                 "lam_updown_step", "opm_auto", "opm_com", "opm_pre", "opm_eco", "opm_off", "opm_offon",
                 "fan_automan", "wintersummer", "heating_onoff", "cooling_onoff", "fan_onoff", "lock_ui" },
            QStringLiteral("dtp_1"));
        give({ "dimming", "volume", "position", "lam_position", "color_white", "color_red", "color_green",
                 "color_blue", "fan_speed" },
            QStringLiteral("dtp_5"));
        // HVAC modes are DPT 20.102; projects made before that carry them as DPT 5 and must keep
        // finding their items. Humidity is created as DPT 9.007; DPT 5 percentages stay valid.
        give({ "operation_mode" }, QStringLiteral("dtp_20,dtp_5"));
        give({ "humidity" }, QStringLiteral("dtp_9,dtp_5"));
        give({ "knxscenario" }, QStringLiteral("dtp_5,dtp_18"));
        give({ "setpoint_heating", "setpoint_cooling", "setpoint_shared", "setpoint_calc", "temperature" },
            QStringLiteral("dtp_9"));
        give({ "setpoint_offset" }, QStringLiteral("dtp_6"));
        give({ "track_title", "track_interpret" }, QStringLiteral("dtp_16"));
        give({ "clock_time" }, QStringLiteral("dtp_10"));
        give({ "clock_date" }, QStringLiteral("dtp_11"));
        give({ "clock_datetime" }, QStringLiteral("dtp_19"));
        give({ "color_rgb" }, QStringLiteral("dtp_232"));
        return result;
    }();
    return table;
}

} // namespace

DriverVocabulary::DriverVocabulary(QObject* parent) : QObject(parent) { }

// The offered tags in table order, collected once. The two DPT 11 variants are left out, which
// makes 20 tags from 22 rows.
const QStringList& DriverVocabulary::supportedKnxDptTags()
{
    static const QStringList tags = [] {
        QStringList result;
        for (const DptEntry& entry : kDpts) {
            if (entry.offered)
                result.append(QLatin1String(entry.tag));
        }
        return result;
    }();
    return tags;
}

QString DriverVocabulary::getKnxDptTag(int type) const
{
    // Numbers outside 0 to 21 give an empty text and never reach the table.
    if (type < 0 || type >= kDptCount)
        return QString();
    return QLatin1String(kDpts[type].tag);
}

// An exact, case-sensitive match whose row number is the enum value. Types that are not offered
// are found as well.
int DriverVocabulary::getKnxDptEnum(const QString& type) const
{
    for (int value = 0; value < kDptCount; ++value) {
        if (type == QLatin1String(kDpts[value].tag))
            return value;
    }
    return KNX_DPT_UNKNOWN;
}

QString DriverVocabulary::getLocalizedKnxDptName(const QString& type, const QString& typeformat) const
{
    const int value = getKnxDptEnum(type);
    if (value == KNX_DPT_UNKNOWN)
        return QString();
    // The subtype matters for DPT 5 alone: "dtp_5" with "003" gives the 0-360 name, while an
    // unknown subtype falls through to the general "DPT 5 (1 byte)".
    if (value == KNX_DPT_5) {
        if (const Dpt5Subtype* subtype = dpt5Subtype(typeformat))
            return QCoreApplication::translate(kContext, subtype->name.source, subtype->name.comment);
    }
    return QCoreApplication::translate(kContext, kDpts[value].name.source, kDpts[value].name.comment);
}

QString DriverVocabulary::getInterpreterForDpt(
    int driver_type, const QString& type, const QString& typeformat) const
{
    // Must come before the subtype search, which looks at typeformat alone: "dtp_9" with "001"
    // would otherwise get the percent factor of DPT 5.
    if (!isTypeformatAvail(driver_type, type))
        return QString();
    const Dpt5Subtype* subtype = dpt5Subtype(typeformat);
    return subtype ? QString::fromLatin1(subtype->interpreter) : QString();
}

bool DriverVocabulary::isTypeformatAvail(int driver_type, const QString& type) const
{
    return isBusDriver(driver_type) && type == QLatin1String(kDpts[KNX_DPT_5].tag);
}

QString DriverVocabulary::getElementFunctionDpts(const QString& functionKey, int driverTypeEnum) const
{
    // KNX and BAOS share one answer; other driver types and unknown functions give an empty text.
    if (!isBusDriver(driverTypeEnum))
        return QString();
    return elementFunctionDpts().value(functionKey);
}

// Types below one byte, such as dtp_1, are in none of the four size expressions, nor are dtp_16
// and dtp_19 with 14 and 8 bytes.
QString DriverVocabulary::getRegExKnxDptsByte1() const
{
    return wholeTagAlternation({ "dtp_4", "dtp_5", "dtp_6", "dtp_18", "dtp_20" });
}

QString DriverVocabulary::getRegExKnxDptsByte2() const
{
    return wholeTagAlternation({ "dtp_7", "dtp_8", "dtp_9" });
}

QString DriverVocabulary::getRegExKnxDptsByte3() const
{
    // The closing anchor keeps dtp_11 from matching dtp_11_knx or dtp_11_yyyy.
    return wholeTagAlternation({ "dtp_10", "dtp_11", "dtp_232" });
}

QString DriverVocabulary::getRegExKnxDptsByte4() const
{
    return wholeTagAlternation({ "dtp_12", "dtp_13", "dtp_14", "dtp_15" });
}

PrefModel* DriverVocabulary::knxDptSelectionModel()
{
    if (!m_knxDptSelectionModel) {
        m_knxDptSelectionModel = new PrefModel(this);
        // Keeps the QML engine from deleting the shared model while the member still points to it.
        QQmlEngine::setObjectOwnership(m_knxDptSelectionModel, QQmlEngine::CppOwnership);
    }
    PrefModel* model = m_knxDptSelectionModel;
    const QStringList& tags = supportedKnxDptTags();
    // Rows already there are rewritten in place at each call, so their titles follow the language
    // installed now.
    for (int i = 0; i < tags.size(); ++i) {
        // A page may have removed rows; put back what is missing rather than index past the end.
        PrefModelElement* row = i < model->count() ? model->get(i) : nullptr;
        const bool added = !row;
        if (added)
            row = new PrefModelElement(model);
        row->setEntryTitle(getLocalizedKnxDptName(tags.at(i), QString()));
        row->setEntryTag(tags.at(i));
        // Only DPT 5 has a subtype page after the type.
        row->setEntryEnableArrow(tags.at(i) == QLatin1String(kDpts[KNX_DPT_5].tag));
        if (added)
            model->append(row);
    }
    model->updateData();
    return model;
}

int DriverVocabulary::driverTypeOfId(const QString& id_driver)
{
    // Whole parts are compared, so "driver_knx_2" is not taken for KNX. The names must match those
    // driverKind writes. Their position is not checked, and KNX is tried first.
    const QStringList parts = id_driver.split(QLatin1Char('/'));
    if (parts.contains(QLatin1String("driver_knx")))
        return DRIVER_TYPE_KNX;
    if (parts.contains(QLatin1String("driver_baos")))
        return DRIVER_TYPE_BAOS;
    return DRIVER_TYPE_UNKNOWN;
}
