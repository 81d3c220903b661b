/*
 * Implements the helpers the stores share: object ownership and late release, key choice, row
 * lookup and copying by property. They keep no state of their own, and null objects or models are
 * accepted throughout.
 */
#include "storepattern.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSet>

#include <limits>

namespace stores {

QObject* keepFromQml(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

void releaseLater(QObject* object)
{
    if (object)
        object->deleteLater();
}

QString largestKeyPlusOne(const QStringList& keys)
{
    qint64 largest = 0;
    for (const QString& key : keys) {
        bool ok = false;
        // The whole text must be a number: "07" counts as 7, "12a" is skipped.
        const qint64 number = key.toLongLong(&ok);
        if (ok)
            largest = qMax(largest, number);
    }
    // At the 64-bit maximum, adding one would overflow.
    if (largest < std::numeric_limits<qint64>::max())
        return QString::number(largest + 1);
    // Nothing lies above: the first positive number no key spells. There are
    // fewer keys than numbers, so the search ends within keys.size() + 1.
    const QSet<QString> taken(keys.cbegin(), keys.cend());
    qint64 candidate = 1;
    while (taken.contains(QString::number(candidate)))
        ++candidate;
    return QString::number(candidate);
}

// Takes an optional sign and the digits after it: " -5x" gives -5. A lone sign, or a number too
// large for 64 bits, gives 0.
long long leadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    int end = 0;
    if (end < trimmed.size() && (trimmed.at(end) == QLatin1Char('+') || trimmed.at(end) == QLatin1Char('-')))
        ++end;
    while (end < trimmed.size() && trimmed.at(end).isDigit())
        ++end;
    bool ok = false;
    const long long value = trimmed.left(end).toLongLong(&ok);
    return ok ? value : 0;
}

int rowOfKey(const QAbstractItemModel* model, int keyRole, const QString& key)
{
    if (!model)
        return -1;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QVariant value = model->data(model->index(row, 0), keyRole);
        // An invalid value also converts to an empty text, so without the second test an empty key
        // would match a row that has no data.
        if (value.toString() == key && value.isValid())
            return row;
    }
    return -1;
}

namespace {

void copyDeclared(const QMetaObject* declaring, const QObject* origin, QObject* target, const QStringList& skip,
    bool storedOnly)
{
    // Starting at the offset leaves out inherited properties, which is why the base class needs a
    // call of its own.
    for (int i = declaring->propertyOffset(); i < declaring->propertyCount(); ++i) {
        const QMetaProperty property = declaring->property(i);
        if (storedOnly && !property.isStored(origin))
            continue;
        const QString name = QString::fromLatin1(property.name());
        if (skip.contains(name))
            continue;
        const QVariant value = property.read(origin);
        // Written by name, so target may be of another class; a name it does not declare becomes a
        // dynamic property there.
        if (value.isValid())
            target->setProperty(property.name(), value);
    }
}

} // namespace

void copyOwnProperties(const QObject* origin, QObject* target)
{
    if (!origin || !target)
        return;
    copyDeclared(origin->metaObject(), origin, target, {}, false);
}

void copyStoredProperties(const QObject* origin, QObject* target, const QStringList& skip, bool allProperties)
{
    if (!origin || !target)
        return;
    const QMetaObject* own = origin->metaObject();
    copyDeclared(own, origin, target, skip, !allProperties);
    const QMetaObject* base = own->superClass();
    // Only a plain QObject target has no superclass; it gets no base properties.
    if (base && target->metaObject()->superClass())
        copyDeclared(base, origin, target, skip, !allProperties);
}

} // namespace stores
