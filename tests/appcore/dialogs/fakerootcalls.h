#pragma once

// Reads back what fakeroot.qml recorded: every function the application
// object invoked on the stand-in root window, in order.

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

struct RootCall
{
    QString name;
    QVariantList args;
};

inline QList<RootCall> rootCalls(const QObject* fakeRoot)
{
    QVariant value = fakeRoot->property("calls");
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    QList<RootCall> out;
    for (const QVariant& entry : value.toList()) {
        const QVariantMap map = entry.toMap();
        out.append({ map.value("name").toString(), map.value("args").toList() });
    }
    return out;
}
