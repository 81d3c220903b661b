#pragma once

// What the rule and notification page suites and their picture tool share, on
// top of the driver pages' set-up (the demo project afresh is driverFixture's
// reset): what the database manager would send to the core, and the core's
// answers played back through the manager's own change handlers.

#include "../../support/sentrecorder.h"
#include "../driverpages/driverfixture.h"

#include <database/utility/serializer.h>
#include <dbman/dbman.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>

#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

class RuleFixture : public SentRecorder
{
    Q_OBJECT

public:
    RuleFixture(DbMan* db, QObject* parent) : SentRecorder(parent), m_db(db)
    {
        connect(db, &DbMan::dbRequestSetRule, this, [this](const QString& key, const QJsonObject& json) {
            record("setRule", key, json.toVariantMap());
        });
        connect(
            db, &DbMan::dbRequestSetNotification, this, [this](const QString& key, const QJsonObject& json) {
                record("setNotification", key, json.toVariantMap());
            });
        connect(db, &DbMan::dbRequestSetNotificationsEnabled, this, [this](bool enabled) {
            record("setNotificationsEnabled", QString(), { { "enabled", enabled } });
        });
    }


    // The core's status for a rule or a notification definition: json as the
    // core stores it, empty for a deleted one.
    Q_INVOKABLE void answerRule(const QString& key, const QVariantMap& json)
    {
        m_db->onProcessRuleChanged(key, QJsonObject::fromVariantMap(json));
    }
    Q_INVOKABLE void answerNotification(const QString& key, const QVariantMap& json)
    {
        m_db->onProcessNotificationChanged(key, QJsonObject::fromVariantMap(json));
    }
    Q_INVOKABLE void answerNotificationsEnabled(bool enabled)
    {
        m_db->onProcessNotificationEnabledChanged(enabled);
    }

    // The store's own rule as JSON, empty when there is none.
    Q_INVOKABLE QVariantMap storedRule(const QString& key) const
    {
        auto* rule = m_db->rules_store() ? m_db->rules_store()->getRuleByKey(key) : nullptr;
        return rule
            ? database::utility::serializer().serialize(QVariant::fromValue(rule)).toObject().toVariantMap()
            : QVariantMap();
    }

private:
    DbMan* m_db;
};

// The rule fixture beside the driver pages' set-up: the database manager, the
// recording application object and the stand-in preference window under the
// names the pages use.
inline QObject* installRulePages(
    QQmlEngine* engine, DbMan* db, const QString& fakeAppCore, const QString& window)
{
    engine->rootContext()->setContextProperty(QStringLiteral("ruleFixture"), new RuleFixture(db, engine));
    return installDriverPages(engine, db, fakeAppCore, window);
}
