#pragma once

#include "dbman_global.h"
#include "itemnames.h"

#include <database/persistent/dbs/ps_elements.h>
#include <database/persistent/objects/ps_object_item.h>

#include <QString>
#include <QStringList>

#include <functional>

class DbMan;

namespace database::persistent::objects {
class ps_object_element_t;
}

namespace dbman {

// The administrator PIN a project gets when it has none: the setting
// "admin/defaultPin" of the program's settings, "58013" unless set. The
// checks and the application object both read it here, so there is one
// place that knows it.
DBMAN_EXPORT QString adminDefaultPinCode();


} // namespace dbman

// The checks the manager runs on its copy of the project after every build
// (and the export before it writes): pages, users, favourites, and the BAOS
// rules for items (a driver, one element per item, names that follow their
// element; unused items are only reported). Local repairs change the stores
// directly; the others go to the core and are awaited, each at most the
// response time-out.
class DbManConsistency
{
public:
    // The settings that name items of their own besides the elements.
    enum class ItemHolder
    {
        None,
        DriverClock,
        PresenceSimulation,
        Smartbutton,
        TemperatureOutdoor,
        TemperatureIndoor,
    };

    explicit DbManConsistency(DbMan* owner);

    void checkPageStack();
    void checkUsers();
    void checkFavorites();
    void checkBaosDb();
    void checkBaosDbItems();
    void checkBaosDbElements();
    bool checkBaosDbItemNames(const ps_elements_map& elements);
    // Logs every item of items nothing refers to and leaves it in place;
    // true when there is one, their keys go to orphans when given.
    bool checkBaosDbItemOrphans(
        const ps_items_map& items, const ps_elements_map& elements, QStringList* orphans = nullptr) const;

    // Whether anything in the project but holder names the item: a function
    // map of an element (for the presence simulation, other than its own
    // element), the settings of another system function, a scene, a schedule,
    // a rule or a notification.
    bool itemNamedElsewhere(const QString& key, ItemHolder holder) const;
    // An item holder did not make: held by another driver than BAOS bus
    // "1", or named by something else in the project. A missing item is
    // nobody's. Such an item is neither rewritten nor deleted for holder.
    bool isForeignItem(const QString& key, ItemHolder holder) const;

private:
    // The item keys the rest of the project (everything but the elements'
    // function maps and the settings of except) refers to.
    QSet<QString> itemsInUseOutsideElements(ItemHolder except = ItemHolder::None) const;
    // Processes events until done() holds, at most the response time-out;
    // false (logged) when the time ran out.
    bool waitUntil(const std::function<bool()>& done, const QString& what) const;

    DbMan* m_owner;
};
