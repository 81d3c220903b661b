/*
 * Builds the lists of choices that the theme offers (languages, room pictures and colours, KNX
 * datapoint types, button actions, icons, on/off kinds) as rows of strings. The data sits in
 * constant arrays of C string literals, and the public functions turn them into Qt containers
 * through a few shared helpers. Labels go through tr() during each call, so a result holds the
 * language in force at that moment and has to be fetched again after a language change. Keys, file
 * names and colours bypass translation. Nothing is cached and no mutable state is shared, so the
 * functions can be called in any order. Array order is the order of the result, and for the on/off
 * kinds it also sets their numbers.
 */
#include "themeoptions.h"

#include <QCoreApplication>

namespace themeoptions {

namespace {

// A source text with its disambiguation comment, as QT_TRANSLATE_NOOP3 gives it.
struct Text
{
    // Serves as the lookup key for the translation and also as the visible text when no installed
    // translator has an entry. Rewording it therefore detaches the existing translations of that
    // row. It is null in one place, the valueOn of the "none" row in kDpt1Actions.
    const char* source;
    // Takes part in the lookup together with the source. It keeps equal words apart: "Light" is a
    // theme in kThemes but a lamp icon in kCustomSliderIcons, and German needs "Hell" for one and
    // "Licht" for the other. Editing it, even to tidy the wording, means that an entry stored
    // under the former comment no longer matches.
    const char* comment;
};

// Does the real translation, which the tables only prepare: QT_TRANSLATE_NOOP3 marks a literal for
// extraction and leaves the source and comment, dropping the context. The context therefore has to
// be repeated here, and it must equal the "Theme" written in the rows, or the lookup finds nothing
// and the English source comes back.
QString tr(const Text& text)
{
    // QCoreApplication::translate asks the translators installed at this moment. It reads the
    // source as UTF-8, so a character such as U+2212 in a range label survives even without a
    // translation.
    return QCoreApplication::translate("Theme", text.source, text.comment);
}

// Converts the untranslated columns. Every byte becomes one character, so this fits the plain
// ASCII keys, file names and colour strings of the tables. A label with U+2212 must not come
// through here, as its three UTF-8 bytes would turn into three wrong characters.
QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// Row shape shared by the language, room picture, theme, icon and on/off tables, so that
// keyedTable() and keysOf() can serve them all. The text is a nested Text because the macro
// expands to a braced pair of source and comment.
struct KeyedText
{
    // Stable identifier of the choice, the same in every language. Depending on the table it is a
    // language code, a picture file name, a digit or an icon name. Code that needs to recognise a
    // choice should compare this and not the label.
    const char* key;
    Text text;
};

// One selectable datapoint type. The label comes first here, unlike in KeyedText, and dptTable()
// keeps that order in its result. The type is identified by dptKey and subtype together: "001"
// alone occurs under dtp_1 as well as under dtp_5.
struct DptRow
{
    Text text;
    // The prefix "dtp_" followed by the main number of the type, so the row for DPT5.010 has
    // "dtp_5" here and "010" in the subtype.
    const char* dptKey;
    // Kept as text because the leading zeros count: "001" and "1" are different strings, and the
    // rows of kDpt1Actions use the same three-digit form.
    const char* subtype;
};

// The pair of choices that a one-bit type offers, named after its meaning: On and Off for 001, but
// Night and Day for 024. Two texts are enough because a DPT1 value is a single bit.
struct Dpt1ActionRow
{
    // Matches the subtype column of the dtp_1 rows in kCommandButtonDpts. Each of those rows has
    // its partner here, so a new dtp_1 type for the command button needs a row in both arrays. The
    // extra row "none" belongs to no datapoint type.
    const char* subtype;
    // Text for the bit value 0, as the "Trigger (0)" label of row 017 shows. In the row "none" it
    // carries the single label "Do nothing" instead.
    Text valueOff;
    // Text for the bit value 1. Its source is null in the row "none", which has one choice only;
    // dpt1ActionTable() tests for that before translating.
    Text valueOn;
};

// One room colour: what is painted behind, which colour the title takes on it, and the label shown
// for the choice.
struct RoomColorRow
{
    // Written as #AARRGGBB, with the alpha byte first as QColor reads eight hex digits.
    // "#00ffffff" has alpha 00 and is fully transparent, while "#fffffbd6" has alpha ff and is an
    // opaque pale yellow. Moving the alpha to the end, as CSS does, would give a different colour.
    const char* background;
    // Written as #RRGGBB without alpha. Null means that the row has no fixed colour and
    // roomColorTable() fills in the one passed by its caller.
    const char* title;
    Text text;
};

// The keys are full codes such as "de_DE", although the translator comments quote the short form
// "de". The row "auto" is a choice like the others and passes through the same conversion. As in
// the other arrays, there are only pointers to literals here, so no QString is built and no
// translation is looked up while the program loads.
const KeyedText kLanguages[] = {
    { "auto", QT_TRANSLATE_NOOP3("Theme", "Auto", "Localized language name for language auto detection") },
    { "en_EN", QT_TRANSLATE_NOOP3("Theme", "English", "Localized language name for language key \"en\"") },
    { "de_DE", QT_TRANSLATE_NOOP3("Theme", "German", "Localized language name for language key \"de\"") },
    { "es_ES", QT_TRANSLATE_NOOP3("Theme", "Spanish", "Localized language name for language key \"es\"") },
};

// The neutral entry comes first, then the House_, Location_ and Room_ pictures, alphabetical by
// file name within each group when case is ignored. The order follows the keys and not the labels,
// so it stays the same in every language. The file names must keep their exact case, as in
// "Room_Homeoffice.png", since resource paths and many file systems distinguish it.
const KeyedText kRoomPictures[] = {
    { "",
        QT_TRANSLATE_NOOP3("Theme", "No picture",
            "PrefStack_Config_Visu_Room_Detail_Pic_Selection: neutral standard no picture title") },
    { "House_carport.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Carport", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Carport picture title") },
    { "House_garden.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Garden", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Garden picture title") },
    { "Location_dining_bar.png",
        QT_TRANSLATE_NOOP3("Theme", "Dining/Bar",
            "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Dining/Bar picture title") },
    { "Location_hotel_reception.png",
        QT_TRANSLATE_NOOP3("Theme", "Reception",
            "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Reception picture title") },
    { "Location_lecture_hall.png",
        QT_TRANSLATE_NOOP3("Theme", "Lecture Hall",
            "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Lecture Hall picture title") },
    { "Location_meeting.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Meeting", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Meeting picture title") },
    { "Location_open_plan_office.png",
        QT_TRANSLATE_NOOP3("Theme", "Open Plan Office",
            "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Open Plan Office picture title") },
    { "Room_bath.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Bath", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Bath picture title") },
    { "Room_children.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Children", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Children picture title") },
    { "Room_dining.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Dining", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Dining picture title") },
    { "Room_Homeoffice.png",
        QT_TRANSLATE_NOOP3("Theme", "Homeoffice",
            "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Homeoffice picture title") },
    { "Room_kitchen.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Kitchen", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Kitchen picture title") },
    { "Room_living.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Living", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Living picture title") },
    { "Room_sleeping.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Sleeping", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Sleeping picture title") },
    { "Room_sport.png",
        QT_TRANSLATE_NOOP3(
            "Theme", "Sport", "PrefStack_Config_Visu_Room_Detail_Pic_Selection: Sport picture title") },
};

// The transparent row's title colour comes from the theme (null here).
const RoomColorRow kRoomColors[] = {
    { "#00ffffff", nullptr, QT_TRANSLATE_NOOP3("Theme", "transparent", "Room color selection: transparent") },
    { "#fffffbd6", "#808080", QT_TRANSLATE_NOOP3("Theme", "yellow", "Room color selection: yellow") },
    { "#ffffefd6", "#808080",
        QT_TRANSLATE_NOOP3("Theme", "light orange", "Room color selection: light orange") },
    { "#ffffe1d6", "#808080", QT_TRANSLATE_NOOP3("Theme", "orange", "Room color selection: orange") },
    { "#ffd6deff", "#808080", QT_TRANSLATE_NOOP3("Theme", "blue", "Room color selection: blue") },
    { "#fffcd6ff", "#808080", QT_TRANSLATE_NOOP3("Theme", "pink", "Room color selection: pink") },
    { "#ffffd6e3", "#808080", QT_TRANSLATE_NOOP3("Theme", "red", "Room color selection: red") },
    { "#ffd6f7ff", "#808080", QT_TRANSLATE_NOOP3("Theme", "light blue", "Room color selection: light blue") },
    { "#ffd6ffe4", "#808080",
        QT_TRANSLATE_NOOP3("Theme", "light green", "Room color selection: light green") },
    { "#ffecffd6", "#808080", QT_TRANSLATE_NOOP3("Theme", "lime", "Room color selection: lime") },
    { "#ff86a6f1", "#808080", QT_TRANSLATE_NOOP3("Theme", "dark blue", "Room color selection: dark blue") },
    { "#ffc57acb", "#808080", QT_TRANSLATE_NOOP3("Theme", "purple", "Room color selection: purple") },
    { "#ff89e8d2", "#808080", QT_TRANSLATE_NOOP3("Theme", "turquoise", "Room color selection: turquoise") },
};

// The minus sign of the signed ranges is U+2212, in texts and comments alike.
const DptRow kCustomSliderDpts[] = {
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.001 Switch", "Command button BAOS mode KNX DPT selection list DPT1.001 switch"),
        "dtp_1", "001" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT5.010 0..255", "Custom slider BAOS mode KNX DPT selection list DPT5.0.10 0...255"),
        "dtp_5", "010" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT5.001 0..100", "Custom slider BAOS mode KNX DPT selection list DPT5.001 0...100"),
        "dtp_5", "001" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT5.003 0..360", "Custom slider BAOS mode KNX DPT selection list DPT5.003 0...360"),
        "dtp_5", "003" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT6.010 -128..127",
          "Custom slider BAOS mode KNX DPT selection list DPT6.010 -128...127"),
        "dtp_6", "010" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT7.001 0..65535", "Custom slider BAOS mode KNX DPT selection list DPT7.001 0...65535"),
        "dtp_7", "001" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT8.001 −32768..32767",
          "Custom slider BAOS mode KNX DPT selection list DPT8.001 −32768...32767"),
        "dtp_8", "001" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT9.* 2byte floating point",
          "Custom slider BAOS mode KNX DPT selection list DPT9.* 2byte floating point"),
        "dtp_9", "" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT12.001 0..4294967295",
          "Custom slider BAOS mode KNX DPT selection list DPT12.001 0...4294967295"),
        "dtp_12", "001" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT13.001 −2147483648..2147483647",
          "Custom slider BAOS mode KNX DPT selection list DPT13.001 −2147483648...2147483647"),
        "dtp_13", "001" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT14.* 4 byte floating point",
          "Custom slider BAOS mode KNX DPT selection list DPT14.* 4 byte floating point"),
        "dtp_14", "" },
};

// Types for a command button: the DPT1 family first, then five subtypes of DPT5. Some types are
// also in kCustomSliderDpts but have another label there: dtp_5 with 010 reads "DPT5.010 counter
// pulses" here and "DPT5.010 0..255" for the slider. The two texts are translated separately, so a
// change to one does not reach the other.
const DptRow kCommandButtonDpts[] = {
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.001 switch", "Command button BAOS mode KNX DPT selection list DPT1.001 switch"),
        "dtp_1", "001" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.002 boolean", "Command button BAOS mode KNX DPT selection list DPT1.002 boolean"),
        "dtp_1", "002" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.003 enable", "Command button BAOS mode KNX DPT selection list DPT1.003 enable"),
        "dtp_1", "003" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.004 ramp", "Command button BAOS mode KNX DPT selection list DPT1.004 ramp"),
        "dtp_1", "004" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.005 alarm", "Command button BAOS mode KNX DPT selection list DPT1.005 alarm"),
        "dtp_1", "005" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.006 binary value",
          "Command button BAOS mode KNX DPT selection list DPT1.006 binary value"),
        "dtp_1", "006" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.007 step", "Command button BAOS mode KNX DPT selection list DPT1.007 step"),
        "dtp_1", "007" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.008 up/down", "Command button BAOS mode KNX DPT selection list DPT1.008 up/down"),
        "dtp_1", "008" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.009 open/close",
          "Command button BAOS mode KNX DPT selection list DPT1.009 open/close"),
        "dtp_1", "009" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.010 start/stop", "Command button BAOS mode KNX DPT selection list DPT1.010 start"),
        "dtp_1", "010" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.011 state", "Command button BAOS mode KNX DPT selection list DPT1.011 state"),
        "dtp_1", "011" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.012 invert", "Command button BAOS mode KNX DPT selection list DPT1.012 invert"),
        "dtp_1", "012" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.013 dim send style",
          "Command button BAOS mode KNX DPT selection list DPT1.013 dim send style"),
        "dtp_1", "013" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.014 input source",
          "Command button BAOS mode KNX DPT selection list DPT1.014 input source"),
        "dtp_1", "014" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.015 reset", "Command button BAOS mode KNX DPT selection list DPT1.015 reset"),
        "dtp_1", "015" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.016 acknowledge",
          "Command button BAOS mode KNX DPT selection list DPT1.016 acknowledge"),
        "dtp_1", "016" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.017 trigger", "Command button BAOS mode KNX DPT selection list DPT1.017 Trigger"),
        "dtp_1", "017" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.018 occupancy",
          "Command button BAOS mode KNX DPT selection list DPT1.018 occupancy"),
        "dtp_1", "018" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.019 window/door",
          "Command button BAOS mode KNX DPT selection list DPT1.019 window/door"),
        "dtp_1", "019" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.021 logical function",
          "Command button BAOS mode KNX DPT selection list DPT1.021 logical function"),
        "dtp_1", "021" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT1.022 scene", "Command button BAOS mode KNX DPT selection list DPT1.022 scene AB"),
        "dtp_1", "022" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.023 shutter/blinds mode",
          "Command button BAOS mode KNX DPT selection list DPT1.023 shutter/blinds mode"),
        "dtp_1", "023" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.024 day/night",
          "Command button BAOS mode KNX DPT selection list DPT1.024 day/night"),
        "dtp_1", "024" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT1.100 heat/cool",
          "Command button BAOS mode KNX DPT selection list DPT1.100 heat/cool"),
        "dtp_1", "100" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT5.001 percentage",
          "Command button BAOS mode KNX DPT selection list DPT5.001 percentage"),
        "dtp_5", "001" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT5.003 angle", "Command button BAOS mode KNX DPT selection list DPT5.003 angle"),
        "dtp_5", "003" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT5.005 ratio", "Command button BAOS mode KNX DPT selection list DPT5.005 ratio"),
        "dtp_5", "005" },
    { QT_TRANSLATE_NOOP3(
          "Theme", "DPT5.006 tariff", "Command button BAOS mode KNX DPT selection list DPT5.006 Tariff"),
        "dtp_5", "006" },
    { QT_TRANSLATE_NOOP3("Theme", "DPT5.010 counter pulses",
          "Command button BAOS mode KNX DPT selection list DPT5.010 counter pulses"),
        "dtp_5", "010" },
};

