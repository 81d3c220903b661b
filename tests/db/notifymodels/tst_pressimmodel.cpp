/*
 * Exercises PresSimModel, which holds a recorded week plus a selected weekday and hour, and the
 * PresSimActionModel it hands out for that selection. A test writes the week as short JSON, week()
 * turns it into the object the model takes, and rows() flattens the resulting action list into
 * strings that compare in one step. Settings and weeks handed to the model become its children, so
 * the tests do not delete them. The action text test also needs an element store, reached through
 * Host, to turn item ids into readable texts.
 */
#include <elementstore/elementstore.h>
#include <storecore/storehost.h>
#include <storecore/storeregistration.h>
#include <storemodels/pressimactionmodel.h>
#include <storemodels/pressimmodel.h>

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/utility/serializer.h>

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using database::persistent::dbs::ps_presencesimulation_t;
using database::persistent::objects::psoe_onoff;
using database::presencesimulation::psi_data_t;
using database::realtime::dbs::rt_presencesimulation_t;

namespace {

// A recorded week written as JSON the way the core sends it, e.g.
// {"1": {"7": {"5": {"A": "1"}}}}: weekday, hour, minute, item to value.
psi_data_t* week(const char* days)
{
    // Malformed text parses to a null document and from there to an empty object, so a typing
    // error in a test shows up as an empty week and not as a parse failure.
    const QJsonObject byDay = QJsonDocument::fromJson(days).object();
    QJsonObject dayObjects;
    for (auto day = byDay.begin(); day != byDay.end(); ++day) {
        QJsonObject hourObjects;
        const QJsonObject hours = day.value().toObject();
        for (auto hour = hours.begin(); hour != hours.end(); ++hour) {
            QJsonObject minuteObjects;
            const QJsonObject minutes = hour.value().toObject();
            for (auto minute = minutes.begin(); minute != minutes.end(); ++minute)
                minuteObjects.insert(minute.key(), QJsonObject { { "actions", minute.value() } });
            hourObjects.insert(hour.key(), QJsonObject { { "minutes", minuteObjects } });
        }
        dayObjects.insert(day.key(), QJsonObject { { "hours", hourObjects } });
    }
    // The short form gains the level names the serializer reads: {"1": {"7": {"5": {"A": "1"}}}}
    // becomes {"week": {"days": {"1": {"hours": {"7": {"minutes": {"5": {"actions": {"A":
    // "1"}}}}}}}}}. A day written as {} is still a day, with an empty set of hours.
    return database::utility::serializer().deserialize<psi_data_t*>(
        QJsonObject { { "week", QJsonObject { { "days", dayObjects } } } });
}

// Gives one text per row in model order, for example "5 A=1" for minute 5, item A, value 1, so a
// single comparison checks content, order and row count together.
QStringList rows(const PresSimActionModel* actions)
{
    QStringList list;
    for (int row = 0; row < actions->rowCount(); ++row) {
        const QModelIndex index = actions->index(row);
        list << index.data(PresSimActionModel::ROLE_MINUTE).toString() + " "
                + index.data(PresSimActionModel::ROLE_ACTION_ID).toString() + "="
                + index.data(PresSimActionModel::ROLE_ACTION_VALUE).toString();
    }
    return list;
}

// The object starts without a parent; passing it to setPref makes the model its parent and thereby
// its owner.
ps_presencesimulation_t* settings(const QString& state, const QString& item = QString())
{
    auto* pref = new ps_presencesimulation_t();
    pref->setStateText(state);
    pref->setIdItem(item);
    return pref;
}

// The database manager as the action texts see it: one element store.
class Host : public stores::StoreHost
{
public:
    // The instance is set for the lifetime of this object and cleared afterwards, so a Host on the
    // stack of one test leaves nothing behind for the next.
    Host() { setInstance(this); }
    ~Host() override { setInstance(nullptr); }
    ElementStore* elementStore() const override { return elements; }
    // Not owned: the test points it at a store on its own stack. It is null until then.
    ElementStore* elements = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row and builds its own model each time.
class TstPresSimModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the types are registered by the time a
    // week is deserialized.
    void initTestCase() { stores::registerStoreTypes(); }

