// The ETS import members of the application object: they keep the names the
// views call and forward to the import, which the object owns.

#include "appcore.h"

#include <etsimport/etsimport.h>

EtsImport* AppCore::etsImport()
{
    if (m_etsImport)
        return m_etsImport;
    m_etsImport = new EtsImport(m_dbman, [this] { return m_etsImportSetDptModel; }, this);
    EtsImport* ets = m_etsImport;
    connect(ets, &EtsImport::etsImportGeneratingItems, this, &AppCore::etsImportGeneratingItems);
    connect(ets, &EtsImport::etsImportItemsGenerated, this, &AppCore::etsImportItemsGenerated);
    connect(ets, &EtsImport::etsImportApplyingUpdates, this, &AppCore::etsImportApplyingUpdates);
    connect(ets, &EtsImport::etsImportUpdatesApplied, this, &AppCore::etsImportUpdatesApplied);
    connect(ets, &EtsImport::etsImportDptSelectionRequired, this, &AppCore::etsImportDptSelectionRequired);
    connect(ets, &EtsImport::etsImportDptSelectionSkip, this, &AppCore::etsImportDptSelectionSkip);
    connect(ets, &EtsImport::etsImportApplyingRules, this, &AppCore::etsImportApplyingRules);
    connect(ets, &EtsImport::etsImportRulesApplied, this, &AppCore::etsImportRulesApplied);
    connect(ets, &EtsImport::etsImportFinalizing, this, &AppCore::etsImportFinalizing);
    connect(ets, &EtsImport::etsImportFinalzeTimeout, this, &AppCore::etsImportFinalzeTimeout);
    connect(ets, &EtsImport::etsImportDone, this, &AppCore::etsImportDone);
    connect(ets, &EtsImport::etsImportAborted, this, &AppCore::etsImportAborted);
    connect(ets, &EtsImport::errorDialog, this, [this](const QString& text, const QString& description) {
        dlgBox(text, description, NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    });
    return m_etsImport;
}

void AppCore::etsImportStart(QVariantMap conf) { etsImport()->start(conf); }
void AppCore::etsImportApplyUpdates() { etsImport()->applyUpdates(); }
void AppCore::etsImportApplyRules() { etsImport()->applyRules(); }
void AppCore::etsImportFinalize() { etsImport()->finalize(); }
void AppCore::etsImportSetDpt(QString key, int typeEnum) { etsImport()->setDpt(key, typeEnum); }
void AppCore::etsImportAbort() { etsImport()->abort(); }
void AppCore::etsImportClearData() { etsImport()->clearData(); }
QStringList AppCore::etsImportSkippedLines() { return etsImport()->skippedTexts(); }
void AppCore::onEtsImportDone() { etsImport()->onDbManDone(); }
