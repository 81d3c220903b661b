/*
 * Joins the database manager and a network manager object by Qt signatures held as text, and
 * fetches a few values from the network manager with a bounded wait. Two tables list the request
 * and change links; connectNetMan() and disconnectNetMan() switch them together, while the user
 * list pair is tied to the object itself by setNetman(). Connections are queued, so a slot runs in
 * its receiver's thread and the sender does not wait. The read calls post a function to the
 * network manager's thread and wait for its answer until the manager's response timeout. The flag
 * m_netman_connected, kept in the manager, carries the wanted state over a change of network
 * manager.
 */
#include "netmanlink.h"

#include "dbman.h"

#include <database/engine/consistency.h>

#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace {

// Signatures are stored bare, without the code digit that the SIGNAL and SLOT macros put in front;
// signalCode() and slotCode() add it when a link is used. Because they are text, a misspelt entry
// still compiles and shows up only at run time, in tablesMatch() or connectQueued().
struct Link
{
    // A signal of the sender. The sender is the manager for requestLinks and the network manager
    // for changeLinks, so the table decides the direction.
    const char* from;
    const char* to;
};

// Requests: the manager's signal, the network manager's slot.
const Link requestLinks[] = {
    { "dbRequestSetItem(QString,QJsonObject)", "onGuiRequestSetItem(QString,QJsonObject)" },
    { "dbRequestSetItems(QJsonObject)", "onGuiRequestSetItems(QJsonObject)" },
    { "dbRequestGetItem(QString)", "onGuiRequestGetItem(QString)" },
    { "dbRequestSetElement(QString,QJsonObject)", "onGuiRequestSetElement(QString,QJsonObject)" },
    { "dbRequestSetDb(QJsonObject)", "onGuiRequestSetDb(QJsonObject)" },
    { "dbRequestSetDriverKnx(QString,QJsonObject)", "onGuiRequestSetDriverKnx(QString,QJsonObject)" },
    { "dbRequestSetDriverBaos(QString,QJsonObject)", "onGuiRequestSetDriverBaos(QString,QJsonObject)" },
    { "dbRequestSetPageStack(QJsonObject)", "onGuiRequestSetPageStack(QJsonObject)" },
    { "dbRequestSetOptions(QJsonObject)", "onGuiRequestSetOptions(QJsonObject)" },
    { "dbRequestSetScheduler(QString,QJsonObject)", "onGuiRequestSetScheduler(QString,QJsonObject)" },
    { "dbRequestSetScenary(QString,QJsonObject)", "onGuiRequestSetScenary(QString,QJsonObject)" },
    { "dbRequestSetRule(QString,QJsonObject)", "onGuiRequestSetRule(QString,QJsonObject)" },
    { "dbRequestSetNotification(QString,QJsonObject)", "onGuiRequestSetNotification(QString,QJsonObject)" },
    { "dbRequestSetNotificationsEnabled(bool)", "onGuiRequestSetNotificationsEnabled(bool)" },
    { "dbRequestGetRtDriverKnxInterfaces()", "onRequestGetRtDriverKnxInterfaces()" },
    { "dbRequestGetRtDriverKnxStatus()", "onRequestGetRtDriverKnxStatus()" },
    { "dbRequestDriverKnxInterfaceSetPhysicalAddress(int,QString)",
        "onRequestDriverKnxInterfaceSetPhysicalAddress(int,QString)" },
    { "dbRequestGetRtDriverBaosInterfaces()", "onRequestGetRtDriverBaosInterfaces()" },
    { "dbRequestGetRtDriverBaosStatus()", "onRequestGetRtDriverBaosStatus()" },
    { "dbRequestScenaryTrigger(QString,bool)", "onRequestScenaryTrigger(QString,bool)" },
    { "dbRequestSetRtUserEnabled(QString,bool)", "onRequestSetUserEnabled(QString,bool)" },
    { "dbRequestSetRtUserDescription(QString,QString)", "onRequestSetUserDescription(QString,QString)" },
    { "dbRequestSetStorage(QString,QJsonObject)", "onRequestSetStorage(QString,QJsonObject)" },
    { "dbUpdateGuifunctionKeyList(QStringList)", "updateGuifunctionKeyList(QStringList)" },
    { "dbRequestDeleteRtUser(QString)", "onRequestDeleteUser(QString)" },
    { "dbRequestSetInstallationDescription(QString)", "onRequestSetInstallationDescription(QString)" },
    { "dbRequestSetEnableCloud(bool)", "onRequestSetEnableCloud(bool)" },
    { "dbRequestSetCloudApiToken(QString)", "onRequestSetCloudApiToken(QString)" },
    { "rtNotificationsClear(bool,bool)", "onGuiRequestClearRtNotifications(bool,bool)" },
    { "dbRequestGetInstallationId()", "onRequestGetInstallationId()" },
    { "dbRequestGetInstallationDescription()", "onRequestGetInstallationDescription()" },
    { "dbRequestSetGeneral(QJsonObject)", "onGuiRequestSetGeneral(QJsonObject)" },
    { "dbRequestGetRtAstronomical()", "onGuiRequestRtGetAstronomical()" },
    { "dbRequestSetDriverClock(QJsonObject)", "onGuiRequestSetDriverClock(QJsonObject)" },
    { "dbRequestSetPresenceSimulation(QJsonObject)", "onGuiRequestSetPresenceSimulation(QJsonObject)" },
    { "dbRequestGetRtPresenceSimulation()", "onGuiRequestRtGetPresenceSimulation()" },
    { "dbRequestGetPresenceSimulationData()", "onGuiRequestGetPresenceSimulationData()" },
    { "dbRequestPresenceSimulationDataSetAction(uint,uint,uint,QString,QString)",
        "onGuiRequestPresenceSimulationDataSetAction(uint,uint,uint,QString,QString)" },
    { "dbRequestPresenceSimulationDataDeleteAction(uint,uint,uint,QString)",
        "onGuiRequestPresenceSimulationDataDeleteAction(uint,uint,uint,QString)" },
    { "dbRequestPresenceSimulationDataDeleteHour(uint,uint)", "onGuiRequestPresenceSimulationDataDeleteHour(uint,uint)" },
    { "dbRequestPresenceSimulationDataDeleteDay(uint)", "onGuiRequestPresenceSimulationDataDeleteDay(uint)" },
    { "dbRequestPresenceSimulationDataDelete()", "onGuiRequestPresenceSimulationDataDelete()" },
    { "dbRequestGetRtSystemDateTime()", "onGuiRequestGetRtSystemDateTime()" },
    { "dbRequestSetSmartbuttons(QJsonObject)", "onGuiRequestSetSmartbuttons(QJsonObject)" },
    { "dbRequestSetSmartbuttonScenario(QString,QString)", "onGuiRequestSetSmartbuttonScenario(QString,QString)" },
    { "dbRequestSetUsers(QJsonObject)", "onGuiRequestSetUsers(QJsonObject)" },
    { "dbRequestSetUser(QString,QJsonObject)", "onGuiRequestSetUser(QString,QJsonObject)" },
    { "dbRequestSetBaosEtsProgrammingMode(bool)", "onGuiRequestSetEtsProgrammingMode(bool)" },
    { "dbRequestRtWriteOnBaosDevice(QString)", "onGuiRequestRtWriteOnBaosDevice(QString)" },
    { "dbRequestRtReloadFromBaosDevice(QString)", "onGuiRequestRtReloadFromBaosDevice(QString)" },
    { "dbRequestPauseConnection()", "onPauseConnection()" },
    { "dbRequestResumeConnection()", "onResumeConnection()" },
};

