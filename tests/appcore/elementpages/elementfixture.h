#pragma once

// What the element page suites and their picture tool share: the real database
// manager, the element requests it sends, the stored elements as JSON, and the
// stand-in preference window with the pages under the names they use.

#include "../../support/sentrecorder.h"
#include "../../support/fakeappcore.h"
#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <storemodels/elementsmodel.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/ps_object_element.h>
#include <jsonserializer/qjsonserializer.h>

#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

class ElementFixture : public SentRecorder
{
    Q_OBJECT

public:
    using Element = database::persistent::objects::ps_object_element_t;

    ElementFixture(DbMan* db, Theme* theme, QObject* netman, QObject* parent)
        : SentRecorder(parent), m_db(db), m_theme(theme), m_netman(netman)
    {
        // Recorded as it leaves, with what the store held at that moment: an
        // element must not be there before the core has answered.
        connect(db, &DbMan::dbRequestSetElement, this, [this](const QString& key, const QJsonObject& json) {
            ElementStore* store = m_db->element_store();
            record(QVariantMap { { "request", "setElement" }, { "key", key }, { "json", json.toVariantMap() },
                { "storedBefore", store && store->getElementByKey(key) != nullptr },
                { "countBefore", store ? store->getModel()->rowCount() : -1 } });
        });
        connect(db, &DbMan::dbRequestSetScenary, this, [this](const QString& key, const QJsonObject& json) {
            record("setScenary", key, json.toVariantMap());
        });
    }

    Q_INVOKABLE QObject* element(const QString& key) const
    {
        return m_db->element_store() ? m_db->element_store()->getElementByKey(key) : nullptr;
    }

    // The element under key as the store holds it, in its stored form; empty when there is none.
    Q_INVOKABLE QVariantMap stored(const QString& key) const
    {
        auto* found = qobject_cast<Element*>(element(key));
        if (!found)
            return {};
        return m_db->serializer()->serialize(QVariant::fromValue(found)).toObject().toVariantMap();
    }

    Q_INVOKABLE int elementCount() const
    {
        return m_db->element_store() ? m_db->element_store()->getModel()->rowCount() : 0;
    }

    // An element that no store holds, made from its stored form; released with the fixture.
    Q_INVOKABLE QObject* make(const QVariantMap& json)
    {
        Element* made = nullptr;
        try {
            made = m_db->serializer()->deserialize<Element*>(QJsonObject::fromVariantMap(json), this);
        } catch (const QJsonSerializerException& error) {
            qWarning("fixture element does not read: %s", error.what());
        }
        return made;
    }

    // Without the core no answer comes, so an add runs into its time limit.
    Q_INVOKABLE void detachCore(int timeoutMs)
    {
        m_db->setNetworkManager(nullptr);
        m_db->setResponseTimeout(timeoutMs);
    }
    Q_INVOKABLE void attachCore()
    {
        m_db->setNetworkManager(m_netman);
        m_db->setResponseTimeout(3000);
    }

    Q_INVOKABLE void setTheme(int theme) { m_theme->setTheme(theme); }

private:
    DbMan* m_db;
    Theme* m_theme;
    QPointer<QObject> m_netman;
};

// The database manager, the fixture, the recording application object and the
// stand-in preference window. DbMan's constructor registers the QML types the
// pages use, so it is made before the engine reads any page.
inline QObject* installElementPages(
    QQmlEngine* engine, DbMan* db, QObject* netman, const QString& fakeAppCore, const QString& window)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    Theme* theme = testsupport::adminTheme(*engine);
    auto* fixture = new ElementFixture(db, theme, netman, engine);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("dbman"), db);
    context->setContextProperty(QStringLiteral("elementFixture"), fixture);
    testsupport::installFakeAppCore(engine, fakeAppCore);
    return testsupport::installStandInWindow(engine, window);
}
