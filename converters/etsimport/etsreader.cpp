#include "etsreader.h"

#include <driverstore/drivervocabulary.h>

#include <QFile>
#include <QTextCodec>
#include <QVector>
#include <QtDebug>

#include <cstring>
#include <iterator>

namespace {

const int kMinFields = 5;
// How many lines pass between two questions to keepGoing: asking costs a
// clock read, and a line takes well under a microsecond.
const int kLinesPerCheck = 64;

struct SizeMarker
{
    QLatin1String marker;
    QString type;
};

// Every marker is tested and a later match wins; only "(1 Byte)" carries a
// type format. The types are shared strings, so an item's type costs no copy.
const SizeMarker kMarkers[] = {
    { QLatin1String("(1 Bit)"), QStringLiteral("dtp_1") },
    { QLatin1String("(4 Bit)"), QStringLiteral("dtp_3") },
    { QLatin1String("(2 Bit)"), QStringLiteral("dtp_2") },
    { QLatin1String("(1 Byte)"), QStringLiteral("1 BYTE") },
    { QLatin1String("(2 Byte)"), QStringLiteral("2 BYTE") },
    { QLatin1String("(3 Byte)"), QStringLiteral("3 BYTE") },
    { QLatin1String("(4 Byte)"), QStringLiteral("4 BYTE") },
    { QLatin1String("(14 Byte)"), QStringLiteral("dtp_16") },
};
const int kOneByteMarker = 3;

QStringRef withoutCarriageReturn(const QStringRef& line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.left(line.size() - 1) : line;
}

QStringRef lastDotPart(const QStringRef& field)
{
    return field.mid(field.lastIndexOf(QLatin1Char('.')) + 1);
}

// The first kMinFields tab-separated fields of a line; returns how many the
// line has, counted up to kMinFields. No list is built: this runs per line.
int splitFields(const QStringRef& line, QStringRef* fields)
{
    int count = 0;
    int from = 0;
    while (count < kMinFields) {
        const int tab = line.indexOf(QLatin1Char('\t'), from);
        fields[count++] = tab < 0 ? line.mid(from) : line.mid(from, tab - from);
        if (tab < 0)
            break;
        from = tab + 1;
    }
    return count;
}

// A group address already in the form the item pages store ("1/2/3",
// "1/2047", "65535": digits, no leading zeros, within the level limits).
// Most addresses of an export are; the others go the vocabulary's longer way,
// which also reads blanks and leading zeros or refuses them.
bool isPlainGroupAddress(const QStringRef& text)
{
    static const uint limits[3][3] = { { 65535, 0, 0 }, { 31, 2047, 0 }, { 31, 7, 255 } };
    uint values[3] = { 0, 0, 0 };
    int parts = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('/')) {
            if (digits == 0 || ++parts > 2)
                return false;
            digits = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        if ((digits == 1 && values[parts] == 0) || ++digits > 5)
            return false;
        values[parts] = values[parts] * 10 + uint(c.unicode() - '0');
    }
    if (digits == 0)
        return false;
    for (int i = 0; i <= parts; ++i) {
        if (values[i] > limits[parts][i])
            return false;
    }
    return true;
}

} // namespace

EtsReader::EtsReader(const DriverVocabulary& vocabulary)
    : m_vocabulary(vocabulary)
{ }

QString EtsReader::decode(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    // An export in Windows-1252 fails as UTF-8 at its first umlaut: finding
    // that out costs a look at the bytes up to there, not a whole decoding.
    if (isWellFormedUtf8(body)) {
        QTextCodec::ConverterState state;
        const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
        if (state.invalidChars == 0 && state.remainingChars == 0)
            return text;
    }
    return decodeWindows1252(bytes);
}

bool EtsReader::isWellFormedUtf8(const QByteArray& bytes)
{
    const auto* at = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = at + bytes.size();
    while (at < end) {
        const uchar lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The second byte's range excludes overlong forms, surrogates and
        // code points above U+10FFFF.
        int continuation = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - at <= continuation || at[1] < low || at[1] > high)
            return false;
        for (int i = 2; i <= continuation; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
        }
        at += continuation + 1;
    }
    return true;
}

QString EtsReader::decodeWindows1252(const QByteArray& bytes)
{
    QTextCodec* codec = QTextCodec::codecForName("windows-1252");
    if (!codec)
        return QString::fromLatin1(bytes);
    // The code page's characters for the bytes above 0x7F, each asked of
    // the codec once; a byte it does not turn into one character sends the
    // file the codec's own way.
    struct HighHalf
    {
        ushort chars[128];
        bool regular[128];
    };
    static const HighHalf high = [codec] {
        HighHalf table {};
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = char(byte);
            const QString text = codec->toUnicode(&c, 1);
            table.regular[byte - 0x80] = text.size() == 1;
            table.chars[byte - 0x80] = text.isEmpty() ? 0 : text.at(0).unicode();
        }
        return table;
    }();
    // Latin-1 first, which Qt widens fast, then the few characters above
    // 0x7F mended, passing plain text four characters at a time.
    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    ushort* chars = reinterpret_cast<ushort*>(text.data());
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        if (size - i >= 4) {
            quint64 four;
            memcpy(&four, chars + i, sizeof four);
            if ((four & Q_UINT64_C(0xFF80FF80FF80FF80)) == 0) {
                i += 3;
                continue;
            }
        }
        if (chars[i] < 0x80)
            continue;
        if (!high.regular[chars[i] - 0x80])
            return codec->toUnicode(bytes);
        chars[i] = high.chars[chars[i] - 0x80];
    }
    return text;
}

