#include <posman/posman.h>
#include <support/qtmessages.h>

#include <QCoreApplication>
#include <QGeoCoordinate>
#include <QSignalSpy>
#include <QtTest>

// The position manager. No position plugin is reachable here (the library
// paths are emptied before the first request), so the source's answers are
// driven through the slots directly.
class TestPosMan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({});
        messages_.install();
    }
    void init() { messages_.clear(); }

    void withoutSourceNothingHappens();
    void positionArrives();
    void errorAndTimeoutKeepTheLastPosition();

private:
    QtMessages messages_;
};

void TestPosMan::withoutSourceNothingHappens()
{
    PosMan posman;
    QSignalSpy updates(&posman, &PosMan::updateCurrentGeoPosition);
    const QString critical = QStringLiteral(
        "critical: Not possible to create position info source object, cannot retrieve geo localization");
    // A later request tries again, and fails the same way.
    posman.requestCurrentGeoPosition();
    posman.requestCurrentGeoPosition();
    QCOMPARE(messages_.all().filter(critical).size(), 2);
    QTest::qWait(50);
    QCOMPARE(updates.count(), 0);
    QVERIFY(posman.longitude().isEmpty());
}

void TestPosMan::positionArrives()
{
    PosMan posman;
    QSignalSpy updates(&posman, &PosMan::updateCurrentGeoPosition);
    posman.positionUpdated(
        QGeoPositionInfo(QGeoCoordinate(47.995123, 7.849876), QDateTime::currentDateTime()));

    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.first(), QVariantList({ "7.849876", "47.995123" }));
    QCOMPARE(posman.longitude(), QStringLiteral("7.849876"));
    QCOMPARE(posman.latitude(), QStringLiteral("47.995123"));
    // The log says that a position arrived, never where.
    QVERIFY(messages_.contains("Updated geo position"));
    QVERIFY(!messages_.contains("7.84"));
    QVERIFY(!messages_.contains("47.99"));

    // A source may report a position without a coordinate.
    posman.positionUpdated(QGeoPositionInfo());
    QCOMPARE(updates.count(), 1);
    QCOMPARE(posman.longitude(), QStringLiteral("7.849876"));
}

void TestPosMan::errorAndTimeoutKeepTheLastPosition()
{
    PosMan posman;
    posman.positionUpdated(QGeoPositionInfo(QGeoCoordinate(-33.5, -70.25), QDateTime::currentDateTime()));
    QSignalSpy updates(&posman, &PosMan::updateCurrentGeoPosition);

    posman.positionError(QGeoPositionInfoSource::AccessError);
    posman.positionUpdateTimeout();
    QCOMPARE(updates.count(), 0);
    QCOMPARE(posman.longitude(), QStringLiteral("-70.250000"));
    QCOMPARE(posman.latitude(), QStringLiteral("-33.500000"));
    QVERIFY(messages_.contains("warning: Position source error. Falling back to simulation mode."));
    QVERIFY(messages_.contains("warning: Not possible to retieve position due to timeout"));
}

QTEST_GUILESS_MAIN(TestPosMan)
#include "tst_posman.moc"
