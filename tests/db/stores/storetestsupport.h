#pragma once

#include <itemstore/itemstore.h>
#include <storecore/storehost.h>

#include <database/utility/serializer.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

// The database manager as the stores see it: whatever item store the test
// hands it.
class FakeStoreHost : public stores::StoreHost
{
public:
    FakeStoreHost() { setInstance(this); }
    ~FakeStoreHost() override { setInstance(nullptr); }
    ItemStore* itemStore() const override { return items; }

    QPointer<ItemStore> items;
};

// The demo project's persistent database, as the program embeds it.
inline QJsonObject demoDatabase()
{
    QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A store made from one section of a database the way the database manager
// makes it: the serializer builds it through its invokable constructor and
// writes its stored properties.
template <class Store>
Store* storeFromSection(const QJsonObject& section, QObject* parent = nullptr)
{
    return database::utility::serializer().deserialize<Store*>(section, parent);
}
