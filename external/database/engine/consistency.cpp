/*
 * Checks that references inside a project lead to existing objects, and that the realtime data has
 * an entry for each item and scene of the project. The persistent check only reads and reports, in
 * three steps; the realtime check also adds missing entries, through the update call that takes
 * status messages. Both send one step signal per area, with "ok" or a text listing the keys
 * concerned.
 */
#include "consistency.h"

#include "../persistent/persistent.h"
#include "../realtime/realtime.h"

#include <QSet>

namespace database {
namespace engine {

namespace {

// Shortens long lists for display: 12 keys give the first ten, then " and 2 more".
QString listed(const QStringList& keys)
{
    const int shown = 10;
    QString text = keys.mid(0, shown).join(QStringLiteral(", "));
    if (keys.size() > shown)
        text += QStringLiteral(" and %1 more").arg(keys.size() - shown);
    return text;
}

QString verdict(const QString& what, const QStringList& missing)
{
    // The two-argument arg() fills both places in one pass, so a key that itself contains "%1" is
    // left as it is.
    return missing.isEmpty() ? QStringLiteral("ok")
                             : QStringLiteral("%1 missing: %2").arg(what, listed(missing));
}

} // namespace

void persistent_consistency_t::run(const persistent::persistent_t& persistent)
{
    emit onPersistentConsistencyInRun(true);
    const int steps = 3;
    const persistent::ps_data_t* data = persistent.getData();
    const ps_items_map items = data->getItems()->getObjects();
    const ps_elements_map elements = data->getElements()->getObjects();

    QStringList missing;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const QVariantMap functions = it.value()->getFunction_map();
        for (auto function = functions.cbegin(); function != functions.cend(); ++function) {
            const QString item = function.value().toString();
            // An empty value counts as a function with no item assigned, not as a missing item.
            if (!item.isEmpty() && !items.contains(item))
                missing.append(QStringLiteral("%1 of element %2").arg(item, it.key()));
        }
    }
    emit onPersistentConsistencyStep(
        0, steps, QStringLiteral("elements"), verdict(QStringLiteral("items"), missing));

    missing.clear();
    const map_stringlist pages = data->getElements()->getPage_stack();
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        // Rooms are looked up among the elements. An absent room named by two pages is listed
        // twice, once for each page.
        for (const QString& room : page.value()) {
            if (!elements.contains(room))
                missing.append(QStringLiteral("%1 of page %2").arg(room, page.key()));
        }
    }
    emit onPersistentConsistencyStep(
        1, steps, QStringLiteral("page_stack"), verdict(QStringLiteral("rooms"), missing));

    missing.clear();
    const ps_scenary_map scenes = data->getScenary()->getObjects();
    const QString itemStep = QStringLiteral("@item");
    for (auto scene = scenes.cbegin(); scene != scenes.cend(); ++scene) {
        const ps_objects_map actions = scene.value()->getObjects_list();
        for (const auto* action : actions) {
            // Steps of other types are skipped, as their ids are not looked up among the items; a
            // null step is passed over too.
            if (action && action->getType() == itemStep && !items.contains(action->getId()))
                missing.append(QStringLiteral("%1 of scene %2").arg(action->getId(), scene.key()));
        }
    }
    emit onPersistentConsistencyStep(
        2, steps, QStringLiteral("scenary"), verdict(QStringLiteral("items"), missing));
    emit onPersistentConsistencyInRun(false);
}

void realtime_consistency_t::run(const persistent::persistent_t& persistent, realtime::realtime_t& realtime)
{
    const int steps = 2;
    // One row per compared area; empty holds the payload that a newly added entry starts with.
    struct field_t
    {
        QString name;
        QStringList projectKeys;
        QStringList liveKeys;
        QJsonObject empty;
    };
    const persistent::ps_data_t* data = persistent.getData();
    const realtime::rt_data_t* live = realtime.getData();
    // keys() returns copies, so entries added below change neither list while it is walked, and
    // are not counted as unknown.
    const QList<field_t> fields {
        { QStringLiteral("items"), data->getItems()->getObjects().keys(),
            live->getItems()->getObjects().keys(), QJsonObject { { QStringLiteral("value"), QString() } } },
        { QStringLiteral("scenary"), data->getScenary()->getObjects().keys(),
            live->getScenary()->getObjects().keys(), QJsonObject { { QStringLiteral("execution"), false } } },
    };
    int step = 0;
    for (const field_t& field : fields) {
        const QSet<QString> project(field.projectKeys.cbegin(), field.projectKeys.cend());
        const QSet<QString> known(field.liveKeys.cbegin(), field.liveKeys.cend());
        QStringList added;
        for (const QString& key : field.projectKeys) {
            if (known.contains(key))
                continue;
            // Has the form of a status message, so the entry is created by the normal update path:
            // for item k1 the topic ends in "items/objects_list/k1".
            const QJsonObject packet {
                { QStringLiteral("topic"),
                    QStringLiteral("status/%1/%2/objects_list/%3").arg(realtime.channel(), field.name, key) },
                { QStringLiteral("payload"), field.empty }
            };
            // A place for a value to come, not a value: announced, it would
            // read as the core reporting an empty one.
            if (realtime.update(packet, false))
                added.append(key);
        }
        // Entries that the project lacks are reported, not removed. With project keys a, b and
        // live keys b, c, and a accepted by update, the message is "added a; not in the project:
        // c".
        QStringList unknown;
        for (const QString& key : field.liveKeys) {
            if (!project.contains(key))
                unknown.append(key);
        }
        QString message
            = added.isEmpty() ? QStringLiteral("ok") : QStringLiteral("added %1").arg(listed(added));
        if (!unknown.isEmpty())
            message += QStringLiteral("; not in the project: %1").arg(listed(unknown));
        emit onRealtimeConsistencyStep(step++, steps, field.name, message);
    }
}

} // namespace engine
} // namespace database
