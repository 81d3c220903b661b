/*
 * Checks that RtNotificationsModelFilter picks and orders the rows of an RtNotificationsModel. The
 * same six notifications, three system and three user ones, are built once and shared by the
 * tests, which put a fresh model and filter on top of them. The results are read through the proxy
 * by shown() as short texts, so one comparison covers selection and order. Type, verbosity and
 * read state are filtered separately and a row has to pass the three together.
 */
#include "../notifystore/rtnotifyfixture.h"

#include <storecore/storeregistration.h>
#include <storemodels/rtnotificationsmodel.h>
#include <storemodels/rtnotificationsmodelfilter.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using database::realtime::objects::rt_object_notify_t;
using Filter = RtNotificationsModelFilter;

namespace {

// Counts how often rows are put through the filter, so a test can tell
// whether the list was filtered again.
class CountingFilter : public RtNotificationsModelFilter
{
public:
    // Mutable because filterAcceptsRow() is const.
    mutable int tested = 0;

protected:
    // Counts the call and leaves the decision to the real filter, so the rows shown are the same
    // as without counting.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        ++tested;
        return RtNotificationsModelFilter::filterAcceptsRow(sourceRow, sourceParent);
    }
};

// The parent owns the notification; the lists hold plain pointers to it.
rt_object_notify_t* raised(const QString& verbosity, bool read, QObject* parent)
{
    auto* notification = new rt_object_notify_t(parent);
    notification->setVerbosity(verbosity);
    notification->setRead(read);
    return notification;
}

// Rows of the proxy as "s:<key>" (system) or "u:<key>" (user), top down.
QStringList shown(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << index.data(RtNotificationsModel::TYPE).toString().left(1) + ":"
                + index.data(RtNotificationsModel::NAME).toString();
    }
    return rows;
}

} // namespace

class TstRtNotificationsFilter : public QObject
{
    Q_OBJECT

private:
    // Parent of the shared notifications, which therefore live as long as the test object and
    // outlast the models built in the test functions.
    QObject owner;
    rt_notify_map system;
    rt_notify_map user;

    // Names are the keys, so the rows read back by NAME. Two moments are
    // shared between a system and a user notification; "x" has no time stamp.
    void fill()
    {
        const auto add = [this](rt_notify_map& map, const QString& key, const QString& verbosity, bool read) {
            rt_object_notify_t* notification = raised(verbosity, read, &owner);
            notification->setName(key);
            map.insert(key, notification);
        };
        // The expected rows below can be read off here: alarms are s:1714543200 and u:1714543300,
        // infos are the two at 1714543260, warnings are s:x and u:1714543200. Read are
        // s:1714543260 and u:1714543200, the other four are new.
        add(system, "1714543200", "alarm", false);
        add(system, "1714543260", "info", true);
        add(system, "x", "warning", false);
        add(user, "1714543200", "warning", true);
        add(user, "1714543300", "alarm", false);
        add(user, "1714543260", "info", false);
    }

private slots:
    void initTestCase()
    {
        stores::registerStoreTypes();
        fill();
    }

    // A 0 in one of the three filter columns leaves that property unfiltered. The expected rows
    // are listed top down, newest first, with "x" at the end as it has no time.
    void filtersAndNewestFirst_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("verbosity");
        QTest::addColumn<int>("read");
        QTest::addColumn<QStringList>("expected");

