#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>

#include <QMap>
#include <QObject>
#include <QString>

// One feature of the runtime header bound to a datapoint item: the outdoor
// or the indoor temperature of the status bar. Kept by the project in its
// "storage" section, so the core stores it without knowing the class.
class STORES_EXPORT GuiFunc : public QObject
{
    Q_OBJECT

    // The key of the item whose value the function shows.
    DB_PROPERTY(QString, id, Id)
    // "visu_temp_out" or "visu_temp_in".
    DB_PROPERTY(QString, name, Name)
    // What id names; "@item" for an item.
    DB_PROPERTY(QString, type, Type)
    DB_PROPERTY(bool, enabled, Enabled)

public:
    Q_INVOKABLE explicit GuiFunc(QObject* parent = nullptr);
};

using map_guifunc = QMap<QString, GuiFunc*>;
