#include "sentrecorder.h"

void SentRecorder::clearSent()
{
    m_sent.clear();
    emit sentChanged();
}

void SentRecorder::record(const QString& request, const QString& key, const QVariantMap& json)
{
    record(QVariantMap { { "request", request }, { "key", key }, { "json", json } });
}

void SentRecorder::record(const QVariantMap& entry)
{
    m_sent.append(entry);
    emit sentChanged();
}
