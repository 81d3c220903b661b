// The small answers the views ask the manager for: the PIN hash against
// vectors worked out without Qt, the permission filter, flags, favourites,
// names, and what deletePointer refuses.

#include "filetestsupport.h"

#include <dbman/viewutilities.h>

#include <guifuncstore/favorites.h>
#include <userstore/userstore.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

using filetest::Fixture;

// Most of the functions are static and are called without a manager. Only favorites and
// deletePointerKeepsWhatTheManagerHolds build a Fixture, since their answers depend on what the
// manager holds.
class TestViewUtilities : public QObject
{
    Q_OBJECT

private slots:
    void pinHash_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("hash");
        QFile file(QStringLiteral(PIN_VECTORS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray vectors = QJsonDocument::fromJson(file.readAll()).array();
        // A file that does not parse gives an empty array, and the test would then have no vectors
        // to check. The lower bound turns that into a failure.
        QVERIFY(vectors.size() >= 10);
        for (const QJsonValue& value : vectors) {
            const QJsonObject vector = value.toObject();
            QTest::newRow(qPrintable(vector["case"].toString() + " (" + vector["digest"].toString() + ")"))
                << vector["pin"].toString() << vector["hash"].toString();
        }
    }

    void pinHash()
    {
        QFETCH(QString, pin);
        QFETCH(QString, hash);
        QCOMPARE(DbManUtilities::createStringHash(pin), hash);
        // The user store hashes PINs with a function of its own. If the two differed, a hash made
        // for a view would not match one made by the store.
        QCOMPARE(DbManUtilities::createStringHash(pin), UserStore::hashPin(pin));
    }

    void permissionPattern_data()
    {
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("pattern");
        // A granted bit may be 0 or 1 in the text, a bit not granted has to be 0.
        const QString any = QStringLiteral("[0-1]");
        QTest::newRow("none") << 0 << "^0000000000000000$";
        // 5 is 4 + 1, so bits 2 and 0 are open. With the highest bit first that gives thirteen
        // zeros, an open place, a zero and an open place.
        QTest::newRow("view and schedules") << 5 << "^0000000000000" + any + "0" + any + "$";
        QTest::newRow("all sixteen") << 65535 << "^" + any.repeated(16) + "$";
        // In two's complement -1 has all bits set, so its low sixteen give the same pattern as
        // 65535.
        QTest::newRow("-1") << -1 << "^" + any.repeated(16) + "$";
        // 0x18000 has bits 16 and 15 set. Bit 16 is dropped, and bit 15 is the first of the
        // sixteen places.
        QTest::newRow("bits above sixteen") << 0x18000 << "^" + any + QString("0").repeated(15) + "$";
    }

    void permissionPattern()
    {
        QFETCH(int, permission);
        QFETCH(QString, pattern);
        QCOMPARE(DbManUtilities::permissionToRegExString(permission), pattern);
    }

    void permissionPatternMatchesSubsetsOnly()
    {
        const QRegularExpression filter(DbManUtilities::permissionToRegExString(5));
        QVERIFY(filter.match("0000000000000101").hasMatch());
        QVERIFY(filter.match("0000000000000001").hasMatch());
        QVERIFY(filter.match("0000000000000000").hasMatch());
        QVERIFY(!filter.match("0000000000000010").hasMatch());
        QVERIFY(!filter.match("1000000000000101").hasMatch());
        // These are seventeen digits. The last sixteen alone would match, but the anchors refuse
        // the longer text.
        QVERIFY(!filter.match("00000000000000101").hasMatch());
    }

    void flags()
    {
        // Clearing 4 in binary 101 leaves 1; setting 6 (110) on 1 gives 7.
        QCOMPARE(DbManUtilities::setFlag(5, 4, false), 1);
        QCOMPARE(DbManUtilities::setFlag(1, 6, true), 7);
        QVERIFY(DbManUtilities::getFlag(5, 5));
        // A mask of several bits counts as set only if all of them are: 5 lacks the 2 that is in
        // 7.
        QVERIFY(!DbManUtilities::getFlag(5, 7));
        // The highest bit makes the int negative, and it has to come through unchanged.
        QCOMPARE(DbManUtilities::setFlag(0, int(0x80000000), true), int(0x80000000));
    }

    void favorites()
    {
        Fixture f;
        DbManUtilities utilities(&f.dbman);
        // Without a favourites object on the manager the answer is no, not a failure.
        QVERIFY(!utilities.isFavorite("3"));
        auto* favorites = new Favorites(&f.dbman);
        favorites->setElement_list({ "3", "12" });
        f.dbman.setFavorites(favorites);
        QVERIFY(utilities.isFavorite("3"));
        // "1" is the beginning of "12", so this passes only if whole keys are compared.
        QVERIFY(!utilities.isFavorite("1"));
        QVERIFY(!utilities.isFavorite(""));
    }

    void names()
    {
        QCOMPARE(DbManUtilities::getLocalizedWeekday(1), QString("Monday"));
        QCOMPARE(DbManUtilities::getLocalizedWeekday(7), QString("Sunday"));
        // Days count from 1 to 7, and numbers outside that range give an empty text.
        QCOMPARE(DbManUtilities::getLocalizedWeekday(0), QString());
        QCOMPARE(DbManUtilities::getLocalizedWeekday(8), QString());
        QCOMPARE(DbManUtilities::getLocalizedEtsImportRuleType(0), QString("Link status feedback"));
        QCOMPARE(DbManUtilities::getLocalizedEtsImportRuleType(1), QString("Unknown"));
        QCOMPARE(DbManUtilities::getLocalizedSystemPrefix(), QString("SYSTEM"));
        // Adding 45 seconds passes the full hour, to 2:00:15, on a day when European clocks
        // change. In UTC there is no jump.
        const QDateTime start(QDate(2024, 3, 31), QTime(1, 59, 30), Qt::UTC);
        QCOMPARE(DbManUtilities::dateTimeAddSeconds(45, start), start.addSecs(45));
    }

    void deletePointerKeepsWhatTheManagerHolds()
    {
        Fixture f;
        DbManUtilities utilities(&f.dbman);
        QVERIFY(!utilities.deletePointer(nullptr));
        QVERIFY(!utilities.deletePointer(&f.dbman));
        // QPointer turns null when its object is destroyed, which lets the last check see whether
        // the store is still there.
        QPointer<QObject> store = f.dbman.property("element_store").value<QObject*>();
        QVERIFY(store);
        QVERIFY(!utilities.deletePointer(store));

        QPointer<QObject> copy = new QObject;
        QVERIFY(utilities.deletePointer(copy));
        // The deletion is only scheduled by deletePointer, so the posted event has to be delivered
        // before the copy is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!copy);
        // Checked after the deferred deletions have run, so a store that was refused but scheduled
        // all the same would be noticed.
        QVERIFY(store);
    }
};

QTEST_MAIN(TestViewUtilities)
#include "tst_viewutilities.moc"
