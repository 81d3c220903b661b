// Members whose features come with later work: the preference stack and its
// wizards. They keep the interface the views call; until
// their work lands they do nothing (or hand back nothing).

#include "appcore.h"

#include <dbman/dbman.h>
#include <storemodels/itempickerlist.h>

#include <QQmlEngine>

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