// Changes: the network manager's signal, the manager's slot. No network
// manager emits processRtInstallationChanged, so it is left out.
const Link changeLinks[] = {
    { "processItemChanged(QString,QJsonObject)", "onProcessItemChanged(QString,QJsonObject)" },
    { "processItemsChanged(QJsonObject)", "onProcessItemsChanged(QJsonObject)" },
    { "processElementChanged(QString,QJsonObject)", "onProcessElementChanged(QString,QJsonObject)" },
    { "processPageStackChanged(QJsonObject)", "onProcessPageStackChanged(QJsonObject)" },
    { "processOptionsChanged(QJsonObject)", "onProcessOptionsChanged(QJsonObject)" },
    { "processDriverKnxChanged(QString,QJsonObject)", "onProcessDriverKnxChanged(QString,QJsonObject)" },
    { "processDriverBaosChanged(QString,QJsonObject)", "onProcessDriverBaosChanged(QString,QJsonObject)" },
    { "processDriversKnxChanged(QJsonObject)", "onProcessDriversKnxChanged(QJsonObject)" },
    { "processDriversBaosChanged(QJsonObject)", "onProcessDriversBaosChanged(QJsonObject)" },
    { "processDriverKnxEnabledChanged(bool)", "onProcessDriverKnxEnabledChanged(bool)" },
    { "processDriverBaosEnabledChanged(bool)", "onProcessDriverBaosEnabledChanged(bool)" },
    { "processDriverClockChanged(QJsonObject)", "onProcessDriverClockChanged(QJsonObject)" },
    { "processSchedulerChanged(QString,QJsonObject)", "onProcessSchedulerChanged(QString,QJsonObject)" },
    { "processScenaryChanged(QString,QJsonObject)", "onProcessScenaryChanged(QString,QJsonObject)" },
    { "processRuleChanged(QString,QJsonObject)", "onProcessRuleChanged(QString,QJsonObject)" },
    { "processNotificationChanged(QString,QJsonObject)", "onProcessNotificationChanged(QString,QJsonObject)" },
    { "processNotificationEnabledChanged(bool)", "onProcessNotificationEnabledChanged(bool)" },
    { "processStorageChanged(QString,QJsonObject)", "onProcessStorageChanged(QString,QJsonObject)" },
    { "processGuifunctionItemChanged(QString,QString)", "onProcessGuifunctionItemChanged(QString,QString)" },
    { "processGeneralChanged(QJsonObject)", "onProcessGeneralChanged(QJsonObject)" },
    { "processPresenceSimulationChanged(QJsonObject)", "onProcessPresenceSimulationChanged(QJsonObject)" },
    { "processSmartbuttonsChanged(QJsonObject)", "onProcessSmartbuttonsChanged(QJsonObject)" },
    { "processUsersChanged(QJsonObject)", "onProcessUsersChanged(QJsonObject)" },
    { "processUserChanged(QString,QJsonObject)", "onProcessUserChanged(QString,QJsonObject)" },
    { "processRtDriverKnxInterfacesChanged(QJsonArray)", "onProcessRtDriverKnxInterfacesChanged(QJsonArray)" },
    { "processRtDriverKnxStatusChanged(QJsonObject)", "onProcessRtDriverKnxStatusChanged(QJsonObject)" },
    { "processRtDriverKnxInterfaceSetAddressFailed()", "onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed()" },
    { "processRtDriverBaosInterfacesChanged(QJsonArray)", "onProcessRtDriverBaosInterfacesChanged(QJsonArray)" },
    { "processRtDriverBaosStatusChanged(QJsonObject)", "onProcessRtDriverBaosStatusChanged(QJsonObject)" },
    { "processRtScenaryStatusChanged(QString,bool)", "onProcessRtScenaryStatusChanged(QString,bool)" },
    { "processRtScenarySmartbuttonStatusChanged(QString,QString)",
        "onProcessRtScenarySmartbuttonStatusChanged(QString,QString)" },
    { "processRtUserChanged(QString,QJsonObject)", "onProcessRtUserChanged(QString,QJsonObject)" },
    { "processRtInstallationIdChanged(QString)", "onProcessRtInstallationIdChanged(QString)" },
    { "processRtInstallationDescriptionChanged(QString)", "onProcessRtInstallationDescriptionChanged(QString)" },
    { "processRtInstallationMasterChanged(QString)", "onProcessRtInstallationMasterChanged(QString)" },
    { "processRtUserNotificationsChanged(QJsonObject)", "onProcessRtUserNotificationsChanged(QJsonObject)" },
    { "processRtSystemNotificationsChanged(QJsonObject)", "onProcessRtSystemNotificationsChanged(QJsonObject)" },
    { "processRtAstronomicalChanged(QJsonObject)", "onProcessRtAstronomicalChanged(QJsonObject)" },
    { "processRtPresenceSimulationChanged(QJsonObject)", "onProcessRtPresenceSimulationChanged(QJsonObject)" },
    { "processPresenceSimulationDataChanged(QJsonObject)", "onProcessPresenceSimulationDataChanged(QJsonObject)" },
    { "processPresenceSimulationError(int,QString)", "onProcessPresenceSimulationError(int,QString)" },
    { "processRtSystemDateTime(QDateTime)", "onProcessRtSystemDateTime(QDateTime)" },
    { "rtWriteOnBaosDeviceRunning(bool)", "onRtWriteOnDeviceRunning(bool)" },
};

