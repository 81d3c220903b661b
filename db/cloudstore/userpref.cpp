/*
 * Translates the numeric autostart and log level preferences into display texts, looked up anew on
 * every call, so a change of language shows with the next call.
 */
#include "userpref.h"

UserPref::UserPref(QObject* parent) : QObject(parent) { }

QString UserPref::getLocalizedAutostartType(int autostartEnum) const
{
    switch (autostartEnum) {
    case AUTOSTART_MODE_DISABLED:
        // The second argument is part of the key of the translation; changing it detaches the
        // existing translations.
        return tr("Disabled", "User preference Autostart disabled");
    case AUTOSTART_MODE_ANDROID_FOREGROUND:
        return tr("Foreground", "User preference Android Foreground Autostart");
    case AUTOSTART_MODE_ANDROID_BACKGROUND:
        return tr("Background", "User preference Android Background Autostart");
    default:
        return QString();
    }
}

QString UserPref::getLocalizedLogLevel(int level) const
{
    // The case numbers are the stored log_level values, so renumbering them would mislabel saved
    // preferences.
    switch (level) {
    case 0:
        return tr("Fatal", "User preference Log level fatal");
    case 1:
        return tr("Exception", "User preference Log level exception");
    case 2:
        return tr("Error", "User preference Log level error");
    case 3:
        return tr("Warning", "User preference Log level warning");
    case 4:
        return tr("Info", "User preference Log level info");
    case 5:
        return tr("Debug", "User preference Log level debug");
    case 6:
        return tr("Full", "User preference Log level verbose");
    default:
        return QString();
    }
}
