#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

class DbMan;
class QObject;

// Turns the views' edits into requests for the core: each sender writes the
// object with the manager's serializer and emits the manager's request
// signal; nothing local changes until the core's change comes back.
class DbManRequests
{
public:
    explicit DbManRequests(DbMan* owner);

    // The object as the core receives it; empty (and logged) when the
    // serializer refuses it, so that a broken object is never sent as a
    // deletion.
    QJsonObject write(const QVariant& object, const char* operation) const;
    // The same for an element, written as the element base type so that
    // "@class" names its kind.
    QJsonObject writeElement(QObject* element) const;

    // Sends object under key through signal; false when there was nothing
    // (or nothing writable) to send.
    template <typename T, typename Signal>
    bool send(Signal signal, const QString& key, T* object, const char* operation)
    {
        if (!object) {
            qWarning("%s: no object to send", operation);
            return false;
        }
        const QJsonObject json = write(QVariant::fromValue(object), operation);
        if (json.isEmpty())
            return false;
        emit(m_owner->*signal)(key, json);
        return true;
    }

private:
    DbMan* m_owner;
};
