#include "etsmerge.h"

#include <driverstore/drivervocabulary.h>

#include <QHash>
#include <QLoggingCategory>
#include <QPair>

#include <algorithm>

using database::persistent::objects::ps_object_item_t;

// One line per datapoint would flood the log on a large export; the merge
// says per datapoint what it did only when this category is switched on.
Q_LOGGING_CATEGORY(lcEtsMerge, "tavodesk.etsimport.merge", QtWarningMsg)

namespace {

bool option(const QVariantMap& conf, const char* key, bool fallback)
{
    const QVariant value = conf.value(QLatin1String(key));
    return value.isValid() ? value.toBool() : fallback;
}

// New keys: the lowest numbers the merged map does not use and nobody has
// reserved, so the gaps of the numbering are filled first.
template <typename Used> class KeyAllocator
{
public:
    KeyAllocator(const Used& used, const QSet<QString>& reserved)
        : m_used(used)
        , m_reserved(reserved)
    { }
    QString next()
    {
        for (;;) {
            const QString key = QString::number(m_cursor++);
            if (!m_used.contains(key) && !m_reserved.contains(key))
                return key;
        }
    }

private:
    const Used& m_used;
    const QSet<QString>& m_reserved;
    qint64 m_cursor = 1;
};

// Sorts as QMap orders its keys (QString's operator<), comparing the first
// four characters as one number first: item keys are short numbers, so most
// comparisons end there.
template <typename T> void sortByKey(QVector<QPair<QString, T>>& entries)
{
    const auto prefix = [](const QString& key) {
        quint64 packed = 0;
        for (int i = 0; i < 4; ++i)
            packed = packed << 16 | (i < key.size() ? key.at(i).unicode() : 0);
        return packed;
    };
    QVector<QPair<quint64, int>> order;
    order.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        order.append({ prefix(entries.at(i).first), i });
    std::sort(order.begin(), order.end(), [&entries](const QPair<quint64, int>& a, const QPair<quint64, int>& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return entries.at(a.second).first < entries.at(b.second).first;
    });
    QVector<QPair<QString, T>> sorted;
    sorted.reserve(entries.size());
    for (const auto& entry : qAsConst(order))
        sorted.append(entries.at(entry.second));
    entries = sorted;
}

} // namespace

EtsImportOptions EtsImportOptions::fromConf(const QVariantMap& conf)
{
    EtsImportOptions options;
    options.deleteExisting = option(conf, "opt_delete_ex", false);
    options.updateExisting = option(conf, "opt_update_ex", true);
    options.appendNew = option(conf, "opt_append_new", true);
    options.removeMissing = option(conf, "opt_remove_miss", false);
    options.enableRules = option(conf, "opt_enable_imru", false);
    return options;
}

QVariantMap EtsImportOptions::writeTo(QVariantMap conf) const
{
    conf.insert(QStringLiteral("opt_delete_ex"), deleteExisting);
    conf.insert(QStringLiteral("opt_update_ex"), updateExisting);
    conf.insert(QStringLiteral("opt_append_new"), appendNew);
    conf.insert(QStringLiteral("opt_remove_miss"), removeMissing);
    conf.insert(QStringLiteral("opt_enable_imru"), enableRules);
    return conf;
}

EtsMerge::EtsMerge(const DriverVocabulary& vocabulary, const QString& driverId)
    : m_driverId(driverId)
{
    const QString patterns[4] = { vocabulary.getRegExKnxDptsByte1(), vocabulary.getRegExKnxDptsByte2(),
        vocabulary.getRegExKnxDptsByte3(), vocabulary.getRegExKnxDptsByte4() };
    const int defaults[4] = { DriverVocabulary::KNX_DPT_5, DriverVocabulary::KNX_DPT_9, DriverVocabulary::KNX_DPT_10,
        DriverVocabulary::KNX_DPT_14 };
    for (int i = 0; i < 4; ++i) {
        m_typePatterns[i].setPattern(patterns[i]);
        m_rowPatterns[i].setPattern(QStringLiteral("%1|^%2$").arg(patterns[i], sizeWord(i + 1)));
        m_defaultTypes[i] = vocabulary.getKnxDptTag(defaults[i]);
    }
}