// One text serves both ends: the check object's signal and the manager's slot carry the same
// signature.
const char* const consistencySignal = "onPersistentConsistencyInRun(bool)";

// Builds the string the SIGNAL macro would give, so that a signature read from a table can go to
// the text form of QObject::connect. For "dbRequestGetItem(QString)" the result is
// "2dbRequestGetItem(QString)".
QByteArray signalCode(const char* signature)
{
    return QByteArray::number(QSIGNAL_CODE) + QMetaObject::normalizedSignature(signature);
}

// The slot counterpart, with code 1: "onPauseConnection()" becomes "1onPauseConnection()". The
// code is a single digit, which is why lookups elsewhere skip exactly one character.
QByteArray slotCode(const char* signature)
{
    return QByteArray::number(QSLOT_CODE) + QMetaObject::normalizedSignature(signature);
}

// Meeting point of the waiting thread and the worker in callBounded(). The mutex guards the three
// values below it. The flag answered is separate from ok because a failed invocation is an answer
// too and must end the wait at once instead of letting it run into the timeout.
template <typename R>
struct Answer
{
    QMutex mutex;
    QWaitCondition done;
    bool answered = false;
    bool ok = false;
    R value {};
};

// Calls the argument-less invokable `name` of target on target's thread and
// waits for its result at most timeout ms; the GUI thread never blocks
// without end on a busy or stopped worker.
template <typename R>
bool callBounded(QObject* target, const char* name, R& result, int timeout)
{
    // On this and the other early returns result keeps the value the caller gave it.
    if (!target)
        return false;
    const QMetaObject* meta = target->metaObject();
    QMetaMethod method;
    // Index 0 belongs to the topmost base class, so inherited methods are searched as well and the
    // first match wins.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod candidate = meta->method(i);
        if (candidate.name() == name && candidate.parameterCount() == 0) {
            method = candidate;
            break;
        }
    }
    if (!method.isValid()) {
        qWarning("Network manager has no call %s", name);
        return false;
    }
    const QByteArray typeName(method.typeName());
    // This also registers R if that has not happened yet, so it has to come before the lookup by
    // name below.
    const int expected = qMetaTypeId<R>();
    // The invocation writes through a plain pointer to an R. It is handed the method's own type
    // name, so Qt's check of the return type cannot notice a mismatch; this comparison is what
    // keeps a value of another type out of that storage. A type name unknown to QMetaType fails
    // here too.
    if (QMetaType::type(typeName.constData()) != expected) {
        qWarning("Network manager's %s answers %s, not what the manager reads", name, typeName.constData());
        return false;
    }
    // On the same thread a queued call could not run while this function waits, so the wait would
    // always end in a timeout. The method is called directly instead, and the timeout does not
    // apply.
    if (target->thread() == QThread::currentThread())
        return method.invoke(target, Qt::DirectConnection, QReturnArgument<R>(typeName.constData(), result));

    // Shared ownership is needed because the caller may give up and return while the call is still
    // queued or running. The late worker then writes into an object that it keeps alive itself,
    // not into the caller's stack.
    auto answer = std::make_shared<Answer<R>>();
    // With target as context the function runs on target's thread. If target is destroyed first,
    // Qt drops the function and the wait below simply runs out.
    const bool queued = QMetaObject::invokeMethod(
        target,
        [target, method, typeName, answer] {
            R value {};
            // The call runs before the mutex is taken. A timed wait must get the mutex back before
            // it can return, so a slow call made under the lock would hold up the caller beyond
            // its deadline.
            const bool ok = method.invoke(target, Qt::DirectConnection, QReturnArgument<R>(typeName.constData(), value));
            QMutexLocker lock(&answer->mutex);
            answer->value = value;
            answer->ok = ok;
            answer->answered = true;
            answer->done.wakeAll();
        },
        Qt::QueuedConnection);
    if (!queued)
        return false;
    QMutexLocker lock(&answer->mutex);
    // A fixed point in time, not a span for each wait: with a timeout of 3000 ms and a spurious
    // wake-up after 1000 ms, 2000 ms remain.
    const QDeadlineTimer deadline(timeout);
    // The flag is tested before the first wait, since the worker may have finished already and its
    // wakeAll() would then have reached nobody.
    while (!answer->answered) {
        if (!answer->done.wait(&answer->mutex, deadline))
            break;
    }
    // The flag decides, not the result of the wait, so an answer that arrives just as the deadline
    // passes still counts.
    if (!answer->answered) {
        qWarning("Network manager did not answer %s within %d ms", name, timeout);
        return false;
    }
    // When the worker answered but the invocation failed, this stores a default value in result
    // and the return value is false.
    result = answer->value;
    return answer->ok;
}

} // namespace

