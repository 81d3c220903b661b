#pragma once

#include <database/persistent/objects/ps_object_item.h>
#include <database/persistent/objects/ps_object_user.h>

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

class DbMan;

// The status-bar temperatures (GUI functions "1" outdoor and "2" indoor, each
// with its BAOS temperature item), and the sending of whole item and user
// maps, with the item replacement the ETS import finishes with.
class DbManGuiFunctions
{
public:
    explicit DbManGuiFunctions(DbMan* owner);

    void applyGuiFunctions();
    void onProcessStorageChanged(const QString& prefix, const QJsonObject& json);
    void updateGuiFunction(const QVariantMap& map);
    void onProcessGuifunctionItemChanged(const QString& key, const QString& value);

    bool requestSetItems(const ps_items_map& map);
    bool requestSetUsers(const ps_users_map& map);
    // Sends map; when the import sends it, etsImportDone follows once the
    // core has answered this very map and the item store holds exactly its
    // keys, never at once.
    void updateItems(const ps_items_map& map, bool etsImport);
    void replaceItems(const ps_items_map& map);
    void onProcessItemsChanged(const QJsonObject& json);
    // After every item change: ends a pending import once its answer came
    // and the store holds exactly the imported keys.
    void checkImportDone();

private:
    // Serialises and sends map; its JSON goes to sent when given.
    bool sendItems(const ps_items_map& map, QJsonObject* sent);
    void awaitImport(const QJsonObject& sent);
    // Whether an item section the core reported holds every item of the
    // pending import with the values sent.
    bool answersImport(const QJsonObject& report) const;

    DbMan* m_owner;
    // The item map the import sent, while its answer is awaited.
    QJsonObject m_importItems;
    bool m_importPending = false;
    bool m_importAnswered = false;
};
