#pragma once

#include <database/persistent/dbs/ps_elements.h>

#include <QJsonObject>
#include <QString>
#include <QStringList>

class DbMan;
class DbManItems;
class QObject;

namespace database::persistent::objects {
class ps_object_element_t;
}

// The road of an element edit: fit the working copy's items, send the
// element, wait for the core's element to come back, and only then delete
// the items it no longer names; and the core's element, deletion and
// page-stack changes, applied to the element store and told to the shell.
class DbManElements
{
public:
    DbManElements(DbMan* owner, DbManItems* items);

    QString addElement(int typeEnum, database::persistent::objects::ps_object_element_t* element);
    void updateElement(const QString& key, database::persistent::objects::ps_object_element_t* element);
    void applyElement(const QString& key, QObject* element);
    void onProcessElementChanged(const QString& key, const QJsonObject& json);
    void onProcessElementDeletion(const QString& key);
    void onProcessPageStackChanged(const QJsonObject& json);
    void updatePageStack(const map_stringlist& stack);

private:
    // Sends the element and waits for the core's element under key; false
    // when it could not be sent or did not come back in time.
    bool sendAndWait(const QString& key, database::persistent::objects::ps_object_element_t* element,
        const QString& operation);
    // Renames and retypes the items of the element's map, as requests.
    void rewriteItems(database::persistent::objects::ps_object_element_t* element, bool rename);
    // Renames the items of the elements a renamed room holds first.
    void renameRoomItems(database::persistent::objects::ps_object_element_t* room);

    DbMan* m_owner;
    DbManItems* m_items;
};
