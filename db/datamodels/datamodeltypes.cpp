#include "datamodeltypes.h"

#include "connectivitymodel.h"
#include "datamodelfilter.h"
#include "permissionpattern.h"
#include "prefmodel.h"
#include "prefmodelelement.h"

#include <QQmlEngine>

void registerDataModelTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    constexpr const char* uri = "Core.Models";
    qmlRegisterType<PrefModel>(uri, 1, 0, "PrefModel");
    qmlRegisterType<PrefModelElement>(uri, 1, 0, "PrefModelElement");
    qmlRegisterType<DataModelFilter>(uri, 1, 0, "DataModelFilter");
    qmlRegisterType<ConnectivityModel>(uri, 1, 0, "ConnectivityModel");
    qmlRegisterSingletonType<PermissionPattern>(uri, 1, 0, "PermissionPattern",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new PermissionPattern(); });
}
