#pragma once

#include "etsimport_global.h"
#include "etsmerge.h"
#include "etsreader.h"

#include <database/persistent/objects/ps_object_item.h>
#include <driverstore/drivervocabulary.h>

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <functional>

class DbMan;
class DriverStore;
class PrefModel;
class QTimer;

// The ETS group-address import: one import at a time, in the steps the
// wizard calls one after the other (read, merge, type selection, rules,
// finalize). The application object owns it and forwards its ETS members to
// it. Every step runs on the GUI thread and lets the GUI breathe now and
// then, so an abort from the views can arrive.
//
// The import works on copies of the project's items: nothing the stores hold
// changes before finalize hands the new set to the database manager, and an
// abort at any step leaves the project as it was.
class ETSIMPORT_EXPORT EtsImport : public QObject
{
    Q_OBJECT

public:
    // The selection list lives in the application object, which may swap it.
    using SelectionSource = std::function<PrefModel*()>;

    EtsImport(DbMan* dbman, SelectionSource selection, QObject* parent = nullptr);
    ~EtsImport() override;

public slots:
    // The steps.
    void start(QVariantMap conf);
    void applyUpdates();
    void applyRules();
    void finalize();
    void abort();
    // Sets the type of one item directly; an unknown key or type changes nothing.
    void setDpt(const QString& key, int typeEnum);
    // Empties the items and the selection list; no signal, flags untouched.
    void clearData();
    // The database manager's etsImportDone: ends the import that is waiting
    // for the answer to its own request.
    void onDbManDone();

public:

    QVariantMap conf() const { return m_conf; }
    // The merged items; before the merge, the items of the export's lines
    // under "1", "2", ... (either made when first asked for).
    const ps_items_map& items() const;
    bool isActive() const { return m_active; }
    bool isStepRunning() const { return m_stepRunning; }
    bool isAbortRequested() const { return m_abortRequested; }
    // The lines the last read left out, and the same for the user, one text
    // per line.
    const QList<EtsSkipped>& skipped() const { return m_skipped; }
    QStringList skippedTexts() const;
    static QString describe(const EtsSkipped& skipped);

    // The finalize watchdog (60 s) and how often the long loops let the GUI
    // breathe (milliseconds; 0 at every look, which the loops take every few
    // dozen lines: letting events through after each line cost more than the
    // import itself).
    void setFinalizeTimeout(int ms) { m_finalizeTimeout = ms; }
    int finalizeTimeout() const { return m_finalizeTimeout; }
    void setEventInterval(int ms) { m_eventInterval = ms; }

signals:
    void etsImportGeneratingItems();
    void etsImportItemsGenerated();
    void etsImportApplyingUpdates();
    void etsImportUpdatesApplied();
    void etsImportDptSelectionRequired();
    void etsImportDptSelectionSkip();
    void etsImportApplyingRules();
    void etsImportRulesApplied();
    void etsImportFinalizing();
    void etsImportFinalzeTimeout();
    void etsImportDone();
    void etsImportAborted();
    // An error the user must see before the import ends.
    void errorDialog(const QString& text, const QString& description);

private:
    bool refuseNested(const char* step) const;
    // The step protocol: the running flag, a pending abort, the start and
    // completion signals, each followed by a breath.
    bool openStep(const char* step, void (EtsImport::*started)());
    void completeStep(void (EtsImport::*completed)());
    void breathe(bool force = false);
    bool keepGoing();
    // Ends the import: watchdog stopped, items and rows released, flags
    // cleared, then signal.
    void end(void (EtsImport::*signal)());
    void reset();
    void releaseItems();
    void clearSelection();
    PrefModel* selection() const;
    DriverStore* drivers() const;
    QString driverId() const;
    QSet<QString> referencedKeys() const;

    DbMan* m_dbman;
    SelectionSource m_selection;
    // Datapoint tags, names and address rules hold for every project; a
    // vocabulary of its own outlives any store the manager replaces while a
    // step lets events through.
    DriverVocabulary m_vocabulary;
    QVariantMap m_conf;
    // The export's lines from the read to the merge; the merged items after,
    // as values until someone asks for the items, then as objects.
    QVector<EtsLine> m_lines;
    mutable EtsKeyedItems m_merged;
    mutable ps_items_map m_items;
    QList<EtsSkipped> m_skipped;
    bool m_abortRequested = false;
    bool m_stepRunning = false;
    bool m_active = false;
    // Finalize sent the new set; only then does the manager's answer count.
    bool m_awaitingAnswer = false;
    // Above 0 while this object processes events: the views may abort then,
    // but a step started from there would pull the items from under the loop.
    int m_breathing = 0;
    QTimer* m_finalizeTimer = nullptr;
    int m_finalizeTimeout = 60000;
    int m_eventInterval = 5;
    QElapsedTimer m_sinceEvents;
};
