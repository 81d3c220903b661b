#include "systemfunctions.h"

#include "consistency.h"
#include "dbman.h"
#include "viewutilities.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <itemstore/itemstore.h>
#include <storemodels/itemmodel.h>
#include <storemodels/pressimmodel.h>

#include <database/definition/psi_type_state_presence_simulation.h>
#include <database/definition/type_object.h>
#include <database/persistent/dbs/ps_presencesimulation.h>
#include <database/persistent/dbs/ps_smartbutton.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/persistent/objects/elements/psoe_pres_sim.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/realtime/dbs/rt_presencesimulation.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlEngine>

using database::definition::psi_type_state_presence_simulation_t;
using database::persistent::dbs::ps_presencesimulation_t;
using database::persistent::dbs::ps_smartbutton_t;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_pres_sim;
using database::persistent::objects::psoe_room;
using database::persistent::objects::drivers::ps_drivers_clock_t;
using database::realtime::dbs::rt_presencesimulation_t;

namespace {

const QString SYS_ROOM = QStringLiteral("sys_plugin");
const QString PSI_ELEMENT = QStringLiteral("plugin_psi");
constexpr int PSI_FLAG_SET = 0x1;
constexpr int PSI_FLAG_RUNNING = 0x2;

QString underscored(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('_'));
}

// The settings object as the core receives it; empty (logged) when the
// serializer refuses it, so that nothing half-written is sent.
template <typename T> QJsonObject written(DbMan* owner, T* object, const char* operation)
{
    try {
        return owner->serializer()->serialize(QVariant::fromValue(object)).toObject();
    } catch (const QJsonSerializerException& error) {
        TLOGF(utility::logs::LOG_ERROR, QString::fromLatin1(operation),
            QStringLiteral("Request not sent: %1").arg(QString::fromUtf8(error.what())));
        return QJsonObject();
    }
}

} // namespace

DbManSystemFunctions::DbManSystemFunctions(DbMan* owner) : m_owner(owner) { }

QString DbManSystemFunctions::systemItemName(const QString& name)
{
    return QStringLiteral("%1.%2").arg(
        underscored(DbManUtilities::getLocalizedSystemPrefix()), underscored(name));
}

QString DbManSystemFunctions::baosDriverId() const
{
    return DriverStore::staticGetDriverId(DriverVocabulary::DRIVER_TYPE_BAOS, QStringLiteral("1"));
}

bool DbManSystemFunctions::isForeignItem(const QString& key, DbManConsistency::ItemHolder holder) const
{
    return DbManConsistency(m_owner).isForeignItem(key, holder);
}

void DbManSystemFunctions::checkPresenceSimulationElement()
{
    ElementStore* store = m_owner->element_store();
    if (!store)
        return;
    if (!store->getElementByKey(SYS_ROOM)) {
        auto* room = new psoe_room(store);
        QQmlEngine::setObjectOwnership(room, QQmlEngine::CppOwnership);
        room->setId(SYS_ROOM);
        room->setProperty("rooms", QStringList { QStringLiteral("sys") });
        room->setProperty("flags", 0);
        room->setProperty("element_list", QStringList { PSI_ELEMENT });
        // The room stands on the system page before the strip is told of it.
        map_stringlist pages = store->getPage_stack();
        if (!pages.value(QStringLiteral("sys")).contains(SYS_ROOM)) {
            pages[QStringLiteral("sys")].append(SYS_ROOM);
            store->setPage_stack(pages);
        }
        m_owner->applyElement(SYS_ROOM, room);
    }

    PresSimModel* presence = m_owner->presence_simulation();
    const ps_presencesimulation_t* pref = presence ? presence->getPref() : nullptr;
    const QString stop = psi_type_state_presence_simulation_t::stop.ToString();
    const bool running = pref && pref->getStateText() != stop;

    if (ps_object_element_t* element = store->getElementByKey(PSI_ELEMENT)) {
        const bool inRoom = element->getRooms().contains(SYS_ROOM);
        const bool flagged = (element->getFlags() & PSI_FLAG_RUNNING) != 0;
        if (!inRoom || flagged != running) {
            int flags = element->getFlags() | PSI_FLAG_SET;
            flags = running ? (flags | PSI_FLAG_RUNNING) : (flags & ~PSI_FLAG_RUNNING);
            element->setProperty("flags", flags);
            ps_object_element_t* copy = store->createElementFrom(element);
            if (copy) {
                copy->setProperty("rooms", QStringList { SYS_ROOM });
                if (!running) {
                    copy->setProperty("function_map", QVariantMap());
                    copy->setProperty("auth", QVariantMap());
                }
                m_owner->applyElement(PSI_ELEMENT, copy);
            }
        }
    } else {
        auto* created = new psoe_pres_sim(store);
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        created->setId(PSI_ELEMENT);
        created->setProperty("rooms", QStringList { SYS_ROOM });
        created->setProperty("flags", running ? (PSI_FLAG_SET | PSI_FLAG_RUNNING) : 0);
        created->setProperty("auth", QVariantMap());
        m_owner->applyElement(PSI_ELEMENT, created);
    }

    if (auto* element = store->getElementByKey<psoe_pres_sim>(PSI_ELEMENT))
        element->synch_status(presence ? presence->getStatusEnum() : 0);
    else
        qCritical("Cannot initialize presence simulation status, since element with key plugin_psi not "
                  "available yet");

    if (!running && m_owner->favorites() && m_owner->favorites()->getElement_list().contains(PSI_ELEMENT))
        emit m_owner->removeFavorite(PSI_ELEMENT);
}

