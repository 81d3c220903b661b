#include "tvdfile.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtEndian>

#include <zlib.h>

namespace {

// The parts of the identity. Readers of older program versions look for it
// in the last TrailerWindow bytes, and the format number must keep its four
// digits, so both rules hold at compile time.
constexpr char identityMarker[] = "##FF";
constexpr char formatNumber[] = "0004";
constexpr char fileSuffix[] = "tvd";
constexpr int identityLength
    = int(sizeof(identityMarker) - 1 + sizeof(formatNumber) - 1 + 1 + sizeof(fileSuffix) - 1);
static_assert(sizeof(formatNumber) - 1 >= 4, "the file format number needs at least four characters");
static_assert(identityLength + 1 <= TvdFile::TrailerWindow,
    "the identity and its zero byte must fit into the window the import examines");

const QByteArray etsInfoMarker = QByteArrayLiteral("##00");
const QByteArray functionListMarker = QByteArrayLiteral("##01");

// The declared length of data in qCompress's form (0 when there is none).
quint32 declaredLength(const QByteArray& data)
{
    return data.size() < 4 ? 0 : qFromBigEndian<quint32>(data.constData());
}

} // namespace

QString TvdFile::signingIdentity()
{
    return QStringLiteral("%1%2|%3").arg(
        QLatin1String(identityMarker), QLatin1String(formatNumber), QLatin1String(fileSuffix));
}

qint64 TvdFile::maxFileSize()
{
    return 6 * (qint64(SizeFieldLength) + SectionCap) + trailer().size();
}

QByteArray TvdFile::intToByteArray(qint32 value)
{
    QByteArray bytes(SizeFieldLength, Qt::Uninitialized);
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

quint32 TvdFile::byteArrayToInt(const QByteArray& bytes)
{
    quint32 value = 0;
    const int count = qMin(bytes.size(), SizeFieldLength);
    for (int i = 0; i < count; ++i)
        value |= quint32(quint8(bytes.at(i))) << (8 * i);
    return value;
}

QByteArray TvdFile::compressJson(const QJsonObject& json)
{
    return qCompress(QJsonDocument(json).toJson(QJsonDocument::Indented), 9);
}

bool TvdFile::uncompressJson(const QByteArray& data, QJsonObject* json)
{
    // Checked before anything is allocated: the declared length comes from
    // the file, and zlib is told to stop at it, so no stream unpacks to
    // more than the cap.
    if (data.size() <= 4 || quint32(data.size()) > SectionCap)
        return false;
    const quint32 length = declaredLength(data);
    if (length == 0 || length > SectionCap)
        return false;
    QByteArray text(int(length), Qt::Uninitialized);
    uLongf produced = length;
    const int rc = ::uncompress(reinterpret_cast<Bytef*>(text.data()), &produced,
        reinterpret_cast<const Bytef*>(data.constData() + 4), uLong(data.size() - 4));
    if (rc != Z_OK || produced != length)
        return false;
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *json = document.object();
    return true;
}

bool TvdFile::checkSigningIdentity(const QByteArray& file)
{
    if (file.size() < TrailerWindow)
        return false;
    const QByteArray window = file.right(TrailerWindow);
    const int start = window.indexOf(identityMarker);
    if (start < 0)
        return false;
    const int end = window.indexOf('\0', start);
    if (end < 0)
        return false;
    return QString::fromUtf8(window.mid(start, end - start)) == signingIdentity();
}

QByteArray TvdFile::trailer()
{
    const QByteArray identity = signingIdentity().toLatin1() + '\0';
    return intToByteArray(identity.size()) + identity;
}

QByteArray TvdFile::assemble(const QList<QByteArray>& sections)
{
    QByteArray file;
    int total = trailer().size();
    for (const QByteArray& section : sections)
        total += SizeFieldLength + section.size();
    file.reserve(total);
    for (const QByteArray& section : sections) {
        file += intToByteArray(section.size());
        file += section;
    }
    file += trailer();
    return file;
}

TvdReader::Result TvdReader::next(QJsonObject* json)
{
    const quint32 size = TvdFile::byteArrayToInt(m_rest.left(TvdFile::SizeFieldLength));
    const int left = qMax(0, m_rest.size() - TvdFile::SizeFieldLength);
    if (size > quint32(left))
        return SizePastEnd;
    QJsonObject read;
    if (!TvdFile::uncompressJson(m_rest.mid(TvdFile::SizeFieldLength, int(size)), &read) || read.isEmpty())
        return BadData;
    m_rest.remove(0, TvdFile::SizeFieldLength + int(size));
    *json = read;
    return Ok;
}

TvdReader::Result TvdReader::optional(QJsonObject* etsInfo, bool* hasEtsInfo)
{
    *hasEtsInfo = false;
    const quint32 size = TvdFile::byteArrayToInt(m_rest.left(TvdFile::SizeFieldLength));
    QByteArray rest = m_rest.mid(TvdFile::SizeFieldLength);
    const bool marked = rest.startsWith("##");
    if (marked && !rest.startsWith(etsInfoMarker)) {
        // The trailer, or an object function list without ETS information.
        m_rest = rest;
        return Ok;
    }
    quint32 length = size;
    if (marked) {
        if (size < quint32(etsInfoMarker.size()))
            return BadData;
        rest.remove(0, etsInfoMarker.size());
        length -= quint32(etsInfoMarker.size());
    }
    if (length > quint32(rest.size()))
        return SizePastEnd;
    QJsonObject read;
    if (!TvdFile::uncompressJson(rest.left(int(length)), &read))
        return BadData;
    rest.remove(0, int(length));
    // An object function list may follow; nothing of it is read, and the
    // trailer stays where it is.
    const QByteArray after = rest.mid(TvdFile::SizeFieldLength);
    m_rest = after.startsWith(functionListMarker) ? QByteArray() : rest;
    *etsInfo = read;
    *hasEtsInfo = true;
    return Ok;
}