// Subtype 020 has no row: a command button offers no choices of its own for it.
const Dpt1ActionRow kDpt1Actions[] = {
    { "none",
        QT_TRANSLATE_NOOP3("Theme", "Do nothing", "Command button KNX BAOS DPT1.* localized do nothing"),
        { nullptr, nullptr } },
    { "001", QT_TRANSLATE_NOOP3("Theme", "Off", "Command button KNX BAOS DPT1.001 localized off"),
        QT_TRANSLATE_NOOP3("Theme", "On", "Command button KNX BAOS DPT1.001 localized on") },
    { "002", QT_TRANSLATE_NOOP3("Theme", "False", "Command button KNX BAOS DPT1.002 localized false"),
        QT_TRANSLATE_NOOP3("Theme", "True", "Command button KNX BAOS DPT1.002 localized true") },
    { "003", QT_TRANSLATE_NOOP3("Theme", "Disable", "Command button KNX BAOS DPT1.003 localized disable"),
        QT_TRANSLATE_NOOP3("Theme", "Enable", "Command button KNX BAOS DPT1.003 localized enable") },
    { "004", QT_TRANSLATE_NOOP3("Theme", "No ramp", "Command button KNX BAOS DPT1.004 localized no ramp"),
        QT_TRANSLATE_NOOP3("Theme", "Ramp", "Command button KNX BAOS DPT1.004 localized ramp") },
    { "005", QT_TRANSLATE_NOOP3("Theme", "No alarm", "Command button KNX BAOS DPT1.005 localized no alarm"),
        QT_TRANSLATE_NOOP3("Theme", "Alarm", "Command button KNX BAOS DPT1.005 localized alarm") },
    { "006", QT_TRANSLATE_NOOP3("Theme", "Low", "Command button KNX BAOS DPT1.006 localized low"),
        QT_TRANSLATE_NOOP3("Theme", "High", "Command button KNX BAOS DPT1.006 localized high") },
    { "007", QT_TRANSLATE_NOOP3("Theme", "Decrease", "Command button KNX BAOS DPT1.007 localized decrease"),
        QT_TRANSLATE_NOOP3("Theme", "Increase", "Command button KNX BAOS DPT1.007 localized increase") },
    { "008", QT_TRANSLATE_NOOP3("Theme", "Up", "Command button KNX BAOS DPT1.008 localized up"),
        QT_TRANSLATE_NOOP3("Theme", "Down", "Command button KNX BAOS DPT1.008 localized down") },
    { "009", QT_TRANSLATE_NOOP3("Theme", "Open", "Command button KNX BAOS DPT1.009 localized open"),
        QT_TRANSLATE_NOOP3("Theme", "Close", "Command button KNX BAOS DPT1.009 localized close") },
    { "010", QT_TRANSLATE_NOOP3("Theme", "Stop", "Command button KNX BAOS DPT1.010 localized stop"),
        QT_TRANSLATE_NOOP3("Theme", "Start", "Command button KNX BAOS DPT1.010 localized start") },
    { "011", QT_TRANSLATE_NOOP3("Theme", "Inactive", "Command button KNX BAOS DPT1.011 localized inactive"),
        QT_TRANSLATE_NOOP3("Theme", "Active", "Command button KNX BAOS DPT1.011 localized activet") },
    { "012",
        QT_TRANSLATE_NOOP3(
            "Theme", "Not inverted", "Command button KNX BAOS DPT1.012 localized not inverted"),
        QT_TRANSLATE_NOOP3("Theme", "Inverted", "Command button KNX BAOS DPT1.012 localized inverted") },
    { "013",
        QT_TRANSLATE_NOOP3("Theme", "Start/stop", "Command button KNX BAOS DPT1.013 localized start/stop"),
        QT_TRANSLATE_NOOP3("Theme", "Cyclically", "Command button KNX BAOS DPT1.013 localized cyclically") },
    { "014", QT_TRANSLATE_NOOP3("Theme", "Fixed", "Command button KNX BAOS DPT1.014 localized fixed"),
        QT_TRANSLATE_NOOP3("Theme", "Calculated", "Command button KNX BAOS DPT1.014 localized calculated") },
    { "015", QT_TRANSLATE_NOOP3("Theme", "No action", "Command button KNX BAOS DPT1.015 localized no action"),
        QT_TRANSLATE_NOOP3(
            "Theme", "Reset command", "Command button KNX BAOS DPT1.015 localized reset command") },
    { "016", QT_TRANSLATE_NOOP3("Theme", "No action", "Command button KNX BAOS DPT1.016 localized no action"),
        QT_TRANSLATE_NOOP3("Theme", "Acknowledge command",
            "Command button KNX BAOS DPT1.016 localized acknowledge command") },
    { "017",
        QT_TRANSLATE_NOOP3("Theme", "Trigger (0)", "Command button KNX BAOS DPT1.017 localized trigger 0"),
        QT_TRANSLATE_NOOP3("Theme", "Trigger (1)", "Command button KNX BAOS DPT1.017 localized trigger 1") },
    { "018",
        QT_TRANSLATE_NOOP3(
            "Theme", "Not occupied", "Command button KNX BAOS DPT1.018 localized not occupied"),
        QT_TRANSLATE_NOOP3("Theme", "Occupied", "Command button KNX BAOS DPT1.018 localized occupied") },
    { "019", QT_TRANSLATE_NOOP3("Theme", "Closed", "Command button KNX BAOS DPT1.019 localized fclosed"),
        QT_TRANSLATE_NOOP3("Theme", "Open", "Command button KNX BAOS DPT1.019 localized open") },
    { "021",
        QT_TRANSLATE_NOOP3(
            "Theme", "Logical function OR", "Command button KNX BAOS DPT1.021 localized logical OR"),
        QT_TRANSLATE_NOOP3(
            "Theme", "Logical function AND", "Command button KNX BAOS DPT1.021 localized logical AND") },
    { "022", QT_TRANSLATE_NOOP3("Theme", "Scene A", "Command button KNX BAOS DPT1.022 localized scene A"),
        QT_TRANSLATE_NOOP3("Theme", "Scene B", "Command button KNX BAOS DPT1.022 localized scene B") },
    { "023",
        QT_TRANSLATE_NOOP3(
            "Theme", "Only move Up/Down mode", "Command button KNX BAOS DPT1.023 localized move up/down"),
        QT_TRANSLATE_NOOP3("Theme", "Move Up/Down + StepStop mode",
            "Command button KNX BAOS DPT1.023 localized move/step up/down") },
    { "024", QT_TRANSLATE_NOOP3("Theme", "Day", "Command button KNX BAOS DPT1.024 localized day"),
        QT_TRANSLATE_NOOP3("Theme", "Night", "Command button KNX BAOS DPT1.024 night") },
    { "100", QT_TRANSLATE_NOOP3("Theme", "Cooling", "Command button KNX BAOS DPT1.100 localized heat"),
        QT_TRANSLATE_NOOP3("Theme", "Heating", "Command button KNX BAOS DPT1.100 localized cool") },
};

