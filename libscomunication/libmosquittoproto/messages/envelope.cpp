/*
 * Turns payloads into their wire text and wire text back into payloads. Outgoing data passes
 * wrapPayload() and encodeObject(), which give compact JSON or its Base64 form; incoming data is
 * checked in stages by decodeEnvelope(), from emptiness through Base64 shape and JSON syntax to
 * the object and its "d" member. The first stage that fails decides the error code, and the
 * payload then stays undefined. The functions share no state, and an exception ends in the
 * fallback handed to detail::guarded().
 */
#include "envelope.h"

#include "../utility/exceptionguard_p.h"

#include <logs/classlogs.h>

#include <QJsonArray>
#include <QJsonParseError>

namespace comunication {
namespace message {

namespace {

QString base64Of(const QByteArray& bytes, bool keepTrailingEquals)
{
    // The byte "a" gives "YQ==" with the padding kept and "YQ" without it. Base64 text is plain
    // ASCII, so fromLatin1() loses nothing.
    const auto options = keepTrailingEquals ? QByteArray::Base64Encoding
                                            : QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
    return QString::fromLatin1(bytes.toBase64(options));
}

bool isBase64Alphabet(char c)
{
    // The standard alphabet: '-' and '_' of the URL variant are refused.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Qt's decoder lets through lengths no encoder produces ("YWJjZ" gives
// "abc"), so the shape is checked here first: alphabet, padding only at the
// end and only as much as the length calls for.
bool isWellFormedBase64(const QByteArray& text)
{
    // Counts at most two '=' from the end. A third one falls into the data part and fails the
    // alphabet check below.
    int padding = 0;
    while (padding < 2 && padding < text.size() && text.at(text.size() - 1 - padding) == '=')
        ++padding;
    const int dataLength = text.size() - padding;
    for (int i = 0; i < dataLength; ++i) {
        if (!isBase64Alphabet(text.at(i)))
            return false;
    }
    // One character left over carries six bits, too few for a byte, so "YWJjZ" with its five
    // characters is refused.
    if (dataLength % 4 == 1)
        return false;
    // "YQ" and "YQ==" pass; "YQ=" has padding but a length of three, so it is refused.
    return padding == 0 || text.size() % 4 == 0;
}

decoded_envelope_t failure(envelope_error_t error, const QString& reason)
{
    // The payload keeps its default, undefined, so a failed result cannot be mistaken for one that
    // carries null.
    decoded_envelope_t result;
    result.error = error;
    result.errorString = reason;
    return result;
}

// Qt 5 reads only objects and arrays as documents; a lone value ("x", 7)
// fails as "illegal value". Reading it as the element of an array tells a
// JSON value that is no object apart from text that is no JSON at all.
bool isSingleJsonValue(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArrayLiteral("[") + text + QByteArrayLiteral("]"), &error);
    // The count matters: "7" becomes "[7]" with one element, but "1,2" becomes an array of two and
    // stays invalid JSON.
    return error.error == QJsonParseError::NoError && document.array().size() == 1;
}

decoded_envelope_t decodeJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (isSingleJsonValue(json))
            return failure(
                envelope_error_t::not_an_object, QStringLiteral("envelope is a single JSON value"));
        return failure(envelope_error_t::invalid_json,
            QStringLiteral("envelope is not JSON text: %1 at offset %2")
                .arg(parseError.errorString())
                .arg(parseError.offset));
    }
    if (!document.isObject())
        return failure(envelope_error_t::not_an_object, QStringLiteral("envelope is a JSON array"));
    const QJsonObject object = document.object();
    // Looks for the key and not for a value, so {"d":null} is a valid envelope with a null
    // payload, while {} is an error.
    const auto payload = object.constFind(ENVELOPE_PAYLOAD_KEY);
    if (payload == object.constEnd())
        return failure(envelope_error_t::missing_payload, QStringLiteral("envelope has no \"d\" member"));
    decoded_envelope_t result;
    result.payload = payload.value();
    // Has to be set by hand, because a fresh result starts out as internal.
    result.error = envelope_error_t::none;
    return result;
}

} // namespace

