// The settings lists make their rows whole. A list view may make rows beyond its visible area
// asynchronously, a piece at a time; when its model changes while such a row is half made (the
// page is popped, the search narrows the list), Qt tears the half-made table cell down while its
// bindings still run, and the program crashes. The engine here incubates nothing by itself, so a
// row left half made stays visible to the test.

#include <datamodels/datamodeltypes.h>
#include <theme/themetypes.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QtTest>

namespace {

// Incubates only when the test asks.
class HeldIncubation : public QQmlIncubationController
{
public:
    void finishAll() { incubateFor(60 * 1000); }
};

const char kPage[] = R"(
import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

PrefStack_Template_List {
    id: page
    width: 480
    height: 400

    property PrefModel otherRows: PrefModel {}

    Component.onCompleted: ThemeMan.setPrefTheme(0)

    function fill(rows) {
        for (var i = 0; i < rows; ++i) {
            var entry = mainListModel.createObject()
            entry.entryTitle = "Row " + i
            entry.entrySubtitle = "1/1/" + i
            entry.entryEnableArrow = (i % 2) === 0
            entry.entryEnableEdit = true
            mainListModel.append(entry)
        }
    }
}
)";

} // namespace

class ListIncubation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerDataModelTypes();
        registerThemeTypes();
    }

    // Scrolling makes the rows that come into view and those the view keeps beyond them; none is
    // left for later. Then the rows go, as when the page is popped or the search narrows it.
    void scrolledRowsAreWhole_data()
    {
        QTest::addColumn<bool>("swapSource");
        QTest::newRow("source replaced") << true;
        QTest::newRow("rows filtered away") << false;
    }

    void scrolledRowsAreWhole()
    {
        QFETCH(bool, swapSource);

        HeldIncubation incubation;
        QQmlEngine engine;
        engine.setIncubationController(&incubation);

        QQuickWindow window;
        window.resize(480, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QQmlComponent component(&engine);
        component.setData(kPage, QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("ListIncubation.qml"))));
        QTRY_VERIFY(!component.isLoading());
        QScopedPointer<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        auto* pageItem = qobject_cast<QQuickItem*>(page.data());
        pageItem->setParentItem(window.contentItem());
        QVERIFY(QMetaObject::invokeMethod(page.data(), "fill", Q_ARG(QVariant, 120)));

        auto* list = page->property("mainList").value<QQuickItem*>();
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 120);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 60), Q_ARG(int, 1 /* Center */)));

        // The view starts on the rows beyond its area after a short pause once it has settled.
        QTest::qWait(500);
        QCOMPARE(incubation.incubatingObjectCount(), 0);

        auto* filter = page->property("mainListFilter").value<QObject*>();
        QVERIFY(filter);
        if (swapSource)
            QVERIFY(filter->setProperty("sourceModel", page->property("otherRows")));
        else
            QVERIFY(filter->setProperty("filterRegExp", QRegExp(QStringLiteral("^no permission matches$"))));
        QTRY_COMPARE(list->property("count").toInt(), 0);
        incubation.finishAll();
    }
};

QTEST_MAIN(ListIncubation)

#include "tst_listincubation.moc"
