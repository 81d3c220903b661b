#pragma once

// Bookkeeping of the requests the engine hands to the MQTT client. The client
// answers each publish, subscribe and unsubscribe with a message id (mid) and
// reports the broker's acknowledgement later under the same mid; one record
// per request lets the engine log the acknowledgement with its topic, find
// the mid of a subscription when the topic is unsubscribed, and tell whether
// a topic is subscribed at all.
//
// Life cycle driven by the engine:
//   publish       addPublication(mid, ...)            state 1
//   puback        getPublications(mid) -> state 2, removePublications(mid)
//   subscribe     addSubscription(mid, ...)           state 1
//   suback        getSubsciption(mid) -> state 2; the record stays
//   unsubscribe   getMidSubsciption(topic), removeSubsciption(old mid),
//                 addSubscription(unsubscribe's mid, topic, qos)   state 1
//   unsuback      getSubsciption(mid) -> state 3, removeSubsciption(mid)
//   disconnect    reset()
//
// Nothing here is thread-safe; the engine uses it on its own thread only.

#include "../define/topicscheme.h"
#include "../topiclink_global.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace comunication {
namespace message {

enum state_req_t : int
{
    STATE_REQUESTED = 1, // handed to the MQTT client
    STATE_ACKNOWLEDGED = 2, // the broker acknowledged the publish or subscribe
    STATE_UNSUBSCRIBED = 3, // the broker acknowledged the unsubscribe
};

// What every request shares.
class TOPICLINK_EXPORT classmessage
{
public:
    QString getTopic() const { return topic; }
    void setTopic(const QString& value) { topic = value; }
    utility::qos_t getQos() const { return qos; }
    void setQos(utility::qos_t value) { qos = value; }
    state_req_t getState() const { return state; }
    void setState(state_req_t value) { state = value; }
    int getMid() const { return mid; }
    void setMid(int value) { mid = value; }

protected:
    // The topic as it went to the client, installation id put in.
    QString topic;
    utility::qos_t qos = utility::QOS_0;
    state_req_t state = state_req_t(0);
    int mid = 0;
};

// One subscribe or unsubscribe request. Records never take a QObject parent:
// the container alone owns and deletes them.
class TOPICLINK_EXPORT classsubscribe : public QObject, public classmessage
{
    Q_OBJECT
    Q_PROPERTY(QString topic MEMBER topic)
    Q_PROPERTY(comunication::utility::qos_t qos MEMBER qos)
    Q_PROPERTY(int mid MEMBER mid)
    Q_PROPERTY(comunication::message::state_req_t state MEMBER state)

public:
    Q_INVOKABLE explicit classsubscribe(QObject* parent = nullptr);
    Q_INVOKABLE classsubscribe(QString topic, comunication::utility::qos_t qos, int mid,
        comunication::message::state_req_t state, QObject* parent = nullptr);
};

// One publication, until the broker acknowledges it.
class TOPICLINK_EXPORT classpublish : public QObject, public classmessage
{
    Q_OBJECT
    Q_PROPERTY(QString topic MEMBER topic)
    Q_PROPERTY(comunication::utility::qos_t qos MEMBER qos)
    Q_PROPERTY(int mid MEMBER mid)
    Q_PROPERTY(comunication::message::state_req_t state MEMBER state)
    Q_PROPERTY(QString payload MEMBER payload)
    Q_PROPERTY(bool retainflag MEMBER retainflag)
    Q_PROPERTY(bool dubflag MEMBER dubflag)

public:
    Q_INVOKABLE explicit classpublish(QObject* parent = nullptr);
    // Note the order: mid before qos.
    Q_INVOKABLE classpublish(QString topic, QString payload, int mid, comunication::utility::qos_t qos,
        bool retainflag, comunication::message::state_req_t state, QObject* parent = nullptr);

    // The wire text exactly as it went to the client. Kept for a resend;
    // never write it to the log, it can hold a whole project database.
    QString getPayload() const { return payload; }
    void setPayload(const QString& value) { payload = value; }
    bool getRetainflag() const { return retainflag; }
    void setRetainflag(bool value) { retainflag = value; }
    bool getDubflag() const { return dubflag; }
    void setDubflag(bool value) { dubflag = value; }

private:
    QString payload;
    bool retainflag = false;
    bool dubflag = false;
};

// The records of one engine, by mid, in ascending mid order. Owns every
// record: a record replaced by an add under the same mid, removed, reset or
// left at destruction is deleted. Pointers handed out stay valid until then.
//
// Every operation logs an exception under its own name and answers its
// neutral value: 0 for the adds, -2 for the removes, reset and
// getMidSubsciption, null for the getters.
class TOPICLINK_EXPORT messages_t
{
public:
    messages_t();
    ~messages_t();
    messages_t(const messages_t&) = delete;
    messages_t& operator=(const messages_t&) = delete;

    // 1 after storing a new record in state STATE_REQUESTED under mid.
    int addPublication(
        int mid, const QString& topic, const QString& payload, utility::qos_t qos, bool retain);
    classpublish* getPublications(int mid) const;
    // The number of records removed: 1, or 0 when none is held under mid.
    int removePublications(int mid);

    // 1 after storing a new record in state STATE_REQUESTED under mid.
    int addSubscription(int mid, const QString& topic, utility::qos_t qos);
    classsubscribe* getSubsciption(int mid) const;
    // The lowest mid whose record has exactly this topic; -1 when none.
    int getMidSubsciption(const QString& topic) const;
    // The number of records removed: 1, or 0 when none is held under mid.
    int removeSubsciption(int mid);

    // Deletes every record, publications first; 0.
    int reset();

    const QMap<int, classsubscribe*>& subscriptionMap() const { return subscriptions; }
    const QMap<int, classpublish*>& publicationMap() const { return publications; }
    int subscriptionCount() const { return subscriptions.size(); }
    int publicationCount() const { return publications.size(); }

private:
    QMap<int, classsubscribe*> subscriptions;
    QMap<int, classpublish*> publications;
};

} // namespace message
} // namespace comunication

Q_DECLARE_METATYPE(comunication::message::state_req_t)
