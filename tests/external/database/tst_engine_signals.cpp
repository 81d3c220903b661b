// The network manager wires the engine's signals by their names and argument
// lists, which the compiler cannot check: every signal it connects must be
// there under exactly that signature.

#include <database/database.h>
#include <database/engine/consistency.h>

#include <QtTest>

using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;

namespace {

// Both lists are spelled as a declaration would spell them; signalIsThere() normalises them before
// the lookup, so this form never has to match the one Qt stores.
const QString PACKET = "const QJsonObject&";
const QString KEYED = "const QJsonObject&,const QString&";

} // namespace

class TestEngineSignals : public QObject
{
    Q_OBJECT

private:
    // Turns the label in a table row into the live object that should carry the signal. For
    // "database" the result is the argument itself, so it must not be used after db is gone. An
    // unknown label gives nullptr, which the caller reports as a failed row.
    static QObject* objectNamed(database_t& db, const QString& name)
    {
        if (name == "database")
            return &db;
        if (name == "persistent")
            return db.getPersistent();
        if (name == "realtime")
            return db.getRealtime();
        if (name == "command")
            return db.getCommand();
        // All lower case with no inner capital, because signalIsThere_data() derives this label by
        // lowering the prefix "Presencesimulation".
        if (name == "presencesimulation")
            return db.getPresenceSimulation();
        if (name == "persistent consistency")
            return db.getPersistentConsistency();
        if (name == "realtime consistency")
            return db.getRealtimeConsistency();
        return nullptr;
    }

private slots:
    // Qt Test runs this first and then calls signalIsThere() once for each row added here, so one
    // absent signal fails its own row and the others are still checked.
    void signalIsThere_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("signature");

        // The lists hold only the tail of each name. "Items" becomes
        // "onPersistentChangeItems(const QJsonObject&)" in the loops below.
        const QStringList persistentPlain { "Database", "General", "Information", "Versions", "Items",
            "Notify", "NotifyEnabled", "Storage", "Scenary", "ScenaryEnabled", "Rules", "RulesEnabled",
            "Schedulers", "SchedulersEnabled", "Drivers", "DriversInternal", "DriversInternalSensors",
            "DriversKnx", "DriversKnxEnabled", "DriversBaos", "DriversBaosEnabled", "DriversClock",
            "Elements", "PageStack", "Options", "PresenceSimulation", "SmartButton", "Users" };
        // These tails get the KEYED arguments, a second string after the packet. A name in the
        // wrong list yields a signature that the lookup will not find.
        const QStringList persistentKeyed { "Item", "NotifyObjects", "ScenaryObjects", "RulesObjects",
            "Scheduler", "DriverKnxBus", "DriverBaosBus", "Element", "User" };
        const QStringList realtimePlain { "Database", "Astronomical", "Items", "Notify", "UserNotify",
            "SystemNotify", "Storage", "Scenary", "Rules", "Schedulers", "Drivers", "DriversInternal",
            "DriversInternalSensors", "DriversKnx", "DriverInterfacesKnx", "DriversBaos",
            "DriverInterfacesBaos", "Installation", "PresenceSimulation", "SystemDateTime", "SmartButton",
            "SystemConnections" };
        const QStringList realtimeKeyed { "Item", "UserNotifyObjects", "SystemNotifyObjects",
            "ScenaryObjects", "RulesObjects", "Scheduler", "DriverStatusKnx", "DriverStatusBaos",
            "InstallationMqttDevice" };

