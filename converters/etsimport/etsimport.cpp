#include "etsimport.h"

#include "etsmerge.h"
#include "etsrules.h"

#include <datamodels/deferreddelete.h>
#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>
#include <dbman/dbman.h>
#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <storemodels/etsimportrulemodel.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QTimer>
#include <QtDebug>

#include <utility>

using database::persistent::objects::ps_object_item_t;

namespace {

// How many items pass between two looks at the clock in the long loops.
const int kItemsPerCheck = 32;

} // namespace

EtsImport::EtsImport(DbMan* dbman, SelectionSource selection, QObject* parent)
    : QObject(parent)
    , m_dbman(dbman)
    , m_selection(std::move(selection))
{
    m_sinceEvents.start();
}

EtsImport::~EtsImport()
{
    qDeleteAll(m_items);
}

QString EtsImport::describe(const EtsSkipped& skipped)
{
    switch (skipped.reason) {
    case EtsSkipped::TooFewFields:
        return tr("Line %1: fewer than five fields", "Ets import: skipped line, too few fields").arg(skipped.line);
    case EtsSkipped::InvalidAddress:
        return tr("Line %1: \"%2\" is no valid group address", "Ets import: skipped line, invalid address")
            .arg(QString::number(skipped.line), skipped.detail);
    case EtsSkipped::UnknownSize:
        return tr("Line %1: the data type \"%2\" has no size this program supports",
            "Ets import: skipped line, unknown size")
            .arg(QString::number(skipped.line), skipped.detail);
    }
    return QString();
}

QStringList EtsImport::skippedTexts() const
{
    QStringList texts;
    for (const EtsSkipped& line : m_skipped)
        texts.append(describe(line));
    return texts;
}

PrefModel* EtsImport::selection() const
{
    return m_selection ? m_selection() : nullptr;
}

DriverStore* EtsImport::drivers() const
{
    return m_dbman ? m_dbman->driver_store() : nullptr;
}

QString EtsImport::driverId() const
{
    return DriverStore::staticGetDriverId(
        DriverStore::DRIVER_TYPE_KNX, m_conf.value(QStringLiteral("driver_key")).toString());
}

QSet<QString> EtsImport::referencedKeys() const
{
    QSet<QString> keys;
    ElementStore* elements = m_dbman ? m_dbman->element_store() : nullptr;
    if (!elements)
        return keys;
    const ps_elements_map map = elements->getObjects_list();
    for (const auto* element : map) {
        if (!element)
            continue;
        const QVariantMap functions = element->getFunction_map();
        for (const QVariant& key : functions)
            keys.insert(key.toString());
    }
    return keys;
}

void EtsImport::breathe(bool force)
{
    if (!force && m_eventInterval > 0 && m_sinceEvents.elapsed() < m_eventInterval)
        return;
    ++m_breathing;
    QCoreApplication::processEvents();
    --m_breathing;
    m_sinceEvents.restart();
}

bool EtsImport::keepGoing()
{
    breathe();
    return !m_abortRequested;
}

bool EtsImport::refuseNested(const char* step) const
{
    if (m_breathing == 0)
        return false;
    qWarning() << "ETS import:" << step << "refused while another step is running";
    return true;
}

bool EtsImport::openStep(const char* step, void (EtsImport::*started)())
{
    if (refuseNested(step))
        return false;
    m_stepRunning = true;
    if (m_abortRequested) {
        reset();
        return false;
    }
    emit(this->*started)();
    breathe(true);
    return true;
}

void EtsImport::completeStep(void (EtsImport::*completed)())
{
    if (m_abortRequested) {
        reset();
        return;
    }
    emit(this->*completed)();
    breathe(true);
    m_stepRunning = false;
}

void EtsImport::releaseItems()
{
    m_lines.clear();
    m_merged.clear();
    // The manager may be sending them from a call further up the stack.
    datamodels::deleteAllLater(m_items);
    m_items.clear();
}

void EtsImport::clearSelection()
{
    if (PrefModel* model = selection())
        model->clear();
}

void EtsImport::end(void (EtsImport::*signal)())
{
    m_awaitingAnswer = false;
    if (m_finalizeTimer)
        m_finalizeTimer->stop();
    releaseItems();
    clearSelection();
    // Cleared before the signal, so a view may start over from its handler.
    m_active = false;
    m_stepRunning = false;
    emit(this->*signal)();
    breathe(true);
}

void EtsImport::reset()
{
    m_abortRequested = false;
    end(&EtsImport::etsImportAborted);
}

void EtsImport::abort()
{
    m_abortRequested = true;
    breathe(true);
    if (!m_stepRunning && m_abortRequested)
        reset();
}

