// The project's automation in the whole program, as an administrator meets it: logic rules and
// notification definitions added with the "+" of their lists, opened, changed and saved in their
// editors, and deleted from their rows; each change seen in the list, in the store and where it
// lasts: the saved project offline, the core's own copy in the client of a core. A save the editor
// refuses says why in a dialog and changes nothing, neither here nor at the core. Any Qt or QML
// warning of the run fails it.

#include "program.h"

#include <appcore/startup.h>

#include <database/persistent/objects/ps_object_notify.h>
#include <database/persistent/objects/ps_object_rules.h>
#include <dbman/dbman.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <functional>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int answerMs = 12000;

RulesStore* rules() { return DbMan::getInstance() ? DbMan::getInstance()->rules_store() : nullptr; }
NotifyStore* notifications() { return DbMan::getInstance() ? DbMan::getInstance()->notify_store() : nullptr; }

// The key of the rule or notification of that name, or empty.
template <typename Map>
QString keyNamed(const Map& map, const QString& name)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() && it.value()->getName() == name)
            return it.key();
    }
    return QString();
}

QString ruleNamed(const QString& name) { return rules() ? keyNamed(rules()->getObjects_list(), name) : QString(); }

QString notificationNamed(const QString& name)
{
    return notifications() ? keyNamed(notifications()->getObjects_list(), name) : QString();
}

QJsonObject savedEntry(const QJsonObject& project, const char* section, const QString& key)
{
    return project.value(QLatin1String(section)).toObject().value("objects_list").toObject().value(key).toObject();
}

QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

// The title a settings row shows.
QString titleOf(QQuickItem* row) { return row ? row->property("title").toString() : QString(); }

} // namespace

