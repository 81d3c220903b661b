// Every row of the manager's registration table is there for QML once the
// manager exists: creatable types create, uncreatable ones refuse with their
// reason, interfaces and meta types are known by name.

#include <dbman/dbman.h>
#include <dbman/registrations.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QtTest>

using dbman::RegistrationRow;

// Checks DbMan's registration table against live QML engines and Qt's meta type system. Qt Test
// calls initTestCase first, and the one manager created there is shared by the later slots and
// deleted with the test object. rowIsRegistered_data hands over only a table index;
// rowIsRegistered looks the row up again and picks the check from its kind. The QML snippets go
// through create(), which compiles them from memory.
class TestDbManRegistrations : public QObject
{
    Q_OBJECT

private:
    DbMan* db = nullptr;

    // The caller owns the returned object, which is null when the snippet does not compile or
    // cannot be created. The error text is read after create() so that it covers both stages.
    QObject* create(QQmlEngine& engine, const QByteArray& qml, QString* error = nullptr)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl("qrc:/snippet.qml"));
        QObject* object = component.create();
        if (error)
            *error = component.errorString();
        return object;
    }

private slots:
    void initTestCase() { db = new DbMan(this); }

    void tableHasEachRowOnce()
    {
        QSet<QString> seen;
        int number = 0;
        for (const RegistrationRow& row : dbman::registrationTable()) {
            QCOMPARE(row.number, ++number);
            // Only the module, name and kind together must be unique, so one name may appear again
            // under another module or kind.
            const QString key = QStringLiteral("%1/%2/%3").arg(QString::fromLatin1(row.module)).arg(row.name).arg(row.kind);
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
            // The manager registers exactly its own rows, and only those.
            QCOMPARE(row.registrar == RegistrationRow::Manager, row.apply != nullptr);
        }
        // The loop has already proved that the numbers run from 1 without gaps, so this is also
        // the row count. It has to change whenever a row is added or removed.
        QCOMPARE(number, 101);
    }

    void rowIsRegistered_data()
    {
        QTest::addColumn<int>("index");
        const auto& table = dbman::registrationTable();
        for (int i = 0; i < table.size(); ++i) {
            // The converters library registers its rows; its own tests check them.
            if (table[i].registrar != RegistrationRow::Later && table[i].registrar != RegistrationRow::Converters)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(table[i].number).arg(table[i].name))) << i;
        }
    }
    void rowIsRegistered()
    {
        QFETCH(int, index);
        const RegistrationRow& row = dbman::registrationTable().at(index);
        QQmlEngine engine;
        const QByteArray import = QByteArray("import QtQml 2.0\nimport ") + row.module + " 1.0\n";
        switch (row.kind) {
        case RegistrationRow::Singleton: {
            // An unknown name inside a binding fails only at run time and leaves n empty, so a
            // non-null object proves nothing about the singleton. The comparison of n does.
            QScopedPointer<QObject> object(create(engine, import + "QtObject { property string n: " + row.name + ".objectName }"));
            QVERIFY(object);
            QCOMPARE(object->property("n").toString(), QString("themeMan"));
            break;
        }
        case RegistrationRow::Creatable: {
            QString error;
            QScopedPointer<QObject> object(create(engine, import + row.name + " {}", &error));
            QVERIFY2(object, qPrintable(error));
            break;
        }
        case RegistrationRow::Uncreatable: {
            QString error;
            QScopedPointer<QObject> object(create(engine, import + row.name + " {}", &error));
            QVERIFY(!object);
            // A misspelt type or a missing module would also give no object; the row's reason in
            // the error shows that the type was found and refused.
            QVERIFY2(error.contains(QString::fromLatin1(row.reason)), qPrintable(error));
            break;
        }
        case RegistrationRow::Interface: {
            const QByteArray name(row.name);
            // Map names are looked up as they stand. Other interfaces are known by their pointer
            // and list types: a row named Foo needs both Foo* and QQmlListProperty<Foo>.
            if (name.startsWith("map_") || name.endsWith("_map")) {
                QVERIFY(QMetaType::type(name) != QMetaType::UnknownType);
            } else {
                QVERIFY2(QMetaType::type(name + '*') != QMetaType::UnknownType, row.name);
                QVERIFY2(QMetaType::type("QQmlListProperty<" + name + '>') != QMetaType::UnknownType, row.name);
            }
            break;
        }
        case RegistrationRow::MetaType:
            QVERIFY(QMetaType::type(row.name) != QMetaType::UnknownType);
            break;
        }
    }

    // The views read the manager's settings objects through their interfaces.
    void interfacesPassAsPropertyTypes()
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("dbman", db);
        // Set before the snippet is created, so that the first evaluation of tz already yields 2.
        db->general()->setTimezone(2);
        QScopedPointer<QObject> object(create(engine,
            "import QtQml 2.0\nQtObject { property int tz: dbman.general.timezone; "
            "property int timeout: dbman.smartbuttons.timeout; property bool store: dbman.item_store !== null }"));
        QVERIFY(object);
        QCOMPARE(object->property("tz").toInt(), 2);
        QCOMPARE(object->property("timeout").toInt(), 120);
        QVERIFY(object->property("store").toBool());
        QCOMPARE(object->property("tz").toInt(), db->general()->getTimezone());
    }

    void enumerationsResolveOnCoreDbMan()
    {
        QQmlEngine engine;
        // The values are read through the type name, without an instance. A name that did not
        // resolve would leave its int property at 0, which neither comparison accepts.
        QScopedPointer<QObject> object(create(engine,
            "import QtQml 2.0\nimport Core.CoreDatabase 1.0\nQtObject { property int e: CoreDbMan.DBMAN_ERROR_WRITE_FILE_FAILED;"
            " property int s: CoreDbMan.DBMAN_RESTORE_STATUS_DONE }"));
        QVERIFY(object);
        QCOMPARE(object->property("e").toInt(), 1005);
        QCOMPARE(object->property("s").toInt(), 24);
    }
};

QTEST_MAIN(TestDbManRegistrations)
#include "tst_dbman_registrations.moc"
