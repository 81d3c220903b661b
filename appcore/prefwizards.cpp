// The entry points into the preference window's administration wizards. The root window forwards
// each call to the preference window (closing it first when it is open), so the application
// object only names the wizard and hands over its argument.

#include "appcore.h"

#include <QDebug>
#include <QMetaObject>
#include <QVariant>

namespace {

void openWizard(const AppCore& app, const char* wizard, const QVariant& argument)
{
    QObject* root = app.getRoot();
    // Before the scene is loaded there is no window to open a wizard in.
    if (!root)
        return;
    if (!QMetaObject::invokeMethod(root, wizard, Q_ARG(QVariant, argument)))
        qWarning("The root window has no wizard %s", wizard);
}

} // namespace

void AppCore::adminAddBtnClicked()
{
    openWizard(*this, "adminWizardBaisc",
        int(isCurrentHomepage() ? PREF_WIZARD_TYPE_ROOM : PREF_WIZARD_TYPE_ELEMENT));
}

void AppCore::showElementAdvancedPref(QString key) { openWizard(*this, "adminWizardAdvanced", key); }

void AppCore::showElementFunctionPref(QString id_key) { openWizard(*this, "adminWizardFunctions", id_key); }

void AppCore::showItemPref(QString id_key) { openWizard(*this, "adminWizardItem", id_key); }

void AppCore::showDriverKnxPref(QString id_key) { openWizard(*this, "adminWizardDriverKnx", id_key); }

void AppCore::showDevicePref(QString id_key) { openWizard(*this, "adminWizardDevice", id_key); }

void AppCore::showClientPref(QString id_key) { openWizard(*this, "adminWizardClient", id_key); }

void AppCore::showEtsImportRuleDetail(int index) { openWizard(*this, "adminWizardEtsImportRule", index); }
