#pragma once

#include "guifunc.h"
#include "storecore/stores_global.h"

#include <QVariantMap>

// The two GUI functions of the project under their fixed keys ("1" outdoor,
// "2" indoor temperature). The database manager fills the store from the
// "objects_list" of the "storage" section and writes edits back as a whole,
// so the store has no set, remove or key operations of its own.
class STORES_EXPORT GuiFuncStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(map_guifunc, guifunction, Guifunction)

public:
    // The keys of the map, as decimal text.
    enum GuiFunctionsEnum
    {
        GUI_FUNCTIONS_TEMPERATURE_OUTDOOR = 1,
        GUI_FUNCTIONS_TEMPERATURE_INDOOR = 2,
    };
    Q_ENUM(GuiFunctionsEnum)

    Q_INVOKABLE explicit GuiFuncStore(QObject* parent = nullptr);

    // The function under key, or null; the map is not changed.
    Q_INVOKABLE GuiFunc* getInstanceByKey(const QString& key) const;
    // A new function (not enabled, empty texts), not in the map.
    Q_INVOKABLE GuiFunc* createGuiFunc();
    // An empty map that the settings page fills (enum value to function)
    // and hands to the database manager.
    Q_INVOKABLE QVariantMap createMapGuiFunc() const { return {}; }

    Q_INVOKABLE QString getLocalizedGuiFuncName(int guiFuncEnum) const;
    Q_INVOKABLE QString getGuiFuncKey(int guiFuncEnum) const;
    // The prefix of the BAOS status-bar item of a function.
    Q_INVOKABLE QString getLocalizedPrefix(int guiFuncEnum) const;
};
