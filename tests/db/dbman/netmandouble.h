/*
 * Each slot passes its own name and arguments to record(), and a test reads them back as copies
 * through received() or receivedNames(). Item and user requests then ask answers() whether to emit
 * the matching change signal; the other requests are only recorded. One mutex guards the list, the
 * answering switches and the prepared replies, because a test sets and reads them from its own
 * thread while the slots run on the double's thread. Prepared replies must be set before the code
 * under test asks for them, since setting them emits nothing.
 */
#pragma once

// A stand-in for the network manager: the slots and signals the manager is
// wired to by name, on a thread of its own. It records every request it
// receives (and on which thread), and answers item and user requests with
// the change signal a core's answer would cause, unless told to stay silent.

#include <database/engine/consistency.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <QVariantList>

struct Received
{
    // Equals the slot's name exactly, so tests can search for it by that text.
    QString name;
    // In the order of the slot's parameters; empty for a slot that takes none.
    QVariantList args;
    // True if the slot ran on the thread the double lives in, which shows that the call was queued
    // and not made directly from the caller's thread.
    bool onOwnThread = false;
};

// The slot and its recorded name come from the same macro argument, so the two cannot differ.
#define REQUEST0(name)                                                                                      \
    void name() { record(#name, {}); }
// fromValue() keeps the declared type, so a bool or a QJsonObject can be taken out of the record
// unchanged.
#define REQUEST1(name, A)                                                                                   \
    void name(A a) { record(#name, { QVariant::fromValue(a) }); }
// A parameter type with a comma in it, such as a QPair, would be split by the preprocessor and
// cannot be passed here.
#define REQUEST2(name, A, B)                                                                                \
    void name(A a, B b) { record(#name, { QVariant::fromValue(a), QVariant::fromValue(b) }); }

class NetManDouble : public QObject
{
    Q_OBJECT

public:
    NetManDouble()
    {
        // As a child of the double it follows it through moveToThread() and is deleted with it.
        m_consistency = new database::engine::persistent_consistency_t(this);
    }

    // Whether item and user requests are answered.
    void setAnswering(bool answering)
    {
        QMutexLocker lock(&m_mutex);
        m_answering = answering;
    }
    // Keys whose requests go unanswered even while answering.
    void setSilentKeys(const QStringList& keys)
    {
        QMutexLocker lock(&m_mutex);
        m_silentKeys = keys;
    }
    // Returns a copy taken under the lock, so the caller can walk through it while further
    // requests are being appended.
    QList<Received> received() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }
    // Does not lock here, because received() does: QMutex is not recursive, and locking it twice
    // on one thread would hang.
    QStringList receivedNames() const
    {
        QStringList names;
        for (const Received& r : received())
            names << r.name;
        return names;
    }
    // Forgets the requests only; the answering switches and the prepared replies stay as they
    // were.
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_received.clear();
    }
    // Sets what getRtInstallationCloud() returns from now on, without telling a store that has
    // already read it.
    void setCloud(bool enabled, const QString& token)
    {
        QMutexLocker lock(&m_mutex);
        m_cloud = qMakePair(enabled, token);
    }

    // Invokable, so that it can be called by name through the meta-object system, like the slots.
    Q_INVOKABLE QPair<bool, QString> getRtInstallationCloud()
    {
        QMutexLocker lock(&m_mutex);
        return m_cloud;
    }
    // The order matters to the reader of the pair: system notifications first, user notifications
    // second.
    void setNotifications(const QJsonObject& system, const QJsonObject& user)
    {
        QMutexLocker lock(&m_mutex);
        m_notifications = qMakePair(system, user);
    }
    Q_INVOKABLE QPair<QJsonObject, QJsonObject> getRtNotifications()
    {
        QMutexLocker lock(&m_mutex);
        return m_notifications;
    }
    // A constant reply, so no lock is needed.
    Q_INVOKABLE QPair<QString, QString> getRtSmartbuttonState() { return qMakePair(QStringLiteral("rec"), QStringLiteral("3")); }
    // The pointer is set once in the constructor and stays owned by the double; callers must not
    // delete it.
    Q_INVOKABLE database::engine::persistent_consistency_t* getPersistentConsistency() { return m_consistency; }

public slots:
    void onGuiRequestSetItem(QString key, QJsonObject json)
    {
        // Recorded before the answer goes out, so a test that sees the effect of the answer also
        // finds the request.
        record("onGuiRequestSetItem", { key, json });
        // answers() has released the mutex by the time the signal is emitted, so a directly
        // connected receiver may call back into the double. The object is echoed as it came, an
        // empty one included.
        if (answers(key))
            emit processItemChanged(key, json);
    }
    void onGuiRequestGetItem(QString key)
    {
        record("onGuiRequestGetItem", { key });
        // The double holds no items, so it makes one up from the key: a request for "2" is
        // answered with the name "core's 2".
        if (answers(key))
            emit processItemChanged(key, QJsonObject { { "name", "core's " + key } });
    }
    // Follows the item path, with the same switch and the same silent keys, but answers with the
    // user signal.
    void onGuiRequestSetUser(QString key, QJsonObject json)
    {
        record("onGuiRequestSetUser", { key, json });
        if (answers(key))
            emit processUserChanged(key, json);
    }
    // From here on the requests get no answer, whatever setAnswering() says; a test that needs one
    // emits the change signal itself.
    REQUEST1(onGuiRequestSetItems, QJsonObject)
    REQUEST2(onGuiRequestSetElement, QString, QJsonObject)
    REQUEST1(onGuiRequestSetDb, QJsonObject)
    REQUEST2(onGuiRequestSetDriverKnx, QString, QJsonObject)
    REQUEST2(onGuiRequestSetDriverBaos, QString, QJsonObject)
    REQUEST1(onGuiRequestSetPageStack, QJsonObject)
    REQUEST1(onGuiRequestSetOptions, QJsonObject)
    REQUEST2(onGuiRequestSetScheduler, QString, QJsonObject)
    REQUEST2(onGuiRequestSetScenary, QString, QJsonObject)
    REQUEST2(onGuiRequestSetRule, QString, QJsonObject)
    REQUEST2(onGuiRequestSetNotification, QString, QJsonObject)
    REQUEST1(onGuiRequestSetNotificationsEnabled, bool)
    REQUEST0(onRequestGetRtDriverKnxInterfaces)
    REQUEST0(onRequestGetRtDriverKnxStatus)
    REQUEST2(onRequestDriverKnxInterfaceSetPhysicalAddress, int, QString)
    REQUEST0(onRequestGetRtDriverBaosInterfaces)
    REQUEST0(onRequestGetRtDriverBaosStatus)
    REQUEST2(onRequestScenaryTrigger, QString, bool)
    REQUEST2(onRequestSetUserEnabled, QString, bool)
    REQUEST2(onRequestSetUserDescription, QString, QString)
    REQUEST2(onRequestSetStorage, QString, QJsonObject)
    REQUEST1(onRequestDeleteUser, QString)
    REQUEST1(onRequestSetInstallationDescription, QString)
    REQUEST1(onRequestSetEnableCloud, bool)
    REQUEST1(onRequestSetCloudApiToken, QString)
    REQUEST2(onGuiRequestClearRtNotifications, bool, bool)
    REQUEST0(onRequestGetInstallationId)
    REQUEST0(onRequestGetInstallationDescription)
    REQUEST1(onGuiRequestSetGeneral, QJsonObject)
    REQUEST0(onGuiRequestRtGetAstronomical)
    REQUEST1(onGuiRequestSetDriverClock, QJsonObject)
    REQUEST1(onGuiRequestSetPresenceSimulation, QJsonObject)
    REQUEST0(onGuiRequestRtGetPresenceSimulation)
    REQUEST0(onGuiRequestGetPresenceSimulationData)
    void onGuiRequestPresenceSimulationDataSetAction(uint d, uint h, uint m, QString k, QString v)
    {
        // The macros stop at two parameters, so the longer slots are written out and build their
        // argument list by hand.
        record("onGuiRequestPresenceSimulationDataSetAction", { d, h, m, k, v });
    }
    void onGuiRequestPresenceSimulationDataDeleteAction(uint d, uint h, uint m, QString k)
    {
        record("onGuiRequestPresenceSimulationDataDeleteAction", { d, h, m, k });
    }
    REQUEST2(onGuiRequestPresenceSimulationDataDeleteHour, uint, uint)
    REQUEST1(onGuiRequestPresenceSimulationDataDeleteDay, uint)
    REQUEST0(onGuiRequestPresenceSimulationDataDelete)
    REQUEST0(onGuiRequestGetRtSystemDateTime)
    REQUEST1(onGuiRequestSetSmartbuttons, QJsonObject)
    REQUEST2(onGuiRequestSetSmartbuttonScenario, QString, QString)
    REQUEST1(onGuiRequestSetUsers, QJsonObject)
    REQUEST1(onGuiRequestSetEtsProgrammingMode, bool)
    REQUEST1(onGuiRequestRtWriteOnBaosDevice, QString)
    REQUEST1(onGuiRequestRtReloadFromBaosDevice, QString)
    REQUEST0(onPauseConnection)
    REQUEST0(onResumeConnection)
    REQUEST0(onRequestGetRtUsers)
    REQUEST2(onRealtimeSystemNotificationSetRead, QString, bool)
    REQUEST2(onRealtimeUserNotificationSetRead, QString, bool)

signals:
    // Parameter types are part of a signal's signature, so a connection made by name fails if one
    // of them differs. The double itself emits this signal and processUserChanged; tests emit
    // others on its thread.
    void processItemChanged(QString, QJsonObject);
    void processItemsChanged(QJsonObject);
    void processElementChanged(QString, QJsonObject);
    void processPageStackChanged(QJsonObject);
    void processOptionsChanged(QJsonObject);
    void processDriverKnxChanged(QString, QJsonObject);
    void processDriverBaosChanged(QString, QJsonObject);
    void processDriversKnxChanged(QJsonObject);
    void processDriversBaosChanged(QJsonObject);
    void processDriverKnxEnabledChanged(bool);
    void processDriverBaosEnabledChanged(bool);
    void processDriverClockChanged(QJsonObject);
    void processSchedulerChanged(QString, QJsonObject);
    void processScenaryChanged(QString, QJsonObject);
    void processRuleChanged(QString, QJsonObject);
    void processNotificationChanged(QString, QJsonObject);
    void processNotificationEnabledChanged(bool);
    void processStorageChanged(QString, QJsonObject);
    void processGuifunctionItemChanged(QString, QString);
    void processGeneralChanged(QJsonObject);
    void processPresenceSimulationChanged(QJsonObject);
    void processSmartbuttonsChanged(QJsonObject);
    void processUsersChanged(QJsonObject);
    void processUserChanged(QString, QJsonObject);
    void processRtDriverKnxInterfacesChanged(QJsonArray);
    void processRtDriverKnxStatusChanged(QJsonObject);
    void processRtDriverKnxInterfaceSetAddressFailed();
    void processRtDriverBaosInterfacesChanged(QJsonArray);
    void processRtDriverBaosStatusChanged(QJsonObject);
    void processRtScenaryStatusChanged(QString, bool);
    void processRtScenarySmartbuttonStatusChanged(QString, QString);
    void processRtUserChanged(QString, QJsonObject);
    void processRtUsersChanged(QJsonObject);
    void processRtInstallationChanged(QJsonObject);
    void processRtInstallationIdChanged(QString);
    void processRtInstallationDescriptionChanged(QString);
    void processRtInstallationMasterChanged(QString);
    void processRtInstallationCloudEnabledChanged(bool);
    void processRtInstallationCloudTokenChanged(QString);
    void processRtUserNotificationsChanged(QJsonObject);
    void processRtSystemNotificationsChanged(QJsonObject);
    void processRtAstronomicalChanged(QJsonObject);
    void processRtPresenceSimulationChanged(QJsonObject);
    void processPresenceSimulationDataChanged(QJsonObject);
    void processPresenceSimulationError(int, QString);
    void processRtSystemDateTime(QDateTime);
    void rtWriteOnBaosDeviceRunning(bool);

private:
    void record(const char* name, const QVariantList& args)
    {
        QMutexLocker lock(&m_mutex);
        // thread() is the thread the object was last moved to, so the flag is worked out anew for
        // each request.
        m_received.append({ QString::fromLatin1(name), args, QThread::currentThread() == thread() });
    }
    // For example, with "A" as the only silent key, "B" is answered and "A" is not; with answering
    // off, neither is.
    bool answers(const QString& key)
    {
        QMutexLocker lock(&m_mutex);
        return m_answering && !m_silentKeys.contains(key);
    }

    // Mutable, because the const readers have to lock it too.
    mutable QMutex m_mutex;
    QList<Received> m_received;
    // Answers by default; a test that wants to play the core itself must switch this off first.
    bool m_answering = true;
    QStringList m_silentKeys;
    QPair<QJsonObject, QJsonObject> m_notifications;
    // Until a test sets something else, the cloud is reported as disabled with an empty token.
    QPair<bool, QString> m_cloud { false, QString() };
    database::engine::persistent_consistency_t* m_consistency = nullptr;
};
