#include "etsmerge.h"

#include <driverstore/drivervocabulary.h>

#include <QHash>
#include <QLoggingCategory>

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
class KeyAllocator
{
public:
    KeyAllocator(const ps_items_map& used, const QSet<QString>& reserved)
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
    const ps_items_map& m_used;
    const QSet<QString>& m_reserved;
    qint64 m_cursor = 1;
};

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

ps_items_map EtsMerge::itemsFromLines(const QList<EtsLine>& lines, const QString& driverId)
{
    ps_items_map items;
    int key = 1;
    for (const EtsLine& line : lines) {
        items.insert(QString::number(key++),
            new ps_object_item_t(driverId, line.name, QString(), true, QString(), line.address, line.address,
                line.type, line.typeformat, QString(), false, QVariantMap(), 0));
    }
    return items;
}

QString EtsMerge::sizeWord(int group)
{
    return QStringLiteral("%1 BYTE").arg(group);
}

int EtsMerge::sizeGroup(const QString& type) const
{
    for (int group = 1; group <= 4; ++group) {
        if (type == sizeWord(group))
            return group;
    }
    return 0;
}

bool EtsMerge::inGroup(int group, const QString& type) const
{
    return m_typePatterns[group - 1].match(type).hasMatch();
}

int EtsMerge::applyDefaultType(ps_object_item_t* item) const
{
    const QString type = item->getType();
    for (int group = 1; group <= 4; ++group) {
        if (!m_rowPatterns[group - 1].match(type).hasMatch())
            continue;
        if (type == sizeWord(group))
            item->setType(m_defaultTypes[group - 1]);
        return group;
    }
    return 0;
}

ps_object_item_t* EtsMerge::copyItem(const ps_object_item_t* origin)
{
    // Through the getters rather than by meta-property: a large project
    // copies tens of thousands of items here.
    return new ps_object_item_t(origin->getId_driver(), origin->getName(), origin->getDescription(),
        origin->getEnabled(), origin->getStatus(), origin->getCommand(), origin->getFeedback(), origin->getType(),
        origin->getTypeFormat(), origin->getInterpreter(), origin->getTracking(), origin->getId_element(),
        origin->getFlags());
}

bool EtsMerge::merge(const ps_items_map& generated, const ps_items_map& existing, const QSet<QString>& referenced,
    const EtsImportOptions& options, ps_items_map* merged, const std::function<bool()>& keepGoing)
{
    m_counts = Counts();
    merged->clear();

    // The import's own items by command address: the first key wins.
    QHash<QString, QString> byAddress;
    byAddress.reserve(existing.size());
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        if (it.value() && it.value()->getId_driver() == m_driverId && !byAddress.contains(it.value()->getCommand()))
            byAddress.insert(it.value()->getCommand(), it.key());
    }
    QSet<QString> generatedAddresses;
    if (options.removeMissing && !options.deleteExisting) {
        generatedAddresses.reserve(generated.size());
        for (const ps_object_item_t* item : generated)
            generatedAddresses.insert(item->getCommand());
    }

    ps_items_map result;
    QSet<QString> reserved = referenced;
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        const ps_object_item_t* item = it.value();
        if (!item)
            continue;
        const bool ours = item->getId_driver() == m_driverId;
        if (options.deleteExisting) {
            // An old key stays taken: something may still name it.
            reserved.insert(it.key());
            if (ours) {
                ++m_counts.removed;
                continue;
            }
        } else if (ours && options.removeMissing && !generatedAddresses.contains(item->getCommand())) {
            qCDebug(lcEtsMerge) << "Datapoint with command address" << item->getCommand()
                                << "missing in the export, removing it";
            ++m_counts.removed;
            continue;
        }
        result.insert(it.key(), it.value());
    }

    KeyAllocator keys(result, reserved);
    QSet<const ps_object_item_t*> taken;
    QSet<QString> claimed;
    QList<ps_object_item_t*> dropped;
    auto ignore = [this, &dropped](ps_object_item_t* item, const QString& key, const char* why) {
        qCDebug(lcEtsMerge).noquote() << "Datapoint with command address" << item->getCommand() << why
                                      << ", ignoring datapoint with key" << key;
        dropped.append(item);
        ++m_counts.ignored;
    };
    for (auto it = generated.cbegin(); it != generated.cend(); ++it) {
        if (keepGoing && !keepGoing()) {
            qDeleteAll(generated);
            qDeleteAll(existing);
            return false;
        }
        ps_object_item_t* item = it.value();
        const QString address = item->getCommand();
        const auto match = byAddress.constFind(address);
        const bool found = match != byAddress.cend();

        if (options.deleteExisting) {
            // The address keeps its key, so elements on it stay on it.
            const bool keepKey = found && !claimed.contains(match.value());
            const QString key = keepKey ? match.value() : keys.next();
            if (keepKey)
                claimed.insert(key);
            result.insert(key, item);
            taken.insert(item);
            ++m_counts.appended;
            continue;
        }

        if (found) {
            qCDebug(lcEtsMerge) << "Datapoint with command address" << address << "already existing, keeping it";
            if (!options.updateExisting) {
                ignore(item, it.key(), "existing, update existing datapoints disabled");
                continue;
            }
            const ps_object_item_t* stored = existing.value(match.value());
            const int group = sizeGroup(item->getType());
            if (group && inGroup(group, stored->getType())) {
                item->setType(stored->getType());
                item->setTypeformat(stored->getTypeFormat());
            }
            // What the export does not know stays as the project had it.
            item->setStatus(stored->getStatus());
            item->setFeedback(stored->getFeedback());
            item->setDescription(stored->getDescription());
            item->setInterpreter(stored->getInterpreter());
            item->setFlags(stored->getFlags());
            item->setTracking(stored->getTracking());
            // An earlier line of the export with the same address gives way.
            ps_object_item_t* previous = result.value(match.value());
            if (taken.remove(previous))
                dropped.append(previous);
            result.insert(match.value(), item);
            taken.insert(item);
            ++m_counts.updated;
            continue;
        }

        if (!options.appendNew) {
            ignore(item, it.key(), "is a new one, add new datapoints is disabled");
            continue;
        }
        result.insert(keys.next(), item);
        taken.insert(item);
        ++m_counts.appended;
    }

    // The existing items the import replaced or left out.
    const QList<ps_object_item_t*> kept = result.values();
    const QSet<ps_object_item_t*> keptSet(kept.cbegin(), kept.cend());
    for (ps_object_item_t* item : existing) {
        if (!keptSet.contains(item))
            dropped.append(item);
    }
    qDeleteAll(dropped);
    *merged = result;
    return true;
}