void EtsImport::start(QVariantMap conf)
{
    if (refuseNested("start"))
        return;
    m_abortRequested = false;
    m_awaitingAnswer = false;
    m_stepRunning = true;
    m_active = true;

    const QString file = conf.value(QStringLiteral("file")).toString();
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists()) {
        emit errorDialog(tr("File not found!", "Ets import: File not found message"),
            tr("Please select a valid OPC-Export file exported from ETS (*.esf)",
                "Ets import: File not found description"));
        reset();
        return;
    }
    qInfo().noquote() << "Start ETS import process for file:" << file;
    breathe(true);
    if (m_abortRequested) {
        reset();
        return;
    }

    auto cannotRead = [this, &file](const QString& reason) {
        emit errorDialog(tr("File cannot be read!", "Ets import: File not readable message"),
            tr("The file %1 cannot be opened: %2", "Ets import: File not readable description").arg(file, reason));
        reset();
    };
    QFile probe(file);
    if (info.isDir() || !probe.open(QIODevice::ReadOnly)) {
        cannotRead(info.isDir() ? tr("It is a folder.", "Ets import: File not readable, a folder")
                                : probe.errorString());
        return;
    }
    probe.close();

    const QString driverKey = conf.value(QStringLiteral("driver_key")).toString();
    DriverStore* store = drivers();
    if (driverKey.isEmpty() || !store || !store->getDriverKnxByKey(driverKey)) {
        emit errorDialog(tr("Invalid driver!", "ETS Import. Aborting due invalid driver message"),
            tr("Can't process ETS import due invalid driver selected. Please correct and retry.",
                "ETS Import. Aborting due invalid driver description"));
        reset();
        return;
    }
    const QString id = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_KNX, driverKey);
    emit etsImportGeneratingItems();
    breathe(true);

    EtsReader reader(m_vocabulary);
    if (!reader.readFile(file, [this] { return keepGoing(); })) {
        if (m_abortRequested)
            reset();
        else
            cannotRead(reader.errorString());
        return;
    }
    if (m_abortRequested) {
        reset();
        return;
    }

    if (!reader.skipped().isEmpty())
        qInfo() << "ETS import:" << reader.skipped().size() << "lines skipped";

    m_conf = EtsImportOptions::fromConf(conf).writeTo(conf);
    releaseItems();
    // Rows until the merge: only what reaches the project becomes an item.
    m_lines = reader.lines();
    m_skipped = reader.skipped();
    completeStep(&EtsImport::etsImportItemsGenerated);
}

void EtsImport::applyUpdates()
{
    if (!openStep("applyUpdates", &EtsImport::etsImportApplyingUpdates))
        return;
    const EtsImportOptions options = EtsImportOptions::fromConf(m_conf);
    const QString id = driverId();
    // The project's items by value, taken before any event is let through:
    // the import never changes the store's items, and a store refilled
    // meanwhile cannot release them under the merge.
    EtsKeyedItems existing;
    if (ItemStore* itemStore = m_dbman ? m_dbman->item_store() : nullptr) {
        const ps_items_map stored = itemStore->getObjects_list();
        existing.reserve(stored.size());
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (it.value())
                existing.append({ it.key(), EtsStoredItem::of(it.value()) });
        }
    }

    // Items someone asked for before the merge may carry a type set on them.
    const QVector<EtsLine> lines = m_items.isEmpty() && m_merged.isEmpty() ? m_lines : EtsMerge::linesOf(items());
    releaseItems();
    EtsMerge merge(m_vocabulary, id);
    EtsKeyedItems merged;
    int asked = 0;
    const auto keepMerging = [this, &asked] { return ++asked % kItemsPerCheck != 0 || keepGoing(); };
    if (!merge.mergeValues(lines, existing, referencedKeys(), options, &merged, keepMerging)) {
        reset();
        return;
    }
    if (m_abortRequested) {
        reset();
        return;
    }
    const EtsMerge::Counts& counts = merge.counts();
    qInfo() << "ETS import merge:" << counts.updated << "updated," << counts.appended << "added," << counts.ignored
            << "ignored," << counts.removed << "removed";
    // The datapoints whose exact type the user picks get the default type of
    // their size, and a row below; only the import's own driver's items, the
    // others are not the import's to change.
    QVector<int> groups(merged.size());
    for (int i = 0; i < merged.size(); ++i) {
        EtsStoredItem& item = merged[i].second;
        if (item.id_driver == id)
            groups[i] = merge.applyDefaultType(&item);
    }
    m_merged = merged;
    emit etsImportUpdatesApplied();
    breathe(true);

    PrefModel* model = selection();
    int added = 0;
    QHash<QPair<QString, QString>, QString> typeNames;
    // The rows reach the list in batches, each announced once to the views,
    // before every breath.
    QVector<PrefModelElement*> batch;
    batch.reserve(kItemsPerCheck);
    for (int i = 0; i < merged.size(); ++i) {
        if (!model)
            break;
        if (m_abortRequested) {
            // Listed, so the reset's clearing releases them with the others.
            model->appendRows(std::exchange(batch, {}));
            reset();
            break;
        }
        const int group = groups.at(i);
        if (!group)
            continue;
        const QString& key = merged.at(i).first;
        const EtsStoredItem& item = merged.at(i).second;
        auto* row = new PrefModelElement(model);
        row->setEntryTarget(key);
        row->setEntryTitle(item.name);
        row->setEntrySubtitle(EtsMerge::sizeWord(group));
        row->setEntryTag(item.type);
        row->setEntrySection(item.typeformat);
        row->setEntryEnableSelectionText(true);
        const QPair<QString, QString> type(item.type, item.typeformat);
        auto name = typeNames.constFind(type);
        if (name == typeNames.cend())
            name = typeNames.insert(type, m_vocabulary.getLocalizedKnxDptName(type.first, type.second));
        row->setEntrySelectionText(name.value());
        row->setEntryEnableArrow(true);
        batch.append(row);
        if (++added % kItemsPerCheck == 0) {
            model->appendRows(batch);
            batch.clear();
            breathe();
        }
    }
    if (!m_active)
        return;
    if (model)
        model->appendRows(batch);
    completeStep(added > 0 ? &EtsImport::etsImportDptSelectionRequired : &EtsImport::etsImportDptSelectionSkip);
}