// Makes no connection; that starts with setNetman(). The owner is used without a null check by the
// other methods, so it must be valid.
DbManNetLink::DbManNetLink(DbMan* owner)
    : m_owner(owner)
{
}

// True means that the link is in place afterwards, whether it was made now or existed before.
bool DbManNetLink::connectQueued(QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    if (!sender || !receiver)
        return false;
    // Kept in named variables because the character pointers taken from them are used down to the
    // end of the function.
    const QByteArray from = signalCode(signal);
    const QByteArray to = slotCode(slot);
    // UniqueConnection lets connectNetMan() run twice without a request being delivered twice.
    // Queued arguments are copied, so their types must be known to QMetaType. The cast is needed
    // because combining the two enum values gives an integer.
    const auto type = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);
    if (QObject::connect(sender, from.constData(), receiver, to.constData(), type))
        return true;
    // A unique connection that exists already is refused too; only a
    // missing member is a fault.
    const bool present = sender->metaObject()->indexOfSignal(from.constData() + 1) >= 0
        && receiver->metaObject()->indexOfMethod(to.constData() + 1) >= 0;
    if (!present)
        qWarning("Cannot connect %s to %s", signal, slot);
    return present;
}

// Removes just this one pair and ignores a pair that was not connected. Calls that were already
// queued are still delivered afterwards.
void DbManNetLink::disconnectQueued(QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    if (!sender || !receiver)
        return;
    QObject::disconnect(sender, signalCode(signal).constData(), receiver, slotCode(slot).constData());
}