    void weekdaysAndHoursInNumericOrder()
    {
        PresSimModel model;
        // The tester listens to the model's signals and checks after changes that row counts and
        // indexes stay consistent; in this mode a violation counts as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.getWeekdays().isEmpty());
        QVERIFY(model.getHours().isEmpty());

        QSignalSpy weekdays(&model, &PresSimModel::weekdaysChanged);
        QSignalSpy hours(&model, &PresSimModel::hoursChanged);
        // "10" is there to tell numeric from text order: as text it would come before "3". The
        // hour "x" is no number and is expected after the numeric ones.
        model.setPsidata(week(R"({"1": {}, "10": {}, "3": {"0": {}, "13": {}, "2": {}, "9": {}, "x": {}}})"));
        QCOMPARE(model.getWeekdays(), (QStringList { "1", "3", "10" }));
        QCOMPARE(weekdays.count(), 1);
        QCOMPARE(weekdays.first().first().toStringList(), (QStringList { "1", "3", "10" }));

        model.setCurrentWeekday(3);
        QCOMPARE(hours.last().first().toStringList(), (QStringList { "0", "2", "9", "13", "x" }));
        QCOMPARE(model.getHours(), hours.last().first().toStringList());
        // Weekday 4 is not in the data. Selecting it must empty the hours and not leave those of
        // weekday 3 standing.
        model.setCurrentWeekday(4);
        QVERIFY(model.getHours().isEmpty());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.roleNames().value(PresSimModel::ROLE_CUR_WEEKDAY_HOURS), QByteArray("hours"));
    }

    void actionsFollowTheSelection()
    {
        PresSimModel model;
        // Fetched before there is any data: the same list object is refilled later, so views can
        // keep the pointer.
        PresSimActionModel* actions = model.getActions();
        QAbstractItemModelTester tester(actions, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPsidata(week(R"({"2": {"7": {"5": {"B": "0", "A": "1"}, "30": {"C": "50"}},
                                        "8": {"1": {"D": "1"}}},
                                  "3": {"7": {"0": {"E": "1"}}}})"));
        // A weekday alone selects no actions; the list stays empty until an hour is chosen too.
        model.setCurrentWeekday(2);
        QVERIFY(rows(actions).isEmpty());

        QSignalSpy changed(&model, &PresSimModel::actionsChanged);
        model.setCurrentHour(7);
        // Minutes and items in text order: "30" before "5", "A" before "B".
        QCOMPARE(rows(actions), (QStringList { "30 C=50", "5 A=1", "5 B=0" }));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<PresSimActionModel*>(), actions);

        // Reading the property hands out the same rows without loading them again.
        QSignalSpy removed(actions, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(actions, &QAbstractItemModel::rowsInserted);
        // Goes through the meta-object system as QML does, while the next line calls the getter
        // directly. Both must give the same object, and the two spies show that neither access
        // touched its rows.
        QCOMPARE(model.property("actions").value<PresSimActionModel*>(), actions);
        QCOMPARE(model.getActions(), actions);
        QCOMPARE(removed.count() + inserted.count(), 0);

        // Hour 7 stays selected across the change of weekday, so the list moves straight to hour 7
        // of weekday 3.
        model.setCurrentWeekday(3);
        QCOMPARE(rows(actions), QStringList { "0 E=1" });
        model.setCurrentHour(8);
        QCOMPARE(rows(actions), QStringList { "0 E=1" }); // no hour 8 on Wednesday: left as it was
        // Shows that hour 8 was remembered although weekday 3 had nothing for it: back on weekday
        // 2 the rows are those of hour 8, not of hour 7.
        model.setCurrentWeekday(2);
        QCOMPARE(rows(actions), QStringList { "1 D=1" });

        // No Host exists in this test, so there is no element to look up and the function text is
        // empty.
        QCOMPARE(actions->index(0).data(PresSimActionModel::ROLE_ELEMENT_FUNCTION).toString(), QString(""));
        QCOMPARE(
            actions->roleNames().value(PresSimActionModel::ROLE_ELEMENT_VALUE), QByteArray("element_value"));
    }