void EtsImport::applyRules()
{
    if (!openStep("applyRules", &EtsImport::etsImportApplyingRules))
        return;
    const EtsImportOptions options = EtsImportOptions::fromConf(m_conf);
    const ps_items_map items = this->items();

    if (PrefModel* model = selection()) {
        for (int i = 0; i < model->count(); ++i) {
            if (m_abortRequested)
                break;
            const PrefModelElement* row = model->get(i);
            const QString key = row->entryTarget();
            ps_object_item_t* item = items.value(key);
            if (!item) {
                qWarning().noquote() << "Cannot set type of item with id " + key
                        + " present in DPT selection map, since item for key not existing, skipping";
                continue;
            }
            // The rows are written from the views: a tag the program does
            // not know would give the item a type the core cannot use.
            if (m_vocabulary.getKnxDptEnum(row->entryTag()) == DriverVocabulary::KNX_DPT_UNKNOWN) {
                qWarning().noquote() << "Cannot set type" << row->entryTag() << "of item with id" << key
                                     << ", no datapoint type, skipping";
                continue;
            }
            item->setType(row->entryTag());
            item->setTypeformat(row->entrySection());
            item->setInterpreter(m_vocabulary.getInterpreterForDpt(
                DriverVocabulary::DRIVER_TYPE_KNX, item->getType(), item->getTypeFormat()));
        }
    }
    if (m_abortRequested) {
        reset();
        return;
    }
    breathe(true);

    if (!options.enableRules) {
        qInfo("import rules disabled, skipping import rules");
    } else if (EtsImportRuleModel* rules = m_dbman ? m_dbman->etsirmodel() : nullptr) {
        EtsRules::apply(rules->rules(), items, options.updateExisting, [this] { return !m_abortRequested; });
    }
    completeStep(&EtsImport::etsImportRulesApplied);
}

void EtsImport::finalize()
{
    if (!openStep("finalize", &EtsImport::etsImportFinalizing))
        return;
    if (m_abortRequested || !m_dbman) {
        reset();
        return;
    }
    const EtsImportOptions options = EtsImportOptions::fromConf(m_conf);
    const ps_items_map items = this->items();
    if (!m_finalizeTimer) {
        m_finalizeTimer = new QTimer(this);
        m_finalizeTimer->setSingleShot(true);
        connect(m_finalizeTimer, &QTimer::timeout, this, &EtsImport::etsImportFinalzeTimeout);
    }
    m_finalizeTimer->setInterval(m_finalizeTimeout);
    m_finalizeTimer->start();
    // The import now only waits: an abort from here on ends it at once.
    m_awaitingAnswer = true;
    m_stepRunning = false;
    // Replacing sends the set and deletes every item it lacks, so the
    // project ends up with exactly this set whether the core merges item
    // maps or not; a plain update leaves nothing out, so merging suffices.
    if (options.deleteExisting || options.removeMissing)
        m_dbman->replaceItems(items);
    else
        m_dbman->updateItems(items, true);
}

void EtsImport::onDbManDone()
{
    if (m_active && m_awaitingAnswer)
        end(&EtsImport::etsImportDone);
}

const ps_items_map& EtsImport::items() const
{
    // Before the merge the import holds the export's lines, after it the
    // merged values; their items are made for the first caller that looks.
    if (m_items.isEmpty() && !m_merged.isEmpty())
        m_items = EtsMerge::toItems(std::exchange(m_merged, {}));
    else if (m_items.isEmpty() && !m_lines.isEmpty())
        m_items = EtsMerge::itemsFromLines(m_lines, driverId());
    return m_items;
}

void EtsImport::setDpt(const QString& key, int typeEnum)
{
    ps_object_item_t* item = items().value(key);
    if (!item)
        return;
    const QString tag = m_vocabulary.getKnxDptTag(typeEnum);
    if (tag.isEmpty()) {
        qWarning() << "ETS import: no datapoint type" << typeEnum << "for item" << key;
        return;
    }
    item->setType(tag);
}

void EtsImport::clearData()
{
    if (refuseNested("clearData"))
        return;
    releaseItems();
    clearSelection();
}
