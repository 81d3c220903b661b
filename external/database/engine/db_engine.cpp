#include "db_engine.h"

#include <jsonserializer/qjsonserializer.h>

#include <logs/classlogs.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaProperty>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>

namespace database {
namespace engine {

namespace {

const QString topicKey = QStringLiteral("topic");
const QString payloadKey = QStringLiteral("payload");

// Files that were there but could not be read: whatever is saved over them
// later must not destroy them.
class unreadable_files_t
{
public:
    void add(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        m_paths.insert(QFileInfo(path).absoluteFilePath());
    }
    bool take(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        return m_paths.remove(QFileInfo(path).absoluteFilePath());
    }

private:
    QMutex m_mutex;
    QSet<QString> m_paths;
};

unreadable_files_t& unreadableFiles()
{
    static unreadable_files_t files;
    return files;
}

// Copies path beside itself as "<path>.rejected-<time>"; false when it fails.
bool keepAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = QStringLiteral("%1.rejected-%2").arg(path, stamp);
    for (int n = 1; QFile::exists(aside); ++n)
        aside = QStringLiteral("%1.rejected-%2-%3").arg(path, stamp).arg(n);
    if (!QFile::copy(path, aside)) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("saveToFile"),
            QStringLiteral("Cannot keep the unreadable file %1 aside as %2; not overwriting it")
                .arg(path, aside));
        return false;
    }
    TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("saveToFile"),
        QStringLiteral("The file %1 could not be loaded; kept as %2").arg(path, aside));
    return true;
}

QStringList storedProperties(const QObject* object)
{
    QStringList names;
    const QMetaObject* meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).isStored(object))
            names.append(QString::fromLatin1(meta->property(i).name()));
    }
    return names;
}

} // namespace

db_engine_t::db_engine_t(const QString& channel, definition::service_t service, QObject* root,
    QHash<QString, QStringList> keyedMaps, QObject* parent)
    : QObject(parent)
    , m_channel(channel)
    , m_service(service)
    , m_tree(root)
    , m_hashes(m_tree, std::move(keyedMaps))
{
    m_hashes.setFields(storedProperties(root));
}

db_engine_t::~db_engine_t() = default;

QJsonObject db_engine_t::getJdata() const
{
    try {
        return m_tree.read({}).toObject();
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("getJdata"), exception.message());
        return QJsonObject();
    }
}

QJsonValue db_engine_t::readPlace(const QString& place) const
{
    path_t path;
    if (!place.isEmpty() && !splitPath(place, &path))
        return QJsonValue(QJsonValue::Undefined);
    try {
        return m_tree.read(path);
    } catch (const QJsonSerializerException&) {
        return QJsonValue(QJsonValue::Undefined);
    }
}

QJsonObject db_engine_t::readFromFile(const QString& path, QString* error)
{
    const QString function = QStringLiteral("readFromFile");
    QString reason;
    QFile file(path);
    if (!file.exists())
        return QJsonObject();
    QJsonDocument document;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
    } else {
        QJsonParseError parseError;
        document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            reason = QStringLiteral("%1 is no JSON (offset %2: %3)")
                         .arg(path)
                         .arg(parseError.offset)
                         .arg(parseError.errorString());
        else if (!document.isObject())
            reason = QStringLiteral("%1 holds no JSON object").arg(path);
    }
    if (error)
        *error = reason;
    if (reason.isEmpty())
        return document.object();
    TLOGF(::utility::logs::LOG_ERROR, function, reason);
    unreadableFiles().add(path);
    return QJsonObject();
}

bool db_engine_t::saveToFile(const QString& path)
{
    const QString function = QStringLiteral("saveToFile");
    const bool unreadable = unreadableFiles().take(path);
    if ((unreadable || m_loadRefused) && QFile::exists(path) && !keepAside(path)) {
        if (unreadable)
            unreadableFiles().add(path);
        return false;
    }
    QJsonObject json;
    try {
        json = m_tree.read({}).toObject();
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_ERROR, function,
            QStringLiteral("%1 not saved: %2").arg(path, exception.message()));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(json).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        TLOGF(::utility::logs::LOG_ERROR, function,
            QStringLiteral("%1 not saved: %2").arg(path, file.errorString()));
        return false;
    }
    m_loadRefused = false;
    return true;
}

