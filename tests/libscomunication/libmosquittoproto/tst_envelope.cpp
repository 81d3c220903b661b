/*
 * Checks the wire envelope in both directions: the encoders turn a JSON payload into text, wrapped
 * as {"d":payload} or bare, and decodeEnvelope turns such text back into a payload or an error
 * code. For the table checks, QTest calls a _data slot to fill named rows and then runs the slot
 * of the same name once per row. The refusal table fixes which error a broken input gets, stage by
 * stage: empty, Base64, JSON, object, payload.
 */
#include <libmosquittoproto/messages/envelope.h>

#include <QJsonArray>
#include <QtTest>

using namespace comunication::message;

// addColumn and QFETCH carry these enums in a QVariant, which needs the metatype declared. The
// macro must stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(comunication::message::wire_encoding_t)
Q_DECLARE_METATYPE(comunication::message::envelope_error_t)

namespace {

const auto plain = wire_encoding_t::plain;
const auto base64 = wire_encoding_t::base64;

// Wraps the text in brackets and takes the first element, because a QJsonDocument holds an object
// or an array and not a bare value. "[1]" is parsed as "[[1]]" and comes back as the array [1].
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

class TestEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void encodesTheWireForm_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        const QJsonObject object { { "x", 1 } };
        QTest::newRow("envelope plain") << encodeEnvelope(object, plain) << R"({"d":{"x":1}})";
        // {"d":{"x":1}} is 13 bytes: 12 fill four Base64 groups, and the last byte takes two
        // characters and would need "==", which is cut off here.
        QTest::newRow("envelope base64 drops padding")
            << encodeEnvelope(object, base64) << "eyJkIjp7IngiOjF9fQ";
        QTest::newRow("envelope of a string")
            << encodeEnvelope(QStringLiteral("abc"), plain) << R"({"d":"abc"})";
        QTest::newRow("object base64") << encodeObject({ { "d", 1 } }, base64) << "eyJkIjoxfQ";
        // encodeText leaves the padding on: "abcd" is 4 bytes, so its second group is "ZA==".
        // encodeValue below cuts it, turning "YWI=" into "YWI".
        QTest::newRow("text base64 keeps padding")
            << encodeText(QStringLiteral("abcd"), base64) << "YWJjZA==";
        QTest::newRow("text plain") << encodeText(QStringLiteral("abcd"), plain) << "abcd";
        QTest::newRow("value string plain") << encodeValue(QStringLiteral("abc"), plain) << "abc";
        QTest::newRow("value string base64 drops padding")
            << encodeValue(QStringLiteral("ab"), base64) << "YWI";
        QTest::newRow("value object") << encodeValue(QJsonObject { { "x", 1 } }, plain) << R"({"x":1})";
        // encodeValue has a text form for strings and objects; a number, an array and null give
        // empty text instead of an error.
        QTest::newRow("value number has no text") << encodeValue(7, plain) << "";
        QTest::newRow("value array has no text") << encodeValue(QJsonArray { 1 }, base64) << "";
        QTest::newRow("value null has no text") << encodeValue(QJsonValue::Null, plain) << "";
    }
    void encodesTheWireForm()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void roundTrips_data()
    {
        QTest::addColumn<QJsonValue>("payload");
        QTest::addColumn<wire_encoding_t>("encoding");

        const QList<QPair<const char*, QJsonValue>> payloads {
            { "object", json(R"({"items":{"7":{"name":"Küche €","value":0.5,"on":true}}})") },
            { "empty object", QJsonObject() },
            { "string", QStringLiteral("plain text with \"quotes\" and ünïcode") },
            { "null", QJsonValue::Null },
            { "array", json(R"([1,"two",[3]])") },
            { "number", 42.25 },
        };
        for (const auto& [name, payload] : payloads) {
            QTest::addRow("%s plain", name) << payload << plain;
            QTest::addRow("%s base64", name) << payload << base64;
        }
    }
    void roundTrips()
    {
        QFETCH(QJsonValue, payload);
        QFETCH(wire_encoding_t, encoding);

        const decoded_envelope_t decoded = decodeEnvelope(encodeEnvelope(payload, encoding), encoding);
        QVERIFY2(decoded.isValid(), qPrintable(decoded.errorString));
        QCOMPARE(decoded.error, envelope_error_t::none);
        QCOMPARE(decoded.payload, payload);
    }

    void refusesMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<wire_encoding_t>("encoding");
        QTest::addColumn<envelope_error_t>("error");

        QTest::newRow("empty") << QByteArray() << plain << envelope_error_t::empty;
        QTest::newRow("empty base64") << QByteArray() << base64 << envelope_error_t::empty;
        QTest::newRow("not json") << QByteArray("hello") << plain << envelope_error_t::invalid_json;
        QTest::newRow("cut off") << QByteArray(R"({"d":{"x":)") << plain << envelope_error_t::invalid_json;
        QTest::newRow("trailing bytes")
            << QByteArray(R"({"d":1}x)") << plain << envelope_error_t::invalid_json;
        QTest::newRow("two objects") << QByteArray(R"({"d":1}{"d":2})") << plain
                                     << envelope_error_t::invalid_json;
        // The length is passed because the constructor would otherwise stop at the NUL and leave
        // the valid {"d":1}. The 10 bytes are 7 of JSON, the NUL and "{}".
        QTest::newRow("embedded nul")
            << QByteArray("{\"d\":1}\0{}", 10) << plain << envelope_error_t::invalid_json;
        QTest::newRow("bad utf-8") << QByteArray("{\"d\":\"\xff\xfe\"}") << plain
                                   << envelope_error_t::invalid_json;
        QTest::newRow("base64 read as json")
            << QByteArray("eyJkIjoxfQ") << plain << envelope_error_t::invalid_json;
        QTest::newRow("array") << QByteArray(R"([{"d":1}])") << plain << envelope_error_t::not_an_object;
        // Bare strings and numbers are well-formed JSON, so they count as the wrong top level and
        // not as broken text.
        QTest::newRow("single string") << QByteArray(R"("d")") << plain << envelope_error_t::not_an_object;
        QTest::newRow("single number") << QByteArray("7") << plain << envelope_error_t::not_an_object;
        QTest::newRow("no d") << QByteArray(R"({"x":1})") << plain << envelope_error_t::missing_payload;
        QTest::newRow("D in capitals")
            << QByteArray(R"({"D":1})") << plain << envelope_error_t::missing_payload;
        QTest::newRow("not base64") << QByteArray("!!!!") << base64 << envelope_error_t::invalid_base64;
        // Decoding must be strict. QByteArray::fromBase64 skips foreign characters by default,
        // which would turn this into {"d":1} and accept it.
        QTest::newRow("blank inside base64")
            << QByteArray("eyJk IjoxfQ") << base64 << envelope_error_t::invalid_base64;
        // Nine characters leave one over after two groups of four. One character holds 6 bits, too
        // few for a byte.
        QTest::newRow("impossible base64 length")
            << QByteArray("eyJkIjoxf") << base64 << envelope_error_t::invalid_base64;
        // Padding may be missing but not half there: "YWJjZA" and "YWJjZA==" are whole, a single
        // "=" is not.
        QTest::newRow("short padding") << QByteArray("YWJjZA=") << base64 << envelope_error_t::invalid_base64;
        QTest::newRow("padding in the middle")
            << QByteArray("YW==JjZA") << base64 << envelope_error_t::invalid_base64;
        QTest::newRow("only padding") << QByteArray("==") << base64 << envelope_error_t::invalid_base64;
        // Decodes to "abcd", so the Base64 stage passes and the JSON stage reports the error. The
        // next two rows decode to [1] and {"x":1} and get one stage further each.
        QTest::newRow("base64 of no json")
            << QByteArray("YWJjZA") << base64 << envelope_error_t::invalid_json;
        QTest::newRow("base64 of an array")
            << QByteArray("WzFd") << base64 << envelope_error_t::not_an_object;
        QTest::newRow("base64 without d")
            << QByteArray("eyJ4IjoxfQ") << base64 << envelope_error_t::missing_payload;
    }
    void refusesMalformedInput()
    {
        QFETCH(QByteArray, wire);
        QFETCH(wire_encoding_t, encoding);
        QFETCH(envelope_error_t, error);

        const decoded_envelope_t decoded = decodeEnvelope(wire, encoding);
        QCOMPARE(decoded.error, error);
        QVERIFY(!decoded.isValid());
        QVERIFY(decoded.payload.isUndefined());
        QVERIFY(!decoded.errorString.isEmpty());
    }

    void acceptsWhatPeersSend()
    {
        // Base64 with and without the trailing "=" that encodeText keeps.
        for (const QByteArray& wire : { QByteArray("eyJkIjoxfQ"), QByteArray("eyJkIjoxfQ==") }) {
            const decoded_envelope_t decoded = decodeEnvelope(wire, base64);
            QVERIFY2(decoded.isValid(), wire.constData());
            QCOMPARE(decoded.payload, QJsonValue(1));
        }

        // A null payload is a payload, unlike a missing one.
        const decoded_envelope_t null = decodeEnvelope(QByteArray(R"({"d":null})"));
        QVERIFY(null.isValid());
        QVERIFY(null.payload.isNull());

        // Whitespace around the object and keys besides "d" are tolerated, unlike the stray x in
        // the refusal table. With no encoding given, the text is read as plain JSON.
        const decoded_envelope_t extra = decodeEnvelope(QByteArray(" {\"sender\":\"x\", \"d\":[1]}\n"));
        QVERIFY(extra.isValid());
        QCOMPARE(extra.payload, json("[1]"));

        const decoded_envelope_t text = decodeEnvelope(QString::fromUtf8(R"({"d":"Küche"})"));
        QVERIFY(text.isValid());
        QCOMPARE(text.payload.toString(), QString::fromUtf8("Küche"));
    }

    void parsesJsonObjects()
    {
        QString error;
        QCOMPARE(parseJsonObject(R"({"a":1})", &error), QJsonObject({ { "a", 1 } }));
        QVERIFY(error.isEmpty());
        QCOMPARE(parseJsonObject("[1]", &error), QJsonObject());
        QVERIFY(!error.isEmpty());
        // The message of the "[1]" case has to go, or the check below would pass even if the
        // parser set nothing.
        error.clear();
        QCOMPARE(parseJsonObject("{", &error), QJsonObject());
        QVERIFY(!error.isEmpty());

        // QJsonObject keeps its keys sorted, so "a" is written before "b" although "b" was put in
        // first. Without a format the text is compact.
        const QJsonObject object { { "b", 2 }, { "a", QJsonArray { 1 } } };
        QCOMPARE(jsonObjectToText(object), QStringLiteral(R"({"a":[1],"b":2})"));
        QCOMPARE(parseJsonObject(jsonObjectToText(object, QJsonDocument::Indented).toUtf8()), object);
    }
};

// The moc output is included below because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TestEnvelope)
#include "tst_envelope.moc"