class TestAcceptanceAutomation : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceAutomation(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        if (m_program.setup() == Setup::Offline) {
            // The empty local project gets the demo's elements, as an imported project, so that a
            // rule has something to watch and to switch; its rules and notifications stay out.
            QFile demo(QStringLiteral(":/conf/demo/0/database_persistent.json"));
            QVERIFY2(demo.open(QIODevice::ReadOnly), qPrintable(demo.fileName()));
            QJsonObject project = QJsonDocument::fromJson(demo.readAll()).object();
            for (const char* section : { "rules", "notify" }) {
                QJsonObject part = project.value(QLatin1String(section)).toObject();
                part.insert(QStringLiteral("objects_list"), QJsonObject());
                project.insert(QLatin1String(section), part);
            }
            QVERIFY(m_program.openSettingsAsAdmin());
            m_program.db()->restorePersistentDbFromObject(project);
            QTRY_VERIFY_WITH_TIMEOUT(!savedEntry(m_program.savedProject(), "elements", "60").isEmpty(), answerMs);
            m_program.settle(1500);
            QVERIFY(m_program.closeSettings());
        }
    }

    // Rules "+", a name, an If comparison and a Then assignment picked as a user picks them, save:
    // the rule is listed, stored and saved. Opened again, renamed and its condition's value
    // changed, saved: all three show the change. Deleted from its row: gone from all three.
    void ruleAddEditDelete()
    {
        QVERIFY(openRules());
        QVERIFY(m_program.click(QStringLiteral("prefAddButton")));
        QVERIFY(waitForPage("prefStackConfigRulesDetail"));
        QVERIFY(typeInto(QStringLiteral("ruleName"), QStringLiteral("Window watch")));
        QVERIFY(pick(QStringLiteral("entity_if_0"), QStringLiteral("Window"), QStringLiteral("Kitchen Window")));
        QVERIFY(pick(QStringLiteral("entity_then_0"), QStringLiteral("Garden lights"), QStringLiteral("Garden and terrace Garden lights")));
        m_program.grab(QStringLiteral("/tmp/acceptance-%1-rule-editor.png").arg(acceptance::setupName(m_program.setup())));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));

        QString key;
        QTRY_VERIFY2_WITH_TIMEOUT(!(key = ruleNamed(QStringLiteral("Window watch"))).isEmpty(), qPrintable(m_program.dialogText()), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QVERIFY(waitForPage("prefStackConfigRules"));
        QTRY_COMPARE_WITH_TIMEOUT(titleOf(m_program.row(key)), QStringLiteral("Window watch"), answerMs);
        const auto* rule = rules()->getRuleByKey(key);
        QVERIFY(rule);
        // The first values offered: a window contact's "Open" and a light's "Off", both 0.
        QCOMPARE(rule->getWhen_(), QStringLiteral("@item[28]=0"));
        QCOMPARE(rule->getThen_(), QStringLiteral("@item[63]=0"));
        checkLasting("rules", key, QStringLiteral("Window watch"));

        // Opened from its row: renamed, and the comparison now asks for the window closed.
        QVERIFY(m_program.click(m_program.row(key)));
        QVERIFY(waitForPage("prefStackConfigRulesDetail"));
        QCOMPARE(textOf(m_program.find(QStringLiteral("ruleName"))), QStringLiteral("Window watch"));
        QVERIFY(typeInto(QStringLiteral("ruleName"), QStringLiteral("Window closed")));
        QVERIFY(choose(QStringLiteral("value_if_0"), 1));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_COMPARE_WITH_TIMEOUT(ruleNamed(QStringLiteral("Window closed")), key, answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QCOMPARE(rules()->getRuleByKey(key)->getWhen_(), QStringLiteral("@item[28]=1"));
        QCOMPARE(rules()->getRuleByKey(key)->getThen_(), QStringLiteral("@item[63]=0"));
        QTRY_COMPARE_WITH_TIMEOUT(titleOf(m_program.row(key)), QStringLiteral("Window closed"), answerMs);
        checkLasting("rules", key, QStringLiteral("Window closed"));
        checkLasting("rules", key, QStringLiteral("@item[28]=1"), "when_");

        deleteFromRow("rules", key, [key] { return rules()->getRuleByKey(key) != nullptr; });
    }

    // An existing rule of the project, one field typed anew: what the editor did not touch (the
    // other comparisons and their joins, the Then and Else assignments, the type, whether it is
    // enabled) is saved as it was.
    void existingRuleKeepsWhatWasNotEdited_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("when");
        QTest::newRow("threshold typed anew") << "Storm warning" << "valueText_if_0" << "20" << "@item[68]>=20";
        QTest::newRow("two comparisons and an else, renamed") << "Music or movie" << "ruleName" << "Music or film" << "";
        QTest::newRow("disabled, joined by or, renamed") << "Check wind protection" << "ruleName" << "Check the wind" << "";
    }

    void existingRuleKeepsWhatWasNotEdited()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, when);
        if (m_program.setup() == Setup::Offline)
            QSKIP("the offline project has no rules of its own");
        const QString key = ruleNamed(name);
        QVERIFY(!key.isEmpty());
        // Spaces around the operators are the writer's choice; the editor writes none.
        const auto bare = [](QString text) { return text.remove(QLatin1Char(' ')); };
        const auto* before = rules()->getRuleByKey(key);
        const QString type = before->getType();
        const bool enabled = before->getEnabled();
        const QString then = bare(before->getThen_());
        const QString otherwise = bare(before->getElse_());
        if (when.isEmpty())
            when = bare(before->getWhen_());
        const QString renamed = field == QLatin1String("ruleName") ? text : name;

        QVERIFY(openRules());
        QVERIFY(m_program.click(m_program.row(key)));
        QVERIFY(waitForPage("prefStackConfigRulesDetail"));
        QVERIFY(typeInto(field, text));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_COMPARE_WITH_TIMEOUT(bare(rules()->getRuleByKey(key)->getWhen_()), when, answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QTRY_COMPARE_WITH_TIMEOUT(rules()->getRuleByKey(key)->getName(), renamed, answerMs);
        const auto* after = rules()->getRuleByKey(key);
        QCOMPARE(after->getType(), type);
        QCOMPARE(after->getEnabled(), enabled);
        QCOMPARE(bare(after->getThen_()), then);
        QCOMPARE(bare(after->getElse_()), otherwise);
        checkLasting("rules", key, renamed);
        if (m_program.setup() == Setup::Client) {
            const QJsonObject core = m_program.coreStatus(QStringLiteral("persistent/rules/objects_list/") + key).toObject();
            QCOMPARE(bare(core.value("when_").toString()), when);
            QCOMPARE(bare(core.value("then_").toString()), then);
            QCOMPARE(core.value("type").toString(), type);
            QCOMPARE(core.value("enabled").toBool(), enabled);
        }
    }

    // An existing notification, its message typed anew: what the editor does not show (the push
    // bit, the arguments of the message, the recipients) is saved as it was.
    void existingNotificationKeepsWhatWasNotEdited()
    {
        if (m_program.setup() == Setup::Offline)
            QSKIP("the offline project has no notifications of its own");
        const QString key = notificationNamed(QStringLiteral("Storm warning"));
        QVERIFY(!key.isEmpty());
        const auto* before = notifications()->getNotificationByKey(key);
        const int params = before->getParams();
        const QStringList args = before->getArgs();
        const QStringList recipients = before->getRecipients();
        const QString verbosity = before->getVerbosity();
        QVERIFY(openNotifications());
        QVERIFY(m_program.click(m_program.row(key)));
        QVERIFY(waitForPage("prefStackConfigNotificationsDetail"));
        QVERIFY(typeInto(QStringLiteral("notificationMessage"), QStringLiteral("Wind above %1 m/s: awning retracted")));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_COMPARE_WITH_TIMEOUT(notifications()->getNotificationByKey(key)->getMessage(),
            QStringLiteral("Wind above %1 m/s: awning retracted"), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        const auto* after = notifications()->getNotificationByKey(key);
        QCOMPARE(after->getName(), QStringLiteral("Storm warning"));
        QCOMPARE(after->getParams(), params);
        QCOMPARE(after->getArgs(), args);
        QCOMPARE(after->getRecipients(), recipients);
        QCOMPARE(after->getVerbosity(), verbosity);
        checkLasting("notify", key, QStringLiteral("Wind above %1 m/s: awning retracted"), "message");
        if (m_program.setup() == Setup::Client) {
            const QJsonObject core = m_program.coreStatus(QStringLiteral("persistent/notify/objects_list/") + key).toObject();
            QCOMPARE(core.value("params").toInt(), params);
            QCOMPARE(core.value("args").toVariant().toStringList(), args);
            QCOMPARE(core.value("verbosity").toString(), verbosity);
        }
    }

    // The notifications page shows whether the project's notifications are on, and its list row
    // can be opened exactly while they are; the switch turns them off and on again, the row
    // following at once and the change lasting (in the saved project, at the core).
    void notificationsSwitchShowsTheProject()
    {
        QVERIFY(openThrough({ QStringLiteral("Configuration"), QStringLiteral("Notifications") }, "prefStackConfigNotifications"));
        const bool before = notifications()->getEnabled();
        bool switched = false;
        for (const bool on : { before, !before, before }) {
            if (on != notifications()->getEnabled()) {
                switched = true;
                QVERIFY(m_program.click(m_program.findIn(m_program.row(QStringLiteral("notifications_enabled")), QStringLiteral("cellSwitch"))));
                QTRY_COMPARE_WITH_TIMEOUT(notifications()->getEnabled(), on, answerMs);
            }
            QTRY_COMPARE_WITH_TIMEOUT(m_program.row(QStringLiteral("notifications_enabled"))->property("switchChecked").toBool(), on, 2000);
            QTRY_COMPARE_WITH_TIMEOUT(m_program.row(QStringLiteral("notifications_list"))->property("disabled").toBool(), !on, 2000);
            if (m_program.setup() == Setup::Offline)
                QTRY_COMPARE_WITH_TIMEOUT(m_program.savedProject().value("notify").toObject().value("enabled").toBool(), on, answerMs);
            // The core's copy, from the first switch on.
            if (m_program.setup() == Setup::Client && switched)
                QTRY_COMPARE_WITH_TIMEOUT(m_program.coreStatus(QStringLiteral("persistent/notify/enabled")), QJsonValue(on), answerMs);
        }
        // Shown again, the page reads the project's value.
        QVERIFY(openThrough({ QStringLiteral("Configuration"), QStringLiteral("Notifications") }, "prefStackConfigNotifications"));
        QCOMPARE(m_program.row(QStringLiteral("notifications_enabled"))->property("switchChecked").toBool(), before);
        QCOMPARE(m_program.row(QStringLiteral("notifications_list"))->property("disabled").toBool(), !before);
    }

    // Notifications, the list, "+", a name and a message, save: listed, stored and saved. Opened
    // again, its message and type changed, saved: all three show it. Deleted from its row.
    void notificationAddEditDelete()
    {
        QVERIFY(openNotifications());
        QVERIFY(m_program.click(QStringLiteral("prefAddButton")));
        QVERIFY(waitForPage("prefStackConfigNotificationsDetail"));
        QVERIFY(typeInto(QStringLiteral("notificationName"), QStringLiteral("Window left open")));
        QVERIFY(typeInto(QStringLiteral("notificationMessage"), QStringLiteral("Please close the kitchen window")));
        QVERIFY(m_program.click(QStringLiteral("notificationPopup")));
        m_program.grab(QStringLiteral("/tmp/acceptance-%1-notification-editor.png").arg(acceptance::setupName(m_program.setup())));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));

        QString key;
        QTRY_VERIFY2_WITH_TIMEOUT(!(key = notificationNamed(QStringLiteral("Window left open"))).isEmpty(),
            qPrintable(m_program.dialogText()), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QVERIFY(waitForPage("prefStackConfigNotificationsList"));
        QTRY_COMPARE_WITH_TIMEOUT(titleOf(m_program.row(key)), QStringLiteral("Window left open"), answerMs);
        const auto* notification = notifications()->getNotificationByKey(key);
        QVERIFY(notification);
        QCOMPARE(notification->getMessage(), QStringLiteral("Please close the kitchen window"));
        QCOMPARE(notification->getParams(), 1);
        checkLasting("notify", key, QStringLiteral("Window left open"));

        QVERIFY(m_program.click(m_program.row(key)));
        QVERIFY(waitForPage("prefStackConfigNotificationsDetail"));
        QCOMPARE(textOf(m_program.find(QStringLiteral("notificationMessage"))), QStringLiteral("Please close the kitchen window"));
        QVERIFY(typeInto(QStringLiteral("notificationMessage"), QStringLiteral("The kitchen window is still open")));
        QVERIFY(choose(QStringLiteral("notificationType"), 1));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_COMPARE_WITH_TIMEOUT(notifications()->getNotificationByKey(key)->getMessage(),
            QStringLiteral("The kitchen window is still open"), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QCOMPARE(notifications()->getNotificationByKey(key)->getVerbosity(), QStringLiteral("warning"));
        QCOMPARE(notifications()->getNotificationByKey(key)->getName(), QStringLiteral("Window left open"));
        checkLasting("notify", key, QStringLiteral("The kitchen window is still open"), "message");

        deleteFromRow("notify", key, [key] { return notifications()->getNotificationByKey(key) != nullptr; });
    }

    // Each row of the lists is drawn with the line under it: a header of a fractional height
    // would put the rows between pixels, where a line one pixel thick is not drawn at all.
    void listRowsShowTheirDelimiters_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("rules") << "rules";
        QTest::newRow("notifications") << "notifications";
    }

    void listRowsShowTheirDelimiters()
    {
        QFETCH(QString, list);
        QVERIFY(list == QLatin1String("rules") ? openRules() : openNotifications());
        m_program.settle(300);
        const QList<QQuickItem*> lines = m_program.findAll(QStringLiteral("bottomDelimiter"));
        if (lines.isEmpty() && m_program.setup() == Setup::Offline)
            QSKIP("the offline project's list is empty");
        QVERIFY(!lines.isEmpty());
        const QImage image = m_program.window()->grabWindow();
        for (QQuickItem* line : lines) {
            const QRectF rect = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
            const QColor colour = line->property("color").value<QColor>();
            bool drawn = false;
            for (int y = int(rect.top()); y <= int(rect.bottom()) && !drawn; ++y)
                drawn = image.pixelColor(int(rect.center().x()), y) == colour;
            QVERIFY2(drawn, qPrintable(QStringLiteral("no line at y %1").arg(rect.top())));
        }
    }

    // A save the editor refuses shows a dialog that says why, keeps the editor open and changes
    // nothing in the store.
    void refusedSaveSaysSo_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("new rule without a name") << "rule" << "" << "ruleName" << "" << "Name required!";
        QTest::newRow("new rule without a condition") << "rule" << "" << "ruleName" << "Nothing to watch" << "Invalid if condition";
        QTest::newRow("rule name cleared") << "rule" << "Storm warning" << "ruleName" << "" << "Name required!";
        QTest::newRow("rule threshold not a number") << "rule" << "Storm warning" << "valueText_if_0" << "high" << "Invalid if condition";
        QTest::newRow("new notification without a message") << "notification" << "" << "notificationName" << "Silent" << "Message required!";
        QTest::newRow("notification name cleared") << "notification" << "Good night" << "notificationName" << "" << "Name required!";
        QTest::newRow("notification message cleared") << "notification" << "Good night" << "notificationMessage" << "" << "Message required!";
    }

    void refusedSaveSaysSo()
    {
        QFETCH(QString, editor);
        QFETCH(QString, existing);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const bool rule = editor == QLatin1String("rule");
        const QString key = existing.isEmpty() ? QString() : rule ? ruleNamed(existing) : notificationNamed(existing);
        if (!existing.isEmpty() && key.isEmpty() && m_program.setup() == Setup::Offline)
            QSKIP("the offline project has none of its own");
        QVERIFY(existing.isEmpty() || !key.isEmpty());
        const int count = rule ? rules()->getObjects_list().size() : notifications()->getObjects_list().size();
        const char* section = rule ? "rules" : "notify";
        const int sent = requestsSent(section);

        QVERIFY(rule ? openRules() : openNotifications());
        QVERIFY(m_program.click(key.isEmpty() ? m_program.waitFor(QStringLiteral("prefAddButton")) : m_program.row(key)));
        const char* page = rule ? "prefStackConfigRulesDetail" : "prefStackConfigNotificationsDetail";
        QVERIFY(waitForPage(page));
        QVERIFY(typeInto(field, text));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.dialogText().startsWith(title), qPrintable(m_program.dialogText()));
        QVERIFY(m_program.answerDialog(true));
        QVERIFY(m_program.showingPage(page));
        m_program.settle(500);
        QCOMPARE(rule ? rules()->getObjects_list().size() : notifications()->getObjects_list().size(), count);
        if (!key.isEmpty())
            QCOMPARE(rule ? rules()->getRuleByKey(key)->getName() : notifications()->getNotificationByKey(key)->getName(), existing);
        // Nothing went to the core.
        QCOMPARE(requestsSent(section), sent);
    }

