/*
 * Answers small questions for the views, mostly by handing the value to the class that owns the
 * rule and returning its result. The static methods need no manager; the others read its current
 * state through the pointer given at construction. Nothing is cached here, so a view has to ask
 * again to see a change. deletePointer searches the manager's properties before it releases
 * anything.
 */
#include "viewutilities.h"

#include <datamodels/permissionpattern.h>

#include "dbman.h"

#include "guifuncstore/favorites.h"
#include "userstore/userstore.h"

#include <database/definition/type_smartbutton_state.h>
#include <database/persistent/objects/elements/psoe_rgb.h>

#include <QCoreApplication>
#include <QDebug>
#include <QMetaProperty>

using database::persistent::objects::psoe_rgb;

// The owner is also the Qt parent and deletes this object with itself. It must not be null,
// because the non-static methods use it unchecked.
DbManUtilities::DbManUtilities(DbMan* owner) : QObject(owner), m_owner(owner) { }

QString DbManUtilities::createStringHash(const QString& data)
{
    return UserStore::hashPin(data);
}

bool DbManUtilities::isFavorite(const QString& key) const
{
    const Favorites* favorites = m_owner->favorites();
    return favorites && favorites->getElement_list().contains(key, Qt::CaseSensitive);
}

QDateTime DbManUtilities::dateTimeAddSeconds(int seconds, const QDateTime& iso_datetime)
{
    // A negative count goes back in time.
    return iso_datetime.addSecs(seconds);
}

QString DbManUtilities::getLocalizedWeekday(int day)
{
    switch (day) {
    case 1:
        return QCoreApplication::translate("DbMan", "Monday", "Localized weekday: Monday");
    case 2:
        return QCoreApplication::translate("DbMan", "Tuesday", "Localized weekday: Tuesday");
    case 3:
        return QCoreApplication::translate("DbMan", "Wednesday", "Localized weekday: Wednesday");
    case 4:
        return QCoreApplication::translate("DbMan", "Thursday", "Localized weekday: Thursday");
    case 5:
        return QCoreApplication::translate("DbMan", "Friday", "Localized weekday: Friday");
    case 6:
        return QCoreApplication::translate("DbMan", "Saturday", "Localized weekday: Saturday");
    case 7:
        return QCoreApplication::translate("DbMan", "Sunday", "Localized weekday: Sunday");
    default:
        return QString();
    }
}

QString DbManUtilities::getLocalizedEtsImportRuleType(int type)
{
    // 0 is RULE_TYPE_AUTOLINK_FEEDBACK, the only kind of rule there is.
    if (type == 0)
        return QCoreApplication::translate(
            "DbMan", "Link status feedback", "Localized ets import rule type: Link status feedback");
    return QCoreApplication::translate("DbMan", "Unknown", "Localized ets import rule type: unknown");
}

QString DbManUtilities::getLocalizedSystemPrefix()
{
    // Upper-casing follows the translation, so it applies to the translated word too.
    return QCoreApplication::translate(
        "DbMan", "System", "Localized system name for BAOS mode (datapoint prefix)")
        .toUpper();
}

bool DbManUtilities::isSmartbuttonRecordingRunning() const
{
    const QString state = m_owner->rtSmartbuttonState().first;
    // The empty text is ruled out first, so the state type is never built from it.
    return !state.isEmpty()
        && database::definition::type_smartbutton_state_t(state)
        == database::definition::type_smartbutton_state_t::recindex;
}

QString DbManUtilities::getSmartbuttonRecordingId() const
{
    return m_owner->rtSmartbuttonState().second;
}

QString DbManUtilities::rgb_convertTodbformat(const QString& rgb)
{
    return psoe_rgb::rgb_stringTodbformat(rgb, 16);
}

QString DbManUtilities::rgb_convertFromdbformat_to_HexString(const QString& rgb)
{
    return psoe_rgb::rgb_stringFromdbformat(rgb, 16);
}

QStringList DbManUtilities::rgb_convertFromdbformat_to_DecList(const QString& rgb)
{
    return psoe_rgb::rgb_listFromdbformat(rgb, 10);
}

QString DbManUtilities::permissionToRegExString(int permission)
{
    // One expression for the whole program: the settings pages filter with the same one.
    return PermissionPattern::regExpString(permission);
}

int DbManUtilities::setFlag(int field, int flag, bool value)
{
    // A flag of several bits is set or cleared as a whole: field 5 with flag 2 becomes 7, and
    // clearing 2 in 7 gives 5 again.
    return value ? (field | flag) : (field & ~flag);
}

bool DbManUtilities::getFlag(int field, int flag)
{
    // Comparing with flag asks for all its bits: field 5 and flag 6 share only bit 4, so the
    // answer is false. A flag of 0 is always true.
    return (field & flag) == flag;
}

bool DbManUtilities::deletePointer(QObject* ptr)
{
    if (!ptr)
        return false;
    bool held = ptr == m_owner;
    const QMetaObject* meta = m_owner->metaObject();
    for (int i = 0; !held && i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Properties of other types are skipped before the read, so their getters do not run.
        if (!(QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject))
            continue;
        // Compared by address; ptr is not null here, so an unset property cannot match.
        held = property.read(m_owner).value<QObject*>() == ptr;
    }
    if (held) {
        qWarning() << "deletePointer: refused to release an object the database manager still holds" << ptr;
        return false;
    }
    // Deletion waits for the event loop, so a handler running on the object can finish first.
    ptr->deleteLater();
    return true;
}
