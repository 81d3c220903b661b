#pragma once

// What the item page suites and their picture tool share: the driver pages'
// set-up (the real database manager on the demo project, a recording
// application object, a stand-in preference window) and the item requests
// the pages send, with the core's answers played back into the item store on
// the test's word.

#include "../../support/sentrecorder.h"
#include "../driverpages/driverfixture.h"

#include <itemstore/itemstore.h>
#include <storemodels/itemmodel.h>

class ItemFixture : public SentRecorder
{
    Q_OBJECT

public:
    ItemFixture(DbMan* db, QObject* parent) : SentRecorder(parent), m_db(db)
    {
        connect(db, &DbMan::dbRequestSetItem, this, [this](const QString& key, const QJsonObject& json) {
            record(QVariantMap { { "key", key }, { "json", json.toVariantMap() } });
        });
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

private:
    DbMan* m_db;
};

inline QObject* installItemPages(
    QQmlEngine* engine, DbMan* db, const QString& fakeAppCore, const QString& window)
{
    engine->rootContext()->setContextProperty(QStringLiteral("itemFixture"), new ItemFixture(db, engine));
    return installDriverPages(engine, db, fakeAppCore, window);
}
