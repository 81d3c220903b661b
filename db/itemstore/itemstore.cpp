/*
 * Keeps the item map and lets a list model work on it through a pointer, so that rows and map stay
 * one set of data. Adding, replacing and removing go through the model, and its add and remove
 * signals are passed on as the store's own. When the whole map is replaced, the change signal
 * makes the model take it up again.
 */
#include "itemstore.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/itemmodel.h"

#include <QQmlEngine>

using database::persistent::objects::ps_object_item_t;

ItemStore::ItemStore(QObject* parent)
    : QObject(parent)
    , m_model(new ItemModel(this))
{
    connect(this, &ItemStore::objects_listChanged, this, &ItemStore::onObjects_listChanged);
    connect(m_model, &ItemModel::item_add, this, &ItemStore::onModel_item_add);
    connect(m_model, &ItemModel::item_removed, this, &ItemStore::onModel_item_removed);
    m_model->setObjectsList(&m_objects_list);
}

ItemStore::~ItemStore()
{
    // Members are destroyed before QObject deletes its children, so without this the model would
    // briefly outlive the map it points to.
    delete m_model;
}

ps_object_item_t* ItemStore::addNew()
{
    auto* item = new ps_object_item_t(this);
    item->setName(tr("New datapoint", "itemStore default item name"));
    // The empty key leaves the choice of key to the model; the name is set first, so the new row
    // starts with it.
    m_model->append(item, QString());
    return stores::keptFromQml(item);
}

ps_object_item_t* ItemStore::createItem()
{
    return stores::keptFromQml(new ps_object_item_t(this));
}

ps_object_item_t* ItemStore::createItemFrom(ps_object_item_t* origin)
{
    auto* copy = createItem();
    copyProperties(origin, copy);
    copy->setParent(this);
    return copy;
}

void ItemStore::copyProperties(ps_object_item_t* origin, ps_object_item_t* target)
{
    stores::copyOwnProperties(origin, target);
}

ps_object_item_t* ItemStore::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_objects_list, key));
}

void ItemStore::removeInstance(const QString& key)
{
    // Done before the row is looked up, so the key stops being pending even when no row holds it.
    m_model->pendingRemoveKeys.removeAll(key);
    const int row = stores::rowOfKey(m_model, ItemModel::ROLE_KEY, key);
    if (row >= 0)
        m_model->remove(row);
    emit item_removed(key);
}

void ItemStore::removeByModelIndex(int index)
{
    m_model->remove(index);
}

void ItemStore::updateItem(int index)
{
    m_model->updateItem(index);
}

QString ItemStore::getNextId()
{
    return m_model->getNextId();
}

void ItemStore::setInstance(const QString& key, ps_object_item_t* item)
{
    // The store becomes the owner; a null item skips this and goes to the model as it is.
    if (item)
        item->setParent(this);
    m_model->setItem(key, item);
}

void ItemStore::onObjects_listChanged(const ps_items_map&)
{
    // The signal's argument is ignored because the model needs the address of the member, which
    // outlasts the call.
    m_model->setObjectsList(&m_objects_list);
}

void ItemStore::onModel_item_add(const QString& key)
{
    emit item_add(key);
}

void ItemStore::onModel_item_removed(const QString& key)
{
    emit item_removed(key);
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<ItemStore*>("ItemStore*");
    qRegisterMetaType<ItemModel*>("ItemModel*");
    qmlRegisterType<ItemStore>("Core.CoreDatabase", 1, 0, "ItemStore");
    qmlRegisterType<ItemModel>("Core.Models", 1, 0, "ItemModel");
});
} // namespace
