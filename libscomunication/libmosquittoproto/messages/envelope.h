#pragma once

// The message envelope: every protocol message carries exactly one JSON object
// {"d": payload}. On the wire it is the compact UTF-8 JSON text of that object
// or, when a peer runs with encoding on, its Base64 form. The core and the
// program read JSON text; the Base64 reader is here for peers that encode.

#include "../topiclink_global.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace comunication {
namespace message {

// The key under which an envelope holds its payload.
inline const QString ENVELOPE_PAYLOAD_KEY = QStringLiteral("d");

enum class wire_encoding_t
{
    plain, // compact JSON text
    base64, // Base64 of the compact JSON text's UTF-8 bytes
};

enum class envelope_error_t
{
    none,
    empty, // no bytes at all
    invalid_base64, // not Base64 text (only for wire_encoding_t::base64)
    invalid_json, // not JSON text (cut off, trailing bytes, bad UTF-8, ...)
    not_an_object, // JSON, but an array or a single value instead of {"d": ...}
    missing_payload, // an object without "d"
    internal, // an exception while decoding; logged
};

// What decodeEnvelope found. On any error the payload is undefined, which
// is also what a role gets for a message it cannot read.
struct TOPICLINK_EXPORT decoded_envelope_t
{
    QJsonValue payload { QJsonValue::Undefined };
    envelope_error_t error = envelope_error_t::internal;
    // Why it failed, for the log; never holds the payload.
    QString errorString;

    bool isValid() const { return error == envelope_error_t::none; }
};

// {"d": payload}
TOPICLINK_EXPORT QJsonObject wrapPayload(const QJsonValue& payload);

// The wire form of an object: its compact JSON text, or with base64 that
// text's Base64 without trailing "=".
TOPICLINK_EXPORT QString encodeObject(const QJsonObject& object, wire_encoding_t encoding);
// An object as encodeObject; otherwise the value's string (plain) or the
// Base64 of it without trailing "=". Numbers, bools, arrays and null have no
// string and give "" (logged at Warning): send those inside an envelope.
TOPICLINK_EXPORT QString encodeValue(const QJsonValue& value, wire_encoding_t encoding);
// The text itself, or the Base64 of its UTF-8 bytes with trailing "=" kept.
TOPICLINK_EXPORT QString encodeText(const QString& text, wire_encoding_t encoding);
// The wire form of {"d": payload}: what every publication carries.
TOPICLINK_EXPORT QString encodeEnvelope(const QJsonValue& payload, wire_encoding_t encoding);

// Reads an envelope from its wire form. Accepts exactly one JSON object with
// a "d" member (other members are ignored); anything else gives an error and
// an undefined payload. The Base64 form accepts text with or without the
// trailing "=" and nothing outside the Base64 alphabet.
TOPICLINK_EXPORT decoded_envelope_t decodeEnvelope(
    const QByteArray& wire, wire_encoding_t encoding = wire_encoding_t::plain);
TOPICLINK_EXPORT decoded_envelope_t decodeEnvelope(
    const QString& wire, wire_encoding_t encoding = wire_encoding_t::plain);

// JSON text to object; invalid JSON, an array or a single value give an
// empty object and, when error is given, the reason.
TOPICLINK_EXPORT QJsonObject parseJsonObject(const QByteArray& text, QString* error = nullptr);
// An object as JSON text in the given format.
TOPICLINK_EXPORT QString jsonObjectToText(
    const QJsonObject& object, QJsonDocument::JsonFormat format = QJsonDocument::Compact);

} // namespace message
} // namespace comunication
