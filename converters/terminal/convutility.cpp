/*
 * Reads an XML file into nested JSON objects and offers helpers for walking the result.
 * xmlToJson() keeps a stack of open objects, and closeElement() files each finished one into its
 * parent. A repeated element becomes an array while a single one stays a bare object; toArray()
 * evens out that difference for callers of getValue().
 */
#include "convutility.h"

#include <QDebug>
#include <QFile>
#include <QVector>
#include <QXmlStreamReader>

#include <exception>

ConvUtility::ConvUtility() : QObject(nullptr) { }

ConvUtility::~ConvUtility() = default;

QJsonArray ConvUtility::toArray(const QJsonValue& value)
{
    if (value.isArray())
        return value.toArray();
    // Any other value is wrapped, even an undefined one, so a missing entry gives an array of size
    // 1, not 0.
    QJsonArray array;
    array.append(value);
    return array;
}

QJsonValue ConvUtility::getValue(const QStringList& keys, const QJsonObject& object)
{
    QJsonObject current = object;
    for (int i = 0; i < keys.size(); ++i) {
        const QJsonValue value = current.value(keys.at(i));
        // The last key's value is returned whatever its type. An earlier key must lead to an
        // object; an array on the way, or an empty key list, ends in Undefined.
        if (i == keys.size() - 1)
            return value;
        if (!value.isObject())
            break;
        current = value.toObject();
    }
    return QJsonValue(QJsonValue::Undefined);
}

namespace {

enum class Token
{
    Start,
    Text,
    End,
    Skipped
};

bool accepted(const QString& name, const QStringList& path, const QMap<QString, QStringList>& filter)
{
    if (filter.isEmpty() || filter.contains(name))
        return true;
    // path doesn't contain name yet, so its last entry is the parent. The size test also guards
    // last() against an empty path.
    return path.size() >= 2 && filter.value(path.last()).contains(name);
}

// Files a closed element into its parent, the object now on top.
void closeElement(QVector<QJsonObject>& stack, const QString& name, Token last, QString& text, bool& hasText)
{
    QJsonObject child = stack.takeLast();
    QJsonObject& parent = stack.last();
    // The element closed right after it opened, with at most whitespace inside, so it becomes
    // null.
    if (last == Token::Start) {
        parent.insert(name, QJsonValue::Null);
    } else if (hasText) {
        // An element with text is that text; children it also had are lost.
        parent.insert(name, text);
        hasText = false;
    } else if (!parent.contains(name)) {
        parent.insert(name, child);
    } else {
        // A second sibling turns the stored object into an array: one floor is {a}, two are [{a},
        // {b}], and a third is appended.
        const QJsonValue old = parent.value(name);
        QJsonArray siblings;
        if (old.isArray()) {
            siblings = old.toArray();
        } else {
            siblings.append(old.toObject());
        }
        siblings.append(child);
        parent.insert(name, siblings);
    }
}

} // namespace

QJsonObject ConvUtility::xmlToJson(const QString& path, const QMap<QString, QStringList>& filter)
{
    int code = XML_OK;
    QJsonObject result;
    // The bottom object stands for the document, so the stack is always one deeper than names and
    // closeElement() finds a parent even for the root.
    QVector<QJsonObject> stack { QJsonObject() };
    QStringList names;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            code = XML_OPEN_FAILED;
        } else {
            QXmlStreamReader reader(&file);
            QString text;
            bool hasText = false;
            Token last = Token::End;
            while (!reader.atEnd()) {
                const QXmlStreamReader::TokenType token = reader.readNext();
                if (reader.hasError())
                    break;
                if (token == QXmlStreamReader::StartElement) {
                    const QString name = reader.name().toString();
                    text.clear();
                    if (accepted(name, names, filter)) {
                        names.append(name);
                        stack.append(QJsonObject());
                        last = Token::Start;
                    } else {
                        // Consumes the matching end tag too, so names and stack stay balanced
                        // without a push.
                        reader.skipCurrentElement();
                        // Distinct from Start, so a parent whose children were all skipped becomes
                        // an empty object, not null.
                        last = Token::Skipped;
                    }
                } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace()) {
                    text = reader.text().toString();
                    hasText = true;
                    last = Token::Text;
                } else if (token == QXmlStreamReader::EndElement) {
                    closeElement(stack, reader.name().toString(), last, text, hasText);
                    names.removeLast();
                    last = Token::End;
                }
            }
            // Also reached when skipping an element ran into the error.
            if (reader.hasError()) {
                // The partly built tree is discarded; the result holds only the error object.
                code = XML_READ_FAILED;
                qCritical().noquote() << QStringLiteral("Encountered xml reader error ")
                        + QString::number(reader.error()) + QStringLiteral(" while procesing token: ")
                        + names.join(QLatin1Char('/'));
            } else {
                result = stack.first();
            }
        }
    } catch (const std::exception&) {
        // Ends the conversion with what was assigned so far.
    }
    result.insert(QStringLiteral("error"), QJsonObject { { QStringLiteral("code"), code } });
    return result;
}
