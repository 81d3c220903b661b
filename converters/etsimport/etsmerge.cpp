#include "etsmerge.h"

#include <datamodels/plainkey.h>
#include <driverstore/drivervocabulary.h>

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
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

// The vocabulary's type patterns never change, and compiling one costs more
// than matching it against every type of a large export: each is compiled
// once per program and shared by every merge.
QRegularExpression compiled(const QString& pattern)
{
    static QMutex mutex;
    static QHash<QString, QRegularExpression> cache;
    const QMutexLocker lock(&mutex);
    auto known = cache.constFind(pattern);
    if (known == cache.cend()) {
        QRegularExpression expression(pattern);
        expression.optimize();
        known = cache.insert(pattern, expression);
    }
    return known.value();
}

// The number a key spells in the form new keys take (decimal digits, no
// leading zero), or 0: only such keys can meet a new one.
qint64 keyNumber(const QString& key)
{
    return datamodels::plainKeyNumber(key, 18);
}

// New keys: the lowest numbers no kept key uses and nobody has reserved, so
// the gaps of the numbering are filled first. The taken numbers are sorted
// once and walked along with the count, so a key costs no lookup by text.
class KeyAllocator
{
public:
    explicit KeyAllocator(std::vector<qint64> taken)
        : m_taken(std::move(taken))
    {
        std::sort(m_taken.begin(), m_taken.end());
    }
    QString next()
    {
        for (;;) {
            const qint64 number = m_cursor++;
            while (m_next < m_taken.size() && m_taken[m_next] < number)
                ++m_next;
            if (m_next == m_taken.size() || m_taken[m_next] != number)
                return QString::number(number);
        }
    }

private:
    std::vector<qint64> m_taken;
    size_t m_next = 0;
    qint64 m_cursor = 1;
};

