// The driver and item pages' texts and the address rules of DriverVocabulary.

#include "drivervocabulary.h"

#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

using utility::logs::LOG_WARNING;

namespace {

// Qt looks a message up by context, source and comment together, so this must stay equal to the
// "DriverStore" written in the QT_TRANSLATE_NOOP3 entries below, whatever the class is called. A
// mismatch would show the English source in every language.
const char* const kContext = "DriverStore";

// QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, so the order of these two
// fields is what lets the tables below be filled with it.
struct Message
{
    const char* source;
    // Null marks a text that bypasses the catalogues, such as the "-" of accessPortClose.
    const char* comment;
};

QString translated(const Message& message)
{
    // A message without a comment is a sign, not a word, and is shown as it is.
    if (!message.comment)
        return QString::fromUtf8(message.source);
    // The lookup runs on each call and the tables keep the English source, so a text asked for
    // after a language change comes out in the new language.
    return QCoreApplication::translate(kContext, message.source, message.comment);
}

// The texts of one realtime status key, by the value the core reports: no value yet, "0", "1",
// anything else. The comments are the catalogues' identities of these messages; some name the
// opposite value or another wording of the subject, and must stay so.
struct StatusTexts
{
    // Compared exactly, case and spelling included, with the key passed to
    // getLocalizedDriverStatus.
    const char* key;
    // Indexed by position: 0 for an empty value, 1 for "0", 2 for "1", 3 for other numbers. All
    // four places must be filled, because getLocalizedDriverStatus reads them without a check.
    Message knx[4];
    Message baos[4];
};

// The position decides, not the comment: accessPortClose with the value "0" takes entry 1 and
// reads "Open", although that entry's comment speaks of "1". Reordering a row to agree with its
// comments would swap the meaning on screen.
const StatusTexts kStatusTexts[] = {
    { "accessPortClose",
        { { "-", nullptr },
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Open", "Localized status for KNX driver connection port with value: \"1\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Closed", "Localized status for KNX driver connection port with value: \"0\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for KNX driver connection port for unknown value") },
        { { "-", nullptr },
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Open", "Localized status for BAOS driver connection port with value: \"1\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Closed",
                "Localized status for BAOS driver connection port with value: \"0\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for BAOS driver connection port for unknown value") } },
    { "accessPortError",
        { QT_TRANSLATE_NOOP3(
              "DriverStore", "No error", "Localized status for KNX driver error with value: \"\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "No error", "Localized status for KNX driver error with value: \"0\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Error", "Localized status for KNX driver error with value: \"1\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Unknown", "Localized status for KNX driver error for unknown value") },
        { QT_TRANSLATE_NOOP3(
              "DriverStore", "No error", "Localized status for BAOS driver error with value: \"\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "No error", "Localized status for BAOS driver error with value: \"0\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Error", "Localized status for BAOS driver error with value: \"1\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Unknown", "Localized status for BAOS driver error for unknown value") } },
    { "accessPortTeminate",
        { QT_TRANSLATE_NOOP3(
              "DriverStore", "No error", "Localized status for KNX driver port termination with value: \"\""),
            QT_TRANSLATE_NOOP3("DriverStore", "No error",
                "Localized status for KNX driver port termination with value: \"0\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "Error", "Localized status for KNX driver port termination with value: \"1\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for KNX driver port termination for unknown value") },
        { QT_TRANSLATE_NOOP3("DriverStore", "No error",
              "Localized status for BAOS driver port termination with value: \"\""),
            QT_TRANSLATE_NOOP3("DriverStore", "No error",
                "Localized status for BAOS driver port termination with value: \"0\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Error",
                "Localized status for BAOS driver port termination with value: \"1\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for BAOS driver port termination for unknown value") } },
    { "busDisconnected",
        { QT_TRANSLATE_NOOP3("DriverStore", "Not connected",
              "Localized status for KNX driver bus connection with value: \"\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Connected",
                "Localized status for KNX driver bus connection with value: \"0\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Disconnected",
                "Localized status for KNX driver bus connection with value: \"1\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for KNX driver bus connection for unknown value") },
        { QT_TRANSLATE_NOOP3("DriverStore", "Not connected",
              "Localized status for BAOS driver bus connection with value: \"\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Connected",
                "Localized status for BAOS driver bus connection with value: \"0\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Disconnected",
                "Localized status for BAOS driver bus connection with value: \"1\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for BAOS driver bus connection for unknown value") } },
    { "deviceNotFound",
        { QT_TRANSLATE_NOOP3(
              "DriverStore", "OK", "Localized status for driver KNX device not found with value: \"\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "OK", "Localized status for driver KNX device not found with value: \"0\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Not found",
                "Localized status for KNX driver device not found with value: \"1\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for driver KNX device not found for unknown value") },
        { QT_TRANSLATE_NOOP3(
              "DriverStore", "OK", "Localized status for BAOS driver device not found with value: \"\""),
            QT_TRANSLATE_NOOP3(
                "DriverStore", "OK", "Localized status for BAOS driver device not found with value: \"0\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Not found",
                "Localized status for BAOS driver device not found with value: \"1\""),
            QT_TRANSLATE_NOOP3("DriverStore", "Unknown",
                "Localized status for BAOS driver device not found for unknown value") } },
};

