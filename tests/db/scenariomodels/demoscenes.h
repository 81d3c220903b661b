#pragma once

#include "storetestsupport.h"

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>
#include <storecore/storehost.h>

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object_scenary.h>
#include <database/utility/serializer.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// The demo project's stores, with a database manager that sends nothing but
// writes down every request the scene editor makes, in order. Added elements
// are stored at once under the next key, as the core would confirm them.
//
// Demo facts the tests lean on: element "10" is the living room's dimmer
// (items "1" onoff, "2" dimming; scenes allowed); scenes "1" Good morning,
// "2" Movie night, "3" Leaving home, "4" Good night (its step "10" triggers
// notification "4"); scene elements "16" (scene "2", stoppable, living room),
// "19" ("3"), "25" ("1"), "34" ("4"), and "17", a KNX scene showing none.
class DemoScenes : public QObject, public stores::StoreHost
{
public:
    DemoScenes()
    {
        const QJsonObject db = demoDatabase();
        elements = storeFromSection<ElementStore>(db.value("elements").toObject(), this);
        items = storeFromSection<ItemStore>(db.value("items").toObject(), this);
        scenes = storeFromSection<ScenaryStore>(db.value("scenary").toObject(), this);
        rules = storeFromSection<RulesStore>(db.value("rules").toObject(), this);
        notifications = storeFromSection<NotifyStore>(db.value("notify").toObject(), this);
        setInstance(this);
    }
    ~DemoScenes() override { setInstance(nullptr); }

    ItemStore* itemStore() const override { return items; }
    ElementStore* elementStore() const override { return elements; }
    ScenaryStore* scenaryStore() const override { return scenes; }
    RulesStore* rulesStore() const override { return rules; }
    NotifyStore* notifyStore() const override { return notifications; }

    QString addElement(int typeEnum, database::persistent::objects::ps_object_element_t* element) override
    {
        requests << QStringLiteral("addElement %1 %2").arg(typeEnum).arg(describe(element));
        QString key;
        if (confirmElements) {
            key = elements->getNextId();
            elements->setElement(key, elements->createElementFrom(element));
        }
        element->deleteLater();
        return key;
    }
    void updateElement(
        QString key, int typeEnum, database::persistent::objects::ps_object_element_t* element) override
    {
        requests << QStringLiteral("updateElement %1 %2 %3").arg(key).arg(typeEnum).arg(describe(element));
        element->deleteLater();
    }
    void deleteElement(QString key) override { requests << QStringLiteral("deleteElement %1").arg(key); }
    void updateScenary(database::persistent::objects::ps_object_scenary_t* scenary, QString key) override
    {
        requests << QStringLiteral("updateScenary %1").arg(key);
        sentScenes.insert(key, database::utility::serializer().serialize(scenary).toObject());
    }
    void deleteScenary(QString key) override { requests << QStringLiteral("deleteScenary %1").arg(key); }

    // Stored elements until the project holds count that count against the limit.
    void fillElementsUpTo(int count)
    {
        for (int n = elements->getElementsCount(); n < count; ++n) {
            auto* filler = new database::persistent::objects::psoe_onoff(elements);
            filler->setRooms({ "1" });
            elements->setElement(QStringLiteral("filler%1").arg(n), filler);
        }
    }

    static QString describe(const database::persistent::objects::ps_object_element_t* element)
    {
        const auto* scene = qobject_cast<const database::persistent::objects::psoe_scenario*>(element);
        return QStringLiteral("name=%1 scenario_id=%2 flags=%3 rooms=%4")
            .arg(element->getName(), scene ? scene->getScenario_id() : QString())
            .arg(element->getFlags())
            .arg(element->getRooms().join(','));
    }

    ElementStore* elements = nullptr;
    ItemStore* items = nullptr;
    ScenaryStore* scenes = nullptr;
    RulesStore* rules = nullptr;
    NotifyStore* notifications = nullptr;

    bool confirmElements = true;
    QStringList requests;
    QMap<QString, QJsonObject> sentScenes;
};