// Puts new keys, made in ascending numbers, in the order QMap keeps them
// (QString's operator<). Numbers of one length are in that order already,
// so the runs of each length are merged, no sort needed.
void orderNewKeys(QVector<QPair<QString, int>>& keys)
{
    const auto byText = [](const QPair<QString, int>& a, const QPair<QString, int>& b) { return a.first < b.first; };
    auto runStart = keys.begin();
    while (runStart != keys.end()) {
        auto runEnd = runStart;
        while (runEnd != keys.end() && runEnd->first.size() == runStart->first.size())
            ++runEnd;
        std::inplace_merge(keys.begin(), runStart, runEnd, byText);
        runStart = runEnd;
    }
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
        m_typePatterns[i] = compiled(patterns[i]);
        m_rowPatterns[i] = compiled(QStringLiteral("%1|^%2$").arg(patterns[i], sizeWord(i + 1)));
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

EtsStoredItem EtsStoredItem::ofLine(const EtsLine& line, const QString& driverId)
{
    return EtsStoredItem { driverId, line.name, QString(), true, QString(), line.address, line.address, line.type,
        line.typeformat, QString(), false, QVariantMap(), 0 };
}

ps_object_item_t* EtsMerge::itemOf(const EtsLine& line, const QString& driverId)
{
    return EtsStoredItem::ofLine(line, driverId).toItem();
}

ps_items_map EtsMerge::toItems(const EtsKeyedItems& items)
{
    ps_items_map map;
    for (const auto& entry : items)
        map.insert(map.cend(), entry.first, entry.second.toItem());
    return map;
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
    // Most types are datapoint tags; every size word has six characters.
    if (type.size() != sizeWord(1).size())
        return 0;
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

int EtsMerge::defaultType(QString* type) const
{
    const int group = groupsOf(*type).row;
    if (group && *type == sizeWord(group))
        *type = m_defaultTypes[group - 1];
    return group;
}

int EtsMerge::applyDefaultType(ps_object_item_t* item) const
{
    QString type = item->getType();
    const int group = defaultType(&type);
    item->setType(type);
    return group;
}

int EtsMerge::applyDefaultType(EtsStoredItem* item) const
{
    return defaultType(&item->type);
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
    merged->clear();
    EtsKeyedItems keyed;
    keyed.reserve(existing.size());
    for (auto it = existing.cbegin(); it != existing.cend(); ++it)
        keyed.append({ it.key(), it.value() });
    EtsKeyedItems values;
    if (!mergeValues(lines, keyed, referenced, options, &values, keepGoing))
        return false;
    *merged = toItems(values);
    return true;
}

bool EtsMerge::mergeValues(const QVector<EtsLine>& lines, const EtsKeyedItems& existing,
    const QSet<QString>& referenced, const EtsImportOptions& options, EtsKeyedItems* merged,
    const std::function<bool()>& keepGoing)
{
    m_counts = Counts();
    merged->clear();

    // The import's own items by command address: the first key wins, so the
    // walk goes backwards and lets earlier keys overwrite later ones.
    QHash<QString, int> byAddress;
    byAddress.reserve(existing.size());
    for (int i = existing.size() - 1; i >= 0; --i) {
        const EtsStoredItem& item = existing.at(i).second;
        if (item.id_driver == m_driverId)
            byAddress.insert(item.command, i);
    }
    QSet<QString> lineAddresses;
    if (options.removeMissing && !options.deleteExisting) {
        lineAddresses.reserve(lines.size());
        for (const EtsLine& line : lines)
            lineAddresses.insert(line.address);
    }

    // What each existing key will hold: nothing, the stored item as it is,
    // a line of the export, or a line that keeps the stored item's fields.
    enum Fill : quint8
    {
        Dropped,
        Stored,
        Line,
        LineOverStored,
    };
    struct Slot
    {
        int line = -1;
        Fill fill = Dropped;
    };
    QVector<Slot> targets(existing.size());
    std::vector<qint64> taken;
    taken.reserve(existing.size() + referenced.size());
    for (const QString& key : referenced) {
        if (const qint64 number = keyNumber(key))
            taken.push_back(number);
    }
    for (int i = 0; i < existing.size(); ++i) {
        const EtsStoredItem& item = existing.at(i).second;
        const bool ours = item.id_driver == m_driverId;
        if (options.deleteExisting) {
            // An old key stays taken: something may still name it.
            if (const qint64 number = keyNumber(existing.at(i).first))
                taken.push_back(number);
            if (ours) {
                ++m_counts.removed;
                continue;
            }
        } else if (ours && options.removeMissing && !lineAddresses.contains(item.command)) {
            qCDebug(lcEtsMerge) << "Datapoint with command address" << item.command
                                << "missing in the export, removing it";
            ++m_counts.removed;
            continue;
        } else if (const qint64 number = keyNumber(existing.at(i).first)) {
            taken.push_back(number);
        }
        targets[i].fill = Stored;
    }

    KeyAllocator keys(std::move(taken));
    QVector<QPair<QString, int>> added;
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
            // The address keeps its key, so elements on it stay on it; a
            // second line with the address takes a new one.
            if (found && targets.at(match.value()).fill != Line)
                targets[match.value()] = Slot { i, Line };
            else
                added.append({ keys.next(), i });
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
            targets[match.value()] = Slot { i, LineOverStored };
            ++m_counts.updated;
            continue;
        }

        if (!options.appendNew) {
            ignore(line, i, "is a new one, add new datapoints is disabled");
            continue;
        }
        added.append({ keys.next(), i });
        ++m_counts.appended;
    }

    // The existing keys are in order already; the new ones, counted up,
    // are put in text order and the two walked together.
    orderNewKeys(added);
    const auto itemOfLine = [&](int index, int lineIndex) {
        EtsStoredItem item = EtsStoredItem::ofLine(lines.at(lineIndex), m_driverId);
        if (index >= 0 && targets.at(index).fill == LineOverStored) {
            const EtsStoredItem& stored = existing.at(index).second;
            const int group = sizeGroup(item.type);
            if (group && inGroup(group, stored.type)) {
                item.type = stored.type;
                item.typeformat = stored.typeformat;
            }
            item.status = stored.status;
            item.feedback = stored.feedback;
            item.description = stored.description;
            item.interpreter = stored.interpreter;
            item.flags = stored.flags;
            item.tracking = stored.tracking;
        }
        return item;
    };
    EtsKeyedItems result;
    result.reserve(existing.size() + added.size());
    int next = 0;
    for (int i = 0; i < existing.size(); ++i) {
        const Slot& slot = targets.at(i);
        if (slot.fill == Dropped)
            continue;
        const QString& key = existing.at(i).first;
        for (; next < added.size() && added.at(next).first < key; ++next)
            result.append({ added.at(next).first, itemOfLine(-1, added.at(next).second) });
        if (slot.fill == Stored)
            result.append(existing.at(i));
        else
            result.append({ key, itemOfLine(i, slot.line) });
    }
    for (; next < added.size(); ++next)
        result.append({ added.at(next).first, itemOfLine(-1, added.at(next).second) });
    *merged = result;
    return true;
}
