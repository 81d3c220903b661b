#pragma once

#include "datamodels_global.h"

// Registers the list models as creatable QML types of the module "Core.Models" 1.0. Safe to call
// more than once; the types are registered on the first call.
DATAMODELS_EXPORT void registerDataModelTypes();
