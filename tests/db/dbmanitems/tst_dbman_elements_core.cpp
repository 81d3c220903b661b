// End to end: the manager and the program's network manager in client mode
// against tavodesk-testcore serving the demo project on a private mosquitto.
// An added dimmer, its rename and its deletion reach the core; a core that
// stops answering ends an add at the time limit without freezing the GUI thread.

#include "itemsfixture.h"

#include "../../net/coreprocess.h"

using namespace itemstest;
using namespace netmantest;

namespace {

// The project as the network manager holds it from the core's status.
QJsonObject coreProject(NetMan* netman)
{
    QJsonObject json;
    QMetaObject::invokeMethod(
        netman, [&] { json = netman->database()->getPersistent()->getJdata(); }, Qt::BlockingQueuedConnection);
    return json;
}

QJsonObject coreObject(NetMan* netman, const char* section, const QString& key)
{
    return coreProject(netman).value(section).toObject().value("objects_list").toObject().value(key).toObject();
}

} // namespace

class TestDbManElementsCore : public QObject
{
    Q_OBJECT

private slots:
    void elementEditsReachTheCore()
    {
        testsupport::MosquittoBroker broker;
        CoreProcess core;
        ConfigRoot root;
        QVERIFY(broker.start());
        QVERIFY(core.startOn(broker, { "--demo" }));
        QVERIFY(root.writeBrokerConfig("1", brokerGlobal(broker)));
        NetManThread thread;
        StatusTrail statuses(thread.netman);
        QList<QJsonObject> reloads;
        QObject gui;
        connect(thread.netman, &NetMan::reloadDb, &gui, [&](const QJsonObject& json) { reloads << json; });
        thread.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, broker.host(), true);
        QTRY_VERIFY_WITH_TIMEOUT(statuses.connectStatuses().contains("6") && !reloads.isEmpty(), WAIT_MS);

        const QJsonObject project = reloads.last();
        auto db = std::make_unique<DbMan>();
        db->setNetworkManager(thread.netman);
        db->createElementStore(project.value("elements").toObject());
        db->createItemStore(project.value("items").toObject());
        db->createDriverStore(project.value("drivers").toObject());
        db->connectNetMan();
        connect(db.get(), &DbMan::uiDeleteElement, db.get(), &DbMan::onProcessElementDeletion);

        // A dimmer in the living room: back from the core before the call returns.
        auto* dimmer = db->serializer()->deserialize<ps_object_element_t*>(element("psoe_dimmer", "Reading", { "1" }));
        const QString key = db->addElement(ps_object_element_t::ELEMENT_TYPE_DIMMER, dimmer);
        QVERIFY(!key.isEmpty());
        QVERIFY(db->element_store()->getElementByKey(key));
        const QJsonObject map = coreObject(thread.netman, "elements", key).value("function_map").toObject();
        QCOMPARE(map.keys(), (QStringList { "dimming", "onoff" }));
        const QJsonObject onoff = coreObject(thread.netman, "items", map.value("onoff").toString());
        const QJsonObject dimming = coreObject(thread.netman, "items", map.value("dimming").toString());
        const QList<int> indexes { onoff.value("command").toString().toInt(), onoff.value("status").toString().toInt(),
            dimming.value("command").toString().toInt(), dimming.value("status").toString().toInt() };
        for (int i = 1; i < indexes.size(); ++i)
            QCOMPARE(indexes.at(i), indexes.at(0) + i);

        // A rename reaches the item names at the core.
        ps_object_element_t* copy = db->element_store()->createElementFrom(db->element_store()->getElementByKey(key));
        copy->setProperty("name", "Desk.Lamp");
        db->updateElement(key, ps_object_element_t::ELEMENT_TYPE_DIMMER, copy);
        QTRY_VERIFY_WITH_TIMEOUT(coreObject(thread.netman, "items", map.value("dimming").toString())
                                     .value("name")
                                     .toString()
                                     .startsWith("Living room.Desk_Lamp - "),
            WAIT_MS);

        // Deleted: the element and its items leave the core.
        db->deleteElement(key);
        QTRY_VERIFY_WITH_TIMEOUT(coreObject(thread.netman, "elements", key).isEmpty(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(coreObject(thread.netman, "items", map.value("onoff").toString()).isEmpty()
                && coreObject(thread.netman, "items", map.value("dimming").toString()).isEmpty(),
            WAIT_MS);
        QVERIFY(!db->element_store()->getElementByKey(key));

        // The core stops: an add ends at the limit, and the GUI thread goes on.
        core.process.kill();
        QVERIFY(core.process.waitForFinished(WAIT_MS));
        QTRY_COMPARE_WITH_TIMEOUT(statuses.connectStatuses().last(), QStringLiteral("5"), WAIT_MS);
        db->setResponseTimeout(1000);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(50);
        QElapsedTimer clock;
        clock.start();
        auto* lost = db->serializer()->deserialize<ps_object_element_t*>(element("psoe_onoff", "Lost", { "1" }));
        QCOMPARE(db->addElement(0, lost), QString());
        QVERIFY(clock.elapsed() >= 1000 && clock.elapsed() < 8000);
        QVERIFY(ticks >= 15);

        db.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestDbManElementsCore)
#include "tst_dbman_elements_core.moc"
