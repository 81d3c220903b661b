// Members whose features come with later work: files, the preference stack
// and its wizards. They keep the interface the views call; until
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
