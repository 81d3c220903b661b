#pragma once

#include "dbman_global.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The whole-project file (".tvd") as bytes: sections of compressed JSON,
// each behind a 4-byte little-endian size, closed by the identity trailer
// "##FF0004|tvd\0". This class only knows the bytes; what goes into the
// sections and what a reader does with them is the project file's concern.
//
// A file comes from outside: every size is checked against what is left
// and against a cap before anything is allocated or decompressed.
class DBMAN_EXPORT TvdFile
{
public:
    static constexpr int SizeFieldLength = 4;
    // The reader looks for the identity in this many bytes at the end.
    static constexpr int TrailerWindow = 19;
    // No section of a real project comes near it; a larger one (or one that
    // claims to unpack to more) is a damaged or hostile file.
    static constexpr quint32 SectionCap = 64u * 1024u * 1024u;
    // All sections of one file together unpack to no more than this: a few
    // small sections each claiming the section cap would otherwise take
    // gigabytes while the file is read.
    static constexpr quint32 UnpackedCap = 64u * 1024u * 1024u;
    // The panel's limits for the compressed sections, less the size field.
    static constexpr int SectionSizeWarning = 10 * 1024 - SizeFieldLength;
    static constexpr int DatabaseSizeWarning = 40 * 1024 - SizeFieldLength;

    // "##FF0004|tvd": tells the file's kind and format version.
    static QString signingIdentity();
    // Six sections at their cap plus the trailer: anything larger is refused unread.
    static qint64 maxFileSize();

    static QByteArray intToByteArray(qint32 value);
    // Up to 4 bytes, least significant first, read unsigned; fewer bytes give
    // a smaller value, none gives 0.
    static quint32 byteArrayToInt(const QByteArray& bytes);

    // Indented UTF-8 JSON in qCompress's form at level 9 (a 4-byte
    // big-endian length, then a zlib stream).
    static QByteArray compressJson(const QJsonObject& json);
    // The JSON object of data in that form; false for data over the cap (or
    // declaring an unpacked length over limit, which cannot exceed the cap),
    // data that does not unpack to exactly its declared length, or text that
    // is no JSON object. unpacked, when given, receives the unpacked length.
    static bool uncompressJson(const QByteArray& data, QJsonObject* json, quint32 limit = SectionCap,
        quint32* unpacked = nullptr);

    static bool exceedsSectionWarning(int compressedSize) { return compressedSize > SectionSizeWarning; }
    static bool exceedsDatabaseWarning(int compressedSize) { return compressedSize > DatabaseSizeWarning; }

    // True when the last TrailerWindow bytes hold the identity: from the
    // first "##FF" up to the first zero byte after it, compared exactly.
    static bool checkSigningIdentity(const QByteArray& file);

    // The file: each section's data behind its size, then the trailer.
    static QByteArray assemble(const QList<QByteArray>& sections);
    // The identity trailer: its size, the identity and one zero byte.
    static QByteArray trailer();
};

// Reads the sections of a file front to back. Each call consumes what it
// read; a failed call leaves the reader where it was.
class DBMAN_EXPORT TvdReader
{
public:
    enum Result
    {
        Ok,
        SizePastEnd, // the size field claims more bytes than are left
        BadData, // over the cap, does not unpack, or is no (or an empty) JSON object
    };

    explicit TvdReader(const QByteArray& file) : m_rest(file) { }

    // One mandatory section (version, database, schedulers, sequences).
    // A section that would take the file past TvdFile::UnpackedCap in all is
    // BadData.
    Result next(QJsonObject* json);
    // What follows the sequences: the ETS information (with or without its
    // "##00" marker) and an object function list marked "##01", skipped
    // unread. hasEtsInfo is false when the trailer follows at once.
    Result optional(QJsonObject* etsInfo, bool* hasEtsInfo);

private:
    quint32 remainingUnpacked() const { return TvdFile::UnpackedCap - m_unpacked; }

    QByteArray m_rest;
    // What the sections read so far unpacked to.
    quint32 m_unpacked = 0;
};