// The keys are digits held as text, so a caller receives the strings "0" and "1" and has to
// convert them if it works with numbers. They are written out in the rows, which means that
// reordering the rows changes the list but not the key of a theme, unlike in kOnOffTypes.
const KeyedText kThemes[] = {
    { "0", QT_TRANSLATE_NOOP3("Theme", "Light", "Localized theme \"Light\"") },
    { "1", QT_TRANSLATE_NOOP3("Theme", "Dark", "Localized theme \"Dark\"") },
};

// Feeds both customSliderIconTable() and customSliderIconKeys(), so one added row appears in both.
// The choice "None" has a key of its own, "_ico_circle", and needs no special case. Labels do not
// identify an icon across tables: "Generic" is "_ico_percent_regulators" here but "_ico_genericOn"
// for the command button.
const KeyedText kCustomSliderIcons[] = {
    { "_ico_circle", QT_TRANSLATE_NOOP3("Theme", "None", "Custom slider icon selection: none") },
    { "_ico_percent_regulators",
        QT_TRANSLATE_NOOP3("Theme", "Generic", "Custom slider icon selection: generic") },
    { "_ico_counter", QT_TRANSLATE_NOOP3("Theme", "Counter", "Custom slider icon selection: counter") },
    { "_ico_datalog", QT_TRANSLATE_NOOP3("Theme", "Datalog", "Custom slider icon selection: datalog") },
    { "_ico_humidity", QT_TRANSLATE_NOOP3("Theme", "Humidity", "Custom slider icon selection: humidity") },
    { "_ico_heatingOn", QT_TRANSLATE_NOOP3("Theme", "Heating", "Custom slider icon selection: heating") },
    { "_ico_lightOn", QT_TRANSLATE_NOOP3("Theme", "Light", "Custom slider icon selection: light") },
    { "_ico_refrigerateOn", QT_TRANSLATE_NOOP3("Theme", "Cooling", "Custom slider icon selection: cooling") },
    { "_ico_temperature",
        QT_TRANSLATE_NOOP3("Theme", "Temperature", "Custom slider icon selection: temperature") },
    { "_ico_weather", QT_TRANSLATE_NOOP3("Theme", "Weather", "Custom slider icon selection: weather") },
    { "_ico_aerationOn",
        QT_TRANSLATE_NOOP3("Theme", "Ventilation", "Custom slider icon selection: ventilation") },
    { "_ico_meter_energy", QT_TRANSLATE_NOOP3("Theme", "Energy", "Custom slider icon selection: energy") },
    { "_ico_meter_generic",
        QT_TRANSLATE_NOOP3("Theme", "Generic meter", "Custom slider icon selection: generic meter") },
    { "_ico_co2", QT_TRANSLATE_NOOP3("Theme", "CO2", "Custom slider icon selection: CO2") },
    { "_ico_weather_detail6",
        QT_TRANSLATE_NOOP3("Theme", "Wind speed", "Custom slider icon selection: Wind speed") },
    { "_ico_brightness",
        QT_TRANSLATE_NOOP3("Theme", "Brightness", "Custom slider icon selection: brightness") },
};

