/*
 * Two tables of signature strings drive everything here: one maps this object's request signals to
 * NetMan slots, the other maps NetMan's process signals to the slots of this object. connectNetMan
 * walks both tables, checks each pair against the meta objects and connects the pairs that fit.
 * From then on a test emits a request signal, lets the event loop run, and reads what came back
 * from one shared list of events. Nothing is recorded before connectNetMan has run, nor while the
 * receiving thread's event loop stands still.
 */
#pragma once

// A stand-in for the project database manager (DbMan), which has not landed:
// its request signals and the receiving slots of NetMan's process signals,
// wired by name the way the manager wires them (queued and unique), so that
// a test drives NetMan and sees what reaches the GUI thread as the program
// would. It records every process signal it receives, in order.

#include <database/engine/consistency.h>
#include <netman/netman.h>

#include "netmanfixture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

// Being a QObject with Q_OBJECT matters twice: moc must process this header to give the signals
// their bodies, and the string lookups in connectNetMan work only on what moc has registered. A
// plain member function in place of a slot would compile, yet its wire would be reported as
// failed.
class DbManDouble : public QObject
{
    Q_OBJECT

public:
    // One received process signal, stored under the name of the slot that took it and not under
    // the name of NetMan's signal. For example, processRtScenaryStatusChanged("s1", true) becomes
    // slot "onProcessRtScenaryStatusChanged" with arguments "s1" and true.
    struct Event
    {
        // The bare slot name, without parentheses or parameter types; eventsOf and count compare
        // against exactly this text.
        QString slot;
        // The arguments by position, a0 first. Each keeps its own type inside the QVariant, so a
        // bool is read back as a bool and a QJsonObject as a QJsonObject. The list is empty for a
        // signal without parameters.
        QVariantList arguments;
    };

