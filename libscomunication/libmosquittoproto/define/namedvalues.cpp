/*
 * Defines the named protocol words and hands out their serial ids. Each class counts on its own,
 * and a constructor takes the next number, whereas copying keeps the number of the source. The
 * fixed words are function-local statics, built on first call and returned by reference from then
 * on.
 */
#include "namedvalues.h"

#include <atomic>

namespace comunication {
namespace utility {

namespace {

// One counter per class. Constant-initialised, so a value built during
// static initialisation anywhere in the process finds it ready.
std::atomic<int> serviceCounter { 0 };
// Atomic, so values built on two threads at once still get different ids.
std::atomic<int> destinationCounter { 0 };
std::atomic<int> tokenCounter { 0 };

} // namespace

// The first value built gets 0, the next 1. Two unnamed values compare equal although their ids
// differ.
service_t::service_t() : id(serviceCounter++) { }

service_t::service_t(const QString& name) : id(serviceCounter++), name(name) { }

const service_t& service_t::server()
{
    // Initialisation of a local static is thread-safe. The id depends on when the first call
    // comes, so it must not be stored or sent as a fixed code; a service_t built from "server"
    // equals this one under another id.
    static const service_t value(QStringLiteral("server"));
    return value;
}

const service_t& service_t::client()
{
    static const service_t value(QStringLiteral("client"));
    return value;
}

destination_t::destination_t() : id(destinationCounter++) { }

destination_t::destination_t(const QString& name) : id(destinationCounter++), name(name) { }

const destination_t& destination_t::idServer()
{
    static const destination_t value(QStringLiteral("@idserver"));
    return value;
}

const destination_t& destination_t::ownServer()
{
    static const destination_t value(QStringLiteral("own_server"));
    return value;
}

const destination_t& destination_t::all()
{
    // Same text as topictoken_t::all(), but a separate type with its own counter, so the two
    // cannot be compared directly.
    static const destination_t value(QStringLiteral("all"));
    return value;
}

const destination_t& destination_t::allServers()
{
    static const destination_t value(QStringLiteral("all_servers"));
    return value;
}

const destination_t& destination_t::allClients()
{
    static const destination_t value(QStringLiteral("all_clients"));
    return value;
}

topictoken_t::topictoken_t() : id(tokenCounter++) { }

topictoken_t::topictoken_t(const QString& name) : id(tokenCounter++), name(name) { }

const topictoken_t& topictoken_t::singleLevel()
{
    // "+" is the MQTT wildcard for exactly one topic level, "#" the one for all remaining levels.
    static const topictoken_t value(QStringLiteral("+"));
    return value;
}

const topictoken_t& topictoken_t::multiLevel()
{
    static const topictoken_t value(QStringLiteral("#"));
    return value;
}

const topictoken_t& topictoken_t::all()
{
    static const topictoken_t value(QStringLiteral("all"));
    return value;
}

const topictoken_t& topictoken_t::allClients()
{
    static const topictoken_t value(QStringLiteral("all_clients"));
    return value;
}

const topictoken_t& topictoken_t::idServer()
{
    static const topictoken_t value(QStringLiteral("@idserver"));
    return value;
}

const topictoken_t& topictoken_t::idClient()
{
    static const topictoken_t value(QStringLiteral("@idclient"));
    return value;
}

} // namespace utility
} // namespace comunication
