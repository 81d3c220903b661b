/*
 * Splits a received topic into its levels with one regular expression built around the
 * installation id. setInstallationId() rebuilds that expression in state shared by the process,
 * and each topic_t constructor takes a copy of it to match against. The id therefore has to be set
 * before topics arrive; topics already parsed keep their result.
 */
#include "topicparser.h"

#include "../utility/exceptionguard_p.h"
#include "topicscheme.h"

#include <logs/classlogs.h>

#include <QReadLocker>
#include <QReadWriteLock>
#include <QRegExp>
#include <QStringList>
#include <QWriteLocker>

namespace comunication {
namespace utility {

namespace {

QString buildPattern(const QString& installationId)
{
    const QStringList bridges { TOPIC_BRIDGE_REMOTE, TOPIC_BRIDGE_FORWARD, TOPIC_BRIDGE_CLOUD,
        TOPIC_BRIDGE_OTHER_CLOUD };
    // The constructor reads the six groups by number, so adding or moving one means changing its
    // cap() calls too. Only the last character class adds "/", which lets the command span several
    // levels.
    return QStringLiteral("^(") + bridges.join(QLatin1Char('|')) + QStringLiteral(")?[/]?(")
        + TOPIC_SCOPE_LOCAL + QStringLiteral(")/(") + QRegExp::escape(installationId) + QStringLiteral(")/([")
        + TOPIC_PATTERN_CHARS + QStringLiteral("]+)/([") + TOPIC_PATTERN_CHARS + QStringLiteral("]+)/([")
        + TOPIC_PATTERN_CHARS + QStringLiteral("/]+$)");
}

// The engine sets the id on its own thread while other engines may be parsing
// on theirs; the lock keeps a parse from seeing half a pattern.
struct ParserState
{
    QReadWriteLock lock;
    QString installationId;
    QString pattern = buildPattern(QString());
};

ParserState& parserState()
{
    static ParserState state;
    return state;
}

} // namespace

topic_t::topic_t() = default;

topic_t::topic_t(const QString& text, bool* ok) : topic(text)
{
    // Cleared before the guarded body runs, so every exit except a full match reports failure.
    if (ok)
        *ok = false;
    detail::guarded(QStringLiteral("topic_t"), [&] {
        // Each parse matches on its own QRegExp: matching stores the captures
        // in the object, so a shared one could not serve two threads.
        QRegExp pattern(getPattern(), Qt::CaseSensitive, QRegExp::RegExp);
        if (!pattern.exactMatch(text)) {
            TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("topic_t"),
                QStringLiteral("Unknown topic not processing messsage: ") + text);
            return;
        }
        // With the id "home", local/home/server@a/all/status/DB gives an empty bridge, scope
        // local, installation home, sender server@a, destination all and command status/DB.
        bridge = pattern.cap(1);
        scope = pattern.cap(2);
        installation = pattern.cap(3);
        sender = pattern.cap(4);
        destination = pattern.cap(5);
        command = pattern.cap(6);
        valid = true;
        if (ok)
            *ok = true;
    });
}

QString topic_t::getTopicFrom(const QString& level) const
{
    return detail::guarded(QStringLiteral("getTopicFrom"), topic, [&] {
        if (!valid || level.isEmpty())
            return topic;
        const QStringList levels = command.split(QLatin1Char('/'));
        // The first equal level wins: "DB" in status/DB/persistent/DB gives DB/persistent/DB.
        const int index = levels.indexOf(level);
        if (index < 0)
            return topic;
        return levels.mid(index).join(QLatin1Char('/'));
    });
}

void topic_t::setInstallationId(const QString& id)
{
    detail::guarded(QStringLiteral("setInstallationId"), [&] {
        // Built before locking, so parsing threads wait only for the two assignments, which must
        // happen under one lock to keep id and pattern matched.
        const QString pattern = buildPattern(id);
        ParserState& state = parserState();
        QWriteLocker locker(&state.lock);
        state.installationId = id;
        state.pattern = pattern;
    });
}

QString topic_t::getInstallationId()
{
    return detail::guarded(QStringLiteral("getInstallationId"), QString(), [] {
        ParserState& state = parserState();
        QReadLocker locker(&state.lock);
        return state.installationId;
    });
}

QString topic_t::getPattern()
{
    return detail::guarded(QStringLiteral("getPattern"), QString(), [] {
        ParserState& state = parserState();
        QReadLocker locker(&state.lock);
        // The copy is made while the lock is still held.
        return state.pattern;
    });
}

int topic_t::getMinLevels()
{
    // Informational for callers: parsing here relies on the pattern alone.
    return TOPIC_MIN_LEVELS;
}

QString topic_t::getPatternChars()
{
    // The inside of a bracket class, without the brackets.
    return TOPIC_PATTERN_CHARS;
}

} // namespace utility
} // namespace comunication
