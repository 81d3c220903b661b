#include <logs/classlogs.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using utility::logs::classlogs;

class TestClassLogs : public QObject
{
    Q_OBJECT

private slots:
    void mailWithoutServerReportsError()
    {
        classlogs* logs = classlogs::getInstance();
        QSignalSpy spy(logs, &classlogs::statusMail);
        logs->sendMail("subject", "body", {}, "a@example.org", "b@example.org");
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.at(0).at(0).toString() != QLatin1String("Message sent"));
    }
};

QTEST_GUILESS_MAIN(TestClassLogs)
#include "tst_classlogs.moc"