        // Counts the rows so that the total can be compared at the end; adding or dropping a name
        // in a list means changing that total and its breakdown too.
        int count = 0;
        // The object label is part of the row name because the same signature can occur on several
        // objects: onSaveRequest is expected on three of them.
        auto add = [&count](const QString& object, const QString& name, const QString& arguments) {
            const QString signature = QStringLiteral("%1(%2)").arg(name, arguments);
            QTest::newRow(qPrintable(object + ' ' + signature)) << object << signature;
            ++count;
        };
        for (const char* object : { "database", "persistent", "realtime" })
            add(object, "onSaveRequest", "");
        // The prefix serves twice: as written inside the signal name, and in lower case as the
        // object label. "Realtime" gives "onRealtimeRequest" on "realtime".
        for (const QString& prefix :
            QStringList { "Persistent", "Realtime", "Command", "Presencesimulation" }) {
            const QString object = prefix.toLower();
            add(object, "on" + prefix + "Request", PACKET);
            add(object, "on" + prefix + "ObjectNotExist", PACKET);
            add(object, "on" + prefix + "ObjectError", "const QJsonObject&,const QString&");
            // Command has only the three signals above, while the other prefixes go on to five, so
            // this loop adds 3 * 5 + 3 = 18 rows.
            if (prefix == "Command")
                continue;
            add(object, "on" + prefix + "ErrorUpdateChangeDatabase", "const QString&,const QString&");
            add(object, "on" + prefix + "UpdatedDatabase", PACKET);
        }
        for (const QString& name : persistentPlain)
            add("persistent", "onPersistentChange" + name, PACKET);
        for (const QString& name : persistentKeyed)
            add("persistent", "onPersistentChange" + name, KEYED);
        for (const QString& name : realtimePlain)
            add("realtime", "onRealtimeChange" + name, PACKET);
        for (const QString& name : realtimeKeyed)
            add("realtime", "onRealtimeChange" + name, KEYED);
        // The number of int arguments falls from three for Action, Actions and Minute to two for
        // Minutes and Hour, one for Hours and Day, and none for Days and Week.
        const QString week = "presencesimulation";
        add(week, "onPresencesimulationChangeAction", "const QJsonObject&,int,int,int,const QString&");
        add(week, "onPresencesimulationChangeActions", "const QJsonObject&,int,int,int");
        add(week, "onPresencesimulationChangeMinute", "const QJsonObject&,int,int,int");
        add(week, "onPresencesimulationChangeMinutes", "const QJsonObject&,int,int");
        add(week, "onPresencesimulationChangeHour", "const QJsonObject&,int,int");
        add(week, "onPresencesimulationChangeHours", "const QJsonObject&,int");
        add(week, "onPresencesimulationChangeDay", "const QJsonObject&,int");
        add(week, "onPresencesimulationChangeDays", PACKET);
        add(week, "onPresencesimulationChangeWeek", PACKET);
        add("persistent consistency", "onPersistentConsistencyStep", "int,int,const QString&,const QString&");
        add("persistent consistency", "onPersistentConsistencyInRun", "bool");
        add("realtime consistency", "onRealtimeConsistencyStep", "int,int,const QString&,const QString&");
        // 3 save requests, 42 persistent, 36 realtime, 3 command, 14 week, 3 consistency signals.
        QCOMPARE(count, 101);
    }
    // Looks the signal up by text in the object's meta-object; nothing is connected or emitted, so
    // this proves that a signal exists, not that it is ever sent.
    void signalIsThere()
    {
        QFETCH(QString, object);
        QFETCH(QString, signature);
        database_t db(service_t::client, type_brand_t::Velko);
        QObject* holder = objectNamed(db, object);
        // QVERIFY leaves the function on failure, so a label unknown to objectNamed() never
        // reaches the dereference below.
        QVERIFY(holder);
        // indexOfSignal() compares against normalised text. Normalising drops the const and the
        // reference, so "const QJsonObject&,const QString&" is looked up as "QJsonObject,QString".
        const QByteArray normalized = QMetaObject::normalizedSignature(qPrintable(signature));
        // The search includes base classes and returns -1 when nothing matches; 0 is a valid
        // index, hence the >= below.
        const int index = holder->metaObject()->indexOfSignal(normalized);
        QVERIFY2(index >= 0, normalized.constData());
    }

    // Whoever waits for a quiet project sees the run open before the first
    // step and close after the last.
    void consistencyRunIsBracketed()
    {
        database_t db(service_t::client, type_brand_t::Velko);
        auto* check = db.getPersistentConsistency();
        // Both lambdas append to this one list, which is what makes the order between the two
        // signals visible.
        QStringList order;
        connect(check, &database::engine::persistent_consistency_t::onPersistentConsistencyInRun, this,
            [&order](bool running) { order << (running ? "start" : "end"); });
        connect(check, &database::engine::persistent_consistency_t::onPersistentConsistencyStep, this,
            [&order](int step, int, const QString&, const QString&) { order << QString::number(step); });
        // The comparison follows with no event loop in between, so the signals have to be
        // delivered while run() is executing. The database is freshly built with no project
        // loaded, and steps 0, 1 and 2 are still expected.
        check->run(*db.getPersistent());
        QCOMPARE(order, QStringList({ "start", "0", "1", "2", "end" }));
    }
};

QTEST_GUILESS_MAIN(TestEngineSignals)
#include "tst_engine_signals.moc"
