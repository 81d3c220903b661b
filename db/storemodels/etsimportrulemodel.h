#pragma once

#include "storecore/stores_global.h"

#include <QObject>

// The ETS import rules of the selected device. Only what the database
// manager needs to hold one is here so far; the list-models work completes
// it with its rules, roles and the reading and writing of "etsimport.json".
class STORES_EXPORT EtsImportRuleModel : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit EtsImportRuleModel(QObject* parent = nullptr);

    Q_INVOKABLE void clear() {}
    Q_INVOKABLE int count() const { return 0; }
};
