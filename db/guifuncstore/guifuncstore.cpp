/*
 * Turns the numbers of the two header functions into label, key and prefix, and looks up or
 * creates the GuiFunc objects that carry their settings. The three text methods depend on their
 * argument alone, not on the map: 1 gives "visu_temp_out" as key, and a number other than 1 or 2
 * gets a fallback. The end of the file registers the types with the meta-object system and QML.
 */
#include "guifuncstore.h"

#include "etsinfo.h"
#include "favorites.h"
#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"

#include <jsonserializer/qjsonserializer.h>

#include <QQmlEngine>

GuiFunc::GuiFunc(QObject* parent) : QObject(parent) { }

GuiFuncStore::GuiFuncStore(QObject* parent) : QObject(parent) { }

GuiFunc* GuiFuncStore::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_guifunction, key));
}

GuiFunc* GuiFuncStore::createGuiFunc()
{
    // The store is the parent, so a function that never enters the map is still deleted with the
    // store.
    return stores::keptFromQml(new GuiFunc(this));
}

QString GuiFuncStore::getLocalizedGuiFuncName(int guiFuncEnum) const
{
    switch (guiFuncEnum) {
    case GUI_FUNCTIONS_TEMPERATURE_OUTDOOR:
        // The second argument of tr is part of the catalogue lookup; changing it loses the
        // existing translation.
        return tr("Outdoor temperature", "Gui function: Outdoor temperature");
    case GUI_FUNCTIONS_TEMPERATURE_INDOOR:
        return tr("Indoor temperature", "Gui function: Indoor temperature");
    default:
        return QStringLiteral("Unknown");
    }
}

QString GuiFuncStore::getGuiFuncKey(int guiFuncEnum) const
{
    switch (guiFuncEnum) {
    case GUI_FUNCTIONS_TEMPERATURE_OUTDOOR:
        return QStringLiteral("visu_temp_out");
    case GUI_FUNCTIONS_TEMPERATURE_INDOOR:
        return QStringLiteral("visu_temp_in");
    default:
        return QStringLiteral("visu_unknown_func");
    }
}

QString GuiFuncStore::getLocalizedPrefix(int guiFuncEnum) const
{
    // One source text under two comments, so that a catalogue can word the
    // prefix of each function on its own.
    switch (guiFuncEnum) {
    case GUI_FUNCTIONS_TEMPERATURE_OUTDOOR:
        return tr("STATUSBAR", "Gui function: BAOS Prefix for Outdoor temperature");
    case GUI_FUNCTIONS_TEMPERATURE_INDOOR:
        return tr("STATUSBAR", "Gui function: BAOS Prefix for Intdoor temperature");
    default:
        return QString();
    }
}

namespace {
// Constructing this object hands the registrations to StoreTypes, so no other code has to call
// them by name.
const stores::StoreTypes registrar([] {
    qRegisterMetaType<GuiFunc*>("GuiFunc*");
    qRegisterMetaType<GuiFuncStore*>("GuiFuncStore*");
    qRegisterMetaType<Favorites*>("Favorites*");
    qRegisterMetaType<EtsInfo*>("EtsInfo*");
    // The serializer fills and writes the map through its typedef name.
    qRegisterMetaType<map_guifunc>("map_guifunc");
    QJsonSerializer::registerMapConverters<GuiFunc*>();
    qmlRegisterType<GuiFunc>("Core.CoreDatabase", 1, 0, "GuiFunc");
    qmlRegisterType<GuiFuncStore>("Core.CoreDatabase", 1, 0, "GuiFuncStore");
    qmlRegisterType<Favorites>("Core.Elements", 1, 0, "Favorites");
});
} // namespace
