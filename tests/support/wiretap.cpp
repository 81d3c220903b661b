#include "wiretap.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

QStringList WireTap::topicsWith(const QString& text) const
{
    QStringList topics;
    for (const auto& message : m_subscriber->messages()) {
        if (message.payload.contains(text.toUtf8()))
            topics.append(message.topic);
    }
    return topics;
}

QVariantList WireTap::payloads(const QString& suffix) const
{
    QVariantList found;
    for (const auto& message : m_subscriber->messages()) {
        if (message.topic.endsWith(suffix))
            found.append(QJsonDocument::fromJson(message.payload).object().value("d").toVariant());
    }
    return found;
}

int WireTap::count() const
{
    return m_subscriber->messages().size();
}

} // namespace testsupport
