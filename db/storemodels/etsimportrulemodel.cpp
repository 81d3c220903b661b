#include "etsimportrulemodel.h"

#include "storecore/storeregistration.h"

#include <QQmlEngine>

EtsImportRuleModel::EtsImportRuleModel(QObject* parent)
    : QObject(parent)
{
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<EtsImportRuleModel*>("EtsImportRuleModel*");
    qmlRegisterType<EtsImportRuleModel>("Core.Models", 1, 0, "EtsImportRuleModel");
});
} // namespace