QJsonObject wrapPayload(const QJsonValue& payload)
{
    return detail::guarded(QStringLiteral("wrapPayload"), QJsonObject(), [&] {
        // An undefined payload leaves the key out and gives {}, which a reader refuses; publish()
        // therefore turns such payloads away first.
        return QJsonObject { { ENVELOPE_PAYLOAD_KEY, payload } };
    });
}

QString encodeObject(const QJsonObject& object, wire_encoding_t encoding)
{
    return detail::guarded(QStringLiteral("encodeObject"), QString(), [&] {
        // An empty object gives "{}", or "e30" in Base64.
        const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
        if (encoding == wire_encoding_t::base64)
            return base64Of(json, false);
        return QString::fromUtf8(json);
    });
}

QString encodeValue(const QJsonValue& value, wire_encoding_t encoding)
{
    return detail::guarded(QStringLiteral("encodeValue"), QString(), [&] {
        // Objects go first, as they have no string form. A string is sent without JSON quotes: "a"
        // gives the bare text, or "YQ" in Base64.
        if (value.isObject())
            return encodeObject(value.toObject(), encoding);
        if (!value.isString()) {
            TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("encodeValue"),
                QStringLiteral("A JSON value of type %1 has no text form; encoded as empty text")
                    .arg(static_cast<int>(value.type())));
            return QString();
        }
        if (encoding == wire_encoding_t::base64)
            return base64Of(value.toString().toUtf8(), false);
        return value.toString();
    });
}

QString encodeText(const QString& text, wire_encoding_t encoding)
{
    return detail::guarded(QStringLiteral("encodeText"), QString(), [&] {
        // Keeps the padding, unlike encodeObject() and encodeValue(); isWellFormedBase64() takes
        // both forms.
        if (encoding == wire_encoding_t::base64)
            return base64Of(text.toUtf8(), true);
        return text;
    });
}

QString encodeEnvelope(const QJsonValue& payload, wire_encoding_t encoding)
{
    return detail::guarded(QStringLiteral("encodeEnvelope"), QString(),
        [&] { return encodeObject(wrapPayload(payload), encoding); });
}

decoded_envelope_t decodeEnvelope(const QByteArray& wire, wire_encoding_t encoding)
{
    return detail::guarded(QStringLiteral("decodeEnvelope"),
        failure(envelope_error_t::internal, QStringLiteral("exception while decoding")), [&] {
            // Tested here because isWellFormedBase64() lets an empty text through.
            if (wire.isEmpty())
                return failure(envelope_error_t::empty, QStringLiteral("envelope is empty"));
            if (encoding == wire_encoding_t::plain)
                return decodeJson(wire);
            if (!isWellFormedBase64(wire))
                return failure(
                    envelope_error_t::invalid_base64, QStringLiteral("envelope is not Base64 text"));
            const auto decoded = QByteArray::fromBase64Encoding(
                wire, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return failure(
                    envelope_error_t::invalid_base64, QStringLiteral("envelope is not Base64 text"));
            return decodeJson(decoded.decoded);
        });
}

decoded_envelope_t decodeEnvelope(const QString& wire, wire_encoding_t encoding)
{
    // The bytes overload does the checks; Base64 and JSON are both read from the UTF-8 form of the
    // text.
    return detail::guarded(QStringLiteral("decodeEnvelope"),
        failure(envelope_error_t::internal, QStringLiteral("exception while decoding")),
        [&] { return decodeEnvelope(wire.toUtf8(), encoding); });
}

QJsonObject parseJsonObject(const QByteArray& text, QString* error)
{
    return detail::guarded(QStringLiteral("parseJsonObject"), QJsonObject(), [&] {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            // The empty object returned here looks the same as the result for "{}"; only the error
            // text tells the two apart.
            if (error)
                *error = parseError.errorString();
            return QJsonObject();
        }
        if (!document.isObject()) {
            if (error)
                *error = QStringLiteral("not a JSON object");
            return QJsonObject();
        }
        // Cleared on success, so that a string used for several calls does not keep an old reason.
        if (error)
            error->clear();
        return document.object();
    });
}

QString jsonObjectToText(const QJsonObject& object, QJsonDocument::JsonFormat format)
{
    return detail::guarded(QStringLiteral("jsonObjectToText"), QString(),
        [&] { return QString::fromUtf8(QJsonDocument(object).toJson(format)); });
}

} // namespace message
} // namespace comunication
