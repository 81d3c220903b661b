#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QStringList>

// The fixed choice tables behind the theme's option lists. Each call builds its table afresh with
// the texts translated now (context "Theme"), so a list refilled after a language switch follows
// the installed translator. Rows are lists of texts; the column order is given per table.
namespace themeoptions {

// key, text
QList<QStringList> languageTable();
// picture file name (empty: no picture), text
QList<QStringList> roomPictureTable();
// background key #AARRGGBB, title colour name, text. The transparent row takes the title colour
// of the current theme.
QList<QStringList> roomColorTable(const QColor& themeTitleColor);
// text, DPT key ("dtp_" and the main number), subtype (three digits; empty for the whole type)
QList<QStringList> customSliderDptTable();
QList<QStringList> commandButtonDptTable();
// subtype, text for bus value 0, text for bus value 1. Row 0 is the neutral choice.
QList<QStringList> dpt1ActionTable();
// theme id as decimal text, text
QList<QStringList> themeTable();
// icon key, text; the row number is the element's icon id
QList<QStringList> customSliderIconTable();
QList<QStringList> commandButtonIconTable();
// on/off kind number -> icon key, text
QMap<int, QStringList> onOffTypeTable();

// The icon keys alone, untranslated, for lookups that need no text.
QStringList customSliderIconKeys();
QStringList commandButtonIconKeys();
QStringList onOffTypeIconKeys();

} // namespace themeoptions
