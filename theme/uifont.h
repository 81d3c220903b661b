#pragma once

#include "theme_global.h"

#include <QFont>
#include <QString>

// The embedded UI font (DejaVu Sans, shipped in the theme's resources) and its three faces.
namespace uifont {

enum class Face
{
    Light,
    Book,
    Bold,
};

// The resource folder of the font files.
THEME_EXPORT QString defaultFolder();

// Registers the light, book and bold files found in `folder` with Qt's font database, in that
// order. A file that cannot be registered gets a warning and is skipped: views that ask for its
// face get Qt's fallback. Returns the number of faces registered.
THEME_EXPORT int registerFaces(const QString& folder = defaultFolder());

// A font of one face at the default size. The faces share one family, so the weight picks the
// face; a face that is not registered still gives a font of the family.
THEME_EXPORT QFont font(Face face);

} // namespace uifont