EtsStoredItem EtsStoredItem::of(const ps_object_item_t* item)
{
    EtsStoredItem stored;
    stored.id_driver = item->getId_driver();
    stored.name = item->getName();
    stored.description = item->getDescription();
    stored.enabled = item->getEnabled();
    stored.status = item->getStatus();
    stored.command = item->getCommand();
    stored.feedback = item->getFeedback();
    stored.type = item->getType();
    stored.typeformat = item->getTypeFormat();
    stored.interpreter = item->getInterpreter();
    stored.tracking = item->getTracking();
    stored.id_element = item->getId_element();
    stored.flags = item->getFlags();
    return stored;
}

ps_object_item_t* EtsStoredItem::toItem() const
{
    return new ps_object_item_t(id_driver, name, description, enabled, status, command, feedback, type, typeformat,
        interpreter, tracking, id_element, flags);
}

ps_object_item_t* EtsMerge::itemOf(const EtsLine& line, const QString& driverId)
{
    return new ps_object_item_t(driverId, line.name, QString(), true, QString(), line.address, line.address,
        line.type, line.typeformat, QString(), false, QVariantMap(), 0);
}

QVector<EtsLine> EtsMerge::linesOf(const ps_items_map& items)
{
    QVector<QPair<qint64, const ps_object_item_t*>> numbered;
    numbered.reserve(items.size());
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (it.value())
            numbered.append({ it.key().toLongLong(), it.value() });
    }
    std::sort(numbered.begin(), numbered.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<EtsLine> lines;
    lines.reserve(numbered.size());
    for (const auto& entry : qAsConst(numbered)) {
        EtsLine line;
        line.name = entry.second->getName();
        line.address = entry.second->getCommand();
        line.type = entry.second->getType();
        line.typeformat = entry.second->getTypeFormat();
        lines.append(line);
    }
    return lines;
}

ps_items_map EtsMerge::itemsFromLines(const QVector<EtsLine>& lines, const QString& driverId)
{
    ps_items_map items;
    int key = 1;
    for (const EtsLine& line : lines)
        items.insert(QString::number(key++), itemOf(line, driverId));
    return items;
}

QString EtsMerge::sizeWord(int group)
{
    static const QString words[4] = { QStringLiteral("1 BYTE"), QStringLiteral("2 BYTE"), QStringLiteral("3 BYTE"),
        QStringLiteral("4 BYTE") };
    return group >= 1 && group <= 4 ? words[group - 1] : QStringLiteral("%1 BYTE").arg(group);
}

int EtsMerge::sizeGroup(const QString& type) const
{
    for (int group = 1; group <= 4; ++group) {
        if (type == sizeWord(group))
            return group;
    }
    return 0;
}

// A project uses a handful of types over thousands of items: each type meets
// the patterns once.
const EtsMerge::TypeGroups& EtsMerge::groupsOf(const QString& type) const
{
    auto known = m_typeGroups.constFind(type);
    if (known != m_typeGroups.cend())
        return known.value();
    TypeGroups groups;
    for (int group = 1; group <= 4; ++group) {
        if (m_typePatterns[group - 1].match(type).hasMatch())
            groups.members |= 1 << group;
        if (!groups.row && m_rowPatterns[group - 1].match(type).hasMatch())
            groups.row = group;
    }
    return m_typeGroups.insert(type, groups).value();
}

bool EtsMerge::inGroup(int group, const QString& type) const
{
    return groupsOf(type).members & (1 << group);
}

int EtsMerge::applyDefaultType(ps_object_item_t* item) const
{
    const QString type = item->getType();
    const int group = groupsOf(type).row;
    if (group && type == sizeWord(group))
        item->setType(m_defaultTypes[group - 1]);
    return group;
}

bool EtsMerge::merge(const ps_items_map& generated, const ps_items_map& existing, const QSet<QString>& referenced,
    const EtsImportOptions& options, ps_items_map* merged, const std::function<bool()>& keepGoing)
{
    const QVector<EtsLine> lines = linesOf(generated);
    EtsStoredItems stored;
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        if (it.value())
            stored.insert(it.key(), EtsStoredItem::of(it.value()));
    }
    qDeleteAll(generated);
    qDeleteAll(existing);
    return merge(lines, stored, referenced, options, merged, keepGoing);
}