// Separate from the slider's icons although twelve keys occur in both: buttons add things that
// switch or open, such as door, gate and lock, and leave out slider entries such as CO2 and
// brightness. The comments differ too, so a shared label such as "Humidity" has one translation
// entry per table. Keys mix upper and lower case, as in "_ico_Alarm_on", and have to be copied
// exactly.
const KeyedText kCommandButtonIcons[] = {
    { "_ico_circle", QT_TRANSLATE_NOOP3("Theme", "None", "Command button icon selection: none") },
    { "_ico_counter", QT_TRANSLATE_NOOP3("Theme", "Counter", "Command button icon selection: counter") },
    { "_ico_datalog", QT_TRANSLATE_NOOP3("Theme", "Datalog", "Command button icon selection: datalog") },
    { "_ico_humidity", QT_TRANSLATE_NOOP3("Theme", "Humidity", "Command button icon selection: humidity") },
    { "_ico_heatingOn", QT_TRANSLATE_NOOP3("Theme", "Heating", "Command button icon selection: heating") },
    { "_ico_lightOn", QT_TRANSLATE_NOOP3("Theme", "Light", "Command button icon selection: light") },
    { "_ico_refrigerateOn",
        QT_TRANSLATE_NOOP3("Theme", "Cooling", "Command button icon selection: cooling") },
    { "_ico_temperature",
        QT_TRANSLATE_NOOP3("Theme", "Temperature", "Command button icon selection: temperature") },
    { "_ico_weather", QT_TRANSLATE_NOOP3("Theme", "Weather", "Command button icon selection: weather") },
    { "_ico_aerationOn",
        QT_TRANSLATE_NOOP3("Theme", "Ventilation", "Command button icon selection: ventilation") },
    { "_ico_meter_energy", QT_TRANSLATE_NOOP3("Theme", "Energy", "Command button icon selection: energy") },
    { "_ico_meter_generic",
        QT_TRANSLATE_NOOP3("Theme", "Generic meter", "Command button icon selection: generic meter") },
    { "_ico_door_locked", QT_TRANSLATE_NOOP3("Theme", "Door", "Command button icon selection: door") },
    { "_ico_garage_close", QT_TRANSLATE_NOOP3("Theme", "Gate", "Command button icon selection: gate") },
    { "_ico_genericOn", QT_TRANSLATE_NOOP3("Theme", "Generic", "Command button icon selection: generic") },
    { "_ico_music_1", QT_TRANSLATE_NOOP3("Theme", "Music", "Command button icon selection: music") },
    { "_ico_padlock_close", QT_TRANSLATE_NOOP3("Theme", "Lock", "Command button icon selection: padlock") },
    { "_ico_presence_in",
        QT_TRANSLATE_NOOP3("Theme", "Presence", "Command button icon selection: presence") },
    { "_ico_shutter", QT_TRANSLATE_NOOP3("Theme", "Shutter", "Command button icon selection: shutter") },
    { "_ico_window_close", QT_TRANSLATE_NOOP3("Theme", "Window", "Command button icon selection: window") },
    { "_ico_Alarm_on", QT_TRANSLATE_NOOP3("Theme", "Alarm", "Command button icon selection: alarm") },
    { "_ico_szenario", QT_TRANSLATE_NOOP3("Theme", "Scene", "Command button icon selection: scene") },
};