    // Wires every request signal to its NetMan slot and every process signal
    // to its slot here; the names of the wires that cannot hold (none, when
    // NetMan has every slot and signal the manager relies on). Wiring again
    // changes nothing but the consistency check looked up.
    QStringList connectNetMan(NetMan* netman)
    {
        // Queued delivery runs a slot in the thread of its receiver, so the slots here append to
        // events from this object's own thread even if NetMan emits from another; that is why the
        // list needs no lock. It also means that emitting returns before the slot has run, so a
        // test has to let events be processed before it looks. Unique makes a second connect of
        // the same pair do nothing.
        const auto type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        QStringList failed;
        // Checks one pair and connects it. It takes sender and receiver as plain QObjects so that
        // the same code serves both directions, and it collects refusals instead of stopping, so
        // one call reports every wire that does not fit.
        const auto wire = [&](QObject* sender, const QByteArray& signal, QObject* receiver,
                              const QByteArray& slot) {
            // Looking the names up at run time lets this header compile against a NetMan that
            // lacks one of the methods; the gap then shows up as a failed wire and not as a build
            // error. The index is -1 when the sender's class and its bases have no such signal.
            const int signalIndex
                = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal));
            // Only methods registered as slots are found here; a signal or an invokable method of
            // the same signature on the receiver would still give -1.
            const int slotIndex = receiver->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot));
            // The argument check accepts a slot that takes fewer arguments than the signal
            // carries, as long as those it takes match from the left: (QString,bool) fits a slot
            // of (QString), but not one of (bool). It runs on the bare signatures, before the code
            // digits are put in front.
            if (signalIndex < 0 || slotIndex < 0 || !QMetaObject::checkConnectArgs(signal, slot)) {
                // The signal is named even when the slot is the missing half. If NetMan had no
                // onPauseConnection(), the list would hold "dbRequestPauseConnection()".
                failed.append(QString::fromLatin1(signal));
                return;
            }
            // The digits are what the SIGNAL and SLOT macros put before a signature: 2 marks a
            // signal, 1 a slot. Without them the string form of connect refuses the name. The
            // result is not looked at on purpose of the check above: on a second wiring connect
            // returns an invalid connection for each duplicate, which must not count as a failure.
            // The temporary byte arrays live until the call has returned, so the pointers stay
            // valid.
            connect(sender, ("2" + signal).constData(), receiver, ("1" + slot).constData(), type);
        };
        // Outgoing direction: this object sends and NetMan receives. netman must point to a live
        // object, since its meta object is read at once.
        for (const auto& request : requestWires())
            wire(this, request.first, netman, request.second);
        // Incoming direction, with the roles swapped. Signals that NetMan emitted before this
        // point are not recorded, so wire first and start the work under test afterwards. Wiring a
        // second NetMan adds its connections to those of the first, and the events of both land in
        // the same list.
        for (const auto& process : processWires())
            wire(netman, process.first, this, process.second);
        // The database, and so its consistency check, is made anew at every
        // initialize: look it up again every time.
        database::engine::persistent_consistency_t* check = nullptr;
        // The pointer is taken only if the call by name succeeds; otherwise the member is reset to
        // null, so a check found by an earlier wiring does not linger. A failed lookup is not
        // added to the returned names, so a test that needs the check must test this member
        // itself.
        consistency = netmantest::callByName(netman, "getPersistentConsistency", check) ? check : nullptr;
        return failed;
    }

    // All received events in order of delivery, across all slots, which lets a test check the
    // order of different signals against each other. Nothing in this class empties the list, so a
    // test that wants to count from a certain step must clear it or remember its size.
    QList<Event> events;
    // A guarded pointer: it turns null by itself when the object it points to is destroyed, and
    // stays null until connectNetMan is called again. It does not own the object, so test it for
    // null before each use.
    QPointer<QObject> consistency;

    // Picks the events of one slot and keeps their relative order. The result is a copy: later
    // deliveries do not appear in it, and changing it leaves events as it was.
    QList<Event> eventsOf(const QString& slot) const
    {
        QList<Event> found;
        for (const Event& event : events) {
            // An exact, case-sensitive comparison. A misspelt name, or NetMan's signal name in
            // place of the slot name, gives an empty list that looks just like a signal that never
            // came; take care with tests that expect no event.
            if (event.slot == slot)
                found.append(event);
        }
        return found;
    }
    // Walks the whole list on every call, so when polled while waiting it takes in newly delivered
    // events. With two item events and one options event recorded, count("onProcessItemChanged")
    // gives 2.
    int count(const QString& slot) const { return eventsOf(slot).size(); }