        // Same second: the system notification stays before the user one.
        QTest::newRow("all") << 0 << 0 << 0
                             << QStringList { "u:1714543300", "s:1714543260", "u:1714543260", "s:1714543200",
                                    "u:1714543200", "s:x" };
        QTest::newRow("system") << int(Filter::TYPEFILTER_SYSTEM) << 0 << 0
                                << QStringList { "s:1714543260", "s:1714543200", "s:x" };
        QTest::newRow("user") << int(Filter::TYPEFILTER_USER) << 0 << 0
                              << QStringList { "u:1714543300", "u:1714543260", "u:1714543200" };
        QTest::newRow("alarm") << 0 << int(Filter::VERBOSITYFILTER_ALARM) << 0
                               << QStringList { "u:1714543300", "s:1714543200" };
        QTest::newRow("warning") << 0 << int(Filter::VERBOSITYFILTER_WARNING) << 0
                                 << QStringList { "u:1714543200", "s:x" };
        QTest::newRow("information") << 0 << int(Filter::VERBOSITYFILTER_INFORMATION) << 0
                                     << QStringList { "s:1714543260", "u:1714543260" };
        QTest::newRow("new") << 0 << 0 << int(Filter::READFILTER_NEW)
                             << QStringList { "u:1714543300", "u:1714543260", "s:1714543200", "s:x" };
        QTest::newRow("read") << 0 << 0 << int(Filter::READFILTER_READ)
                              << QStringList { "s:1714543260", "u:1714543200" };
        QTest::newRow("user, alarm, new")
            << int(Filter::TYPEFILTER_USER) << int(Filter::VERBOSITYFILTER_ALARM)
            << int(Filter::READFILTER_NEW) << QStringList { "u:1714543300" };
        // The one system notification of this verbosity, s:1714543260, is already read, so
        // combining the three filters leaves nothing.
        QTest::newRow("system, information, new")
            << int(Filter::TYPEFILTER_SYSTEM) << int(Filter::VERBOSITYFILTER_INFORMATION)
            << int(Filter::READFILTER_NEW) << QStringList();
        // Numbers that name no filter act like 0: the expected list is the same as for "all".
        QTest::newRow("values of no filter pass")
            << 7 << 9 << 5
            << QStringList { "u:1714543300", "s:1714543260", "u:1714543260", "s:1714543200", "u:1714543200",
                   "s:x" };
    }
    void filtersAndNewestFirst()
    {
        QFETCH(int, type);
        QFETCH(int, verbosity);
        QFETCH(int, read);
        QFETCH(QStringList, expected);

        RtNotificationsModel model(system, user);
        Filter filter;
        // Attached before the source model is set, so that filling the proxy and the three filter
        // changes after it are checked too.
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSourceModel(&model);
        filter.setTypeFilter(type);
        filter.setVerbosityFilter(verbosity);
        filter.setReadFilter(read);
        QCOMPARE(shown(filter), expected);
    }

    void invokablesSetAndRefilter()
    {
        RtNotificationsModel model(system, user);
        CountingFilter filter;
        filter.setSourceModel(&model);
        QSignalSpy typeChanged(&filter, &Filter::typeFilterChanged);
        QSignalSpy verbosityChanged(&filter, &Filter::verbosityFilterChanged);
        QSignalSpy readChanged(&filter, &Filter::readFilterChanged);

        filter.typeFilterShowSystem();
        // The second call finds the filter already set and must not announce a change again.
        filter.typeFilterShowSystem();
        QCOMPARE(typeChanged.count(), 1);
        QCOMPARE(typeChanged.first().first().toInt(), int(Filter::TYPEFILTER_SYSTEM));
        QCOMPARE(filter.rowCount(), 3);

        // The buttons filter again even when nothing changed; the property does not.
        filter.tested = 0;
        filter.typeFilterShowSystem();
        // All six source rows are tested, including the user rows that are hidden at the moment.
        QCOMPARE(filter.tested, model.rowCount());
        filter.tested = 0;
        filter.setTypeFilter(Filter::TYPEFILTER_SYSTEM);
        QCOMPARE(filter.tested, 0);

        // Adds to the system filter still in force. Of the three system rows only "x" is a
        // warning, and it is unread, so it passes the read filter as well.
        filter.verbosityFilterShowWarning();
        filter.readFilterShowOnlyNew();
        QCOMPARE(shown(filter), QStringList { "s:x" });

        filter.resetFilter();
        // One signal from choosing the filter and one from the reset, for each of the three
        // properties.
        QCOMPARE(typeChanged.count(), 2);
        QCOMPARE(verbosityChanged.count(), 2);
        QCOMPARE(readChanged.count(), 2);
        QCOMPARE(readChanged.last().first().toInt(), 0);
        QCOMPARE(filter.rowCount(), 6);
    }

    // The core answers a read request with new lists; the chosen filter stays
    // and applies to them.
    void filterOutlivesRefill()
    {
        // Declared first and so destroyed last: the notifications in it outlive the models that
        // point to them.
        QObject fresh;
        RtNotificationsModel model(system, user);
        Filter filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSourceModel(&model);
        filter.readFilterShowOnlyNew();
        QCOMPARE(filter.rowCount(), 4);

        rt_notify_map answered;
        for (auto it = user.cbegin(); it != user.cend(); ++it) {
            // Same keys and verbosities as the user list but marked read, as if the user had read
            // them all.
            rt_object_notify_t* copy = raised(it.value()->getVerbosity(), true, &fresh);
            copy->setName(it.key());
            answered.insert(it.key(), copy);
        }
        // Before, four rows were new: two system and two user ones. The user rows are read now, so
        // the two system rows remain.
        model.setNotifications(system, answered);
        QCOMPARE(filter.readFilter(), int(Filter::READFILTER_NEW));
        QCOMPARE(shown(filter), (QStringList { "s:1714543200", "s:x" }));

        // A different source model keeps the filter too. It holds just the three read
        // notifications, so nothing is left to show.
        RtNotificationsModel other({}, answered);
        filter.setSourceModel(&other);
        QCOMPARE(filter.rowCount(), 0);
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstRtNotificationsFilter)

#include "tst_rtnotificationsfilter.moc"
