#pragma once

// What a page suite's fixture saw leave for the core, in order: one map per
// request, read by the QML cases as `sent` and emptied by `clearSent()`.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class SentRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sent READ sent NOTIFY sentChanged)

public:
    using QObject::QObject;

    QVariantList sent() const { return m_sent; }
    Q_INVOKABLE void clearSent();

signals:
    void sentChanged();

protected:
    // A request by name, with the key and the body it carried.
    void record(const QString& request, const QString& key, const QVariantMap& json);
    // A request in a form of the suite's own.
    void record(const QVariantMap& entry);

private:
    QVariantList m_sent;
};