signals:
    // Tests emit these signals to make a request. Each has one row in requestWires, in the same
    // order as here; a signal added without a row would compile and could be emitted, but would
    // reach nobody and would not be reported as failed. Parameter names play no part in the
    // wiring, while types do: const QString& is registered as QString, which is how the table
    // spells it.
    void dbRequestSetItem(const QString& a0, const QJsonObject& a1);
    void dbRequestSetItems(const QJsonObject& a0);
    void dbRequestGetItem(const QString& a0);
    void dbRequestSetElement(const QString& a0, const QJsonObject& a1);
    void dbRequestSetDb(const QJsonObject& a0);
    void dbRequestSetDriverKnx(const QString& a0, const QJsonObject& a1);
    void dbRequestSetDriverBaos(const QString& a0, const QJsonObject& a1);
    void dbRequestSetPageStack(const QJsonObject& a0);
    void dbRequestSetOptions(const QJsonObject& a0);
    void dbRequestSetScheduler(const QString& a0, const QJsonObject& a1);
    void dbRequestSetScenary(const QString& a0, const QJsonObject& a1);
    void dbRequestSetRule(const QString& a0, const QJsonObject& a1);
    void dbRequestSetNotification(const QString& a0, const QJsonObject& a1);
    void dbRequestSetNotificationsEnabled(bool a0);
    void dbRequestGetRtDriverKnxInterfaces();
    void dbRequestGetRtDriverKnxStatus();
    // This request, like the other KNX and BAOS runtime requests near it, goes to a slot that
    // starts with onRequest and not with onGuiRequest, so the slot name cannot be derived from the
    // signal name.
    void dbRequestDriverKnxInterfaceSetPhysicalAddress(int a0, const QString& a1);
    void dbRequestGetRtDriverBaosInterfaces();
    void dbRequestGetRtDriverBaosStatus();
    void dbRequestScenaryTrigger(const QString& a0, bool a1);
    void dbRequestSetStorage(const QString& a0, const QJsonObject& a1);
    // The one request signal without the dbRequest prefix. Both arguments are bools, so the
    // signature check cannot tell them apart; swapping them would still connect.
    void rtNotificationsClear(bool a0, bool a1);
    void dbRequestSetGeneral(const QJsonObject& a0);
    void dbRequestSetDriverClock(const QJsonObject& a0);
    void dbRequestSetPresenceSimulation(const QJsonObject& a0);
    void dbRequestGetRtPresenceSimulation();
    void dbRequestGetPresenceSimulationData();
    // The three uint values have the same type, as do the two strings, so only their position
    // gives them meaning. Changing their order here would pass the wiring check and hand NetMan
    // the wrong values without a report.
    void dbRequestPresenceSimulationDataSetAction(
        uint a0, uint a1, uint a2, const QString& a3, const QString& a4);
    void dbRequestPresenceSimulationDataDeleteAction(uint a0, uint a1, uint a2, const QString& a3);
    void dbRequestPresenceSimulationDataDeleteHour(uint a0, uint a1);
    void dbRequestPresenceSimulationDataDeleteDay(uint a0);
    void dbRequestPresenceSimulationDataDelete();
    void dbRequestGetRtSystemDateTime();
    void dbRequestSetSmartbuttons(const QJsonObject& a0);
    void dbRequestSetSmartbuttonScenario(const QString& a0, const QString& a1);
    void dbRequestSetUsers(const QJsonObject& a0);
    void dbRequestSetUser(const QString& a0, const QJsonObject& a1);
    void dbRequestSetBaosEtsProgrammingMode(bool a0);
    void dbRequestRtWriteOnBaosDevice(const QString& a0);
    void dbRequestRtReloadFromBaosDevice(const QString& a0);
    void dbRequestGetRtUsers();
    // For this signal and the two after it the slot name drops the "Rt": onRequestDeleteUser,
    // onRequestSetUserEnabled and onRequestSetUserDescription.
    void dbRequestDeleteRtUser(const QString& a0);
    void dbRequestSetRtUserEnabled(const QString& a0, bool a1);
    void dbRequestSetRtUserDescription(const QString& a0, const QString& a1);
    void dbRequestSetInstallationDescription(const QString& a0);
    void dbRequestGetInstallationId();
    void dbRequestGetInstallationDescription();
    void dbRequestSetEnableCloud(bool a0);
    void dbRequestSetCloudApiToken(const QString& a0);
    void dbRequestGetRtAstronomical();
    void dbRequestPauseConnection();
    void dbRequestResumeConnection();

