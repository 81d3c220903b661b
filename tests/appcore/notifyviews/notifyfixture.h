#pragma once

// The project the notification and presence-simulation views are tested and
// shot on: a presence-simulation element, two lights whose switches the
// simulation records, a recorded week, and the core's notifications, which a
// test can replace.

#include <QObject>
#include <QVariantList>

class DbMan;
class QQmlEngine;
class Theme;

class NotifyFixture : public QObject
{
    Q_OBJECT

public:
    // Makes the database manager and its stores, sets the context properties
    // "dbman" and "notifyFixture" and returns the fixture.
    static NotifyFixture* install(QQmlEngine* engine);

    // Logging a user in is for C++ only.
    Q_INVOKABLE void setUser(const QString& key, int permission);
    // Each entry: key, name, verbosity, message, datetime, read and args.
    Q_INVOKABLE void setNotifications(const QVariantList& system, const QVariantList& user);
    // The recorded week as the core sends it: {day: {hour: {minute: {item: value}}}}.
    Q_INVOKABLE void setRecording(const QVariantMap& week);
    Q_INVOKABLE void setPresSimState(const QString& state);

private:
    NotifyFixture(DbMan* dbman, Theme* theme, QObject* parent);

    DbMan* m_dbman;
    Theme* m_theme;
};