// The texts of the two status keys that do not fit the four-value scheme: loop_execution is a
// truth value and interfaceId a number.
struct FlagTexts
{
    Message running;
    Message stopped;
    // Shown in place of an interfaceId below zero.
    Message noInterface;
};

const FlagTexts kKnxFlagTexts = {
    QT_TRANSLATE_NOOP3(
        "DriverStore", "Running", "Localized status for KNX driver loop execution with value: \"true\""),
    QT_TRANSLATE_NOOP3(
        "DriverStore", "Stopped", "Localized status for KNX driver loop execution with value: \"false\""),
    QT_TRANSLATE_NOOP3(
        "DriverStore", "Not found", "Localized status for KNX interface ID with value: \"-1\""),
};

const FlagTexts kBaosFlagTexts = {
    QT_TRANSLATE_NOOP3(
        "DriverStore", "Running", "Localized status for BAOS driver loop execution with value: \"true\""),
    QT_TRANSLATE_NOOP3(
        "DriverStore", "Stopped", "Localized status for BAOS driver loop execution with value: \"false\""),
    QT_TRANSLATE_NOOP3(
        "DriverStore", "Not found", "Localized status for BAOS driver interface ID with value: \"-1\""),
};

// A KNX group address in one of its three notations, with the largest value of each level.
const QVector<QVector<uint>> kGroupAddressLimits = {
    { 65535 }, // free: 16 bits
    { 31, 2047 }, // two levels: main / sub
    { 31, 7, 255 }, // three levels: main / middle / sub
};
// validBaosIndex and the format hint both read these two bounds, but the pattern in
// getAddressInputFilter spells out 1 to 1000 by itself and has to be changed along with them.
constexpr uint kBaosIndexFirst = 1;
constexpr uint kBaosIndexLast = 1000;

// Plain ASCII digits only: QString::toUInt alone would also take signs and blanks.
bool readDecimal(const QString& text, uint limit, uint* value)
{
    // Static, so the pattern is compiled once and not for each part of each address. The "+" wants
    // at least one digit, which refuses an empty part, as in "1//3".
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return false;
    // A number too large for uint, such as 4294967296, makes toUInt return 0 with ok false.
    // Without the test of ok that 0 would pass as being within the limit.
    bool ok = false;
    *value = text.toUInt(&ok, 10);
    // The value has been written even when the answer is false, so callers use it after a true
    // answer alone.
    return ok && *value <= limit;
}

// Splits the address into levels, checks each against the limit for its place and rebuilds the
// text from the numbers. "1 2 003" becomes "1/2/3", while "1/8/0" is refused because the middle
// level ends at 7. An empty text is refused too, so validateAddress deals with it beforehand.
QString validGroupAddress(const QString& addr)
{
    QString text = addr;
    // The input filter lets the user type a blank between levels; from here on there is one
    // separator, and the result has "/" alone.
    text.replace(QLatin1Char(' '), QLatin1Char('/'));
    const QStringList parts = text.split(QLatin1Char('/'));
    // Has to come before the limits are picked: four parts would index past the end of the table.
    // There is no lower check, since split gives at least one part.
    if (parts.size() > kGroupAddressLimits.size())
        return QString();
    // The number of levels selects the notation: "4097" is held to 65535, "4/300" to 31 and 2047,
    // "4/3/200" to 31, 7 and 255.
    const QVector<uint>& limits = kGroupAddressLimits.at(parts.size() - 1);
    QStringList normalised;
    for (int i = 0; i < parts.size(); ++i) {
        uint value = 0;
        if (!readDecimal(parts.at(i), limits.at(i), &value))
            return QString();
        // Writing the number back instead of the typed part drops leading zeros, so one address
        // has one spelling.
        normalised.append(QString::number(value));
    }
    return normalised.join(QLatin1Char('/'));
}

