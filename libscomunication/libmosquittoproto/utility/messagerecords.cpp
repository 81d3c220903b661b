/*
 * Keeps one heap record per request in two maps keyed by mid, one for publications and one for
 * subscriptions. The public operations run through guarded(), while the two templates do the
 * owning work for both maps: they swap or unlink a record and delete the old one. A record enters
 * in the requested state; later state changes are made by the caller through the pointer a getter
 * returns.
 */
#include "messagerecords.h"

#include "exceptionguard_p.h"

#include <memory>
#include <utility>

namespace comunication {
namespace message {

namespace {

template <typename Record> int removeRecord(QMap<int, Record*>& records, int mid)
{
    const auto it = records.find(mid);
    if (it == records.end() || !it.value())
        return 0;
    Record* record = it.value();
    // The entry leaves the map before the record is deleted, so the map never holds a dangling
    // pointer.
    const int removed = records.remove(mid);
    delete record;
    return removed;
}

template <typename Record>
void replaceRecord(QMap<int, Record*>& records, int mid, std::unique_ptr<Record> record)
{
    // The order keeps ownership clear if insert throws: the unique_ptr still frees the new record,
    // and the previous one stays in the map. Only after a successful insert is the unique_ptr
    // released and the old record deleted; deleting null is harmless for a new mid.
    Record* previous = records.value(mid, nullptr);
    records.insert(mid, record.get());
    record.release();
    delete previous;
}

} // namespace

classsubscribe::classsubscribe(QObject* parent) : QObject(nullptr)
{
    // The parent is ignored on purpose: a QObject parent would delete its child too, and the
    // container would then delete it a second time.
    Q_UNUSED(parent)
}

classsubscribe::classsubscribe(QString topic, utility::qos_t qos, int mid, state_req_t state, QObject* parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
    this->topic = std::move(topic);
    // These members belong to the classmessage base and cannot stand in this initializer list; the
    // prefix tells them from the parameters of the same name.
    this->qos = qos;
    this->mid = mid;
    this->state = state;
}

classpublish::classpublish(QObject* parent) : QObject(nullptr)
{
    Q_UNUSED(parent)
}

classpublish::classpublish(QString topic, QString payload, int mid, utility::qos_t qos, bool retainflag,
    state_req_t state, QObject* parent)
    : QObject(nullptr), payload(std::move(payload)), retainflag(retainflag)
{
    Q_UNUSED(parent)
    this->topic = std::move(topic);
    this->qos = qos;
    this->mid = mid;
    this->state = state;
}

messages_t::messages_t() = default;

messages_t::~messages_t()
{
    reset();
}

int messages_t::addPublication(
    int mid, const QString& topic, const QString& payload, utility::qos_t qos, bool retain)
{
    return detail::guarded(QStringLiteral("addPublication"), 0, [&] {
        replaceRecord(publications, mid,
            std::make_unique<classpublish>(topic, payload, mid, qos, retain, STATE_REQUESTED));
        return 1;
    });
}

classpublish* messages_t::getPublications(int mid) const
{
    return detail::guarded(QStringLiteral("getPublications"), static_cast<classpublish*>(nullptr),
        [&] { return publications.value(mid, nullptr); });
}

int messages_t::removePublications(int mid)
{
    // Callers can tell the outcomes apart: 1 removed, 0 nothing under that mid, -2 an exception.
    return detail::guarded(
        QStringLiteral("removePublications"), -2, [&] { return removeRecord(publications, mid); });
}

int messages_t::addSubscription(int mid, const QString& topic, utility::qos_t qos)
{
    return detail::guarded(QStringLiteral("addSubscription"), 0, [&] {
        replaceRecord(subscriptions, mid, std::make_unique<classsubscribe>(topic, qos, mid, STATE_REQUESTED));
        return 1;
    });
}

classsubscribe* messages_t::getSubsciption(int mid) const
{
    return detail::guarded(QStringLiteral("getSubsciption"), static_cast<classsubscribe*>(nullptr),
        [&] { return subscriptions.value(mid, nullptr); });
}

int messages_t::getMidSubsciption(const QString& topic) const
{
    return detail::guarded(QStringLiteral("getMidSubsciption"), -2, [&] {
        // QMap walks in ascending mid order, so the first hit is the lowest mid.
        for (auto it = subscriptions.cbegin(); it != subscriptions.cend(); ++it) {
            // The match is an exact string comparison, so wildcards are not expanded: a record for
            // "a/#" is not found by "a/b".
            if (it.value() && it.value()->getTopic() == topic)
                return it.key();
        }
        return -1;
    });
}

int messages_t::removeSubsciption(int mid)
{
    return detail::guarded(
        QStringLiteral("removeSubsciption"), -2, [&] { return removeRecord(subscriptions, mid); });
}

int messages_t::reset()
{
    return detail::guarded(QStringLiteral("reset"), -2, [&] {
        // Each map is emptied before its records are deleted, so it never exposes freed pointers,
        // and a second reset, such as the destructor's, finds nothing to delete.
        const auto oldPublications = std::exchange(publications, {});
        qDeleteAll(oldPublications);
        const auto oldSubscriptions = std::exchange(subscriptions, {});
        qDeleteAll(oldSubscriptions);
        return 0;
    });
}

} // namespace message
} // namespace comunication