QMap<QString, QString> db_engine_t::getHashList()
{
    try {
        return m_hashes.hashes();
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("getHashList"), exception.message());
        return QMap<QString, QString>();
    }
}

int db_engine_t::checkHash(const QString& field, const QString& lastHash)
{
    if (!m_hashes.fields().contains(field))
        return -1;
    try {
        return m_hashes.hash(field) == lastHash ? 0 : 1;
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("checkHash"), exception.message());
        return 1;
    }
}

bool db_engine_t::refuseUpdate(const QString& topic, const QString& message)
{
    TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("update"),
        QStringLiteral("Status %1 refused: %2").arg(topic, message));
    emitErrorUpdate(topic, message);
    return false;
}

bool db_engine_t::update(const QJsonObject& packet, bool announce)
{
    const QJsonValue topicValue = packet.value(topicKey);
    const QString topic = topicValue.toString();
    if (!topicValue.isString())
        return refuseUpdate(topic, QStringLiteral("the packet has no topic"));
    const QString prefix = QStringLiteral("status/%1/").arg(m_channel);
    if (!topic.startsWith(prefix))
        return refuseUpdate(topic, QStringLiteral("not a status of %1").arg(m_channel));
    const QJsonValue payload = packet.value(payloadKey);
    if (payload.isUndefined())
        return refuseUpdate(topic, QStringLiteral("the packet has no payload"));
    const QString place = topic.mid(prefix.size());
    path_t path;
    if (place != QLatin1String("DB") && !splitPath(place, &path))
        return refuseUpdate(topic, QStringLiteral("\"%1\" is no place").arg(place));

    QStringList keys;
    int depth = 0;
    const signal_table_t::node_t* node = m_table.match(path, &keys, &depth);
    if (!node)
        return refuseUpdate(topic, QStringLiteral("%1 has no \"%2\"").arg(m_channel, path.first()));
    const path_t nodePath = path.mid(0, depth);
    const bool diff = announce && signal_table_t::needsDiff(node);

    try {
        const QJsonValue before = diff ? m_tree.read(nodePath) : QJsonValue();
        const write_result_t written = m_tree.write(path, payload);
        if (written.outcome == write_result_t::outcome_t::not_exist) {
            TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("update"),
                QStringLiteral("Status %1: %2").arg(topic, written.message));
            emitObjectNotExist(packet);
            return false;
        }
        if (!written.applied())
            return refuseUpdate(topic, written.message);
        m_hashes.changed(path);
        if (path.isEmpty())
            m_loadRefused = false;

        if (announce)
            signal_table_t::fire(node, packet, keys, depth == path.size());
        if (diff) {
            const QString nodeTopic = nodePath.isEmpty() ? prefix.chopped(1) : prefix + nodePath.join('/');
            signal_table_t::fireBelow(node, nodeTopic, before, m_tree.read(nodePath), keys);
        }
    } catch (const QJsonSerializerException& exception) {
        return refuseUpdate(topic, exception.message());
    }
    if (path.isEmpty()) {
        emit databaseReplaced();
        emitSaveRequest();
    }
    emitUpdated(packet);
    return true;
}

bool db_engine_t::sendRequest(const QString& topic, const QJsonValue& payload)
{
    const QJsonObject packet { { topicKey, topic }, { payloadKey, payload } };
    emitRequest(packet);
    if (m_localAnswer)
        m_localAnswer(packet);
    return true;
}

bool db_engine_t::replaceAll(const QJsonObject& json, QString* error)
{
    const write_result_t written = m_tree.write({}, json);
    if (!written.applied()) {
        if (error)
            *error = written.message;
        m_loadRefused = true;
        return false;
    }
    m_hashes.changed({});
    m_loadRefused = false;
    emit databaseReplaced();
    return true;
}

} // namespace engine
} // namespace database
