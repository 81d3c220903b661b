/*
 * Turns a typed code into a short-lived confirmation, and that confirmation into the logged-in
 * user. check() finds the user by the code's hash, tests the permission and notes the key and the
 * time; login() uses the note up and records the user in the theme. Failed lookups go to
 * wrongCode(), whose lock check() consults before anything else. For a PIN login of a named user,
 * check() therefore has to come first.
 */
#include "applogin.h"

#include "appcore.h"

#include <dbman/dbman.h>
#include <logs/classlogs.h>
#include <theme/theme.h>
#include <userstore/userstore.h>

#include <QElapsedTimer>

namespace {

const QString anonymousKey = QStringLiteral("0");
const QString adminKey = QStringLiteral("99");

// Asked anew on every use, so no pointer is kept; null when there is no database manager.
UserStore* userStore(const AppCore& app)
{
    return app.dbMan() ? app.dbMan()->user_store() : nullptr;
}

} // namespace

AppLogin::AppLogin(AppCore& app)
    : m_app(app), m_clock([] {
        // One timer for all AppLogin objects, started at the first reading. It is monotonic, so
        // setting the system time neither shortens nor extends a lock.
        static const QElapsedTimer started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return started.elapsed();
    })
{ }

int AppLogin::permissionBits(const QString& userKey, int userPerm, const QVariantMap& auth)
{
    // A user missing from the map keeps the own bits even if it names others: with {"3": 4}, user
    // 3 gets 4 and user 5 is unaffected.
    if (auth.isEmpty() || !auth.contains(userKey))
        return userPerm;
    // An entry that is no number grants nothing rather than falling back to
    // the user's own (wider) bits.
    bool ok = false;
    const int bits = auth.value(userKey).toInt(&ok);
    return ok ? bits : 0;
}

QVariantMap AppLogin::check(const QString& code, int permission, const QVariantMap& auth)
{
    // A new check always ends the previous confirmation, matched or not.
    m_confirmedKey.clear();

    // Lock and tries are read when the answer is built. The fifth wrong code thus reports locked
    // false, as it was looked at, but already retryAfter 30 and triesLeft 0.
    auto answer = [this](bool match, const QString& key, bool locked) {
        return QVariantMap { { QStringLiteral("match"), match }, { QStringLiteral("user"), key },
            { QStringLiteral("locked"), locked }, { QStringLiteral("retryAfter"), lockSeconds() },
            { QStringLiteral("triesLeft"), triesLeft() } };
    };

    // Codes entered during a lock are not counted, so they do not prolong it.
    if (lockSeconds() > 0)
        return answer(false, QString(), true);
    // Confirming an empty pad is no guess at a PIN.
    if (code.isEmpty())
        return answer(false, QString(), false);

    UserStore* store = userStore(m_app);
    const QString hash = UserStore::hashPin(code);
    const QString key = store && !hash.isEmpty() ? store->getUserKeyByHash(hash) : QString();
    // A key can only come from an existing store, so the store needs no further test here.
    const auto* user = key.isEmpty() ? nullptr : store->getInstanceByKey(key);
    if (!user) {
        wrongCode();
        return answer(false, QString(), false);
    }

    // The right PIN of a user without the permission is not a guess either:
    // it neither counts against the pad nor clears the count.
    if (!UserStore::hasPermission(permissionBits(key, user->getPerm(), auth), permission)) {
        TLOGF(utility::logs::LOG_INFO, QStringLiteral("pinCheck"),
            QStringLiteral("PIN of user %1 lacks permission %2").arg(key, QString::number(permission)));
        return answer(false, QString(), false);
    }

    m_wrongInRow = 0;
    m_locks = 0;
    m_lockedUntil = 0;
    m_confirmedKey = key;
    m_confirmedAt = m_clock();
    return answer(true, key, false);
}

void AppLogin::wrongCode()
{
    ++m_wrongInRow;
    // The count is not reset by a lock, so after it has run out the next wrong code locks again at
    // once.
    if (m_wrongInRow >= freeTries) {
        qint64 lockMs = firstLockMs;
        // Locks last 30 s, 60 s, 120 s and so on; the eighth would be 3840 s and is cut to 3600 s.
        for (int i = 0; i < m_locks && lockMs < longestLockMs; ++i)
            lockMs *= 2;
        m_lockedUntil = m_clock() + qMin(lockMs, longestLockMs);
        ++m_locks;
    }
    TLOGF(utility::logs::LOG_WARNING, QStringLiteral("pinCheck"),
        QStringLiteral("Wrong PIN code, %1 in a row; locked for %2 s")
            .arg(QString::number(m_wrongInRow), QString::number(lockSeconds())));
}

int AppLogin::lockSeconds() const
{
    const qint64 left = m_lockedUntil - m_clock();
    // Rounded up, so 1 ms left still reports 1 and 0 means the pad is open.
    return left > 0 ? int((left + 999) / 1000) : 0;
}

int AppLogin::triesLeft() const
{
    return qMax(0, freeTries - m_wrongInRow);
}

bool AppLogin::login(const QString& userKey, AppDialogs::LoginKind kind)
{
    using Kind = AppDialogs::LoginKind;
    bool accepted = userKey == anonymousKey;
    switch (kind) {
    case Kind::ReloadLocalAdmin:
        accepted = accepted || userKey == adminKey;
        break;
    case Kind::PinFull:
    case Kind::PinTemporary:
        // The test for empty keeps an empty userKey from matching when nothing is confirmed.
        accepted = accepted
            || (!m_confirmedKey.isEmpty() && userKey == m_confirmedKey
                && m_clock() - m_confirmedAt <= confirmationMs);
        break;
    case Kind::ReloadAnonymous:
    case Kind::Logout:
        break;
    }
    // A confirmation serves one login, whichever key it was for.
    m_confirmedKey.clear();

    if (!accepted) {
        TLOGF(utility::logs::LOG_WARNING, QStringLiteral("login"),
            QStringLiteral("Login of user %1 refused: not confirmed by a PIN").arg(userKey));
        return false;
    }

    UserStore* store = userStore(m_app);
    const auto* user = store ? store->getInstanceByKey(userKey) : nullptr;
    // Logging out must always work, even on a project that lost its
    // anonymous user: it then grants nothing.
    if (!user && userKey != anonymousKey) {
        TLOGF(utility::logs::LOG_WARNING, QStringLiteral("login"),
            QStringLiteral("Login of user %1 refused: no such user").arg(userKey));
        return false;
    }
    Theme* theme = m_app.theme();
    if (!theme) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("login"),
            QStringLiteral("Login of user %1 failed: no theme to record it").arg(userKey));
        return false;
    }
    if (store)
        store->setMasterlogin(false);
    theme->setCurrentUserPermission(userKey, user ? user->getPerm() : 0);
    // A temporary login differs only in this text; the previous user is not remembered here, so
    // going back is up to the caller.
    TLOGF(utility::logs::LOG_INFO, QStringLiteral("login"),
        QStringLiteral("User %1 logged in%2")
            .arg(userKey, kind == Kind::PinTemporary ? QStringLiteral(" for one action") : QString()));
    return true;
}
