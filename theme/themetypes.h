#pragma once

#include "theme_global.h"

// Registers the theme for QML: the singleton ThemeMan of "Core.Theme" 1.0, created on first use
// without parent and with the objectName "themeMan", and the palette classes as creatable types
// of "Core.Palette" 1.0. Safe to call more than once; the types are registered on the first call.
THEME_EXPORT void registerThemeTypes();