// Swaps the network manager while keeping the connected or disconnected state. The old object's
// links must be cut before m_netman is replaced, because the disconnect methods find their peer
// through that member. Returns whether the link signatures exist on both sides, which is false for
// a null netman.
bool DbManNetLink::setNetman(QObject* netman)
{
    if (netman == m_netman)
        return tablesMatch();
    // Remembered first, because disconnectNetMan() clears the flag.
    const bool wasConnected = m_owner->m_netman_connected;
    if (wasConnected)
        disconnectNetMan();
    disconnectLifelong();
    m_netman = netman;
    connectLifelong();
    // Also runs for a null netman, where it only sets the flag again. After setNetman(nullptr) in
    // the connected state, the next setNetman() with an object therefore connects the tables by
    // itself.
    if (wasConnected)
        connectNetMan();
    return tablesMatch();
}

// Looks signatures up without connecting anything. It goes through all entries instead of stopping
// at the first miss, so the log names each broken link. It checks that both members exist, not
// that their arguments fit each other.
bool DbManNetLink::tablesMatch() const
{
    if (!m_netman)
        return false;
    auto has = [](const QObject* object, const QByteArray& code) {
        // Skips the code digit, which is not part of the signature. indexOfMethod() finds signals
        // and slots alike, so one test serves both ends.
        return object->metaObject()->indexOfMethod(code.constData() + 1) >= 0;
    };
    bool match = true;
    auto check = [&](const QObject* sender, const char* signal, const QObject* receiver, const char* slot) {
        if (has(sender, signalCode(signal)) && has(receiver, slotCode(slot)))
            return;
        qCritical("The database manager cannot link %s to %s", signal, slot);
        match = false;
    };
    for (const Link& link : requestLinks)
        check(m_owner, link.from, m_netman, link.to);
    for (const Link& link : changeLinks)
        check(m_netman, link.from, m_owner, link.to);
    // The user list pair is in neither table and has to be checked by hand. Its signatures must
    // stay the same here, in connectLifelong() and in disconnectLifelong().
    check(m_owner, "dbRequestGetRtUsers()", m_netman, "onRequestGetRtUsers()");
    check(m_netman, "processRtUsersChanged(QJsonObject)", m_owner, "onProcessRtUsersChanged(QJsonObject)");
    return match;
}