    // Each row replaces a week in which weekday 5 and hour 0 are selected. The columns weekday and
    // hour hold the selection expected afterwards, with -1 for none; 0 could not serve for that,
    // as it is a real hour.
    void newDataDropsAVanishedSelection_data()
    {
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QStringList>("actions");

        QTest::newRow("both still there")
            << QByteArray(R"({"5": {"0": {"1": {"Z": "9"}}}})") << 5 << 0 << QStringList { "1 Z=9" };
        QTest::newRow("hour 0 gone") << QByteArray(R"({"5": {"3": {}}})") << 5 << -1
                                     << QStringList { "1 A=1" };
        // Weekday 6 does have an hour 0, yet the hour is dropped as well: it belongs to the
        // weekday that vanished and is not carried over to another one.
        QTest::newRow("weekday gone")
            << QByteArray(R"({"6": {"0": {}}})") << -1 << -1 << QStringList { "1 A=1" };
        QTest::newRow("no week") << QByteArray("{}") << -1 << -1 << QStringList { "1 A=1" };
    }
    void newDataDropsAVanishedSelection()
    {
        QFETCH(QByteArray, next);
        QFETCH(int, weekday);
        QFETCH(int, hour);
        QFETCH(QStringList, actions);

        PresSimModel model;
        model.setPsidata(week(R"({"5": {"0": {"1": {"A": "1"}}}})"));
        model.setCurrentWeekday(5);
        model.setCurrentHour(0);
        QCOMPARE(rows(model.getActions()), QStringList { "1 A=1" });

        // Created after the selection is made, so the spies see just the signals caused by the new
        // data.
        QSignalSpy weekdayChanged(&model, &PresSimModel::currentWeekdayChanged);
        QSignalSpy hourChanged(&model, &PresSimModel::currentHourChanged);
        QSignalSpy hours(&model, &PresSimModel::hoursChanged);
        model.setPsidata(week(next.constData()));
        QCOMPARE(model.getCurrentWeekday(), weekday);
        QCOMPARE(model.getCurrentHour(), hour);
        // Holds for the first row too, where weekday 5 survives: new data announces the weekday
        // once even if its value stays the same.
        QCOMPARE(weekdayChanged.count(), 1);
        QCOMPARE(weekdayChanged.first().first().toInt(), weekday);
        // The first signal already has to carry the final hour, so a listener never sees an
        // outdated one before it.
        QCOMPARE(hourChanged.first().first().toInt(), hour);
        QCOMPARE(hours.last().first().toStringList(), model.getHours());
        if (weekday < 0)
            QVERIFY(model.getHours().isEmpty());
        // Without a recorded hour to show the list keeps its last rows.
        QCOMPARE(rows(model.getActions()), actions);
    }

