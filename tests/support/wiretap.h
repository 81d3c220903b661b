#pragma once

// What crossed a private broker, as mosquitto_sub received it, for an end-to-end
// Qt Quick suite to search from QML.

#include "mosquittobroker.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace testsupport {

class WireTap : public QObject
{
    Q_OBJECT

public:
    // The subscriber stays the caller's and must outlive the tap's use.
    WireTap(MosquittoSubscriber* subscriber, QObject* parent) : QObject(parent), m_subscriber(subscriber) { }

    // The topics of the messages whose payload holds text.
    Q_INVOKABLE QStringList topicsWith(const QString& text) const;
    // The payloads ("d" of the envelope) of the messages whose topic ends in suffix.
    Q_INVOKABLE QVariantList payloads(const QString& suffix) const;
    Q_INVOKABLE int count() const;

private:
    MosquittoSubscriber* m_subscriber;
};

} // namespace testsupport
