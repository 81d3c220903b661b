/*
 * Tests the decisions of masterelection_t, static functions that take a server's present master
 * and an event and return a masterstep_t: the kind of change, the master afterwards and flags for
 * the actions to take. The tables check one decision at a time from a stated starting master.
 * ServerView chains them by feeding the master of one step into the next decision, which shows
 * that two servers agree whatever order their messages arrive in.
 */
#include <libmosquittoproto/utility/masterelection.h>

#include <QtTest>

using namespace comunication::utility;

Q_DECLARE_METATYPE(masterchange_t)

namespace {

const QString A = QStringLiteral("server@a");
const QString B = QStringLiteral("server@b");
const QString C = QStringLiteral("server@c");
const QString ADMIN = QStringLiteral("tool@admin");

// The flags of a step as one text, so that a table row states them all and a
// failure shows every difference at once.
QString flags(const masterstep_t& step)
{
    // The order here is fixed, and the expected texts in the tables must follow it: "resign
    // unsubscribe" matches, "unsubscribe resign" does not. It says nothing about the order in
    // which a caller acts. A step without flags gives an empty text.
    QStringList set;
    if (step.resign)
        set << "resign";
    if (step.subscribeBridges)
        set << "subscribe";
    if (step.unsubscribeBridges)
        set << "unsubscribe";
    if (step.announce)
        set << "announce";
    if (step.notifyHost)
        set << "notify";
    if (step.answerServers)
        set << "answer";
    return set.join(' ');
}

// One server's view, changed only through the decisions, the way the server
// role applies them.
struct ServerView
{
    QString id;
    QString master;
    QStringList published; // masterid of each resignation this server sends

    void receiveElection(const QString& sender, const QString& proposed)
    {
        if (sender == id)
            return; // the engine drops a peer's own messages
        // The decision needs the master from before the message, which is overwritten below. A
        // resignation names its own sender, so what goes into published is this server's id.
        const masterstep_t step = masterelection_t::electionMessage(id, master, sender, proposed);
        if (step.resign)
            published << id;
        master = step.master;
    }
};

} // namespace

class TestMasterElection : public QObject
{
    Q_OBJECT

private slots:
    void electionMessage_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<masterchange_t>("change");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("steps");