// These links survive disconnectNetMan(), so the user list can be requested and received while the
// tables are disconnected. With no network manager both calls do nothing.
void DbManNetLink::connectLifelong()
{
    connectQueued(m_owner, "dbRequestGetRtUsers()", m_netman, "onRequestGetRtUsers()");
    connectQueued(m_netman, "processRtUsersChanged(QJsonObject)", m_owner, "onProcessRtUsersChanged(QJsonObject)");
}

void DbManNetLink::disconnectLifelong()
{
    disconnectQueued(m_owner, "dbRequestGetRtUsers()", m_netman, "onRequestGetRtUsers()");
    disconnectQueued(m_netman, "processRtUsersChanged(QJsonObject)", m_owner, "onProcessRtUsersChanged(QJsonObject)");
}

// Can block for up to the manager's response timeout, because it asks the network manager for its
// check object.
void DbManNetLink::connectNetMan()
{
    // Set even without a network manager: the flag records what is wanted, and setNetman() acts on
    // it later.
    m_owner->m_netman_connected = true;
    if (!m_netman)
        return;
    for (const Link& link : requestLinks)
        connectQueued(m_owner, link.from, m_netman, link.to);
    for (const Link& link : changeLinks)
        connectQueued(m_netman, link.from, m_owner, link.to);
    // The network manager makes its database anew at every start, so the
    // check object is looked up each time.
    m_consistency = persistentConsistency();
    // Without an answer only this one link is left out; the table links made above stay.
    if (m_consistency)
        connectQueued(m_consistency, consistencySignal, m_owner, consistencySignal);
}

// Cuts the table links and the check object's link, and leaves the user list pair to setNetman().
void DbManNetLink::disconnectNetMan()
{
    m_owner->m_netman_connected = false;
    if (m_netman) {
        for (const Link& link : requestLinks)
            disconnectQueued(m_owner, link.from, m_netman, link.to);
        for (const Link& link : changeLinks)
            disconnectQueued(m_netman, link.from, m_owner, link.to);
    }
    // Stands outside the test of m_netman because the sender is a separate object, whose link has
    // to go even when there is no network manager.
    if (m_consistency)
        disconnectQueued(m_consistency, consistencySignal, m_owner, consistencySignal);
    m_consistency = nullptr;
}

// The type of cloud selects R, so it must match the return type of the invokable exactly;
// otherwise callBounded() refuses the call. False means no usable answer, and after a timeout
// cloud is unchanged.
bool DbManNetLink::rtInstallationCloud(QPair<bool, QString>& cloud) const
{
    return callBounded(m_netman.data(), "getRtInstallationCloud", cloud, m_owner->responseTimeout());
}

bool DbManNetLink::rtSmartbuttonState(QPair<QString, QString>& state) const
{
    return callBounded(m_netman.data(), "getRtSmartbuttonState", state, m_owner->responseTimeout());
}

bool DbManNetLink::rtNotifications(QPair<QJsonObject, QJsonObject>& notifications) const
{
    return callBounded(m_netman.data(), "getRtNotifications", notifications, m_owner->responseTimeout());
}

// A null result covers a missing network manager, a refused call, a timeout and a null answer
// alike; connectNetMan() treats them the same. Returning the pointer as QObject needs the full
// class definition from consistency.h.
QObject* DbManNetLink::persistentConsistency() const
{
    database::engine::persistent_consistency_t* check = nullptr;
    if (!callBounded(m_netman.data(), "getPersistentConsistency", check, m_owner->responseTimeout()))
        return nullptr;
    return check;
}