// Indexed by the kind number of an on/off element.
const KeyedText kOnOffTypes[] = {
    { "_ico_genericOn",
        QT_TRANSLATE_NOOP3("Theme", "Generic on/off", "Element on/off type: Generic On/Off control type") },
    { "_ico_lightOn",
        QT_TRANSLATE_NOOP3("Theme", "Light on/off", "Element on/off type: Light On/Off control type") },
    { "_ico_presence_in",
        QT_TRANSLATE_NOOP3("Theme", "Presence in/out", "Element on/off type: Presence In/Out control type") },
    { "_ico_door_locked",
        QT_TRANSLATE_NOOP3(
            "Theme", "Door close/open", "Element on/off type: Door open/Closed control type") },
    { "_ico_padlock_close",
        QT_TRANSLATE_NOOP3(
            "Theme", "Padlock lock/unlock", "Element on/off type: Padlock Locked/Unlocked control type") },
    { "_ico_Alarm_on",
        QT_TRANSLATE_NOOP3(
            "Theme", "Alarm alarm/normal", "Element on/off type: Alarm Alarm/Normal control type") },
    { "_ico_window_close",
        QT_TRANSLATE_NOOP3(
            "Theme", "Window close/open", "Element on/off type: Window Closed/Open control type") },
    { "_ico_open_door",
        QT_TRANSLATE_NOOP3(
            "Theme", "Doorlock open/close", "Element on/off type: Doorlock Open/Close control type") },
    { "_ico_garage_open",
        QT_TRANSLATE_NOOP3(
            "Theme", "Garage open/close", "Element on/off type: Garage Open/Close control type") },
    { "_ico_aerationOn",
        QT_TRANSLATE_NOOP3(
            "Theme", "Ventilation on/off", "Element on/off type: Ventilation On/Off control type") },
    { "_ico_electrical_load_on",
        QT_TRANSLATE_NOOP3("Theme", "Load on/off", "Element on/off type: Load On/Off control type") },
    { "_ico_heatingOn",
        QT_TRANSLATE_NOOP3("Theme", "Heating on/off", "Element on/off type: Heating On/Off control type") },
    { "_ico_refrigerateOn",
        QT_TRANSLATE_NOOP3("Theme", "Clima on/off", "Element on/off type: Clima On/Off control type") },
    { "_ico_socket_on",
        QT_TRANSLATE_NOOP3("Theme", "Socket on/off", "Element on/off type: Socket On/Off control type") },
    { "_ico_sprinkler_on",
        QT_TRANSLATE_NOOP3(
            "Theme", "Sprinkler on/off", "Element on/off type: Sprinkler On/Off control type") },
    { "_ico_window_roof_close",
        QT_TRANSLATE_NOOP3(
            "Theme", "Window roof close/open", "Element on/off type: window roof close/open control type") },
    { "_ico_weather_detail2",
        QT_TRANSLATE_NOOP3("Theme", "Day/night", "Element on/off type: day/night control type") },
    { "_ico_shutter",
        QT_TRANSLATE_NOOP3(
            "Theme", "Shutter close/open", "Element on/off type: shutter close/open control type") },
};

