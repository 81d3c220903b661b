#include "field_hashes.h"

#include "object_tree.h"

#include "../utility/serializer.h"

#include <QAssociativeIterable>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QtEndian>

namespace database {
namespace engine {

namespace {

QByteArray compact(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare value is written as the one element of an array.
    return QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
}

quint64 entryDigest(const QString& key, const QJsonValue& json)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(key.toUtf8());
    hash.addData("\0", 1);
    hash.addData(compact(json));
    return qFromLittleEndian<quint64>(hash.result().constData());
}

QMetaProperty propertyOf(const QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    return index >= 0 ? meta->property(index) : QMetaProperty();
}

} // namespace

field_hashes_t::field_hashes_t(const object_tree_t& tree, QHash<QString, QStringList> keyedMaps)
    : m_tree(tree), m_keyedMaps(std::move(keyedMaps))
{ }

void field_hashes_t::setFields(const QStringList& fields)
{
    m_fields = fields;
    m_states.clear();
}

void field_hashes_t::invalidate(field_state_t& state)
{
    state.stale = true;
    state.restStale = true;
    for (map_state_t& map : state.maps)
        map.whole = true;
}

void field_hashes_t::changed(const path_t& path)
{
    if (path.isEmpty()) {
        for (field_state_t& state : m_states)
            invalidate(state);
        return;
    }
    const auto it = m_states.find(path.first());
    if (it == m_states.end())
        return; // never hashed: computed whole when asked
    field_state_t& state = *it;
    state.stale = true;
    if (path.size() == 1) {
        invalidate(state);
    } else if (m_keyedMaps.value(path.first()).contains(path.at(1))) {
        map_state_t& map = state.maps[path.at(1)];
        if (path.size() == 2)
            map.whole = true;
        else
            map.stale.insert(path.at(2));
    } else {
        state.restStale = true;
    }
}

QString field_hashes_t::hash(const QString& field)
{
    if (!m_fields.contains(field))
        return QString();
    field_state_t& state = m_states[field];
    if (state.stale)
        state.hash = compute(field, state);
    return state.hash;
}

QMap<QString, QString> field_hashes_t::hashes()
{
    QMap<QString, QString> all;
    for (const QString& field : qAsConst(m_fields))
        all.insert(field, hash(field));
    return all;
}

QString field_hashes_t::compute(const QString& field, field_state_t& state)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QObject* section = nullptr;
    const QMetaProperty property = propertyOf(m_tree.root(), field);
    if (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject)
        section = property.read(m_tree.root()).value<QObject*>();
    const QStringList keyed = m_keyedMaps.value(field);
    if (!section || keyed.isEmpty()) {
        hash.addData(compact(m_tree.read({ field })));
        state.stale = false;
        return QString::fromLatin1(hash.result().toHex());
    }

    if (state.restStale) {
        QJsonObject rest;
        const QMetaObject* meta = section->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty member = meta->property(i);
            const QString name = QString::fromLatin1(member.name());
            if (member.isStored(section) && !keyed.contains(name))
                rest.insert(name, utility::serializer().serialize(member.read(section)));
        }
        state.rest = compact(rest);
        state.restStale = false;
    }
    hash.addData(state.rest);

    for (const QString& name : keyed) {
        map_state_t& map = state.maps[name];
        const QVariant value = propertyOf(section, name).read(section);
        const QAssociativeIterable entries = value.value<QAssociativeIterable>();
        if (map.whole) {
            map.digests.clear();
            map.sum = 0;
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                const QString key = it.key().toString();
                const quint64 digest
                    = entryDigest(key, object_tree_t::objectJson(it.value().value<QObject*>()));
                map.digests.insert(key, digest);
                map.sum += digest;
            }
            map.whole = false;
        } else {
            for (const QString& key : qAsConst(map.stale)) {
                map.sum -= map.digests.take(key);
                const QVariant entry = entries.value(key);
                if (QObject* object = entry.value<QObject*>()) {
                    const quint64 digest = entryDigest(key, object_tree_t::objectJson(object));
                    map.digests.insert(key, digest);
                    map.sum += digest;
                }
            }
        }
        map.stale.clear();
        uchar summary[16];
        qToLittleEndian<quint64>(quint64(map.digests.size()), summary);
        qToLittleEndian<quint64>(map.sum, summary + 8);
        hash.addData(name.toUtf8());
        hash.addData(reinterpret_cast<const char*>(summary), sizeof(summary));
    }
    state.stale = false;
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace engine
} // namespace database
