#pragma once

#include "etsimport_global.h"
#include "etsreader.h"

#include <database/persistent/objects/ps_object_item.h>

#include <QHash>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class DriverVocabulary;

// The import options of the configuration, with their defaults.
struct ETSIMPORT_EXPORT EtsImportOptions
{
    bool deleteExisting = false; // "opt_delete_ex"
    bool updateExisting = true; // "opt_update_ex"
    bool appendNew = true; // "opt_append_new"
    bool removeMissing = false; // "opt_remove_miss"
    bool enableRules = false; // "opt_enable_imru"

    static EtsImportOptions fromConf(const QVariantMap& conf);
    // conf with every option written out.
    QVariantMap writeTo(QVariantMap conf) const;
};

// An item as the merge sees and makes it: its fields by value. The
// project's items are taken so before the merge lets events through, so a
// store refilled meanwhile cannot pull anything from under it; the merged
// items stay so until the project receives them, because an item object
// costs several allocations and thousands are made for nothing when the
// import is abandoned.
struct ETSIMPORT_EXPORT EtsStoredItem
{
    QString id_driver;
    QString name;
    QString description;
    bool enabled = true;
    QString status;
    QString command;
    QString feedback;
    QString type;
    QString typeformat;
    QString interpreter;
    bool tracking = false;
    QVariantMap id_element;
    int flags = 0;

    static EtsStoredItem of(const database::persistent::objects::ps_object_item_t* item);
    // A new item of the driver for a line of an export.
    static EtsStoredItem ofLine(const EtsLine& line, const QString& driverId);
    database::persistent::objects::ps_object_item_t* toItem() const;
};
Q_DECLARE_TYPEINFO(EtsStoredItem, Q_MOVABLE_TYPE);
using EtsStoredItems = QMap<QString, EtsStoredItem>;
// Items with their keys, in the order a QMap keeps its keys.
using EtsKeyedItems = QVector<QPair<QString, EtsStoredItem>>;

// Merges the lines read from an export with the project's items. Only items
// of the import's KNX driver are matched, updated or removed; the others pass
// through.
class ETSIMPORT_EXPORT EtsMerge
{
public:
    struct Counts
    {
        int updated = 0;
        int appended = 0;
        int ignored = 0;
        int removed = 0;
    };

    EtsMerge(const DriverVocabulary& vocabulary, const QString& driverId);

    // New items of the driver for the lines of an export, under the keys
    // "1", "2", ... in line order; the caller owns them.
    static ps_items_map itemsFromLines(const QVector<EtsLine>& lines, const QString& driverId);
    static database::persistent::objects::ps_object_item_t* itemOf(const EtsLine& line, const QString& driverId);
    // The other way: the lines of items that itemsFromLines made, in the
    // order of their keys' numbers, which is the order of the lines.
    static QVector<EtsLine> linesOf(const ps_items_map& items);

    // The merged project: a new item object for every key of it (owned by
    // the caller), nothing of existing changed. keepGoing is asked between
    // lines; when it says false the merge stops, makes nothing and returns
    // false. referenced holds the item keys that elements name: a new item
    // never takes one of them, so no element ends up on another address.
    bool merge(const QVector<EtsLine>& lines, const EtsStoredItems& existing, const QSet<QString>& referenced,
        const EtsImportOptions& options, ps_items_map* merged, const std::function<bool()>& keepGoing = {});
    // The same over values: existing and merged in key order, as QMap
    // keeps its keys; no item object is made.
    bool mergeValues(const QVector<EtsLine>& lines, const EtsKeyedItems& existing, const QSet<QString>& referenced,
        const EtsImportOptions& options, EtsKeyedItems* merged, const std::function<bool()>& keepGoing = {});
    // New item objects for values; the caller owns them.
    static ps_items_map toItems(const EtsKeyedItems& items);
    // The same over item objects: both maps are taken over (their items
    // deleted); generated holds the export's lines as itemsFromLines made them.
    bool merge(const ps_items_map& generated, const ps_items_map& existing, const QSet<QString>& referenced,
        const EtsImportOptions& options, ps_items_map* merged, const std::function<bool()>& keepGoing = {});

    // For an item whose type is a size word, the default type of its size;
    // returns the size group (1 to 4) whose types the item may take, 0 when
    // it has none.
    int applyDefaultType(database::persistent::objects::ps_object_item_t* item) const;
    int applyDefaultType(EtsStoredItem* item) const;
    // The size word of a group ("1 BYTE" to "4 BYTE").
    static QString sizeWord(int group);

    const Counts& counts() const { return m_counts; }
    QString driverId() const { return m_driverId; }

private:
    struct TypeGroups
    {
        int members = 0; // bit n set: the type is one of size group n's
        int row = 0; // the group whose selection row the type gets, 0 for none
    };
    int defaultType(QString* type) const;
    int sizeGroup(const QString& sizeWord) const;
    bool inGroup(int group, const QString& type) const;
    const TypeGroups& groupsOf(const QString& type) const;

    QString m_driverId;
    QRegularExpression m_typePatterns[4];
    QRegularExpression m_rowPatterns[4];
    QString m_defaultTypes[4];
    mutable QHash<QString, TypeGroups> m_typeGroups;
    Counts m_counts;
};