public slots:
    // Each slot from here on does one thing: it records its own name and arguments. A slot's name
    // stands in three places, the declaration, the literal passed to record and the row in
    // processWires. The wiring checks only the first against the last, so a wrong literal would
    // connect well and file the event under a name nobody looks for.
    void onProcessItemChanged(const QString& a0, const QJsonObject& a1)
    {
        record(QStringLiteral("onProcessItemChanged"), { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    // Separate from onProcessItemChanged, which differs by one letter: counting one does not
    // include events of the other. The KNX, BAOS and user slots have similar singular and plural
    // pairs.
    void onProcessItemsChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessItemsChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessDriverKnxChanged(const QString& a0, const QJsonObject& a1)
    {
        record(QStringLiteral("onProcessDriverKnxChanged"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    // The single bool is wrapped into a list of one, so a test reads it with
    // arguments.at(0).toBool().
    void onProcessDriverKnxEnabledChanged(bool a0)
    {
        record(QStringLiteral("onProcessDriverKnxEnabledChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessDriversKnxChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessDriversKnxChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessDriverBaosChanged(const QString& a0, const QJsonObject& a1)
    {
        record(QStringLiteral("onProcessDriverBaosChanged"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessDriverBaosEnabledChanged(bool a0)
    {
        record(QStringLiteral("onProcessDriverBaosEnabledChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessDriversBaosChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessDriversBaosChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessDriverClockChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessDriverClockChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessElementChanged(const QString& a0, const QJsonObject& a1)
    {
        record(
            QStringLiteral("onProcessElementChanged"), { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessPageStackChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessPageStackChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessOptionsChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessOptionsChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessSchedulerChanged(const QString& a0, const QJsonObject& a1)
    {
        record(QStringLiteral("onProcessSchedulerChanged"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessScenaryChanged(const QString& a0, const QJsonObject& a1)
    {
        record(
            QStringLiteral("onProcessScenaryChanged"), { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessRuleChanged(const QString& a0, const QJsonObject& a1)
    {
        record(QStringLiteral("onProcessRuleChanged"), { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessNotificationChanged(const QString& a0, const QJsonObject& a1)
    {
        record(QStringLiteral("onProcessNotificationChanged"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessNotificationEnabledChanged(bool a0)
    {
        record(QStringLiteral("onProcessNotificationEnabledChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessStorageChanged(const QString& a0, const QJsonObject& a1)
    {
        record(
            QStringLiteral("onProcessStorageChanged"), { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    // Both arguments are strings, where most of the two-argument slots carry a string and a JSON
    // object.
    void onProcessGuifunctionItemChanged(const QString& a0, const QString& a1)
    {
        record(QStringLiteral("onProcessGuifunctionItemChanged"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessGeneralChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessGeneralChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessPresenceSimulationChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessPresenceSimulationChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessSmartbuttonsChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessSmartbuttonsChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessUsersChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessUsersChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessUserChanged(const QString& a0, const QJsonObject& a1)
    {
        record(QStringLiteral("onProcessUserChanged"), { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessRtScenaryStatusChanged(const QString& a0, bool a1)
    {
        record(QStringLiteral("onProcessRtScenaryStatusChanged"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessRtUserNotificationsChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtUserNotificationsChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtSystemNotificationsChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtSystemNotificationsChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtPresenceSimulationChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtPresenceSimulationChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessPresenceSimulationDataChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessPresenceSimulationDataChanged"), { QVariant::fromValue(a0) });
    }
    // The number comes first and the text second: an error 3 with text "busy" is recorded as the
    // list 3, "busy".
    void onProcessPresenceSimulationError(int a0, const QString& a1)
    {
        record(QStringLiteral("onProcessPresenceSimulationError"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessRtSystemDateTime(const QDateTime& a0)
    {
        record(QStringLiteral("onProcessRtSystemDateTime"), { QVariant::fromValue(a0) });
    }
    void onProcessRtScenarySmartbuttonStatusChanged(const QString& a0, const QString& a1)
    {
        record(QStringLiteral("onProcessRtScenarySmartbuttonStatusChanged"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    // This slot and its BAOS counterpart take a JSON array. Declaring a QJsonObject here to match
    // the neighbours would make the argument check refuse the wire, and the signal would appear
    // among the failed names.
    void onProcessRtDriverKnxInterfacesChanged(const QJsonArray& a0)
    {
        record(QStringLiteral("onProcessRtDriverKnxInterfacesChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtDriverKnxStatusChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtDriverKnxStatusChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtDriverBaosInterfacesChanged(const QJsonArray& a0)
    {
        record(QStringLiteral("onProcessRtDriverBaosInterfacesChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtDriverBaosStatusChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtDriverBaosStatusChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtUsersChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtUsersChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtUserChanged(const QString& a0, const QJsonObject& a1)
    {
        record(
            QStringLiteral("onProcessRtUserChanged"), { QVariant::fromValue(a0), QVariant::fromValue(a1) });
    }
    void onProcessRtInstallationChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtInstallationChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtInstallationIdChanged(const QString& a0)
    {
        record(QStringLiteral("onProcessRtInstallationIdChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtInstallationDescriptionChanged(const QString& a0)
    {
        record(QStringLiteral("onProcessRtInstallationDescriptionChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtInstallationMasterChanged(const QString& a0)
    {
        record(QStringLiteral("onProcessRtInstallationMasterChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtInstallationCloudEnabledChanged(bool a0)
    {
        record(QStringLiteral("onProcessRtInstallationCloudEnabledChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtInstallationCloudTokenChanged(const QString& a0)
    {
        record(QStringLiteral("onProcessRtInstallationCloudTokenChanged"), { QVariant::fromValue(a0) });
    }
    void onProcessRtAstronomicalChanged(const QJsonObject& a0)
    {
        record(QStringLiteral("onProcessRtAstronomicalChanged"), { QVariant::fromValue(a0) });
    }
    // NetMan's signal is called processRtDriverKnxInterfaceSetAddressFailed, without "Physical";
    // look the event up under the slot name used here.
    void onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed()
    {
        // The empty braces give an empty argument list, but an event is still appended, so count
        // rises by one for each failure signalled.
        record(QStringLiteral("onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed"), {});
    }
    // Fed by rtWriteOnBaosDeviceRunning. The slot name has neither "Process" nor "Baos", so a
    // filter on the usual onProcess prefix would pass it by.
    void onRtWriteOnDeviceRunning(bool a0)
    {
        record(QStringLiteral("onRtWriteOnDeviceRunning"), { QVariant::fromValue(a0) });
    }
    void onMigrationStarted(const QString& a0, const QString& a1, const QString& a2)
    {
        record(QStringLiteral("onMigrationStarted"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1), QVariant::fromValue(a2) });
    }
    // The fourth argument must stay in both the slot and its row in processWires. Since a slot may
    // take fewer arguments than the signal, dropping it from both would still connect, and the
    // number would be lost without a failed wire.
    void onMigrationFinished(const QString& a0, const QString& a1, const QString& a2, int a3)
    {
        record(QStringLiteral("onMigrationFinished"),
            { QVariant::fromValue(a0), QVariant::fromValue(a1), QVariant::fromValue(a2),
                QVariant::fromValue(a3) });
    }

private:
    // The single place where events grows. It runs in the thread that executes the slot, which for
    // wired signals is this object's thread; a slot called directly from another thread would
    // break that rule.
    void record(const QString& slot, const QVariantList& arguments) { events.append({ slot, arguments }); }

    // Pairs of request signal and NetMan slot. A table is needed because the names follow no
    // single rule: dbRequestGetRtAstronomical goes to onGuiRequestRtGetAstronomical, with "Get"
    // and "Rt" swapped, and dbRequestPauseConnection goes to onPauseConnection.
    static QList<QPair<QByteArray, QByteArray>> requestWires()
    {
        // Signatures are written in normalized form: no spaces, no const and no reference signs.
        // connect is given these strings with just the digit in front, so keep that form when
        // adding a row. A row whose signal is not declared above ends up among the failed names.
        return {
            { "dbRequestSetItem(QString,QJsonObject)", "onGuiRequestSetItem(QString,QJsonObject)" },
            { "dbRequestSetItems(QJsonObject)", "onGuiRequestSetItems(QJsonObject)" },
            { "dbRequestGetItem(QString)", "onGuiRequestGetItem(QString)" },
            { "dbRequestSetElement(QString,QJsonObject)", "onGuiRequestSetElement(QString,QJsonObject)" },
            { "dbRequestSetDb(QJsonObject)", "onGuiRequestSetDb(QJsonObject)" },
            { "dbRequestSetDriverKnx(QString,QJsonObject)", "onGuiRequestSetDriverKnx(QString,QJsonObject)" },
            { "dbRequestSetDriverBaos(QString,QJsonObject)",
                "onGuiRequestSetDriverBaos(QString,QJsonObject)" },
            { "dbRequestSetPageStack(QJsonObject)", "onGuiRequestSetPageStack(QJsonObject)" },
            { "dbRequestSetOptions(QJsonObject)", "onGuiRequestSetOptions(QJsonObject)" },
            { "dbRequestSetScheduler(QString,QJsonObject)", "onGuiRequestSetScheduler(QString,QJsonObject)" },
            { "dbRequestSetScenary(QString,QJsonObject)", "onGuiRequestSetScenary(QString,QJsonObject)" },
            { "dbRequestSetRule(QString,QJsonObject)", "onGuiRequestSetRule(QString,QJsonObject)" },
            { "dbRequestSetNotification(QString,QJsonObject)",
                "onGuiRequestSetNotification(QString,QJsonObject)" },
            { "dbRequestSetNotificationsEnabled(bool)", "onGuiRequestSetNotificationsEnabled(bool)" },
            { "dbRequestGetRtDriverKnxInterfaces()", "onRequestGetRtDriverKnxInterfaces()" },
            { "dbRequestGetRtDriverKnxStatus()", "onRequestGetRtDriverKnxStatus()" },
            { "dbRequestDriverKnxInterfaceSetPhysicalAddress(int,QString)",
                "onRequestDriverKnxInterfaceSetPhysicalAddress(int,QString)" },
            { "dbRequestGetRtDriverBaosInterfaces()", "onRequestGetRtDriverBaosInterfaces()" },
            { "dbRequestGetRtDriverBaosStatus()", "onRequestGetRtDriverBaosStatus()" },
            { "dbRequestScenaryTrigger(QString,bool)", "onRequestScenaryTrigger(QString,bool)" },
            { "dbRequestSetStorage(QString,QJsonObject)", "onRequestSetStorage(QString,QJsonObject)" },
            { "rtNotificationsClear(bool,bool)", "onGuiRequestClearRtNotifications(bool,bool)" },
            { "dbRequestSetGeneral(QJsonObject)", "onGuiRequestSetGeneral(QJsonObject)" },
            { "dbRequestSetDriverClock(QJsonObject)", "onGuiRequestSetDriverClock(QJsonObject)" },
            { "dbRequestSetPresenceSimulation(QJsonObject)",
                "onGuiRequestSetPresenceSimulation(QJsonObject)" },
            { "dbRequestGetRtPresenceSimulation()", "onGuiRequestRtGetPresenceSimulation()" },
            { "dbRequestGetPresenceSimulationData()", "onGuiRequestGetPresenceSimulationData()" },
            { "dbRequestPresenceSimulationDataSetAction(uint,uint,uint,QString,QString)",
                "onGuiRequestPresenceSimulationDataSetAction(uint,uint,uint,QString,QString)" },
            { "dbRequestPresenceSimulationDataDeleteAction(uint,uint,uint,QString)",
                "onGuiRequestPresenceSimulationDataDeleteAction(uint,uint,uint,QString)" },
            { "dbRequestPresenceSimulationDataDeleteHour(uint,uint)",
                "onGuiRequestPresenceSimulationDataDeleteHour(uint,uint)" },
            { "dbRequestPresenceSimulationDataDeleteDay(uint)",
                "onGuiRequestPresenceSimulationDataDeleteDay(uint)" },
            { "dbRequestPresenceSimulationDataDelete()", "onGuiRequestPresenceSimulationDataDelete()" },
            { "dbRequestGetRtSystemDateTime()", "onGuiRequestGetRtSystemDateTime()" },
            { "dbRequestSetSmartbuttons(QJsonObject)", "onGuiRequestSetSmartbuttons(QJsonObject)" },
            { "dbRequestSetSmartbuttonScenario(QString,QString)",
                "onGuiRequestSetSmartbuttonScenario(QString,QString)" },
            { "dbRequestSetUsers(QJsonObject)", "onGuiRequestSetUsers(QJsonObject)" },
            { "dbRequestSetUser(QString,QJsonObject)", "onGuiRequestSetUser(QString,QJsonObject)" },
            { "dbRequestSetBaosEtsProgrammingMode(bool)", "onGuiRequestSetEtsProgrammingMode(bool)" },
            { "dbRequestRtWriteOnBaosDevice(QString)", "onGuiRequestRtWriteOnBaosDevice(QString)" },
            { "dbRequestRtReloadFromBaosDevice(QString)", "onGuiRequestRtReloadFromBaosDevice(QString)" },
            { "dbRequestGetRtUsers()", "onRequestGetRtUsers()" },
            { "dbRequestDeleteRtUser(QString)", "onRequestDeleteUser(QString)" },
            { "dbRequestSetRtUserEnabled(QString,bool)", "onRequestSetUserEnabled(QString,bool)" },
            { "dbRequestSetRtUserDescription(QString,QString)",
                "onRequestSetUserDescription(QString,QString)" },
            { "dbRequestSetInstallationDescription(QString)",
                "onRequestSetInstallationDescription(QString)" },
            { "dbRequestGetInstallationId()", "onRequestGetInstallationId()" },
            { "dbRequestGetInstallationDescription()", "onRequestGetInstallationDescription()" },
            { "dbRequestSetEnableCloud(bool)", "onRequestSetEnableCloud(bool)" },
            { "dbRequestSetCloudApiToken(QString)", "onRequestSetCloudApiToken(QString)" },
            { "dbRequestGetRtAstronomical()", "onGuiRequestRtGetAstronomical()" },
            { "dbRequestPauseConnection()", "onPauseConnection()" },
            { "dbRequestResumeConnection()", "onResumeConnection()" },
        };
    }

    // Pairs of NetMan signal and slot here, the signal first, as in requestWires, although the
    // sender is now NetMan. Every slot above has one row, in order of declaration.
    static QList<QPair<QByteArray, QByteArray>> processWires()
    {
        // For a new process signal add the slot and its row together. A slot without a row records
        // nothing and is not reported, because connectNetMan checks only what the tables list; a
        // row without a slot is reported under the signal's name.
        return {
            { "processItemChanged(QString,QJsonObject)", "onProcessItemChanged(QString,QJsonObject)" },
            { "processItemsChanged(QJsonObject)", "onProcessItemsChanged(QJsonObject)" },
            { "processDriverKnxChanged(QString,QJsonObject)",
                "onProcessDriverKnxChanged(QString,QJsonObject)" },
            { "processDriverKnxEnabledChanged(bool)", "onProcessDriverKnxEnabledChanged(bool)" },
            { "processDriversKnxChanged(QJsonObject)", "onProcessDriversKnxChanged(QJsonObject)" },
            { "processDriverBaosChanged(QString,QJsonObject)",
                "onProcessDriverBaosChanged(QString,QJsonObject)" },
            { "processDriverBaosEnabledChanged(bool)", "onProcessDriverBaosEnabledChanged(bool)" },
            { "processDriversBaosChanged(QJsonObject)", "onProcessDriversBaosChanged(QJsonObject)" },
            { "processDriverClockChanged(QJsonObject)", "onProcessDriverClockChanged(QJsonObject)" },
            { "processElementChanged(QString,QJsonObject)", "onProcessElementChanged(QString,QJsonObject)" },
            { "processPageStackChanged(QJsonObject)", "onProcessPageStackChanged(QJsonObject)" },
            { "processOptionsChanged(QJsonObject)", "onProcessOptionsChanged(QJsonObject)" },
            { "processSchedulerChanged(QString,QJsonObject)",
                "onProcessSchedulerChanged(QString,QJsonObject)" },
            { "processScenaryChanged(QString,QJsonObject)", "onProcessScenaryChanged(QString,QJsonObject)" },
            { "processRuleChanged(QString,QJsonObject)", "onProcessRuleChanged(QString,QJsonObject)" },
            { "processNotificationChanged(QString,QJsonObject)",
                "onProcessNotificationChanged(QString,QJsonObject)" },
            { "processNotificationEnabledChanged(bool)", "onProcessNotificationEnabledChanged(bool)" },
            { "processStorageChanged(QString,QJsonObject)", "onProcessStorageChanged(QString,QJsonObject)" },
            { "processGuifunctionItemChanged(QString,QString)",
                "onProcessGuifunctionItemChanged(QString,QString)" },
            { "processGeneralChanged(QJsonObject)", "onProcessGeneralChanged(QJsonObject)" },
            { "processPresenceSimulationChanged(QJsonObject)",
                "onProcessPresenceSimulationChanged(QJsonObject)" },
            { "processSmartbuttonsChanged(QJsonObject)", "onProcessSmartbuttonsChanged(QJsonObject)" },
            { "processUsersChanged(QJsonObject)", "onProcessUsersChanged(QJsonObject)" },
            { "processUserChanged(QString,QJsonObject)", "onProcessUserChanged(QString,QJsonObject)" },
            { "processRtScenaryStatusChanged(QString,bool)",
                "onProcessRtScenaryStatusChanged(QString,bool)" },
            { "processRtUserNotificationsChanged(QJsonObject)",
                "onProcessRtUserNotificationsChanged(QJsonObject)" },
            { "processRtSystemNotificationsChanged(QJsonObject)",
                "onProcessRtSystemNotificationsChanged(QJsonObject)" },
            { "processRtPresenceSimulationChanged(QJsonObject)",
                "onProcessRtPresenceSimulationChanged(QJsonObject)" },
            { "processPresenceSimulationDataChanged(QJsonObject)",
                "onProcessPresenceSimulationDataChanged(QJsonObject)" },
            { "processPresenceSimulationError(int,QString)",
                "onProcessPresenceSimulationError(int,QString)" },
            { "processRtSystemDateTime(QDateTime)", "onProcessRtSystemDateTime(QDateTime)" },
            { "processRtScenarySmartbuttonStatusChanged(QString,QString)",
                "onProcessRtScenarySmartbuttonStatusChanged(QString,QString)" },
            { "processRtDriverKnxInterfacesChanged(QJsonArray)",
                "onProcessRtDriverKnxInterfacesChanged(QJsonArray)" },
            { "processRtDriverKnxStatusChanged(QJsonObject)",
                "onProcessRtDriverKnxStatusChanged(QJsonObject)" },
            { "processRtDriverBaosInterfacesChanged(QJsonArray)",
                "onProcessRtDriverBaosInterfacesChanged(QJsonArray)" },
            { "processRtDriverBaosStatusChanged(QJsonObject)",
                "onProcessRtDriverBaosStatusChanged(QJsonObject)" },
            { "processRtUsersChanged(QJsonObject)", "onProcessRtUsersChanged(QJsonObject)" },
            { "processRtUserChanged(QString,QJsonObject)", "onProcessRtUserChanged(QString,QJsonObject)" },
            { "processRtInstallationChanged(QJsonObject)", "onProcessRtInstallationChanged(QJsonObject)" },
            { "processRtInstallationIdChanged(QString)", "onProcessRtInstallationIdChanged(QString)" },
            { "processRtInstallationDescriptionChanged(QString)",
                "onProcessRtInstallationDescriptionChanged(QString)" },
            { "processRtInstallationMasterChanged(QString)",
                "onProcessRtInstallationMasterChanged(QString)" },
            { "processRtInstallationCloudEnabledChanged(bool)",
                "onProcessRtInstallationCloudEnabledChanged(bool)" },
            { "processRtInstallationCloudTokenChanged(QString)",
                "onProcessRtInstallationCloudTokenChanged(QString)" },
            { "processRtAstronomicalChanged(QJsonObject)", "onProcessRtAstronomicalChanged(QJsonObject)" },
            { "processRtDriverKnxInterfaceSetAddressFailed()",
                "onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed()" },
            { "rtWriteOnBaosDeviceRunning(bool)", "onRtWriteOnDeviceRunning(bool)" },
            { "migrationStarted(QString,QString,QString)", "onMigrationStarted(QString,QString,QString)" },
            { "migrationFinished(QString,QString,QString,int)",
                "onMigrationFinished(QString,QString,QString,int)" },
        };
    }
};