void DbManSystemFunctions::updatePresenceSimulation(ps_presencesimulation_t* psi)
{
    if (!psi) {
        qWarning("updatePresenceSimulation: no settings to send");
        return;
    }
    // The functions page links any item of the project as the synchronisation
    // item; only the simulation's own item is deleted or made its datapoint.
    const QString linked = psi->getIdItem();
    const bool foreign = isForeignItem(linked, DbManConsistency::ItemHolder::PresenceSimulation);
    if (psi->getStateText() == psi_type_state_presence_simulation_t::stop.ToString()) {
        if (!linked.isEmpty() && !foreign)
            m_owner->deleteItem(linked);
        psi->setProperty("idItem", QString());
    } else if (!foreign) {
        const QString name = QStringLiteral("%1.%2 - %3")
                                 .arg(underscored(DbManUtilities::getLocalizedSystemPrefix()),
                                     underscored(ElementStore::getElementTypeLocalizedName(
                                         ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION)),
                                     underscored(ElementStore::getLocalizedFunctionName(
                                         ElementStore::ELEMENT_FUNCTION_SYNCH_STATE)));
        const QString key = m_owner->autoCreateItemDetail(psi->getIdItem(), name, baosDriverId(),
            QStringLiteral("dtp_1"), QStringLiteral("001"), true, true, QString(), QString());
        psi->setProperty("idItem", key);
    }
    const QJsonObject json = written(m_owner, psi, "updatePresenceSimulation");
    if (!json.isEmpty())
        emit m_owner->dbRequestSetPresenceSimulation(json);
    psi->deleteLater();
}

void DbManSystemFunctions::updateSmartbuttons(ps_smartbutton_t* sm)
{
    if (!sm) {
        qWarning("updateSmartbuttons: no settings to send");
        return;
    }
    // Outside BAOS mode the listener and the LED are KNX items the user
    // picked: such an item is kept as it is, linked or not.
    auto foreign = [this](const QString& key) {
        return isForeignItem(key, DbManConsistency::ItemHolder::Smartbutton);
    };
    if (sm->getEnabled()) {
        const QString listen = systemItemName(QCoreApplication::translate(
            "DbMan", "Sequence button", "Localized name for sequence smartbutton datapoint (BAOS mode)"));
        if (!foreign(sm->getId_item_listen_index()))
            sm->setProperty("id_item_listen_index",
                m_owner->autoCreateItemDetail(sm->getId_item_listen_index(), listen, baosDriverId(),
                    QStringLiteral("dtp_18"), QStringLiteral("001"), false, true, QString(), QString()));
        const QString led = systemItemName(QCoreApplication::translate("DbMan", "Sequence button LED",
            "Localized name for sequence smartbutton RGB LED datapoint (BAOS mode)"));
        if (!foreign(sm->getId_item_rgb()))
            sm->setProperty("id_item_rgb",
                m_owner->autoCreateItemDetail(sm->getId_item_rgb(), led, baosDriverId(),
                    QStringLiteral("dtp_232"), QStringLiteral("600"), true, false, QString(), QString()));
    } else {
        for (const QString& key : { sm->getId_item_listen_index(), sm->getId_item_rgb() }) {
            if (!key.isEmpty() && !foreign(key))
                m_owner->deleteItem(key);
        }
        sm->setProperty("id_item_listen_index", QString());
        sm->setProperty("id_item_rgb", QString());
    }
    const QString rgb = sm->getValue_item_rgb();
    if (rgb.split(QLatin1Char(';')).size() != 3) {
        qWarning().noquote()
            << QStringLiteral("Wrong RGB format \"%1\", setting to standard \"FF;FF;FF\"").arg(rgb);
        sm->setProperty("value_item_rgb", QStringLiteral("FF;FF;FF"));
    }
    const QJsonObject json = written(m_owner, sm, "updateSmartbuttons");
    if (!json.isEmpty())
        emit m_owner->dbRequestSetSmartbuttons(json);
    sm->deleteLater();
}

