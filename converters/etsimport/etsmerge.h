#pragma once

#include "etsimport_global.h"
#include "etsreader.h"

#include <database/persistent/objects/ps_object_item.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QVariantMap>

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

// Merges the items read from an export with the project's items. Only items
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
    static ps_items_map itemsFromLines(const QList<EtsLine>& lines, const QString& driverId);

    // Takes the generated items and the existing ones over: existing holds
    // copies of the project's items (copyItem), so nothing the stores hold
    // is touched, and a store rebuilt while the merge lets events through
    // cannot pull items from under it. Returns the merged map (its items
    // owned by the caller); the items left out are deleted. keepGoing is
    // asked between items; when it says false every item is deleted and
    // merged stays empty. referenced holds the item keys that elements name:
    // a new item never takes one of them, so no element ends up on another
    // address.
    bool merge(const ps_items_map& generated, const ps_items_map& existing, const QSet<QString>& referenced,
        const EtsImportOptions& options, ps_items_map* merged, const std::function<bool()>& keepGoing = {});

    // For an item whose type is a size word, the default type of its size;
    // returns the size group (1 to 4) whose types the item may take, 0 when
    // it has none.
    int applyDefaultType(database::persistent::objects::ps_object_item_t* item) const;
    // The size word of a group ("1 BYTE" to "4 BYTE").
    static QString sizeWord(int group);

    static database::persistent::objects::ps_object_item_t* copyItem(
        const database::persistent::objects::ps_object_item_t* origin);

    const Counts& counts() const { return m_counts; }
    QString driverId() const { return m_driverId; }

private:
    int sizeGroup(const QString& sizeWord) const;
    bool inGroup(int group, const QString& type) const;

    QString m_driverId;
    QRegularExpression m_typePatterns[4];
    QRegularExpression m_rowPatterns[4];
    QString m_defaultTypes[4];
    Counts m_counts;
};