    // The database manager hands in a new object for each change; handing in
    // the held one again must not release it.
    void replacedObjectsGoAndTheHeldOneStays()
    {
        PresSimModel model;
        ps_presencesimulation_t* pref = settings("play");
        auto* rt = new rt_presencesimulation_t();
        psi_data_t* data = week(R"({"1": {}})");
        model.setPref(pref);
        model.setRtActions(rt);
        model.setPsidata(data);
        QCOMPARE(pref->parent(), &model);
        QCOMPARE(data->parent(), &model);

        QSignalSpy prefChanged(&model, &PresSimModel::prefChanged);
        model.setPref(pref);
        model.setRtActions(rt);
        model.setPsidata(data);
        // deleteLater() takes effect only when deferred deletes are delivered, and no event loop
        // runs here. Without this line a wrongly scheduled release would go unnoticed and the
        // checks below would pass on objects about to vanish.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(model.getPref(), pref);
        QCOMPARE(model.getRtActions(), rt);
        QCOMPARE(model.getPsidata(), data);
        QCOMPARE(model.getPref()->getStateText(), QString("play"));
        QCOMPARE(model.getWeekdays(), QStringList { "1" });
        // Setting the held object again still emits prefChanged once.
        QCOMPARE(prefChanged.count(), 1);

        // A replaced object is cut off and released.
        QPointer<ps_presencesimulation_t> oldPref(pref);
        // A QPointer turns null when its object is deleted, which makes the release visible
        // without touching freed memory.
        QPointer<rt_presencesimulation_t> oldRt(rt);
        QPointer<psi_data_t> oldData(data);
        QSignalSpy stateChanged(pref, &ps_presencesimulation_t::stateChanged);
        bool heard = false;
        // This connection belongs to the test and not to the model. That it stays silent shows the
        // replaced object loses its outside listeners as well.
        connect(pref, &ps_presencesimulation_t::stateChanged, this, [&heard] { heard = true; });
        model.setPref(settings("rec"));
        model.setRtActions(new rt_presencesimulation_t());
        model.setPsidata(week("{}"));
        // Has to come before the deferred deletes are delivered, since pref is released there and
        // must not be used afterwards.
        pref->setStateText("stop");
        QVERIFY(!heard);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!oldPref && !oldRt && !oldData);
        QCOMPARE(model.getStatusEnum(), int(PresSimModel::PRES_SIM_STATUS_REC));
        delete model.getRtActions(); // the realtime object is not the model's child
    }

    void statusFromState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("status");
        QTest::newRow("play") << "play" << int(PresSimModel::PRES_SIM_STATUS_PLAY);
        QTest::newRow("rec") << "rec" << int(PresSimModel::PRES_SIM_STATUS_REC);
        QTest::newRow("stop") << "stop" << int(PresSimModel::PRES_SIM_STATUS_STOP);
        // A null string stands for a model that was never given settings; statusFromState() skips
        // setPref for it, and the status must then be stop.
        QTest::newRow("no settings") << QString() << int(PresSimModel::PRES_SIM_STATUS_STOP);
    }
    void statusFromState()
    {
        QFETCH(QString, state);
        QFETCH(int, status);
        PresSimModel model;
        if (!state.isNull())
            model.setPref(settings(state));
        QCOMPARE(model.getStatusEnum(), status);
    }

    void copyOfTheSettingsIsIndependent()
    {
        PresSimModel model;
        model.setPref(settings("stop", "42"));
        ps_presencesimulation_t* copy = model.createPsiFrom(model.getPref());
        QVERIFY(copy && copy != model.getPref());
        QCOMPARE(copy->parent(), &model);
        // The copy reaches QML as a return value. With C++ ownership the QML engine does not
        // garbage collect it; its parent, the model, deletes it.
        QCOMPARE(QQmlEngine::objectOwnership(copy), QQmlEngine::CppOwnership);
        QCOMPARE(copy->getIdItem(), QString("42"));
        QCOMPARE(copy->getStateText(), QString("stop"));

        // Changing both fields of the copy must leave the original and the status derived from it
        // untouched.
        copy->setStateText("play");
        copy->setIdItem("7");
        QCOMPARE(model.getPref()->getStateText(), QString("stop"));
        QCOMPARE(model.getPref()->getIdItem(), QString("42"));
        QCOMPARE(model.getStatusEnum(), int(PresSimModel::PRES_SIM_STATUS_STOP));

        // Has to be announced before the call. Qt Test also fails the test if the warning does not
        // appear, so this checks the message as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no settings object"));
        QVERIFY(!model.createPsiFrom(nullptr));
    }

    // The text column is a template: %1 stands for the function name and %2 for the localized "on"
    // text, both of which actionTexts() fetches at run time so that no translation is fixed here.
    void actionTexts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("elementId");
        QTest::addColumn<QString>("text");

        QTest::newRow("named action") << "5"
                                      << "1"
                                      << "2" << QString("Hall light - %1: %2");
        // The function knows no action for 7, so the raw value is expected in its place.
        QTest::newRow("value of no action") << "5"
                                            << "7"
                                            << "2" << QString("Hall light - %1: 7");
        QTest::newRow("item of no element") << "99"
                                            << "1"
                                            << "" << QString();
    }
    void actionTexts()
    {
        QFETCH(QString, item);
        QFETCH(QString, value);
        QFETCH(QString, elementId);
        QFETCH(QString, text);

        Host host;
        ElementStore store;
        host.elements = &store;
        // Child of the store, which deletes it at the end of the test.
        auto* light = new psoe_onoff(&store);
        light->setName("Hall light");
        light->setId("2");
        // Ties function "onoff" to item "5". This is the link followed backwards from a recorded
        // item to element "2" and its name; item "99" is in no map and finds nothing.
        light->setFunction_map({ { "onoff", "5" } });
        store.setObjects_list({ { "2", light } });

        const QString function
            = ElementStore::getLocalizedFunctionName(ElementStore::getFunctionEnum("onoff"), light);
        // An empty name would drop out of the expected text as well as the actual one, and the
        // comparison would prove little.
        QVERIFY(!function.isEmpty());
        const QString on = ElementStore::getLocalizedOnOffStatus(true, light->getElement_type());

        PresSimModel model;
        // The temporary byte array lives until the end of the full statement, so the pointer stays
        // valid while week() parses it. For item 5 and value 1 the text is {"1": {"0": {"0": {"5":
        // "1"}}}}.
        model.setPsidata(week(
            QByteArray(R"({"1": {"0": {"0": {")" + item.toUtf8() + R"(": ")" + value.toUtf8() + R"("}}}})")
                .constData()));
        model.setCurrentWeekday(1);
        model.setCurrentHour(0);
        const QModelIndex row = model.getActions()->index(0);
        QCOMPARE(row.data(PresSimActionModel::ROLE_ELEMENT_ID).toString(), elementId);
        // The two-argument arg() is used only if the template has a %2, because Qt warns about
        // arguments without a marker.
        QCOMPARE(row.data(PresSimActionModel::ROLE_ELEMENT_VALUE).toString(),
            text.isEmpty()            ? text
                : text.contains("%2") ? text.arg(function, on)
                                      : text.arg(function));
    }
};

QTEST_MAIN(TstPresSimModel)

#include "tst_pressimmodel.moc"
