#pragma once

#include "datamodels_global.h"

#include <QObject>
#include <QString>

// The expression by which a settings list hides the rows a user may not see. A row's permission
// is tested as 16 base-2 digits; the expression lets a digit be 1 only where the user holds that
// bit, so a row is shown exactly when all of its bits are among the user's. Only the low 16 bits
// of the user's permission count: the administrator's -1 holds every bit.
//
// QML reaches it as the singleton PermissionPattern of "Core.Models"; C++ calls the static form.
class DATAMODELS_EXPORT PermissionPattern : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static QString regExpString(int permission);

    Q_INVOKABLE QString expression(int permission) const { return regExpString(permission); }
};
