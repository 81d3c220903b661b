#include "itemmodel.h"

#include "storecore/storepattern.h"

#include <logs/classlogs.h>

using database::persistent::objects::ps_object_item_t;

ItemModel::ItemModel(ItemStore*)
    : KeyMapModel(nullptr)
{
}

QHash<int, QByteArray> ItemModel::roleNames() const
{
    return {
        { ROLE_NAME, "name" },
        { ROLE_DESCRIPTION, "description" },
        { ROLE_DRIVER_ID, "id_driver" },
        { ROLE_COMMAND, "command" },
        { ROLE_STATUS, "status" },
        { ROLE_TYPE, "type" },
        { ROLE_TYPEFORMAT, "typeformat" },
        { ROLE_ID_ELEMENT, "id_element" },
        { ROLE_KEY, "item_key" },
        { ROLE_INSTANCE, "instance" },
        { ROLE_LINKED, "linked" },
    };
}

QVariant ItemModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ps_object_item_t* item = instanceAt(index.row());
    if (!item)
        return {};
    switch (role) {
    case ROLE_NAME:
        return item->getName();
    case ROLE_DESCRIPTION:
        return item->getDescription();
    case ROLE_DRIVER_ID:
        return item->getId_driver();
    case ROLE_COMMAND:
        return item->getCommand();
    case ROLE_STATUS:
        return item->getStatus();
    case ROLE_TYPE:
        return item->getType();
    case ROLE_TYPEFORMAT:
        return item->getTypeformat();
    case ROLE_KEY:
        return keyAt(index.row());
    case ROLE_INSTANCE:
        return QVariant::fromValue(const_cast<ps_object_item_t*>(item));
    default:
        // A role of ours without a value reads empty; Qt's own roles have none.
        return role > Qt::UserRole ? QVariant(QString()) : QVariant();
    }
}

ItemModel* ItemModel::createObject() const
{
    return stores::keptFromQml(new ItemModel());
}

ps_object_item_t* ItemModel::get(int index) const
{
    return stores::keptFromQml(instanceAt(index));
}

QModelIndex ItemModel::getIndexByKey(const QString& key) const
{
    const int row = rowOf(key);
    return row < 0 ? QModelIndex() : index(row);
}

ps_object_item_t* ItemModel::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

QString ItemModel::append(ps_object_item_t* item, const QString& key)
{
    return appendObject(item, key);
}

void ItemModel::setItem(const QString& key, ps_object_item_t* item)
{
    if (ps_object_item_t* old = instanceByKey(key)) {
        stores::keepFromQml(old);
        if (!item) {
            TLOGF(utility::logs::LOG_WARNING, QStringLiteral("setItem"),
                QStringLiteral("Invalid item for id %1, cannot set item").arg(key));
            return;
        }
        mapInsert(key, item);
        if (old != item)
            stores::releaseLater(old);
        announceKeyChanged(key);
        return;
    }
    if (!item) {
        TLOGF(utility::logs::LOG_WARNING, QStringLiteral("setItem"),
            QStringLiteral("Invalid item for id %1, cannot set item").arg(key));
        return;
    }
    append(item, key);
    emit item_add(key);
}