void EtsReader::typeOfSize(const QString& dataType, QString* type, QString* typeformat)
{
    typeOfSize(QStringRef(&dataType), type, typeformat);
}

void EtsReader::typeOfSize(const QStringRef& dataType, QString* type, QString* typeformat)
{
    type->clear();
    typeformat->clear();
    // Only the places where a "(" stands can hold a marker; the latest
    // marker in the table among them gives the type, as if each were looked
    // for in turn, and a "(1 Byte)" anywhere gives the format.
    int found = -1;
    bool oneByte = false;
    for (int at = dataType.indexOf(QLatin1Char('(')); at >= 0; at = dataType.indexOf(QLatin1Char('('), at + 1)) {
        const QStringRef rest = dataType.mid(at);
        for (int i = 0; i < int(std::size(kMarkers)); ++i) {
            if (rest.startsWith(kMarkers[i].marker)) {
                found = qMax(found, i);
                oneByte = oneByte || i == kOneByteMarker;
                break;
            }
        }
    }
    if (found < 0)
        return;
    *type = kMarkers[found].type;
    if (oneByte)
        *typeformat = QStringLiteral("001");
}

QString EtsReader::knxAddress(const QStringRef& text) const
{
    const QStringRef address = text.trimmed();
    // validateAddress lets an empty address through (an item may lack a
    // status object); a command address cannot be empty.
    if (address.isEmpty())
        return QString();
    if (isPlainGroupAddress(address))
        return address.toString();
    return m_vocabulary.validateAddress(DriverVocabulary::DRIVER_TYPE_KNX, address.toString());
}

bool EtsReader::readFile(const QString& path, const std::function<bool()>& keepGoing)
{
    m_lines.clear();
    m_skipped.clear();
    m_error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        return false;
    }
    return parse(decode(bytes), keepGoing);
}

bool EtsReader::isAddressInPath(const QVector<QStringRef>& lines) const
{
    QStringRef fields[kMinFields];
    for (int i = 1; i < lines.size(); ++i) {
        if (splitFields(withoutCarriageReturn(lines.at(i)), fields) < kMinFields)
            continue;
        // Only the level forms count: a name that is a plain number could
        // otherwise pass for a free address.
        const QStringRef last = lastDotPart(fields[0]);
        if (last.contains(QLatin1Char('/')) && !knxAddress(last).isEmpty())
            return true;
    }
    return false;
}

bool EtsReader::parse(const QString& text, const std::function<bool()>& keepGoing)
{
    m_lines.clear();
    m_skipped.clear();
    m_error.clear();
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    m_layout = isAddressInPath(lines) ? LayoutAddressInPath : LayoutNameInPath;
    m_lines.reserve(lines.size());

    QStringRef fields[kMinFields];
    for (int i = 1; i < lines.size(); ++i) {
        if (keepGoing && i % kLinesPerCheck == 0 && !keepGoing())
            return false;
        const QStringRef line = withoutCarriageReturn(lines.at(i));
        if (line.trimmed().isEmpty())
            continue;
        const int number = i + 1;
        if (splitFields(line, fields) < kMinFields) {
            m_skipped.append({ number, EtsSkipped::TooFewFields, line.toString() });
            continue;
        }

        EtsLine entry;
        entry.line = number;
        QStringRef addressText;
        if (m_layout == LayoutAddressInPath) {
            addressText = lastDotPart(fields[0]);
            entry.name = fields[1].toString();
        } else {
            const QVector<QStringRef> parts = fields[0].split(QLatin1Char('.'));
            if (parts.size() < 3) {
                qWarning().noquote() << "Not possible to extract group address due Address field in OPC file is "
                                        "corrupted (too few arguments, found:"
                                     << parts.size() << ", expected: 3";
            } else {
                // A name may hold dots of its own: everything from the third part on.
                entry.name = fields[0].mid(parts.at(2).position() - fields[0].position()).toString();
            }
            addressText = fields[1];
        }

        entry.address = knxAddress(addressText);
        if (entry.address.isEmpty()) {
            m_skipped.append({ number, EtsSkipped::InvalidAddress, addressText.toString() });
            continue;
        }
        typeOfSize(fields[2], &entry.type, &entry.typeformat);
        if (entry.type.isEmpty()) {
            m_skipped.append({ number, EtsSkipped::UnknownSize, fields[2].toString() });
            continue;
        }
        m_lines.append(std::move(entry));
    }
    return true;
}