void DbManSystemFunctions::updateDriverClock(ps_drivers_clock_t* clock)
{
    if (!clock) {
        qWarning("updateDriverClock: no settings to send");
        return;
    }
    // Outside BAOS mode the time and date datapoints are the user's own KNX
    // items: such an item is kept as it is, linked or not.
    auto foreign = [this](const QString& key) {
        return isForeignItem(key, DbManConsistency::ItemHolder::DriverClock);
    };
    if (clock->getEnabled()) {
        ItemStore* items = m_owner->item_store();
        auto held = [items](const QString& key) {
            return items && items->getModel()->getInstanceByKey(key) ? key : QString();
        };
        const QString time = systemItemName(QCoreApplication::translate(
            "DbMan", "Time", "Localized name for clock synchronization time datapoint (BAOS mode)"));
        const QString date = systemItemName(QCoreApplication::translate(
            "DbMan", "Date", "Localized name for clock synchronization date datapoint (BAOS mode)"));
        if (!foreign(clock->getId_item_time()))
            clock->setProperty("id_item_time",
                m_owner->autoCreateItemDetail(held(clock->getId_item_time()), time, baosDriverId(),
                    QStringLiteral("dtp_10"), QStringLiteral("001"), true, false, QString(), QString()));
        if (!foreign(clock->getId_item_date()))
            clock->setProperty("id_item_date",
                m_owner->autoCreateItemDetail(held(clock->getId_item_date()), date, baosDriverId(),
                    QStringLiteral("dtp_11"), QStringLiteral("001"), true, false, QString(), QString()));
        clock->setProperty("id_item_datetime", QString());
    } else {
        for (const QString& key :
            { clock->getId_item_time(), clock->getId_item_date(), clock->getId_item_datetime() }) {
            if (!key.isEmpty() && !foreign(key))
                m_owner->deleteItem(key);
        }
        clock->setProperty("id_item_time", QString());
        clock->setProperty("id_item_date", QString());
        clock->setProperty("id_item_datetime", QString());
    }
    const QJsonObject json = written(m_owner, clock, "updateDriverClock");
    if (!json.isEmpty())
        emit m_owner->dbRequestSetDriverClock(json);
    clock->deleteLater();
}

QStringList DbManSystemFunctions::actionLines(const rt_presencesimulation_t* rt, bool last) const
{
    QStringList lines;
    ElementStore* store = m_owner->element_store();
    if (!store)
        return lines;
    const auto commands = last ? rt->getLast_commands() : rt->getNext_commands();
    const QString itemType = database::definition::type_object_t::item.ToString();
    for (const auto* command : commands) {
        if (!command)
            continue;
        const QString itemKey = command->getKey_item();
        ps_object_element_t* element = store->getFirstElementWithFunctionId(itemKey);
        if (!element || element->getFunction_map().isEmpty())
            continue;
        const QVariantMap functions = element->getFunction_map();
        QString functionKey;
        for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
            if (it.value().toString() == itemKey) {
                functionKey = it.key();
                break;
            }
        }
        const int functionEnum = ElementStore::getFunctionEnum(functionKey);
        if (functionEnum < 0)
            continue;
        QString when;
        const QDateTime at = QDateTime::fromString(command->getDatetime(), Qt::ISODate);
        if (at.isValid())
            when = QStringLiteral("%1 %2 ").arg(DbManUtilities::getLocalizedWeekday(at.date().dayOfWeek()),
                at.toString(QStringLiteral("HH:mm")));
        QString value = command->getValue_item();
        const QMap<QString, QString> actions = store->getFunctionActions(element, functionKey);
        for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
            if (it.value() == command->getValue_item()) {
                value = store->getLocalizedFunctionAction(it.key(), itemType, itemKey);
                break;
            }
        }
        lines.append(QStringLiteral("%1%2 - %3: %4")
                         .arg(when, element->getName(),
                             ElementStore::getLocalizedFunctionName(functionEnum, element), value));
    }
    return lines;
}

void DbManSystemFunctions::onProcessRtPresenceSimulationChanged(const QJsonObject& json)
{
    PresSimModel* presence = m_owner->presence_simulation();
    if (!presence) {
        qCritical(
            "Processing presence simulation realtime changed event not possible due to presence simulation "
            "not accessible");
        return;
    }
    rt_presencesimulation_t* rt = nullptr;
    try {
        rt = m_owner->serializer()->deserialize<rt_presencesimulation_t*>(json);
    } catch (const QJsonDeserializationException& error) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("onProcessRtPresenceSimulationChanged"),
            QStringLiteral("Change refused, nothing applied: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    if (!rt)
        return;
    rt->setParent(m_owner);
    presence->setRtActions(rt);
    ElementStore* store = m_owner->element_store();
    auto* element = store ? store->getElementByKey<psoe_pres_sim>(PSI_ELEMENT) : nullptr;
    if (!element)
        return;
    element->synch_lastActions(actionLines(rt, true));
    element->synch_nextActions(actionLines(rt, false));
}
