#include "etsreader.h"

#include <driverstore/drivervocabulary.h>

#include <QFile>
#include <QTextCodec>
#include <QVector>
#include <QtDebug>

namespace {

const int kMinFields = 5;

struct SizeMarker
{
    QLatin1String marker;
    QLatin1String type;
};

// Every marker is tested and a later match wins; only "(1 Byte)" carries a
// type format.
const SizeMarker kMarkers[] = {
    { QLatin1String("(1 Bit)"), QLatin1String("dtp_1") },
    { QLatin1String("(4 Bit)"), QLatin1String("dtp_3") },
    { QLatin1String("(2 Bit)"), QLatin1String("dtp_2") },
    { QLatin1String("(1 Byte)"), QLatin1String("1 BYTE") },
    { QLatin1String("(2 Byte)"), QLatin1String("2 BYTE") },
    { QLatin1String("(3 Byte)"), QLatin1String("3 BYTE") },
    { QLatin1String("(4 Byte)"), QLatin1String("4 BYTE") },
    { QLatin1String("(14 Byte)"), QLatin1String("dtp_16") },
};

QStringRef withoutCarriageReturn(const QStringRef& line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.left(line.size() - 1) : line;
}

QStringRef lastDotPart(const QStringRef& field)
{
    return field.mid(field.lastIndexOf(QLatin1Char('.')) + 1);
}

} // namespace

EtsReader::EtsReader(const DriverVocabulary& vocabulary)
    : m_vocabulary(vocabulary)
{ }

QString EtsReader::decode(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    if (QTextCodec* cp1252 = QTextCodec::codecForName("windows-1252"))
        return cp1252->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

void EtsReader::typeOfSize(const QString& dataType, QString* type, QString* typeformat)
{
    type->clear();
    typeformat->clear();
    for (const SizeMarker& size : kMarkers) {
        if (dataType.contains(size.marker)) {
            *type = size.type;
            if (size.type == QLatin1String("1 BYTE"))
                *typeformat = QStringLiteral("001");
        }
    }
}

QString EtsReader::knxAddress(const QString& text) const
{
    const QString address = text.trimmed();
    // validateAddress lets an empty address through (an item may lack a
    // status object); a command address cannot be empty.
    if (address.isEmpty())
        return QString();
    return m_vocabulary.validateAddress(DriverVocabulary::DRIVER_TYPE_KNX, address);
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

bool EtsReader::isAddressInPath(const QStringList& lines) const
{
    for (int i = 1; i < lines.size(); ++i) {
        const QVector<QStringRef> fields = withoutCarriageReturn(QStringRef(&lines.at(i))).split(QLatin1Char('\t'));
        if (fields.size() < kMinFields)
            continue;
        // Only the level forms count: a name that is a plain number could
        // otherwise pass for a free address.
        const QString last = lastDotPart(fields.at(0)).toString();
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
    const QStringList lines = text.split(QLatin1Char('\n'));
    m_layout = isAddressInPath(lines) ? LayoutAddressInPath : LayoutNameInPath;

    for (int i = 1; i < lines.size(); ++i) {
        if (keepGoing && !keepGoing())
            return false;
        const QStringRef line = withoutCarriageReturn(QStringRef(&lines.at(i)));
        if (line.trimmed().isEmpty())
            continue;
        const int number = i + 1;
        const QVector<QStringRef> fields = line.split(QLatin1Char('\t'));
        if (fields.size() < kMinFields) {
            m_skipped.append({ number, EtsSkipped::TooFewFields, line.toString() });
            continue;
        }

        EtsLine entry;
        entry.line = number;
        QString addressText;
        if (m_layout == LayoutAddressInPath) {
            addressText = lastDotPart(fields.at(0)).toString();
            entry.name = fields.at(1).toString();
        } else {
            const QVector<QStringRef> parts = fields.at(0).split(QLatin1Char('.'));
            if (parts.size() < 3) {
                qWarning().noquote() << "Not possible to extract group address due Address field in OPC file is "
                                        "corrupted (too few arguments, found:"
                                     << parts.size() << ", expected: 3";
            } else {
                // A name may hold dots of its own: everything from the third part on.
                entry.name = fields.at(0).mid(parts.at(2).position() - fields.at(0).position()).toString();
            }
            addressText = fields.at(1).toString();
        }

        entry.address = knxAddress(addressText);
        if (entry.address.isEmpty()) {
            m_skipped.append({ number, EtsSkipped::InvalidAddress, addressText });
            continue;
        }
        const QString dataType = fields.at(2).toString();
        typeOfSize(dataType, &entry.type, &entry.typeformat);
        if (entry.type.isEmpty()) {
            m_skipped.append({ number, EtsSkipped::UnknownSize, dataType });
            continue;
        }
        m_lines.append(entry);
    }
    return true;
}