        // The sender matters here: the same master named by B itself would be a resignation, as in
        // "my master resigns".
        QTest::newRow("same master changes nothing")
            << A << B << ADMIN << B << masterchange_t::kept << B << "";
        QTest::newRow("master hands over: resigns first, then drops the bridges")
            << A << A << ADMIN << B << masterchange_t::adopted << B << "resign unsubscribe";
        QTest::newRow("named by the message: takes the role")
            << A << B << ADMIN << A << masterchange_t::adopted << A << "subscribe announce";
        QTest::newRow("named without a master before")
            << A << "" << ADMIN << A << masterchange_t::adopted << A << "subscribe announce";
        // Without an earlier master there is nothing to undo. The next row does have one, B, and
        // so sets unsubscribe although A leads neither before nor after.
        QTest::newRow("follows another without a master before")
            << A << "" << ADMIN << B << masterchange_t::adopted << B << "";
        QTest::newRow("follows another after another")
            << A << B << ADMIN << C << masterchange_t::adopted << C << "unsubscribe";
        QTest::newRow("empty id clears the master") << A << B << ADMIN << "" << masterchange_t::adopted << ""
                                                    << "unsubscribe";
        // Sender and proposed id are equal, which marks a resignation. It empties the master
        // because B is the one being followed.
        QTest::newRow("my master resigns") << A << B << B << B << masterchange_t::resigned << ""
                                           << "unsubscribe";
        // B is no longer the master, so its late resignation leaves C in place. Clearing the
        // master here would undo an election that has already happened.
        QTest::newRow("a former master's resignation keeps the new master")
            << A << C << B << B << masterchange_t::foreignResignation << C << "";
        // For the same reason B cannot gain the role by naming itself to a leading A: the message
        // reads as a resignation.
        QTest::newRow("a resignation never takes the role away from me")
            << A << A << B << B << masterchange_t::foreignResignation << A << "";
        QTest::newRow("a resignation without a master")
            << A << "" << B << B << masterchange_t::foreignResignation << ""
            << "";
    }
    void electionMessage()
    {
        QFETCH(QString, own);
        QFETCH(QString, master);
        QFETCH(QString, sender);
        QFETCH(QString, proposed);
        QFETCH(masterchange_t, change);
        QFETCH(QString, after);
        QFETCH(QString, steps);

        const masterstep_t step = masterelection_t::electionMessage(own, master, sender, proposed);
        QCOMPARE(step.change, change);
        QCOMPARE(step.master, after);
        QCOMPARE(flags(step), steps);
        // changes() gets the master from before the step. A former master's resignation, with C
        // before and C after, counts as no change.
        QCOMPARE(step.changes(master), after != master);
    }

    // A hands the role to B because a tool elected B; B then receives A's
    // resignation, before or after the election. Both must end following B,
    // and B must lead, in either order.
    void twoServersAgreeWhateverTheOrder_data()
    {
        QTest::addColumn<bool>("resignationFirst");
        QTest::newRow("election first") << false;
        QTest::newRow("resignation first") << true;
    }
    // In both runs A adopts B and sends out its own id. Election first: B takes the role, and A's
    // resignation is then foreign and changes nothing. Resignation first: B's master goes from A
    // to empty, and the election then sets it to B.
    void twoServersAgreeWhateverTheOrder()
    {
        QFETCH(bool, resignationFirst);
        ServerView a { A, A, {} };
        ServerView b { B, A, {} };

        a.receiveElection(ADMIN, B);
        QCOMPARE(a.published, QStringList { A });
        if (resignationFirst) {
            b.receiveElection(A, A);
            b.receiveElection(ADMIN, B);
        } else {
            b.receiveElection(ADMIN, B);
            b.receiveElection(A, A);
        }
        QCOMPARE(a.master, B);
        QCOMPARE(b.master, B);
        QVERIFY(b.published.isEmpty());
    }

    void remoteServerOnline_data()
    {
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("presented");
        QTest::addColumn<masterchange_t>("change");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("steps");

        // The server under test is A in these rows. It answers when the peer brings nothing new:
        // no master at all, or the one already known.
        QTest::newRow("peer without a master: answered") << A << "" << masterchange_t::kept << A << "answer";
        QTest::newRow("peer agrees: answered") << B << B << masterchange_t::kept << B << "answer";
        // Going from no master to B sets subscribe here, while the same change through
        // electionMessage sets no flag, so the two functions are not interchangeable.
        QTest::newRow("peer names another: followed, bridges taken")
            << "" << B << masterchange_t::adopted << B << "subscribe";
        QTest::newRow("peer names me: I lead and tell everybody")
            << B << A << masterchange_t::adopted << A << "subscribe announce notify";
    }
    void remoteServerOnline()
    {
        QFETCH(QString, master);
        QFETCH(QString, presented);
        QFETCH(masterchange_t, change);
        QFETCH(QString, after);
        QFETCH(QString, steps);

        const masterstep_t step = masterelection_t::remoteServerOnline(A, master, presented);
        QCOMPARE(step.change, change);
        QCOMPARE(step.master, after);
        QCOMPARE(flags(step), steps);
    }

    void onConnection_data()
    {
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("defaultMaster");
        QTest::addColumn<masterchange_t>("change");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("bridges");

        QTest::newRow("default master claims") << B << true << masterchange_t::claimed << A << true;
        QTest::newRow("no master yet") << "" << false << masterchange_t::unassigned << "" << false;
        // A blank id is reported as unassigned but handed back as it came, so the master
        // afterwards is " " and not empty.
        QTest::newRow("blank master counts as none")
            << " " << false << masterchange_t::unassigned << " " << false;
        // A kept master can still mean work: the leading server has to subscribe to the bridges
        // again after a reconnection.
        QTest::newRow("still master after a reconnection") << A << false << masterchange_t::kept << A << true;
        QTest::newRow("following another") << B << false << masterchange_t::kept << B << false;
    }
    void onConnection()
    {
        QFETCH(QString, master);
        QFETCH(bool, defaultMaster);
        QFETCH(masterchange_t, change);
        QFETCH(QString, after);
        QFETCH(bool, bridges);

        const masterstep_t step = masterelection_t::onConnection(A, master, defaultMaster);
        QCOMPARE(step.change, change);
        QCOMPARE(step.master, after);
        QCOMPARE(step.subscribeBridges, bridges);
        QVERIFY(!step.resign && !step.unsubscribeBridges);
    }

    // The known master B is replaced outright. The flags are those of being elected, but the
    // change is reported as claimed and not as adopted.
    void claimTakesTheRoleAndAnnouncesIt()
    {
        const masterstep_t step = masterelection_t::claim(A, B);
        QCOMPARE(step.change, masterchange_t::claimed);
        QCOMPARE(step.master, A);
        QCOMPARE(flags(step), QStringLiteral("subscribe announce"));
    }
};

QTEST_GUILESS_MAIN(TestMasterElection)
#include "tst_masterelection.moc"
