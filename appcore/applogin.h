#pragma once

// The PIN check and the login of the program's users.
//
// Who is logged in is decided here and nowhere else: the views hand in a
// code and get an answer, never a PIN hash, and they cannot name a user to
// log in on their own. A key other than the anonymous "0" is accepted only
// right after the PIN check confirmed it (or, for the administrator, from the
// local project's reload). Wrong codes back off: after five in a row every
// further wrong code locks the pad, for 30 s first and twice as long each
// time after, until a right code clears the count.

#include "appcore_global.h"
#include "appdialogs.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class AppCore;

class APPCORE_EXPORT AppLogin
{
public:
    static constexpr int freeTries = 5;
    static constexpr qint64 firstLockMs = 30 * 1000;
    // Doubling stops here, so a long siege never overflows the lock time.
    static constexpr qint64 longestLockMs = 60 * 60 * 1000;
    // How long a confirmed code stays good for the login that follows it.
    static constexpr qint64 confirmationMs = 10 * 1000;

    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    explicit AppLogin(AppCore& app);

    // Checks a code for the asked permission, with an element's auth map
    // (user key to permission bits) overriding the user's own bits when it
    // has an entry for that user. The answer: "match" (the code belongs to a
    // user who holds the permission), "user" (that user's key on a match,
    // else ""), "locked" (the code was not looked at because the pad is
    // locked), "retryAfter" (seconds the pad stays locked from now) and
    // "triesLeft" (wrong codes left before the lock).
    QVariantMap check(const QString& code, int permission, const QVariantMap& auth);
    int lockSeconds() const;
    int triesLeft() const;

    bool login(const QString& userKey, AppDialogs::LoginKind kind);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The bits that decide a user's right on an element: the element's entry
    // for the user when the element names users at all, else the user's own.
    static int permissionBits(const QString& userKey, int userPerm, const QVariantMap& auth);

private:
    void wrongCode();

    AppCore& m_app;
    Clock m_clock;
    int m_wrongInRow = 0;
    int m_locks = 0;
    qint64 m_lockedUntil = 0;
    QString m_confirmedKey;
    qint64 m_confirmedAt = 0;
};
