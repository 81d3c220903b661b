#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>

#include <QObject>
#include <QString>

// The program's own preferences on this machine, kept in "user_pref.json":
// every property is a key of the file. The application shell applies them;
// the preference pages write them and ask the shell to apply.
class STORES_EXPORT UserPref : public QObject
{
    Q_OBJECT

    // Runs on the demo project of the resources; project changes are not saved.
    DB_PROPERTY_D(bool, demo_mode, Demo_mode, false)
    DB_PROPERTY_D(bool, log_enabled, Log_enabled, true)
    // 0 (fatal) to 6 (full).
    DB_PROPERTY_D(int, log_level, Log_level, 4)
    // "auto" for the system's language.
    DB_PROPERTY_D(QString, language, Language, QStringLiteral("auto"))
    // The shell's: true once the software update hint is no longer to be shown.
    // Nothing here reads it.
    DB_PROPERTY_D(bool, discl_update, Discl_update, false)
    // The export disclaimer's check box, as it was when the disclaimer was accepted.
    DB_PROPERTY_D(bool, discl_update_export, Discl_update_export, false)
    // The program version that ran last.
    DB_PROPERTY(QString, last_ver, Last_ver)
    // The theme index.
    DB_PROPERTY_D(int, theme, Theme, 0)
    // An AutostartMode.
    DB_PROPERTY_D(int, autostart, Autostart, AUTOSTART_MODE_DISABLED)

public:
    enum AutostartMode
    {
        AUTOSTART_MODE_DISABLED = 0,
        AUTOSTART_MODE_ANDROID_FOREGROUND = 1,
        AUTOSTART_MODE_ANDROID_BACKGROUND = 2,
    };
    Q_ENUM(AutostartMode)

    Q_INVOKABLE explicit UserPref(QObject* parent = nullptr);

    // Empty for a value that names no mode or level.
    Q_INVOKABLE QString getLocalizedAutostartType(int autostartEnum) const;
    Q_INVOKABLE QString getLocalizedLogLevel(int level) const;
};
