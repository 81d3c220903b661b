#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class DbMan;
class QObject;

namespace database::persistent::objects {
class ps_object_element_t;
}

// The datapoint items behind element functions: which functions an element
// of a kind and options needs, the BAOS items that carry them (object
// indexes from the item model's pool) and the wait for the core to confirm
// each one. The rules per kind live in data tables in the source, read by
// one loop each.
class DbManItems
{
public:
    explicit DbManItems(DbMan* owner);

    // Fits the element's function map to its kind and options, creating the
    // missing items one by one. ok true: the result lists the items the map
    // no longer names (to delete once the element is stored). ok false: the
    // items created here (to delete; the caller drops the working copy).
    QStringList autoCreateItems(database::persistent::objects::ps_object_element_t* element, bool* ok);
    QStringList removeElementFunction(database::persistent::objects::ps_object_element_t* element, int function);
    QString autoCreateItemDetail(const QString& key, const QString& name, const QString& idDriver,
        const QString& type, const QString& typeformat, bool commandFlag, bool statusFlag, const QString& command,
        const QString& status);
    bool createFunctionItem(database::persistent::objects::ps_object_element_t* element, int function,
        const QString& type, const QString& typeformat, bool commandFlag, bool statusFlag, const QString& command,
        const QString& status, const QString& prefix);
    void loadBaosItemType(QObject* element, int function);

    // "Room." for an element whose first room the store holds (dots of the
    // room name made "_"), else empty.
    QString roomPrefix(const database::persistent::objects::ps_object_element_t* element) const;
    // The item name of one function of the element: prefix, element name,
    // localized function name.
    static QString functionItemName(
        const QString& prefix, database::persistent::objects::ps_object_element_t* element, int function);

    // Keeps events flowing until none of keys is on the list pending() gives
    // any more, at most the manager's response time. On time-out the keys
    // still open leave the list, the user is told and the answer is false;
    // a list that went away (its store was rebuilt) is false too. Keys are
    // added to the list, never set over it, so waits in flight keep theirs.
    static bool waitForKeys(DbMan* owner, const std::function<QStringList*()>& pending, QStringList keys,
        const QString& operation);

private:
    // The object indexes the element's items use now, status before command
    // per function, for the pool to place new ones next to.
    QStringList neighbourIndexes(const database::persistent::objects::ps_object_element_t* element) const;
    QStringList failCreation(
        database::persistent::objects::ps_object_element_t* element, const QVariantMap& mapAtEntry,
        const QStringList& obsolete, bool* ok);
    bool waitForItem(const QString& key);

    DbMan* m_owner;
};