// Answers the index without leading zeros, "007" as "7", or an empty text for anything outside 1
// to 1000.
QString validBaosIndex(const QString& addr)
{
    uint value = 0;
    // readDecimal checks the upper bound alone, so "0" gets through it and is stopped by the
    // second test.
    if (!readDecimal(addr, kBaosIndexLast, &value) || value < kBaosIndexFirst)
        return QString();
    return QString::number(value);
}

} // namespace

// Source and comment are both part of the catalogue's key, so "Twisted Pair" and "Unknown" are
// separate messages for KNX and BAOS and can be translated differently.
QString DriverVocabulary::getLocalizedInterfaceName(int driverTypeEnum, int interfaceTypeEnum) const
{
    if (driverTypeEnum == DRIVER_TYPE_KNX) {
        switch (interfaceTypeEnum) {
        case INTERFACE_TYPE_USB:
            return QCoreApplication::translate(
                kContext, "Twisted Pair", "Localized KNX interface name: TP (USB)");
        case INTERFACE_TYPE_IP_TUNNEL:
            return QCoreApplication::translate(
                kContext, "IP tunneling", "Localized KNX interface name: IP tunneling");
        case INTERFACE_TYPE_IP_ROUTER:
            return QCoreApplication::translate(
                kContext, "IP routing", "Localized KNX interface name: IP routing");
        // The internal sensor interfaces end here as well as INTERFACE_TYPE_UNKNOWN.
        default:
            return QCoreApplication::translate(kContext, "Unknown", "Localized KNX interface name: Unknown");
        }
    }
    if (driverTypeEnum == DRIVER_TYPE_BAOS) {
        if (interfaceTypeEnum == INTERFACE_TYPE_USB)
            return QCoreApplication::translate(
                kContext, "Twisted Pair", "Localized BAOS interface name: TP (USB)");
        return QCoreApplication::translate(kContext, "Unknown", "Localized BAOS interface name: Unknown");
    }
    // DRIVER_TYPE_INTERNAL also arrives here: it has no interface names, so asking for one is
    // logged and answered with an empty text.
    TLOG(LOG_WARNING,
        QStringLiteral("No localized interface name available for unknown driver tpye %1")
            .arg(driverTypeEnum));
    return QString();
}

QString DriverVocabulary::getLocalizedDriverName(int driverTypeEnum) const
{
    // The BAOS module is the panel's own KNX connection, so users see both kinds as "KNX".
    if (driverTypeEnum == DRIVER_TYPE_KNX)
        return QCoreApplication::translate(kContext, "KNX", "Localized driver name: KNX");
    if (driverTypeEnum == DRIVER_TYPE_BAOS)
        return QCoreApplication::translate(kContext, "KNX", "Localized driver name: BAOS");
    TLOG(LOG_WARNING,
        QStringLiteral("No localized driver name available for unknown driver tpye %1").arg(driverTypeEnum));
    return QString();
}

// Works from an item's id_driver text instead of the enum. The comments here begin with a small
// "localized"; that spelling is part of the catalogue key and differs from the one in
// getLocalizedDriverName.
QString DriverVocabulary::resolveLocalizedDriverType(const QString& id_driver) const
{
    switch (driverTypeOfId(id_driver)) {
    case DRIVER_TYPE_KNX:
        return QCoreApplication::translate(kContext, "KNX", "localized driver type label: KNX");
    case DRIVER_TYPE_BAOS:
        return QCoreApplication::translate(kContext, "KNX", "localized driver type label: BAOS");
    // Unlike getLocalizedDriverName, an id without a known driver gives an empty text and no log
    // entry.
    default:
        return QString();
    }
}

// Tries the four-value table first, then the two special keys, then the answer for an unknown key.
// With busDisconnected and "1" a KNX driver takes knx[2], "Disconnected".
QVariant DriverVocabulary::getLocalizedDriverStatus(
    int driverTypeEnum, const QString& key, const QVariant& value) const
{
    // Everything below treats a driver that is not KNX as BAOS, so other kinds must leave here.
    if (driverTypeEnum != DRIVER_TYPE_KNX && driverTypeEnum != DRIVER_TYPE_BAOS) {
        return QCoreApplication::translate(
            kContext, "Unknown Driver type", "Localized status for unknown driver type");
    }
    const bool knx = driverTypeEnum == DRIVER_TYPE_KNX;

    for (const StatusTexts& texts : kStatusTexts) {
        if (key != QLatin1String(texts.key))
            continue;
        const Message* byValue = knx ? texts.knx : texts.baos;
        // Must precede toInt, which turns an empty value into 0: accessPortClose without a value
        // would then read "Open" instead of "-".
        if (value.toString().isEmpty())
            return translated(byValue[0]);
        switch (value.toInt()) {
        case 0:
            return translated(byValue[1]);
        case 1:
            return translated(byValue[2]);
        default:
            return translated(byValue[3]);
        }
    }

    // Reached when no table row has the key, since a matching row returns from inside the loop.
    const FlagTexts& flags = knx ? kKnxFlagTexts : kBaosFlagTexts;
    if (key == QLatin1String("loop_execution"))
        return translated(value.toBool() ? flags.running : flags.stopped);
    if (key == QLatin1String("interfaceId")) {
        const int id = value.toInt();
        // Zero counts as an interface id and is shown as a number; -1 becomes "Not found".
        return id >= 0 ? QString::number(id) : translated(flags.noInterface);
    }

    // The two kinds differ for a key nobody knows: KNX shows "Unknown status", BAOS an empty text.
    if (knx)
        return QCoreApplication::translate(
            kContext, "Unknown status", "Localized status for unknown driver status");
    return QString();
}

