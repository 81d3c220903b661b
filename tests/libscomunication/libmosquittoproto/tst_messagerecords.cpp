/*
 * Exercises messages_t, a book that owns publication and subscription records and finds them by
 * mid. The tests add a record, take it through its states and watch it with a QPointer, which
 * turns null the moment the object is deleted. They show that removal, replacement under a used
 * mid, reset and the end of the book each delete the record at once. The last test looks at the
 * records outside a book.
 */
#include <libmosquittoproto/utility/messagerecords.h>

#include <QPointer>
#include <QtTest>

using namespace comunication::message;
using comunication::utility::QOS_1;
using comunication::utility::QOS_2;

class TestMessageRecords : public QObject
{
    Q_OBJECT

private slots:
    void publicationLivesUntilItsAcknowledgement()
    {
        messages_t book;
        QCOMPARE(book.addPublication(4, QStringLiteral("forward-bridge/local/i/c/s/request/DB/persistent"),
                     QStringLiteral(R"({"d":{}})"), QOS_2, false),
            1);
        // A QPointer observes without owning. The record belongs to the book, so a plain pointer
        // from getPublications must not be used after the removal.
        QPointer<classpublish> record = book.getPublications(4);
        QVERIFY(record);
        QCOMPARE(record->getState(), STATE_REQUESTED);
        QCOMPARE(record->getMid(), 4);
        QCOMPARE(record->getQos(), QOS_2);
        QCOMPARE(record->getPayload(), QStringLiteral(R"({"d":{}})"));
        QCOMPARE(book.publicationCount(), 1);

        record->setState(STATE_ACKNOWLEDGED);
        // Setting the state removes nothing; the caller does that by mid. The result is 1 for a
        // record that was found and 0 for an unknown mid.
        QCOMPARE(book.removePublications(4), 1);
        QVERIFY(record.isNull());
        QCOMPARE(book.publicationCount(), 0);

        // A second acknowledgement of the same mid finds nothing.
        QVERIFY(!book.getPublications(4));
        QCOMPARE(book.removePublications(4), 0);
    }

    void unsubscriptionReplacesTheSubscriptionRecord()
    {
        messages_t book;
        book.addSubscription(5, QStringLiteral("a"), QOS_2);
        book.addSubscription(6, QStringLiteral("b"), QOS_1);
        book.getSubsciption(6)->setState(STATE_ACKNOWLEDGED);
        QPointer<classsubscribe> subscription = book.getSubsciption(6);

        // What the engine does to unsubscribe "b" (the wrapper answered mid 9).
        const int mid = book.getMidSubsciption(QStringLiteral("b"));
        QCOMPARE(mid, 6);
        // The qos has to be read before the removal, which deletes the record. The new record
        // under mid 9 takes over QOS_1 this way.
        const auto qos = book.getSubsciption(mid)->getQos();
        QCOMPARE(book.removeSubsciption(mid), 1);
        QVERIFY(subscription.isNull());
        // Returns 1 although "a" is still in the book under mid 5, so the number is not the record
        // count.
        QCOMPARE(book.addSubscription(9, QStringLiteral("b"), qos), 1);

        classsubscribe* pending = book.getSubsciption(9);
        QVERIFY(pending);
        // The old record was acknowledged, but the new one starts as requested, since mid 9 has
        // yet to be answered.
        QCOMPARE(pending->getState(), STATE_REQUESTED);
        QCOMPARE(pending->getQos(), QOS_1);
        QCOMPARE(book.getMidSubsciption(QStringLiteral("b")), 9);
        // An unknown topic gives -1 and not 0, because 0 is a mid the book accepts.
        QCOMPARE(book.getMidSubsciption(QStringLiteral("c")), -1);

        // The broker acknowledges the unsubscription.
        pending->setState(STATE_UNSUBSCRIBED);
        QCOMPARE(book.removeSubsciption(9), 1);
        QCOMPARE(book.getMidSubsciption(QStringLiteral("b")), -1);
        QCOMPARE(book.getMidSubsciption(QStringLiteral("a")), 5);
        QCOMPARE(book.subscriptionMap().keys(), QList<int>({ 5 }));
    }

