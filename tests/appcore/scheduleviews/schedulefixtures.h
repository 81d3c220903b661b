#pragma once

// The demo project's schedules over the real database manager, for the
// schedule pages' tests and pictures.

#include "../../support/fakeappcore.h"

#include <appcore/appcore.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <schedulemodels/schedulelist.h>
#include <schedulemodels/task.h>
#include <storemodels/actionslist.h>
#include <theme/theme.h>

#include <database/persistent/dbs/ps_general.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

inline QJsonObject demoDatabase()
{
    QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the demo project is not in the resources");
    return QJsonDocument::fromJson(file.readAll()).object();
}


// What only C++ can make: schedule lists over the real database manager, and
// a fresh copy of the demo's schedules for every test.
class ScheduleFixtures : public QObject
{
    Q_OBJECT

public:
    ScheduleFixtures(DbMan* dbman, QObject* parent) : QObject(parent), m_dbman(dbman) { }

    Q_INVOKABLE void resetProject()
    {
        const QJsonObject db = demoDatabase();
        m_dbman->createSchedulerStore(db.value("schedulers").toObject());
        if (m_dbman->general())
            m_dbman->general()->setEnable_astro(true);
    }

    Q_INVOKABLE QObject* scheduleList(const QString& elementKey)
    {
        auto* element = m_dbman->element_store()->getElementByKey(elementKey);
        return element ? new ScheduleList(m_dbman, element, this) : nullptr;
    }

    Q_INVOKABLE void setAstro(bool enabled) { m_dbman->general()->setEnable_astro(enabled); }

    Q_INVOKABLE QObject* element(const QString& key) { return m_dbman->element_store()->getElementByKey(key); }

    // The demo's schedules and copies of its first one up to count in all.
    Q_INVOKABLE void fillSchedules(int count)
    {
        QJsonObject schedulers = demoDatabase().value("schedulers").toObject();
        QJsonObject list = schedulers.value("objects_list").toObject();
        const QJsonValue first = list.value("1");
        for (int key = 100; list.size() < count; ++key)
            list.insert(QString::number(key), first);
        schedulers.insert("objects_list", list);
        m_dbman->createSchedulerStore(schedulers);
    }

    Q_INVOKABLE QObject* actionsFor(QObject* task)
    {
        auto* scheduleTask = qobject_cast<Task*>(task);
        return scheduleTask ? new ActionsList(scheduleTask, this) : nullptr;
    }

private:
    DbMan* m_dbman;
};

// Fills dbman with the demo's elements, items, users, settings and schedules
// and publishes dbman, fixtures and a recording application object.
inline ScheduleFixtures* installScheduleProject(QQmlEngine* engine, const QString& fakeAppCore)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    auto* dbman = new DbMan(engine);
    const QJsonObject db = demoDatabase();
    dbman->createElementStore(db.value("elements").toObject());
    dbman->createItemStore(db.value("items").toObject());
    dbman->createUserStore(db.value("users").toObject());
    dbman->createGeneral(db.value("general").toObject());
    auto* fixtures = new ScheduleFixtures(dbman, engine);
    fixtures->resetProject();
    engine->rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
    engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), fixtures);
    testsupport::installFakeAppCore(engine, fakeAppCore);
    return fixtures;
}