// Wider than the real ranges, so that typing is not blocked halfway: "999/9/9" fits the KNX
// pattern and is refused later by validateAddress.
QString DriverVocabulary::getAddressInputFilter(int driver_type) const
{
    switch (driver_type) {
    case DRIVER_TYPE_KNX:
        // Three levels, two levels or one free number, levels separated by "/" or a blank; the
        // ranges are checked by validateAddress.
        return QStringLiteral(
            "([0-9]{1,3}(/| )[0-9]{1,3}(/| )[0-9]{1,3}|[0-9]{1,3}(/| )[0-9]{1,4}|[0-9]{1,5})");
    case DRIVER_TYPE_BAOS:
        // The alternatives cover 1-9, 10-89, 90-99, 100-899, 900-989, 990-999 and 1000. Zero and
        // leading zeros do not fit, although validBaosIndex would accept "007".
        return QStringLiteral("([1-9]|[1-8][0-9]|9[0-9]|[1-8][0-9]{2}|9[0-8][0-9]|99[0-9]|1000)");
    default:
        return QString();
    }
}

QString DriverVocabulary::getLocalizedAddressFormatHint(int driver_type) const
{
    QString range;
    switch (driver_type) {
    case DRIVER_TYPE_KNX:
        // Written by hand, so it has to follow kGroupAddressLimits; the BAOS range below is built
        // from its constants.
        range = QStringLiteral("[0-31]/[0-7]/[0-255], [0-31]/[0-2047], [0-65535]");
        break;
    case DRIVER_TYPE_BAOS:
        range = QStringLiteral("[%1-%2]").arg(kBaosIndexFirst).arg(kBaosIndexLast);
        break;
    default:
        range = QStringLiteral("-");
        break;
    }
    // Both values go into one arg call, which fills the places in a single pass, so a "%" sequence
    // in the translated text is not taken for another place.
    return QStringLiteral(" %1: %2").arg(
        QCoreApplication::translate(
            kContext, "Please configure address with correct format", "Localized driver address format hint"),
        range);
}

// For both bus kinds the result may differ from the input, so callers should store what is
// returned. An empty KNX result means either no address or a refused one; the input tells which.
QString DriverVocabulary::validateAddress(int driver_type, const QString& addr) const
{
    switch (driver_type) {
    case DRIVER_TYPE_KNX:
        // No address is a valid choice: an item may have no status object.
        return addr.isEmpty() ? addr : validGroupAddress(addr);
    case DRIVER_TYPE_BAOS:
        return addr.isEmpty() ? QString() : validBaosIndex(addr);
    default:
        // Other driver kinds have no address rule here, and their text passes unchanged.
        return addr;
    }
}

// An empty text stands for the mode being off, so there is nothing to lay over the page.
QString DriverVocabulary::getLocalizedEtsProgrammingMode(bool mode) const
{
    if (!mode)
        return QString();
    return QCoreApplication::translate(
        kContext, "ETS programming mode", "BAOS ETS Programming mode overlay text");
}

// The name is put in after translation, so the catalogue's texts must keep their "%1". The arrow
// tells the direction in which the time travels; a mode outside the enum gives "--".
QString DriverVocabulary::getLocalizedDriverClockMode(int mode) const
{
    // The product family's name is a brand and stays untranslated.
    const QString family = QStringLiteral("KNX Quillon");
    switch (mode) {
    case DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER:
        return QCoreApplication::translate(
            kContext, "%1 --> bus", "Driver clock synchronize from device to bus")
            .arg(family);
    case DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER:
        return QCoreApplication::translate(
            kContext, "%1 <-- bus", "Driver clock synchronize from bus to device")
            .arg(family);
    default:
        return QCoreApplication::translate(kContext, "--", "Driver clock unknown synchronization mode");
    }
}