private:
    bool waitForPage(const char* pageProperty)
    {
        if (!QTest::qWaitFor([&] { return m_program.showingPage(pageProperty); }, answerMs))
            return false;
        // The stack takes no taps while a page slides in.
        QQuickItem* stack = m_program.prefWindow()->findChild<QQuickItem*>(QStringLiteral("prefStack"));
        return stack && QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, answerMs);
        return true;
    }

    // Settings, Configuration and then the rows of that tag or title, as the administrator.
    bool openThrough(const QStringList& rows, const char* pageProperty)
    {
        if (!m_program.openSettingsAsAdmin() || !m_program.openSettingsMain())
            return false;
        for (const QString& title : rows) {
            QQuickItem* row = nullptr;
            // A busy machine takes its time to slide a page in.
            if (!QTest::qWaitFor([&] { return (row = m_program.row(title)) != nullptr; }, answerMs) || !m_program.click(row))
                return false;
            m_program.settle(500);
        }
        return waitForPage(pageProperty);
    }

    bool openRules()
    {
        return openThrough({ QStringLiteral("Configuration"), QStringLiteral("Rules") }, "prefStackConfigRules");
    }

    // The list of definitions; a project whose notifications are off has them switched on first.
    bool openNotifications()
    {
        if (!openThrough({ QStringLiteral("Configuration"), QStringLiteral("Notifications") }, "prefStackConfigNotifications"))
            return false;
        QQuickItem* list = m_program.row(QStringLiteral("notifications_list"));
        if (list && list->property("disabled").toBool()) {
            m_program.click(m_program.findIn(m_program.row(QStringLiteral("notifications_enabled")), QStringLiteral("cellSwitch")));
            if (!QTest::qWaitFor([&] { return !list->property("disabled").toBool(); }, answerMs))
                return false;
        }
        return m_program.click(list) && waitForPage("prefStackConfigNotificationsList");
    }

    bool typeInto(const QString& objectName, const QString& text)
    {
        return m_program.typeOver(m_program.waitFor(objectName), text);
    }

    // Opens the combo box and clicks its entry at that index.
    bool choose(const QString& objectName, int index)
    {
        QQuickItem* combo = m_program.waitFor(objectName);
        if (!m_program.click(combo))
            return false;
        QObject* popup = combo->property("popup").value<QObject*>();
        QQuickItem* list = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!list || !QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 3000))
            return false;
        // The popup's delegates, top to bottom, are the entries in their order.
        QList<QQuickItem*> entries;
        m_program.findWhere([&entries](QQuickItem* item) {
            if (item->inherits("QQuickItemDelegate") && item->isVisible())
                entries << item;
            return false;
        }, list);
        std::sort(entries.begin(), entries.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        QQuickItem* entry = entries.value(index);
        return m_program.click(entry) && combo->property("currentIndex").toInt() == index;
    }

    // Opens the picker from the entity field, searches and clicks the entry of that text.
    bool pick(const QString& entityField, const QString& search, const QString& entryText)
    {
        if (!m_program.click(entityField))
            return false;
        QQuickItem* searchBox = m_program.waitFor(QStringLiteral("itemPickerSearch"));
        if (!searchBox)
            return false;
        m_program.waitStill(searchBox);
        QQuickItem* input = m_program.findIn(searchBox, QStringLiteral("searchInput"));
        if (!m_program.click(input))
            return false;
        m_program.type(search);
        QQuickItem* entry = nullptr;
        if (!QTest::qWaitFor([&] {
                entry = m_program.findWhere([&](QQuickItem* item) {
                    return item->objectName() == QLatin1String("itemPickerEntryText") && item->isVisible() && textOf(item) == entryText;
                });
                return entry != nullptr;
            }, answerMs))
            return false;
        m_program.click(entry);
        return QTest::qWaitFor([this] { return !m_program.find(QStringLiteral("itemPickerSearch")); }, 3000);
    }

    // Deleted with the button behind its row: gone from the store, the list and (offline) the
    // saved project.
    void deleteFromRow(const char* section, const QString& key, const std::function<bool()>& stored)
    {
        QQuickItem* row = m_program.row(key);
        QVERIFY(row);
        m_program.swipeLeft(row);
        QVERIFY(m_program.click(m_program.findIn(row, QStringLiteral("deleteButton"))));
        QTRY_VERIFY_WITH_TIMEOUT(!stored(), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.row(key), answerMs);
        checkLasting(section, key, QString());
    }

    // Where the change lasts, the entry under key holds that value (none when empty): the saved
    // project offline, the core's copy after its last change in the client of a core.
    void checkLasting(const char* section, const QString& key, const QString& value, const char* field = "name")
    {
        switch (m_program.setup()) {
        case Setup::Demo:
            return;
        case Setup::Offline:
            QTRY_COMPARE_WITH_TIMEOUT(savedEntry(m_program.savedProject(), section, key).value(QLatin1String(field)).toString(), value, answerMs);
            return;
        case Setup::Client:
            QTRY_VERIFY2_WITH_TIMEOUT(coreHolds(section, key, field, value),
                qPrintable(m_program.wire(QStringLiteral("/%1/").arg(QLatin1String(section))).join(QLatin1Char('\n'))), answerMs);
            return;
        }
    }

    // The core's copy of the entry: that field holds the value, or the entry is gone for an empty value.
    bool coreHolds(const char* section, const QString& key, const char* field, const QString& value) const
    {
        const QJsonValue status = m_program.coreStatus(QStringLiteral("persistent/%1/objects_list/%2").arg(QLatin1String(section), key));
        if (value.isEmpty())
            return status.isNull();
        return status.toObject().value(QLatin1String(field)).toString() == value;
    }

    // Client: the requests that went to the core for that section since the start.
    int requestsSent(const char* section) const
    {
        return m_program.wire(QStringLiteral("request/DB/persistent/%1").arg(QLatin1String(section))).size();
    }
};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceAutomation>(argc, argv);
}

#include "tst_acceptance_automation.moc"