// Turns rows into pairs of key and translated label, in array order. Taking the array by reference
// lets the compiler deduce N, so the loop covers every row without a count to maintain; a plain
// pointer would lose the length. Without a translator, kThemes gives {"0", "Light"} and {"1",
// "Dark"}.
template <std::size_t N> QList<QStringList> keyedTable(const KeyedText (&rows)[N])
{
    QList<QStringList> table;
    // Each pass builds a two-element QStringList from the braces. Column 0 is the key and column 1
    // the label, and callers that index into a row depend on this order.
    for (const KeyedText& row : rows)
        table.append({ latin(row.key), tr(row.text) });
    return table;
}

// Gives three columns with the label first: label, type key, subtype. Column 0 is thus the
// translated text here, whereas in keyedTable() it is the key. The first command button row
// becomes {"DPT1.001 switch", "dtp_1", "001"} when no translation is installed.
template <std::size_t N> QList<QStringList> dptTable(const DptRow (&rows)[N])
{
    QList<QStringList> table;
    for (const DptRow& row : rows)
        table.append({ tr(row.text), latin(row.dptKey), latin(row.subtype) });
    return table;
}

// Extracts the key column alone. It does not call tr(), so the result is the same in every
// language and does not depend on installed translators. Position i here corresponds to row i of
// keyedTable() for the same array, as both walk it from the front without skipping or sorting.
template <std::size_t N> QStringList keysOf(const KeyedText (&rows)[N])
{
    QStringList keys;
    for (const KeyedText& row : rows)
        keys.append(latin(row.key));
    return keys;
}

} // namespace

