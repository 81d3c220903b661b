/*
 * Holds one import rule as Qt properties and converts it to and from JSON. The setters share
 * assign, so a change signal means that a value really changed. toJson and fromJson walk the
 * class's own properties through the meta-object instead of naming them, and JSON keys without a
 * property are carried along in m_unknownKeys, so they survive loading and saving. Loading checks
 * the kinds of the values only; validationError is a separate step for the caller.
 */
#include "etsimportrule.h"

#include <QJsonValue>
#include <QMetaProperty>

#include <cmath>
#include <limits>

namespace {

// Writes value into field and announces it, only when it changes.
template <class T, class Owner, class Signal>
void assign(Owner* owner, T& field, const T& value, Signal signal)
{
    if (field == value)
        return;
    // Written before the signal goes out, so a slot that reads the property back sees the new
    // value.
    field = value;
    emit(owner->*signal)(value);
}

// JSON numbers are read as doubles here: 3.0 passes, 3.5 fails the floor test, and 2147483648
// fails as one above the largest 32-bit int.
bool isWholeInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::floor(number) == number && number >= std::numeric_limits<int>::min()
        && number <= std::numeric_limits<int>::max();
}

} // namespace

EtsImportRule::EtsImportRule(QObject* parent) : QObject(parent) { }

void EtsImportRule::setType(int value)
{
    assign(this, m_type, value, &EtsImportRule::typeChanged);
}
void EtsImportRule::setName(const QString& value)
{
    assign(this, m_name, value, &EtsImportRule::nameChanged);
}
void EtsImportRule::setKeyword(const QString& value)
{
    assign(this, m_keyword, value, &EtsImportRule::keywordChanged);
}
void EtsImportRule::setCmd_keyword(const QString& value)
{
    assign(this, m_cmdKeyword, value, &EtsImportRule::cmd_keywordChanged);
}
void EtsImportRule::setFb_keyword(const QString& value)
{
    assign(this, m_fbKeyword, value, &EtsImportRule::fb_keywordChanged);
}
void EtsImportRule::setAddr_level(int value)
{
    assign(this, m_addrLevel, value, &EtsImportRule::addr_levelChanged);
}
void EtsImportRule::setCmd_addr(const QString& value)
{
    assign(this, m_cmdAddr, value, &EtsImportRule::cmd_addrChanged);
}
void EtsImportRule::setFb_addr(const QString& value)
{
    assign(this, m_fbAddr, value, &EtsImportRule::fb_addrChanged);
}
void EtsImportRule::setEnabled(bool value)
{
    assign(this, m_enabled, value, &EtsImportRule::enabledChanged);
}
void EtsImportRule::setAddr_enabled(bool value)
{
    assign(this, m_addrEnabled, value, &EtsImportRule::addr_enabledChanged);
}
void EtsImportRule::setName_enabled(bool value)
{
    assign(this, m_nameEnabled, value, &EtsImportRule::name_enabledChanged);
}

QStringList EtsImportRule::splitKeywords(const QString& text)
{
    QStringList keywords;
    for (const QString& part : text.split(QLatin1Char(','))) {
        // Trimmed before the empty test, so "light, ,lamp," gives just light and lamp. Order and
        // repeated keywords are kept.
        const QString keyword = part.trimmed();
        if (!keyword.isEmpty())
            keywords.append(keyword);
    }
    return keywords;
}

QString EtsImportRule::validationError() const
{
    // One keyword on either side is enough. An empty result means that the rule may be saved.
    if (cmdKeywords().isEmpty() && fbKeywords().isEmpty())
        return tr("Enter a command keyword, a feedback keyword or both.",
            "ETS import rule: saved without any keyword");
    return QString();
}

QJsonObject EtsImportRule::toJson() const
{
    // The unknown keys go in first, so a property of the same name would win over them.
    QJsonObject json = m_unknownKeys;
    const QMetaObject* meta = metaObject();
    // Starting at propertyOffset leaves out inherited properties such as QObject's objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(property.read(this)));
    }
    return json;
}

EtsImportRule* EtsImportRule::fromJson(const QJsonObject& json, QString* error, QObject* parent)
{
    // Checked whole before a rule exists, so a bad file makes nothing.
    const QMetaObject& meta = staticMetaObject;
    // Starts as a full copy and loses each key that has a property, so what is left after the loop
    // is what this class does not know.
    QJsonObject unknown = json;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString key = QString::fromLatin1(property.name());
        const QJsonValue value = json.value(key);
        unknown.remove(key);
        // A missing key and an explicit null are no errors; both leave the property at its
        // default.
        if (value.isUndefined() || value.isNull())
            continue;
        QString wrong;
        switch (property.userType()) {
        case QMetaType::Int:
            if (!isWholeInt(value))
                wrong = tr(
                    "The value of %1 is not a whole number.", "ETS import rule file: wrong kind of value")
                            .arg(key);
            break;
        case QMetaType::Bool:
            if (!value.isBool())
                wrong
                    = tr("The value of %1 is not true or false.", "ETS import rule file: wrong kind of value")
                          .arg(key);
            break;
        // Every type other than int and bool is expected as text, so a property of a further type
        // needs its own case.
        default:
            if (!value.isString())
                wrong = tr("The value of %1 is not a text.", "ETS import rule file: wrong kind of value")
                            .arg(key);
            break;
        }
        // The first wrong value ends the check, so only one message is reported, following the
        // order of the properties.
        if (!wrong.isEmpty()) {
            if (error)
                *error = wrong;
            return nullptr;
        }
    }

    auto* rule = new EtsImportRule(parent);
    // The second pass reads the same keys, now known to hold the right kinds.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QJsonValue value = json.value(QString::fromLatin1(property.name()));
        if (!value.isUndefined() && !value.isNull())
            property.write(rule, value.toVariant());
    }
    rule->m_unknownKeys = unknown;
    // Clears an older message, so a caller can reuse one string for several files; error may be
    // null.
    if (error)
        error->clear();
    return rule;
}
