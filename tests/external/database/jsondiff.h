/*
 * Compares JSON values recursively, stopping at the first mismatch and returning it as text that
 * starts with its path, "$" being the root. COMPARE_JSON passes its two arguments to
 * firstDifference and fails the running Qt test when the returned text is not empty. The order of
 * the arguments matters, since "missing" and "unexpected" are told from the side of the expected
 * value.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QtTest>

// The first place where two JSON values differ, as a path; empty when equal.
inline QString firstDifference(
    const QJsonValue& actual, const QJsonValue& expected, const QString& path = "$")
{
    if (actual.isObject() && expected.isObject()) {
        const QJsonObject a = actual.toObject();
        const QJsonObject e = expected.toObject();
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (!a.contains(it.key()))
                return path + '.' + it.key() + ": missing";
            const QString inner = firstDifference(a.value(it.key()), it.value(), path + '.' + it.key());
            if (!inner.isEmpty())
                return inner;
        }
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!e.contains(it.key()))
                return path + '.' + it.key() + ": unexpected";
        }
        return QString();
    }
    // Arrays of different length skip this branch, as do values of different types; the comparison
    // below then reports both values whole.
    if (actual.isArray() && expected.isArray() && actual.toArray().size() == expected.toArray().size()) {
        const QJsonArray a = actual.toArray();
        const QJsonArray e = expected.toArray();
        for (int i = 0; i < e.size(); ++i) {
            const QString inner
                = firstDifference(a.at(i), e.at(i), QStringLiteral("%1[%2]").arg(path).arg(i));
            if (!inner.isEmpty())
                return inner;
        }
        return QString();
    }
    if (actual == expected)
        return QString();
    // QJsonDocument holds only an object or an array at its top, so the value is wrapped in an
    // array. The brackets show in the message: "$.a[1]: [2] instead of [3]".
    const auto text = [](const QJsonValue& value) {
        return QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact));
    };
    return QStringLiteral("%1: %2 instead of %3").arg(path, text(actual), text(expected));
}

// Fails with the first difference instead of two unreadable objects.
#define COMPARE_JSON(actual, expected)                                                                       \
    do {                                                                                                     \
        const QString difference = firstDifference((actual), (expected));                                    \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                              \
    } while (false)
