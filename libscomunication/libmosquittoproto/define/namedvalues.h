#pragma once

// Small named values of the protocol: the kinds of peer, the destination
// words of presentations and wills, and the tokens of subscription filters.
// They are plain copyable values that compare by name; each also carries a
// serial id from its class's counter, which nothing compares.

#include "../topiclink_global.h"

#include <QMetaType>
#include <QString>

namespace comunication {
namespace utility {

// The kind of peer; a presentation's "type".
class TOPICLINK_EXPORT service_t
{
public:
    service_t();
    explicit service_t(const QString& name);

    QString getName() const { return name; }
    int getId() const { return id; }

    bool operator==(const service_t& other) const { return name == other.name; }
    bool operator!=(const service_t& other) const { return !(*this == other); }

    static const service_t& server(); // "server"
    static const service_t& client(); // "client"

private:
    int id;
    QString name;
};

// Destination words of presentations and wills.
class TOPICLINK_EXPORT destination_t
{
public:
    destination_t();
    explicit destination_t(const QString& name);

    QString getName() const { return name; }
    int getId() const { return id; }

    bool operator==(const destination_t& other) const { return name == other.name; }
    bool operator!=(const destination_t& other) const { return !(*this == other); }

    static const destination_t& idServer(); // "@idserver"
    static const destination_t& ownServer(); // "own_server"
    static const destination_t& all(); // "all"
    static const destination_t& allServers(); // "all_servers"
    static const destination_t& allClients(); // "all_clients"

private:
    int id;
    QString name;
};

// Tokens of subscription filters and keys of the engine's placeholder table.
class TOPICLINK_EXPORT topictoken_t
{
public:
    topictoken_t();
    explicit topictoken_t(const QString& name);

    QString getName() const { return name; }
    int getId() const { return id; }

    bool operator==(const topictoken_t& other) const { return name == other.name; }
    bool operator!=(const topictoken_t& other) const { return !(*this == other); }

    static const topictoken_t& singleLevel(); // "+"
    static const topictoken_t& multiLevel(); // "#"
    static const topictoken_t& all(); // "all"
    static const topictoken_t& allClients(); // "all_clients"
    static const topictoken_t& idServer(); // "@idserver"
    static const topictoken_t& idClient(); // "@idclient"

private:
    int id;
    QString name;
};

} // namespace utility
} // namespace comunication

Q_DECLARE_METATYPE(comunication::utility::service_t)
Q_DECLARE_METATYPE(comunication::utility::destination_t)
Q_DECLARE_METATYPE(comunication::utility::topictoken_t)
