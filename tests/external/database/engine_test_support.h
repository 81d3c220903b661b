#pragma once

#include <database/database.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

// Records every signal an object emits, by name, so that a test can say which
// signals a change fired and that no other did.
class signal_recorder_t
{
public:
    explicit signal_recorder_t(const QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_spies.emplace_back(method.name(),
                std::make_unique<QSignalSpy>(
                    object, QByteArray("2").append(method.methodSignature()).constData()));
        }
    }

    // Signal name to the number of times it fired.
    QMap<QString, int> fired() const
    {
        QMap<QString, int> counts;
        for (const auto& [name, spy] : m_spies) {
            if (spy->count() > 0)
                counts[QString::fromLatin1(name)] += spy->count();
        }
        return counts;
    }

    // The arguments of every emission of the signal named name.
    QList<QList<QVariant>> arguments(const QString& name) const
    {
        QList<QList<QVariant>> all;
        for (const auto& [signal, spy] : m_spies) {
            if (QString::fromLatin1(signal) == name)
                all += *spy;
        }
        return all;
    }

    void clear()
    {
        for (auto& entry : m_spies)
            entry.second->clear();
    }

private:
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> m_spies;
};

inline QJsonObject readJsonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The demo project, from the program's resources.
inline QJsonObject demoPersistent()
{
    return readJsonFile(QStringLiteral(":/conf/demo/0/database_persistent.json"));
}

inline QJsonObject demoRealtime()
{
    return readJsonFile(QStringLiteral(":/conf/demo/0/database_realtime.json"));
}

inline QJsonObject packet(const QString& topic, const QJsonValue& payload)
{
    return QJsonObject { { QStringLiteral("topic"), topic }, { QStringLiteral("payload"), payload } };
}

// The value at a "/"-separated place of json.
inline QJsonValue at(const QJsonValue& json, const QString& place)
{
    QJsonValue level = json;
    for (const QString& key : place.split(QLatin1Char('/')))
        level = level.toObject().value(key);
    return level;
}
