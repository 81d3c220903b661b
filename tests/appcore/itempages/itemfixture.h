#pragma once

// What the item page suites and their picture tool share: the driver pages'
// set-up (the real database manager on the demo project, a recording
// application object, a stand-in preference window) and the item requests
// the pages send, with the core's answers played back into the item store on
// the test's word.

#include "../driverpages/driverfixture.h"

#include <itemstore/itemstore.h>
#include <storemodels/itemmodel.h>

class ItemFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sent READ sent NOTIFY sentChanged)

public:
    ItemFixture(DbMan* db, QObject* parent) : QObject(parent), m_db(db)
    {
        connect(db, &DbMan::dbRequestSetItem, this, [this](const QString& key, const QJsonObject& json) {
            m_sent.append(QVariantMap { { "key", key }, { "json", json.toVariantMap() } });
            emit sentChanged();
        });
    }

    QVariantList sent() const { return m_sent; }

    Q_INVOKABLE void clearSent()
    {
        m_sent.clear();
        emit sentChanged();
    }

    // The core's status for an item: json as the core stores it, or empty
    // for a deleted one.
    Q_INVOKABLE bool answerItem(const QString& key, const QVariantMap& json)
    {
        ItemStore* store = m_db->item_store();
        if (json.isEmpty()) {
            store->removeInstance(key);
            return true;
        }
        auto* item
            = database::utility::serializer().deserialize<database::persistent::objects::ps_object_item_t*>(
                QJsonObject::fromVariantMap(json), store);
        if (!item)
            return false;
        store->setInstance(key, item);
        return true;
    }

    // Gives a stored item its flags as the core would report them.
    Q_INVOKABLE void setItemFlags(const QString& key, int flags)
    {
        if (auto* item = m_db->item_store()->getInstanceByKey(key))
            item->setProperty("flags", flags);
    }

    // Lets an element use the item, as the core reports it.
    Q_INVOKABLE void linkItem(const QString& key, const QString& elementKey)
    {
        ItemModel* model = m_db->item_store()->getModel();
        if (auto* item = model->getInstanceByKey(key)) {
            item->setId_element(QVariantMap { { elementKey, true } });
            model->updateItem(model->getIndexByKey(key).row());
        }
    }

signals:
    void sentChanged();

private:
    DbMan* m_db;
    QVariantList m_sent;
};

inline QObject* installItemPages(
    QQmlEngine* engine, DbMan* db, const QString& fakeAppCore, const QString& window)
{
    engine->rootContext()->setContextProperty(QStringLiteral("itemFixture"), new ItemFixture(db, engine));
    return installDriverPages(engine, db, fakeAppCore, window);
}
