// Members whose features come with later work: files, the preference stack
// and its wizards, editing on the strip, favourites, the detail and editor
// views and the ETS import. They keep the interface the views call; until
// their work lands they do nothing (or hand back nothing).

#include "appcore.h"

#include <dbman/dbman.h>
#include <storemodels/itempickerlist.h>

#include <QQmlEngine>
#include <QStandardPaths>

// Files and drives.
void AppCore::fileDialog(bool, QString, QString, QString, QString, QStringList, QString, QString) { }
PrefModel* AppCore::getDrives() { return nullptr; }
PrefModel* AppCore::getFolderContent(QString, QStringList) { return nullptr; }
QString AppCore::getStandardLocation(int typeEnum)
{
    return QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(typeEnum));
}
QString AppCore::getLocalizedInternalMemoryString()
{
    return tr("Internal memory", "Get Pavonis drives internal memory label");
}
void AppCore::shareFile(QString, QString) { }
void AppCore::onFileDialogSelected(QString) { }

// The preference stack and the wizards.
QObject* AppCore::createPickerList()
{
    // Every element (not only flagged ones), with rules and notifications;
    // the application object keeps it, QML never deletes it.
    auto* list = new ItemPickerList(m_dbman, false, true, true, this);
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    return list;
}
void AppCore::saveConfiguration(bool mode)
{
    if (!m_dbman)
        return;
    if (mode) {
        qInfo("Save all configuration (admin mode)");
        m_dbman->writeConfig();
    } else {
        qInfo("Save user preferences only (user mode)");
        m_dbman->writeUserPref();
    }
}
void AppCore::adminAddBtnClicked() { }
void AppCore::showElementAdvancedPref(QString) { }
void AppCore::showElementFunctionPref(QString) { }
void AppCore::showItemPref(QString) { }
void AppCore::showDriverKnxPref(QString) { }
void AppCore::showDevicePref(QString) { }
void AppCore::showClientPref(QString) { }
void AppCore::showEtsImportRuleDetail(int index)
{
    if (QObject* root = getRoot())
        QMetaObject::invokeMethod(root, "adminWizardEtsImportRule", Q_ARG(QVariant, index));
}
void AppCore::onProcessScanDevicesResult(QList<QStringList>, bool) { }
void AppCore::onProcessResolvedDeviceAddress(QString) { }

// Editing on the strip.
ps_object_element_t* AppCore::getElementById(QString) { return nullptr; }
QString AppCore::copyElement(QString, QString) { return QString(); }
void AppCore::copyRoom(QString) { }
void AppCore::dropElement(QObject*, double, double, QObject*) { }
void AppCore::deleteUiObject(QObject* obj)
{
    if (obj)
        obj->deleteLater();
}
void AppCore::start_timer_room_deletion(QString) { }
void AppCore::onUiDeleteElement(QString) { }
void AppCore::onUiUpdatePageStack() { }
void AppCore::onUiUpdateRoom(QString) { }
void AppCore::onUiUpdateElement(QString) { }
void AppCore::onUiReplaceElement(ps_object_element_t*, ps_object_element_t*) { }
void AppCore::timeout_room_deletion() { }

// Favourites.
void AppCore::favoritesAdd(QObject*) { }
void AppCore::favoritesRemove(QObject*) { }
void AppCore::onRemoveFavorite(QString) { }

// Detail and editor views.
void AppCore::showDetailView(QVariant, QVariant, QString, QStringList) { }
void AppCore::showDetailView(QVariant elementPointer, QVariant originPointer, QString subview)
{
    showDetailView(elementPointer, originPointer, subview, QStringList());
}
void AppCore::showDetailView(QVariant elementPointer, QVariant originPointer)
{
    showDetailView(elementPointer, originPointer, QStringLiteral("none"), QStringList());
}
void AppCore::showTimeScheduleView(QVariant, QString) { }
void AppCore::showScenarioEdtiorView(QVariant, QString) { }

// The ETS import.
void AppCore::etsImportStart(QVariantMap) { }
void AppCore::etsImportApplyUpdates() { }
void AppCore::etsImportApplyRules() { }
void AppCore::etsImportFinalize() { }
void AppCore::etsImportSetDpt(QString, int) { }
void AppCore::etsImportAbort() { }
void AppCore::onEtsImportDone() { }