// Rows of language code and label. The labels are themselves translated, so German appears under
// the name it has in the current language and not necessarily as "Deutsch".
QList<QStringList> languageTable()
{
    return keyedTable(kLanguages);
}

// Rows of picture file name and label. The file name is returned bare, without a folder, so the
// caller has to know where the pictures are kept.
QList<QStringList> roomPictureTable()
{
    return keyedTable(kRoomPictures);
}

// Rows of background, title colour and label. The theme's colour is a parameter, so this code
// needs no access to the current theme; the caller has to ask again when that colour changes,
// because the result holds a string copy of it.
QList<QStringList> roomColorTable(const QColor& themeTitleColor)
{
    QList<QStringList> table;
    for (const RoomColorRow& row : kRoomColors) {
        // Only the transparent row lacks a title and takes the theme's colour; the others keep
        // their fixed grey. name() yields lower-case #rrggbb and drops alpha, so QColor(51, 51,
        // 51, 128) becomes "#333333". That is the same form as the fixed titles, and an invalid
        // QColor comes out as "#000000".
        const QString title = row.title ? latin(row.title) : themeTitleColor.name();
        table.append({ latin(row.background), title, tr(row.text) });
    }
    return table;
}

// Rows of label, type key and subtype for the slider. Most of its types span a numeric range that
// the label spells out, such as 0..65535 for DPT7.001.
QList<QStringList> customSliderDptTable()
{
    return dptTable(kCustomSliderDpts);
}

