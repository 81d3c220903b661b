#include "tvdfile.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <thread>
#include <vector>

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

namespace {

// Large texts are packed in slices on several threads, the way pigz does:
// each slice is a raw deflate stream primed with the 32 KiB before it and
// ended on a byte boundary, so the slices joined are one deflate stream any
// zlib reads, only a few bytes longer than a single-threaded one. Small
// texts stay byte-identical to qCompress.
constexpr int sliceSize = 128 * 1024;
constexpr int dictionarySize = 32 * 1024;
constexpr int level = 9;

struct Slice {
    QByteArray packed;
    uLong adler = 0;
    bool ok = false;
};

void packSlice(const QByteArray& text, int index, int count, Slice& slice)
{
    const int start = index * sliceSize;
    const int length = qMin(sliceSize, text.size() - start);
    const auto* input = reinterpret_cast<const Bytef*>(text.constData() + start);
    slice.adler = adler32(0L, Z_NULL, 0);
    slice.adler = adler32(slice.adler, input, uInt(length));

    z_stream stream {};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    if (index > 0) {
        const int primed = qMin(dictionarySize, start);
        deflateSetDictionary(
            &stream, reinterpret_cast<const Bytef*>(text.constData() + start - primed), uInt(primed));
    }
    const bool last = index == count - 1;
    // Room for the worst case plus the empty block that ends a slice.
    slice.packed.resize(int(deflateBound(&stream, uLong(length))) + 16);
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = uInt(length);
    stream.next_out = reinterpret_cast<Bytef*>(slice.packed.data());
    stream.avail_out = uInt(slice.packed.size());
    const int rc = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    slice.ok = (last ? rc == Z_STREAM_END : rc == Z_OK) && stream.avail_in == 0;
    slice.packed.truncate(int(stream.total_out));
    deflateEnd(&stream);
}

QByteArray packInSlices(const QByteArray& text)
{
    const int count = (text.size() + sliceSize - 1) / sliceSize;
    std::vector<Slice> slices;
    slices.resize(size_t(count));
    std::atomic<int> next { 0 };
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            packSlice(text, i, count, slices[size_t(i)]);
    };
    const int helpers = qBound(0, QThread::idealThreadCount() - 1, count - 1);
    std::vector<std::thread> threads;
    threads.reserve(size_t(helpers));
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();

    uLong adler = adler32(0L, Z_NULL, 0);
    int total = 4 + 2 + 4;
    for (const Slice& slice : slices) {
        if (!slice.ok)
            return qCompress(text, level);
        total += slice.packed.size();
    }
    QByteArray out;
    out.reserve(total);
    char length[4];
    qToBigEndian<quint32>(quint32(text.size()), length);
    out.append(length, 4);
    // zlib header for the deflate method, a 32 KiB window and the best level.
    out.append(char(0x78)).append(char(0xDA));
    for (int i = 0; i < count; ++i) {
        const Slice& slice = slices[size_t(i)];
        out.append(slice.packed);
        const int sliceLength = qMin(sliceSize, text.size() - i * sliceSize);
        adler = i == 0 ? slice.adler : adler32_combine(adler, slice.adler, z_off_t(sliceLength));
    }
    char check[4];
    qToBigEndian<quint32>(quint32(adler), check);
    out.append(check, 4);
    return out;
}

} // namespace

QByteArray TvdFile::compressJson(const QJsonObject& json)
{
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    if (text.size() <= 2 * sliceSize || QThread::idealThreadCount() < 2)
        return qCompress(text, level);
    return packInSlices(text);
}

bool TvdFile::uncompressJson(const QByteArray& data, QJsonObject* json, quint32 limit, quint32* unpacked)
{
    // Checked before anything is allocated: the declared length comes from
    // the file, and zlib is told to stop at it, so no stream unpacks to
    // more than the cap.
    if (data.size() <= 4 || quint32(data.size()) > SectionCap)
        return false;
    const quint32 length = declaredLength(data);
    if (length == 0 || length > qMin(limit, SectionCap))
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
    if (unpacked)
        *unpacked = length;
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
    quint32 unpacked = 0;
    if (!TvdFile::uncompressJson(
            m_rest.mid(TvdFile::SizeFieldLength, int(size)), &read, remainingUnpacked(), &unpacked)
        || read.isEmpty())
        return BadData;
    m_rest.remove(0, TvdFile::SizeFieldLength + int(size));
    m_unpacked += unpacked;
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
    quint32 unpacked = 0;
    if (!TvdFile::uncompressJson(rest.left(int(length)), &read, remainingUnpacked(), &unpacked))
        return BadData;
    m_unpacked += unpacked;
    rest.remove(0, int(length));
    // An object function list may follow; nothing of it is read, and the
    // trailer stays where it is.
    const QByteArray after = rest.mid(TvdFile::SizeFieldLength);
    m_rest = after.startsWith(functionListMarker) ? QByteArray() : rest;
    *etsInfo = read;
    *hasEtsInfo = true;
    return Ok;
}