    void lowestMidWinsForTheSameTopic()
    {
        messages_t book;
        book.addSubscription(8, QStringLiteral("$SYS/#"), QOS_2);
        book.addSubscription(3, QStringLiteral("$SYS/#"), QOS_2);
        book.addSubscription(1, QStringLiteral("$sys/#"), QOS_2);
        // The mids were added in the order 8, 3, 1, and 3 wins over 8. Mid 1 is lower still, but
        // its topic "$sys/#" differs in case and does not match.
        QCOMPARE(book.getMidSubsciption(QStringLiteral("$SYS/#")), 3);
        QCOMPARE(book.getMidSubsciption(QStringLiteral("$Sys/#")), -1);
    }

    void addUnderAKnownMidReplacesTheRecord()
    {
        messages_t book;
        book.addSubscription(0, QStringLiteral("old"), QOS_2);
        QPointer<classsubscribe> old = book.getSubsciption(0);
        book.addSubscription(0, QStringLiteral("new"), QOS_1);
        QVERIFY(old.isNull());
        QCOMPARE(book.subscriptionCount(), 1);
        QCOMPARE(book.getSubsciption(0)->getTopic(), QStringLiteral("new"));

        book.addPublication(0, QStringLiteral("t1"), QStringLiteral("p1"), QOS_2, false);
        QPointer<classpublish> oldPublication = book.getPublications(0);
        book.addPublication(0, QStringLiteral("t2"), QStringLiteral("p2"), QOS_2, true);
        QVERIFY(oldPublication.isNull());
        QCOMPARE(book.publicationCount(), 1);
        QVERIFY(book.getPublications(0)->getRetainflag());
    }

    void resetAndDestructionReleaseEveryRecord()
    {
        QPointer<classpublish> publication;
        QPointer<classsubscribe> subscription;
        {
            messages_t book;
            QCOMPARE(book.reset(), 0);
            book.addPublication(1, QStringLiteral("t"), QStringLiteral("p"), QOS_2, false);
            book.addSubscription(2, QStringLiteral("s"), QOS_2);
            publication = book.getPublications(1);
            subscription = book.getSubsciption(2);
            // Returns 0 with two records released, just as for the empty book, so the result does
            // not count them. The book can be filled again afterwards.
            QCOMPARE(book.reset(), 0);
            QVERIFY(publication.isNull());
            QVERIFY(subscription.isNull());
            QCOMPARE(book.publicationCount(), 0);
            QCOMPARE(book.subscriptionCount(), 0);

            book.addPublication(3, QStringLiteral("t"), QStringLiteral("p"), QOS_2, false);
            book.addSubscription(4, QStringLiteral("s"), QOS_2);
            publication = book.getPublications(3);
            subscription = book.getSubsciption(4);
        }
        // The book went out of scope with two records in it, and its destructor deleted them. The
        // pointers are declared outside the block to outlive it.
        QVERIFY(publication.isNull());
        QVERIFY(subscription.isNull());
    }

    void recordsAreMetaObjects()
    {
        QObject parent;
        classpublish publication(
            QStringLiteral("t"), QStringLiteral("p"), 7, QOS_1, true, STATE_REQUESTED, &parent);
        // The parent argument is not taken over. A QObject parent deletes its children itself,
        // which would give a record in a book a second owner.
        QVERIFY(!publication.parent());
        QVERIFY(parent.children().isEmpty());
        QCOMPARE(publication.metaObject()->className(), "comunication::message::classpublish");
        // The cast accepts the bare name "classmessage", whereas className() reports a name with
        // its namespaces.
        QVERIFY(publication.qt_metacast("classmessage"));
        QCOMPARE(publication.property("mid").toInt(), 7);
        QCOMPARE(publication.property("qos").value<comunication::utility::qos_t>(), QOS_1);
        QCOMPARE(publication.property("retainflag").toBool(), true);
        QCOMPARE(publication.property("dubflag").toBool(), false);

        classsubscribe subscription(QStringLiteral("s"), QOS_2, 3, STATE_ACKNOWLEDGED, &parent);
        QVERIFY(!subscription.parent());
        QCOMPARE(subscription.metaObject()->className(), "comunication::message::classsubscribe");
        QVERIFY(subscription.qt_metacast("classmessage"));
        QCOMPARE(subscription.property("state").value<state_req_t>(), STATE_ACKNOWLEDGED);

        const classsubscribe empty;
        QCOMPARE(empty.getMid(), 0);
        // Compared as a number: a default record starts with state 0. Its mid 0 does not mark it
        // as empty, since a stored record may have that mid too.
        QCOMPARE(int(empty.getState()), 0);
        QVERIFY(empty.getTopic().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMessageRecords)
#include "tst_messagerecords.moc"
