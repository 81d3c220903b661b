// The settings lists and the item picker make their rows whole. A list view may make rows
// beyond its visible area asynchronously, a piece at a time; when its model changes while such a
// row is half made (the page is popped, the search narrows the list), Qt tears the half-made row
// down while its bindings still run, and the program crashes. The engine here incubates nothing
// by itself, so a row left half made stays visible to the test.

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

// A settings page over a PrefModel, and the item picker over a list model: each offers the
// list, rows to fill it with, and the two model changes that tear rows down.
const char kSettingsList[] = R"(
import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

PrefStack_Template_List {
    width: 480
    height: 400

    property PrefModel otherRows: PrefModel {}

    Component.onCompleted: ThemeMan.setTheme(0)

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
    function replaceRows() { mainListFilter.sourceModel = otherRows }
    function narrowRows() { mainListFilter.filterRegExp = /^no permission matches$/ }
}
)";

const char kItemPicker[] = R"(
import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    width: 480
    height: 400

    property ListModel rows: ListModel {}
    property ListModel otherRows: ListModel {}

    Component.onCompleted: ThemeMan.setTheme(0)

    Control_ItemPicker {
        id: picker
        width: 480
        height: 400
        model: rows
    }

    function fill(count) {
        for (var i = 0; i < count; ++i)
            rows.append({ type: "Lights " + Math.floor(i / 10), icon: "_ico_close", room: "Room " + i, name: "Light " + i })
        picker.open()
    }
    function replaceRows() { picker.model = otherRows }
    function narrowRows() { rows.clear() }
}
)";

} // namespace

QQuickItem* findList(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findList(child, name))
            return found;
    }
    return nullptr;
}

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
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<bool>("replace");
        const QString settings = QStringLiteral("mainList");
        const QString picker = QStringLiteral("itemPickerList");
        QTest::newRow("settings list, source replaced") << QByteArray(kSettingsList) << settings << true;
        QTest::newRow("settings list, rows filtered away") << QByteArray(kSettingsList) << settings << false;
        QTest::newRow("item picker, model replaced") << QByteArray(kItemPicker) << picker << true;
        QTest::newRow("item picker, rows removed") << QByteArray(kItemPicker) << picker << false;
    }

    void scrolledRowsAreWhole()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, listName);
        QFETCH(bool, replace);

        HeldIncubation incubation;
        QQmlEngine engine;
        engine.setIncubationController(&incubation);

        QQuickWindow window;
        window.resize(480, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QQmlComponent component(&engine);
        component.setData(qml, QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("ListIncubation.qml"))));
        QTRY_VERIFY(!component.isLoading());
        QScopedPointer<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        auto* pageItem = qobject_cast<QQuickItem*>(page.data());
        pageItem->setParentItem(window.contentItem());
        QVERIFY(QMetaObject::invokeMethod(page.data(), "fill", Q_ARG(QVariant, 120)));
        // The picker's list sits in the window's overlay, not below the page.
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findList(window.contentItem(), listName)));
        QTRY_COMPARE(list->property("count").toInt(), 120);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 60), Q_ARG(int, 1 /* Center */)));

        // The view starts on the rows beyond its area after a short pause once it has settled.
        QTest::qWait(500);
        QCOMPARE(incubation.incubatingObjectCount(), 0);

        QVERIFY(QMetaObject::invokeMethod(page.data(), replace ? "replaceRows" : "narrowRows"));
        QTRY_COMPARE(list->property("count").toInt(), 0);
        incubation.finishAll();
    }
};

QTEST_MAIN(ListIncubation)

#include "tst_listincubation.moc"
