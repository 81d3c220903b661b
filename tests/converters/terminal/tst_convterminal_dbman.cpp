// The database manager makes, releases and registers terminal converters
// through the hook this library installs, though it cannot link it.

#include <terminal/convterminal.h>

#include <dbman/dbman.h>
#include <dbman/terminalconverters.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

// Drives one DbMan through creating, replacing and destroying its current ConvTerminal, first from
// C++ and then from a QML snippet. Both tests share that manager, and each ends with the current
// converter destroyed. Signal spies count the announcements, while guarded pointers show when a
// dropped converter is really deleted.
class TestConvTerminalDbMan : public QObject
{
    Q_OBJECT

    DbMan* db = nullptr;

private slots:
    // The test object is the parent, so the manager lives through both tests and is deleted with
    // it.
    void initTestCase() { db = new DbMan(this); }

    void createReplacesAndDestroyReleases()
    {
        QSignalSpy changed(db, &DbMan::cterminalChanged);
        ConvTerminal* first = db->createTerminalConverter(QStringLiteral("/tmp/project.tcf"));
        QVERIFY(first);
        QCOMPARE(first->parent(), db);
        QCOMPARE(db->cterminal(), first);
        QCOMPARE(first->errorCode(), 1001);
        // The spy has to be attached before the conversion starts. The signal is counted right
        // after the call with no event loop in between, so it must be emitted during the call.
        QSignalSpy progress(first, &ConvTerminal::progress);
        dbman::convertTerminal(first);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 8);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<ConvTerminal*>(), first);

        // A QPointer turns null when its object is deleted, which a raw pointer like first cannot
        // show.
        QPointer<ConvTerminal> old(first);
        ConvTerminal* second = db->createTerminalConverter(QString());
        QVERIFY(second && second != first);
        QCOMPARE(db->cterminal(), second);
        QCOMPARE(changed.size(), 2);
        // The page may still hold the old one until the event loop runs.
        QVERIFY(old);
        QTRY_VERIFY(!old);

        QPointer<ConvTerminal> current(second);
        db->destroyTerminalConverter();
        QCOMPARE(db->cterminal(), nullptr);
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(2).at(0).value<ConvTerminal*>(), nullptr);
        QTRY_VERIFY(!current);

        db->destroyTerminalConverter(); // none: nothing happens
        QCOMPARE(changed.size(), 3);
    }

    void qmlMeetsConverters()
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("dbman", db);
        QQmlComponent component(&engine);
        // Creating the object evaluates the text binding, so dbman must already be in the context.
        // JavaScript evaluates the call's target before its arguments, so the converter exists
        // when dbman.cterminal.errorCode is read, and run() later uses that same converter.
        component.setData(
            "import QtQml 2.0\nimport Core.Converter 1.0\n"
            "QtObject {\n"
            "  property ConvTerminal own: ConvTerminal {}\n"
            "  property int ownCode: own.errorCode\n"
            "  property int failed: ConvTerminal.CONV_TERMINAL_PROGRESS_CONVERSION_FAILED\n"
            "  property int empty: ConvTerminal.CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB\n"
            "  property string text: "
            "dbman.createTerminalConverter('x').getLocalizedErrorMsg(dbman.cterminal.errorCode)\n"
            "  property var step: -1\n"
            "  function run() { dbman.cterminal.progress.connect(function(s) { step = s }); "
            "dbman.cterminal.convert() }\n"
            "}",
            QUrl("qrc:/snippet.qml"));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("ownCode").toInt(), 1001);
        QCOMPARE(object->property("failed").toInt(), 8);
        QCOMPARE(object->property("empty").toInt(), 1002);
        QCOMPARE(object->property("text").toString(), QString("Terminal import not supported"));
        // step starts at -1, so 8 can only come from the progress signal, which run() connects
        // before it converts.
        QMetaObject::invokeMethod(object.data(), "run");
        QCOMPARE(object->property("step").toInt(), 8);
        // The lookup is by exact type name and gives UnknownType when nothing is registered under
        // that spelling.
        QVERIFY(QMetaType::type("ConvTerminal*") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("QQmlListProperty<ConvTerminal>") != QMetaType::UnknownType);
        db->destroyTerminalConverter();
    }
};

QTEST_MAIN(TestConvTerminalDbMan)
#include "tst_convterminal_dbman.moc"