bool EtsMerge::merge(const QVector<EtsLine>& lines, const EtsStoredItems& existing, const QSet<QString>& referenced,
    const EtsImportOptions& options, ps_items_map* merged, const std::function<bool()>& keepGoing)
{
    m_counts = Counts();
    merged->clear();

    // The import's own items by command address: the first key wins.
    QHash<QString, QString> byAddress;
    byAddress.reserve(existing.size());
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        if (it->id_driver == m_driverId && !byAddress.contains(it->command))
            byAddress.insert(it->command, it.key());
    }
    QSet<QString> lineAddresses;
    if (options.removeMissing && !options.deleteExisting) {
        lineAddresses.reserve(lines.size());
        for (const EtsLine& line : lines)
            lineAddresses.insert(line.address);
    }

    // What each key of the result will hold: a stored item as it is, or a
    // line of the export, with the stored item whose fields it keeps.
    struct Slot
    {
        const EtsStoredItem* stored = nullptr;
        int line = -1;
        const EtsStoredItem* keep = nullptr;
    };
    QHash<QString, Slot> result;
    result.reserve(existing.size() + lines.size());
    QSet<QString> reserved = referenced;
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        const bool ours = it->id_driver == m_driverId;
        if (options.deleteExisting) {
            // An old key stays taken: something may still name it.
            reserved.insert(it.key());
            if (ours) {
                ++m_counts.removed;
                continue;
            }
        } else if (ours && options.removeMissing && !lineAddresses.contains(it->command)) {
            qCDebug(lcEtsMerge) << "Datapoint with command address" << it->command
                                << "missing in the export, removing it";
            ++m_counts.removed;
            continue;
        }
        result.insert(it.key(), Slot { &it.value(), -1, nullptr });
    }

    KeyAllocator<QHash<QString, Slot>> keys(result, reserved);
    QSet<QString> claimed;
    auto ignore = [this](const EtsLine& line, int index, const char* why) {
        qCDebug(lcEtsMerge).noquote() << "Datapoint with command address" << line.address << why
                                      << ", ignoring datapoint with key" << index + 1;
        ++m_counts.ignored;
    };
    for (int i = 0; i < lines.size(); ++i) {
        if (keepGoing && !keepGoing())
            return false;
        const EtsLine& line = lines.at(i);
        const auto match = byAddress.constFind(line.address);
        const bool found = match != byAddress.cend();

        if (options.deleteExisting) {
            // The address keeps its key, so elements on it stay on it.
            const bool keepKey = found && !claimed.contains(match.value());
            const QString key = keepKey ? match.value() : keys.next();
            if (keepKey)
                claimed.insert(key);
            result.insert(key, Slot { nullptr, i, nullptr });
            ++m_counts.appended;
            continue;
        }

        if (found) {
            qCDebug(lcEtsMerge) << "Datapoint with command address" << line.address << "already existing, keeping it";
            if (!options.updateExisting) {
                ignore(line, i, "existing, update existing datapoints disabled");
                continue;
            }
            // The stored item, or an earlier line of the export with the
            // same address, gives way; what the export does not know stays
            // as the project had it.
            result.insert(match.value(), Slot { nullptr, i, &existing.find(match.value()).value() });
            ++m_counts.updated;
            continue;
        }

        if (!options.appendNew) {
            ignore(line, i, "is a new one, add new datapoints is disabled");
            continue;
        }
        result.insert(keys.next(), Slot { nullptr, i, nullptr });
        ++m_counts.appended;
    }

    // The map is filled in its own key order, each key placed at its end:
    // inserting tens of thousands of keys in hash order walks the tree every
    // time.
    QVector<QPair<QString, const Slot*>> ordered;
    ordered.reserve(result.size());
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        ordered.append({ it.key(), &it.value() });
    sortByKey(ordered);
    ps_items_map items;
    for (const auto& entry : qAsConst(ordered)) {
        const Slot& slot = *entry.second;
        const QString& key = entry.first;
        if (slot.stored) {
            items.insert(items.cend(), key, slot.stored->toItem());
            continue;
        }
        ps_object_item_t* item = itemOf(lines.at(slot.line), m_driverId);
        if (const EtsStoredItem* stored = slot.keep) {
            const int group = sizeGroup(item->getType());
            if (group && inGroup(group, stored->type)) {
                item->setType(stored->type);
                item->setTypeformat(stored->typeformat);
            }
            item->setStatus(stored->status);
            item->setFeedback(stored->feedback);
            item->setDescription(stored->description);
            item->setInterpreter(stored->interpreter);
            item->setFlags(stored->flags);
            item->setTracking(stored->tracking);
        }
        items.insert(items.cend(), key, item);
    }
    *merged = items;
    return true;
}
