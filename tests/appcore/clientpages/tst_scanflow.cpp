#include <appcore/appcore.h>
#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The scan result as the device scan page receives it from the application object.
class TestScanFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<PrefModel*>("PrefModel*"); }

    void rowsFillTheEntriesByPosition()
    {
        AppCore app;
        QSignalSpy results(&app, &AppCore::processScanDevicesResult);
        app.onProcessScanDevicesResult(
            { { "192.168.1.20", "panel-b", "SN200", "Kitchen" }, { "192.168.1.30", "panel-c" } }, true);
        QCOMPARE(results.count(), 1);
        auto* model = results.at(0).at(0).value<PrefModel*>();
        QVERIFY(model);
        QCOMPARE(results.at(0).at(1).toBool(), true);
        QCOMPARE(model->count(), 2);
        const PrefModelElement* first = model->get(0);
        QCOMPARE(first->entryTag(), QStringLiteral("192.168.1.20"));
        QCOMPARE(first->entryTitle(), QStringLiteral("panel-b"));
        QCOMPARE(first->entrySubtitle(), QStringLiteral("SN200"));
        QCOMPARE(first->entryTarget(), QStringLiteral("Kitchen"));
        // A row without TXT values leaves serial and description empty.
        QCOMPARE(model->get(1)->entrySubtitle(), QString());
        QCOMPARE(model->get(1)->entryTarget(), QString());
    }

    // Each result is a model of its own; the one it replaces goes once the page has let go of it.
    void aNewResultReleasesThePreviousModelLater()
    {
        AppCore app;
        QSignalSpy results(&app, &AppCore::processScanDevicesResult);
        app.onProcessScanDevicesResult({ { "10.0.0.1", "a", "S1", "" } }, true);
        QPointer<PrefModel> previous = results.at(0).at(0).value<PrefModel*>();
        app.onProcessScanDevicesResult({}, false);
        QVERIFY(previous);
        auto* last = results.at(1).at(0).value<PrefModel*>();
        QVERIFY(last && last != previous);
        QCOMPARE(last->count(), 0);
        QCOMPARE(results.at(1).at(1).toBool(), false);
        QTRY_VERIFY(!previous);
    }
};

QTEST_MAIN(TestScanFlow)
#include "tst_scanflow.moc"
