/*
 * Converts colours between user text, the db format and three integer channels, and carries an RGB
 * light's values in both directions. The static conversions share the strict channel readers in
 * the anonymous namespace, which fill their output only on success. Commands choose one combined
 * item or three channel items by flag, while incoming values are taken in either form. All colour
 * changes meet in setStatus_color_rgb, which drops repeats.
 */
#include "psoe_rgb.h"

#include "../../../base/registration.h"
#include "../../../utility/values.h"
#include "element_values.h"

#include <array>

namespace database {
namespace persistent {
namespace objects {

namespace {

using Channels = std::array<int, 3>;

// Ten digits and 26 letters give 36 symbols, the largest base readChannel can tell apart;
// QString::number has the same limits.
bool isBase(int base)
{
    return base >= 2 && base <= 36;
}

// One channel written in base: digits of that base only (no sign, no prefix),
// 0 to 255. QString::toInt would also take "-", "+" and "0x".
bool readChannel(const QString& text, int base, int& channel)
{
    // Without this test an empty text would skip the loop and count as 0.
    if (text.isEmpty())
        return false;
    int value = 0;
    for (const QChar c : text) {
        // toLatin1 gives 0 for a character outside Latin-1, so digit stays -1 and the text is
        // refused. Lowering first lets "FF" and "ff" read alike.
        const char latin = c.toLower().toLatin1();
        int digit = -1;
        if (latin >= '0' && latin <= '9')
            digit = latin - '0';
        else if (latin >= 'a' && latin <= 'z')
            digit = latin - 'a' + 10;
        // In base 16 "g" becomes digit 16 and is refused, as "8" is in base 8.
        if (digit < 0 || digit >= base)
            return false;
        value = value * base + digit;
        // Checking after each digit keeps value small, so a text of any length cannot overflow the
        // int. "100" in base 16 goes 1, 16, 256 and fails at the last digit.
        if (value > 255)
            return false;
    }
    channel = value;
    return true;
}

// Three channels joined by a separator; one trailing separator is accepted.
bool readChannelList(QStringList parts, int base, Channels& channels)
{
    // "FF;80;00;" splits into four parts with an empty last one; a fourth part with content is
    // refused below.
    if (parts.size() == 4 && parts.last().trimmed().isEmpty())
        parts.removeLast();
    if (parts.size() != 3)
        return false;
    // Reads into a local array first, so a bad third channel does not leave the caller with two
    // new ones.
    Channels read {};
    for (int i = 0; i < 3; ++i) {
        if (!readChannel(parts.at(i).trimmed(), base, read[size_t(i)]))
            return false;
    }
    channels = read;
    return true;
}

bool readDbFormat(const QString& rgb, Channels& channels)
{
    const QStringList parts = rgb.trimmed().split(QLatin1Char(';'));
    for (const QString& part : parts) {
        // readChannel accepts leading zeros, so "0FF" would pass as 255; the db format allows at
        // most two digits a channel.
        if (part.trimmed().size() > 2)
            return false;
    }
    return readChannelList(parts, 16, channels);
}

QString hexChannel(int channel)
{
    // Padding keeps two digits a channel: 5 becomes "05". Without it the joined "#RRGGBB" text
    // would lose its fixed width.
    return QString::number(channel, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString channelText(int channel, int base)
{
    return base == 16 ? hexChannel(channel) : QString::number(channel, base).toUpper();
}

QString dbFormat(const Channels& channels)
{
    return QStringList { hexChannel(channels[0]), hexChannel(channels[1]), hexChannel(channels[2]) }.join(
        QLatin1Char(';'));
}

} // namespace

psoe_rgb::psoe_rgb(QObject* parent) : ps_object_element_t(parent) { }

void psoe_rgb::setStatus_color_rgb(int red, int green, int blue)
{
    // An unchanged colour is not announced again. The fields are all set before the signal, so a
    // listener reading the getters sees the whole new colour.
    if (red == m_red && green == m_green && blue == m_blue)
        return;
    m_red = red;
    m_green = green;
    m_blue = blue;
    emit status_color_rgbChanged(m_red, m_green, m_blue);
}

QString psoe_rgb::rgb_stringTodbformat(const QString& rgb, int base)
{
    if (!isBase(base))
        return QString();
    QString text;
    // Drops whitespace everywhere, so "FF 80 00" is read as "FF8000".
    for (const QChar c : rgb) {
        if (!c.isSpace())
            text.append(c);
    }
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);

    Channels channels {};
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char(','))) {
        // Turning commas into semicolons leaves a single separator to split at, so mixed
        // separators are read too.
        text.replace(QLatin1Char(','), QLatin1Char(';'));
        if (!readChannelList(text.split(QLatin1Char(';')), base, channels))
            return QString();
    } else {
        // Without separators only a fixed width tells where a channel ends, so just six
        // hexadecimal digits are taken: "FF8000" is cut at 0, 2 and 4.
        if (base != 16 || text.size() != 6)
            return QString();
        for (int i = 0; i < 3; ++i) {
            if (!readChannel(text.mid(2 * i, 2), 16, channels[size_t(i)]))
                return QString();
        }
    }
    return dbFormat(channels);
}

QString psoe_rgb::rgb_stringFromdbformat(const QString& rgb, int base)
{
    if (base == 16) {
        const QStringList channels = rgb_listFromdbformat(rgb, base);
        // The empty case is tested first, since unreadable text would otherwise come back as a
        // lone "#".
        return channels.isEmpty() ? QString() : QLatin1Char('#') + channels.join(QString());
    }
    return rgb_listFromdbformat(rgb, base).join(QLatin1Char(';'));
}

QStringList psoe_rgb::rgb_listFromdbformat(const QString& rgb, int base)
{
    Channels channels {};
    if (!isBase(base) || !readDbFormat(rgb, channels))
        return QStringList();
    return { channelText(channels[0], base), channelText(channels[1], base), channelText(channels[2], base) };
}

void psoe_rgb::cmd_onoff(bool on)
{
    sendFunction(QStringLiteral("onoff"), utility::boolText(on));
}

void psoe_rgb::cmd_dimming(qreal value)
{
    sendFunction(QStringLiteral("dimming"), elementvalues::percentText(value));
}

void psoe_rgb::cmd_color_white(qreal value)
{
    sendFunction(QStringLiteral("color_white"), elementvalues::percentText(value));
}

void psoe_rgb::cmd_color_rgb(int red, int green, int blue)
{
    const Channels channels { elementvalues::byte(red), elementvalues::byte(green),
        elementvalues::byte(blue) };
    // With the flag set the colour goes out as one value; otherwise each channel is sent as its
    // own decimal text.
    if (getFlag(int(RGB_FLAG_RGB_DPT_MODE))) {
        sendFunction(QStringLiteral("color_rgb"), dbFormat(channels));
        return;
    }
    sendFunction(QStringLiteral("color_red"), QString::number(channels[0]));
    sendFunction(QStringLiteral("color_green"), QString::number(channels[1]));
    sendFunction(QStringLiteral("color_blue"), QString::number(channels[2]));
}

void psoe_rgb::applyFunctionValue(const QString& function, const QString& value)
{
    int number = 0;
    Channels channels {};
    if (function == QLatin1String("onoff")) {
        setStatus_onoff(utility::textBool(value));
    } else if (function == QLatin1String("dimming")) {
        if (elementvalues::readPercent(value, number))
            setStatus_dimming(number);
    } else if (function == QLatin1String("color_white")) {
        if (elementvalues::readPercent(value, number))
            setStatus_color_white(number);
    } else if (function == QLatin1String("color_rgb")) {
        if (readDbFormat(value, channels))
            setStatus_color_rgb(channels[0], channels[1], channels[2]);
    } else if (function == QLatin1String("color_red")) {
        // A single channel is combined with the two stored ones. Going from black to 255, 128, 0
        // passes through 255, 0, 0, and each step that changes the colour is announced.
        if (elementvalues::readByte(value, number))
            setStatus_color_rgb(number, m_green, m_blue);
    } else if (function == QLatin1String("color_green")) {
        if (elementvalues::readByte(value, number))
            setStatus_color_rgb(m_red, number, m_blue);
    } else if (function == QLatin1String("color_blue")) {
        if (elementvalues::readByte(value, number))
            setStatus_color_rgb(m_red, m_green, number);
    } else {
        ps_object_element_t::applyFunctionValue(function, value);
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_rgb>("psoe_rgb");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
