/*
 * Keeps the MQTT connection settings as a tree of QObjects and moves them between memory, JSON and
 * a file. Loading takes two steps: a read method only yields a QJsonObject, and deserialize() then
 * builds a new group from it and makes that the current one. Saving and printing both start from
 * serialize(), where an empty object stands for failure. Swapping in a group or section deletes
 * nothing by itself.
 */
#include "brokercfg.h"

#include <jsonserializer/qjsonserializer.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QtDebug>

namespace comunication {
namespace config {

config_global::config_global(QObject* parent)
    : QObject(parent)
{
}

config_connect::config_connect(QObject* parent)
    : QObject(parent)
{
}

config_security::config_security(QObject* parent)
    : QObject(parent)
{
}

config_mqtt::config_mqtt(QObject* parent)
    : QObject(parent)
{
    // Sections share the group's parent; a group without a parent keeps its
    // sections as children so that sections replaced by a reader are freed.
    QObject* owner = parent ? parent : this;
    connect = new config_connect(owner);
    global = new config_global(owner);
    security = new config_security(owner);
}

config_mqtt::~config_mqtt()
{
    // Deleting a QObject takes it off its parent's child list, so a shared parent does not free
    // the section again. The pointers are raw: a section must not be destroyed before its group,
    // nor belong to two groups.
    delete connect;
    delete global;
    delete security;
}

void config_mqtt::setGlobal(const QPointer<config_global>& value)
{
    // Null is ignored, so a group is never left without this section. From here on the destructor
    // deletes the new section, which must therefore be on the heap.
    if (value)
        global = value.data();
}

void config_mqtt::setConnect(const QPointer<config_connect>& value)
{
    if (value)
        connect = value.data();
}

void config_mqtt::setSecurity(const QPointer<config_security>& value)
{
    if (value)
        security = value.data();
}

// Of fixed length, so the output does not reveal how long the password is.
const QString brokercfg::passwordMask = QStringLiteral("********");

namespace {

// The file leaves no section out: a section given as null counts as missing.
QJsonObject withoutNullSections(QJsonObject object)
{
    // Works on a copy: {"global":null,"connect":{}} becomes {"connect":{}}, and the caller's
    // object keeps its null.
    for (const char* section : { "global", "connect", "security" }) {
        const QString key = QString::fromLatin1(section);
        if (object.contains(key) && object.value(key).isNull())
            object.remove(key);
    }
    return object;
}

} // namespace

brokercfg::brokercfg()
    : QObject(nullptr)
    , mqtt(new config_mqtt(this))
    , serializer(new QJsonSerializer)
{
    // The names are fully qualified to match the types spelled in the Q_PROPERTY declarations,
    // since Qt looks types up by that text.
    qRegisterMetaType<config_mqtt*>("comunication::config::config_mqtt*");
    qRegisterMetaType<config_global*>("comunication::config::config_global*");
    qRegisterMetaType<config_connect*>("comunication::config::config_connect*");
    qRegisterMetaType<config_security*>("comunication::config::config_security*");
    qInfo() << "Init mosquitto configuration ...";
}

// Every group made here is a child of this object, and so are the sections
// of the first; deleting the children frees them all, replaced ones included.
brokercfg::~brokercfg() = default;

void brokercfg::setMqtt(const QPointer<config_mqtt>& value)
{
    if (value)
        mqtt = value.data();
}

QJsonObject brokercfg::serialize()
{
    try {
        return serializer->serializeObject(QVariant::fromValue(mqtt));
    } catch (const QJsonSerializerException& error) {
        qCritical().noquote() << "Error to serialize:" << error.message();
        return QJsonObject();
    }
}

bool brokercfg::deserialize(const QJsonObject& object, QString* error)
{
    try {
        // The new group is complete before mqtt is switched, so an exception leaves the old
        // settings in force. The old group stays alive as a child, so a pointer taken earlier from
        // getMqtt() still shows the old values and has to be fetched again.
        auto* fresh = serializer->deserialize<config_mqtt*>(withoutNullSections(object), this);
        if (!fresh)
            throw QJsonDeserializationException(QStringLiteral("no configuration was read"));
        mqtt = fresh;
        return true;
    } catch (const QJsonSerializerException& failure) {
        qCritical().noquote() << "Error to deserialize:" << failure.message();
        if (error)
            *error = failure.message();
        return false;
    }
}

QJsonObject brokercfg::readFromFile(const QString& path)
{
    QFile file(path);
    // A missing file gives an empty object without a warning, while a file that cannot be opened
    // or parsed is logged. The caller gets the same empty result in each case.
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Error parsing file";
        return QJsonObject();
    }
    QByteArray bytes = file.readAll();
    // Parsing stops at the first NUL byte, because fromJson() would reject anything after the
    // closing brace: {"a":1} followed by NUL and xyz is read as {"a":1}.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "Error parsing file";
        return QJsonObject();
    }
    return document.object();
}

QJsonObject brokercfg::readFromString(const QString& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QJsonObject();
    return document.object();
}

bool brokercfg::writeToFile(const QString& path, QString* error)
{
    const QJsonObject object = serialize();
    QSaveFile file(path);
    // The order matters: an empty object stops the chain before the file is opened, and the
    // permissions are narrowed before the password is written. Only commit() replaces the file at
    // path.
    const bool written = !object.isEmpty() && file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0 && file.commit();
    if (!written) {
        const QString reason = object.isEmpty() ? QStringLiteral("the configuration could not be serialised")
                                                : file.errorString();
        qWarning().noquote() << "Error writing" << path << ":" << reason;
        if (error)
            *error = reason;
        file.cancelWriting();
    }
    return written;
}

void brokercfg::print()
{
    print(serialize());
}

void brokercfg::print(const QJsonObject& object)
{
    QJsonObject shown = object;
    // value() returns a copy, so the masked section has to be inserted back into shown.
    QJsonObject connect = shown.value(QStringLiteral("connect")).toObject();
    if (connect.contains(QStringLiteral("password"))) {
        connect.insert(QStringLiteral("password"), passwordMask);
        shown.insert(QStringLiteral("connect"), connect);
    }
    qInfo().noquote() << QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Indented));
}

} // namespace config
} // namespace comunication
