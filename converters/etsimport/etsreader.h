#pragma once

#include "etsimport_global.h"

#include <QList>
#include <QString>
#include <QVector>

#include <functional>

class DriverVocabulary;

// One group address of an ETS export, as the reader accepted it.
struct EtsLine
{
    int line = 0; // 1-based line number in the file
    QString name;
    QString address; // validated and written as the item pages store it
    QString type;
    QString typeformat;
};

// A line the reader left out, with why, for the summary the user sees.
struct EtsSkipped
{
    enum Reason
    {
        TooFewFields,
        InvalidAddress,
        UnknownSize,
    };
    int line = 0;
    Reason reason = TooFewFields;
    QString detail; // the address or data-type text that was refused
};

// Reads an ETS group-address export ("*.esf", the OPC export). ETS writes
// "<main>.<middle>.<address>" in field 0 and the name in field 1; older
// descriptions of the format have the name path in field 0 and the address
// in field 1. Which one a file uses is decided once per file, so a name
// that happens to end in an address cannot switch a single line.
class ETSIMPORT_EXPORT EtsReader
{
public:
    enum Layout
    {
        LayoutAddressInPath, // ETS: address = last "."-part of field 0, name = field 1
        LayoutNameInPath, // name from field 0's third "."-part on, address = field 1
    };

    explicit EtsReader(const DriverVocabulary& vocabulary);

    // Reads and parses the file; false with errorString() when it cannot be
    // read. keepGoing is asked between lines; when it says false the read
    // stops and returns false with an empty errorString().
    bool readFile(const QString& path, const std::function<bool()>& keepGoing = {});
    // Parses decoded text, the first line (the project's name) skipped.
    bool parse(const QString& text, const std::function<bool()>& keepGoing = {});

    // UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped),
    // else Windows-1252, which reads Latin-1 and adds the euro sign and the
    // typographic quotes ETS writes on Windows.
    static QString decode(const QByteArray& bytes);
    // The type and type format a data-type text's size marker gives; an
    // empty type when it has none this program knows.
    static void typeOfSize(const QString& dataType, QString* type, QString* typeformat);
    static void typeOfSize(const QStringRef& dataType, QString* type, QString* typeformat);

    const QVector<EtsLine>& lines() const { return m_lines; }
    const QList<EtsSkipped>& skipped() const { return m_skipped; }
    Layout layout() const { return m_layout; }
    QString errorString() const { return m_error; }

private:
    // Strict UTF-8: no overlong forms, surrogates or code points beyond
    // U+10FFFF, nothing cut off at the end.
    static bool isWellFormedUtf8(const QByteArray& bytes);
    static QString decodeWindows1252(const QByteArray& bytes);
    QString knxAddress(const QStringRef& text) const;
    bool isAddressInPath(const QVector<QStringRef>& lines) const;

    const DriverVocabulary& m_vocabulary;
    QVector<EtsLine> m_lines;
    QList<EtsSkipped> m_skipped;
    Layout m_layout = LayoutAddressInPath;
    QString m_error;
};