// Rows of label, type key and subtype for the command button. For a row whose type key is "dtp_1",
// the subtype in column 2 also finds the matching choices in column 0 of dpt1ActionTable().
QList<QStringList> commandButtonDptTable()
{
    return dptTable(kCommandButtonDpts);
}

// Rows of subtype, text for 0 and text for 1. A caller with subtype "008" finds {"008", "Up",
// "Down"}, so the bit value plus one is the column of its text. The rows form a list and not a
// map, so the subtype has to be searched for, and 020 will not be found.
QList<QStringList> dpt1ActionTable()
{
    QList<QStringList> table;
    for (const Dpt1ActionRow& row : kDpt1Actions) {
        // Row "none" has no second text, so it gets a null QString here instead of a lookup with a
        // null source. The column is still appended below, so every row has three entries and
        // index 2 is valid throughout; a caller can use isEmpty() on it to see that there is no
        // second choice.
        const QString on = row.valueOn.source ? tr(row.valueOn) : QString();
        table.append({ latin(row.subtype), tr(row.valueOff), on });
    }
    return table;
}

// Rows of theme key and label, Light before Dark.
QList<QStringList> themeTable()
{
    return keyedTable(kThemes);
}

// Rows of icon key and label for a selection list. Use customSliderIconKeys() where only the icon
// names matter, as it spares the translation lookups.
QList<QStringList> customSliderIconTable()
{
    return keyedTable(kCustomSliderIcons);
}

// Same layout as customSliderIconTable(), with the command button's own selection of icons and its
// separately translated labels.
QList<QStringList> commandButtonIconTable()
{
    return keyedTable(kCommandButtonIcons);
}

// Maps each kind number to its icon key and label. The numbers run from 0 to 17 without gaps, and
// QMap iterates them in ascending order, so walking the map gives the array order again.
QMap<int, QStringList> onOffTypeTable()
{
    QMap<int, QStringList> table;
    // The number is not stored in the rows but follows from their position. New kinds therefore
    // belong at the end: a row placed before "_ico_shutter" would move the shutter from 17 to 18,
    // and a number kept elsewhere would then point to another kind.
    int number = 0;
    // The post-increment uses the old value as the key, so "_ico_genericOn" gets 0, "_ico_lightOn"
    // gets 1, and so on. Each key is new to the map, so no insert replaces an earlier entry.
    for (const KeyedText& row : kOnOffTypes)
        table.insert(number++, { latin(row.key), tr(row.text) });
    return table;
}

// Icon names only, in the same order as customSliderIconTable(), so an index found in one is valid
// in the other.
QStringList customSliderIconKeys()
{
    return keysOf(kCustomSliderIcons);
}

// Icon names only, index for index with commandButtonIconTable(). Being free of translated text,
// the list can be compared with a stored icon name in any language.
QStringList commandButtonIconKeys()
{
    return keysOf(kCommandButtonIcons);
}

// Here the list index equals the kind number, because onOffTypeTable() counts the same rows from
// 0: entry 3 is "_ico_door_locked", the icon of kind 3. A caller has to check the range first, as
// valid indexes end at 17.
QStringList onOffTypeIconKeys()
{
    return keysOf(kOnOffTypes);
}

} // namespace themeoptions
