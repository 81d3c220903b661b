// The suites' stand-ins for the program's root window, runtime view,
// preference window and application object declare the real functions with
// the real parameters. A stand-in whose function takes other arguments than
// the real one, or that the real one no longer has, proves nothing about the
// program: the real call by name would fail where the stand-in's succeeds.
//
// Each stand-in is compared with the one real file it stands in for (the
// table below), never with the four pooled: a root window's stand-in with the
// preference window's parameters fails. Each of its functions and signals
// exists in that file (or its root type) with the same parameter count; the
// suites' own helpers are named in a short list, and the real file must not
// have them. An object outside the table that declares a function of one of
// the real objects fails too: it is a stand-in the table does not know.

#include <appcore/appcore.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

using Signatures = QMap<QString, QSet<int>>;

// One object of a QML text: what names it (property, id, objectName, type),
// the functions and signals it declares itself, and the objects inside it.
struct QmlObject
{
    QString type;
    QStringList names;
    Signatures functions;
    Signatures declaredSignals;
    QStringList properties;
    QList<QmlObject> children;
};

int parameterCount(const QString& parameters)
{
    const QString trimmed = parameters.trimmed();
    return trimmed.isEmpty() ? 0 : trimmed.split(QLatin1Char(',')).size();
}

// A statement that opens an object: "Type", "name: Type" or "property T name: Type".
const QRegularExpression objectOpening(QStringLiteral(
    "^(?:(?:readonly\\s+)?(?:default\\s+)?property\\s+[\\w.<>]+\\s+(\\w+)\\s*:\\s*|(\\w+)\\s*:\\s*)?([A-Z][\\w.]*)$"));
const QRegularExpression functionAtEnd(QStringLiteral("\\bfunction\\s+(\\w+)\\s*\\(([^)]*)\\)$"));
const QRegularExpression signalStatement(QStringLiteral("^signal\\s+(\\w+)\\s*(?:\\(([^)]*)\\))?"));
const QRegularExpression idStatement(QStringLiteral("^id\\s*:\\s*(\\w+)"));
const QRegularExpression objectNameStatement(QStringLiteral("^objectName\\s*:\\s*\"(\\w+)\""));
const QRegularExpression propertyStatement(
    QStringLiteral("^(?:readonly\\s+)?(?:default\\s+)?property\\s+[\\w.<>]+\\s+(\\w+)"));

// Reads the object tree of a QML text: enough of the language for the
// declarations of objects, not their code (function bodies and bindings'
// blocks are skipped whole).
QmlObject parseQml(const QString& text)
{
    QmlObject file;
    // Each open brace: the object it opened, or null for a block of code.
    QList<QmlObject*> open { &file };
    QString statement;
    int bracketDepth = 0;
    auto inObject = [&] { return open.last() != nullptr; };
    auto endStatement = [&] {
        QmlObject* object = open.last();
        const QString s = statement.trimmed();
        statement.clear();
        if (!object || s.isEmpty())
            return;
        QRegularExpressionMatch match;
        if ((match = signalStatement.match(s)).hasMatch())
            object->declaredSignals[match.captured(1)].insert(parameterCount(match.captured(2)));
        else if ((match = idStatement.match(s)).hasMatch())
            object->names << match.captured(1);
        else if ((match = objectNameStatement.match(s)).hasMatch())
            object->names << match.captured(1);
        else if ((match = propertyStatement.match(s)).hasMatch())
            object->properties << match.captured(1);
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (text.midRef(i, 2) == QLatin1String("//")) {
            const int end = text.indexOf(QLatin1Char('\n'), i);
            i = (end < 0 ? text.size() : end) - 1;
            continue;
        }
        if (text.midRef(i, 2) == QLatin1String("/*")) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            int end = i + 1;
            while (end < text.size() && text.at(end) != c)
                end += text.at(end) == QLatin1Char('\\') ? 2 : 1;
            statement += text.midRef(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == QLatin1Char('{')) {
            const QRegularExpressionMatch match = objectOpening.match(statement.trimmed());
            if (inObject() && match.hasMatch()) {
                QmlObject child;
                child.type = match.captured(3);
                for (int group : { 1, 2 }) {
                    if (!match.captured(group).isEmpty())
                        child.names << match.captured(group);
                }
                open.last()->children.append(child);
                open.append(&open.last()->children.last());
            } else {
                open.append(nullptr);
            }
            statement.clear();
            continue;
        }
        if (c == QLatin1Char('}')) {
            endStatement();
            if (open.size() > 1)
                open.removeLast();
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++bracketDepth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']')) && bracketDepth > 0)
            --bracketDepth;
        statement += c;
        if (!inObject())
            continue;
        if (c == QLatin1Char(')') && bracketDepth == 0) {
            const QRegularExpressionMatch match = functionAtEnd.match(statement.trimmed());
            if (match.hasMatch())
                open.last()->functions[match.captured(1)].insert(parameterCount(match.captured(2)));
        }
        if ((c == QLatin1Char('\n') && bracketDepth == 0) || c == QLatin1Char(';'))
            endStatement();
    }
    return file;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The source of a view, found by its file name in whichever folder of the
// program's views it sits; empty when there is no such view.
QString viewText(const QString& name)
{
    QDirIterator it(QStringLiteral(SOURCE_DIR "/appcore/qml"), { name }, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? readText(it.next()) : QString();
}

void addMethods(const QMetaObject& meta, int from, Signatures& signatures)
{
    for (int i = from; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        signatures[QString::fromLatin1(method.name())].insert(method.parameterCount());
    }
}

// What one real object offers by name: its own declarations (`own`, which a
// stand-in outside the table gives itself away by) and all it answers to.
struct RealObject
{
    Signatures own;
    Signatures all;
};

RealObject realView(const QString& file)
{
    RealObject real;
    const QmlObject parsed = parseQml(viewText(file));
    if (parsed.children.isEmpty())
        return real;
    const QmlObject& root = parsed.children.first();
    real.own = root.functions;
    for (auto it = root.declaredSignals.cbegin(); it != root.declaredSignals.cend(); ++it)
        real.own[it.key()] += it.value();
    real.all = real.own;
    for (const QString& property : root.properties)
        real.all[property + QStringLiteral("Changed")].insert(0);
    // What the root's type brings (a window's close(), an item's forceActiveFocus()).
    const QMetaObject& type
        = root.type == QLatin1String("ApplicationWindow") ? QQuickWindow::staticMetaObject : QQuickItem::staticMetaObject;
    addMethods(type, QObject::staticMetaObject.methodCount(), real.all);
    return real;
}

RealObject realApplication()
{
    RealObject real;
    addMethods(AppCore::staticMetaObject, AppCore::staticMetaObject.methodOffset(), real.own);
    addMethods(AppCore::staticMetaObject, QObject::staticMetaObject.methodCount(), real.all);
    return real;
}

const QString application = QStringLiteral("AppCore");
const QStringList realViews { QStringLiteral("main_Loading.qml"), QStringLiteral("main_runtime.qml"),
    QStringLiteral("main_pref.qml") };

QMap<QString, RealObject> realObjects()
{
    QMap<QString, RealObject> real;
    for (const QString& view : realViews)
        real.insert(view, realView(view));
    real.insert(application, realApplication());
    return real;
}

// A stand-in: the QML text it lies in (a file under tests/, or "file:variable" for a raw string
// of a test's source), the object in it (names from the root down; empty: the root) and the one
// real object it stands in for.
struct StandIn
{
    QString unit;
    QString object;
    QString real;
};

const QString root = QStringLiteral("main_Loading.qml");
const QString runtime = QStringLiteral("main_runtime.qml");
const QString pref = QStringLiteral("main_pref.qml");

const QList<StandIn> standIns {
    { "clientpages/standins/ProgramStandIns.qml", "appcore", application },
    { "clientpages/standins/ProgramStandIns.qml", "prefWindow", pref },
    { "clientprefpages/qml/FakeAppCore.qml", "", application },
    { "clientprefpages/standins/ClientPrefWindow.qml", "", pref },
    { "dbpages/standins/ProgramStandIns.qml", "appcore", application },
    { "dbpages/standins/ProgramStandIns.qml", "prefWindow", pref },
    { "devicepages/qml/FakeAppCore.qml", "", application },
    { "devicepages/standins/DeviceWindow.qml", "", pref },
    { "dialogs/fakeroot.qml", "", root },
    { "dialogs/fakeroot.qml", "appFrame", runtime },
    { "driverpages/qml/FakeAppCore.qml", "", application },
    { "driverpages/standins/DriverWindow.qml", "", pref },
    { "elementpages/qml/FakeAppCore.qml", "", application },
    { "elementpages/standins/ElementWindow.qml", "", pref },
    { "elementparams/qml/FakeAppCore.qml", "", application },
    { "elementparams/standins/ElementWindow.qml", "", pref },
    { "etsrules/standins/ProgramStandIns.qml", "appcore", application },
    { "etsrules/standins/ProgramStandIns.qml", "prefWindow", pref },
    { "etswizard/standins/WizardWindow.qml", "", pref },
    { "files/standins/FakeFileApp.qml", "", application },
    { "guibuild/tst_guibuild.cpp:tinyRoot", "", root },
    { "itempages/qml/FakeAppCore.qml", "", application },
    { "itempages/standins/ItemWindow.qml", "", pref },
    { "locallog/LogStandIns.qml", "appcore", application },
    { "locallog/LogStandIns.qml", "prefWindow", pref },
    { "notifyviews/qml/FakeAppCore.qml", "", application },
    { "pagestrip/qml/FakeAppCore.qml", "", application },
    { "pagestrip/tst_pagestrip.cpp:fakeScene", "", root },
    { "pagestrip/tst_pagestrip.cpp:fakeScene", "appFrame", runtime },
    { "prefwindow/standins/ProgramStandIns.qml", "appcore", application },
    { "prefwindow/standins/ProgramStandIns.qml", "root", root },
    { "prefwindow/standins/ProgramStandIns.qml", "prefWindow", pref },
    { "prefwindow/standins/wizardroot.qml", "", root },
    { "prefwindow/standins/wizardroot.qml", "appFrame", runtime },
    { "roompages/qml/FakeAppCore.qml", "", application },
    { "roompages/standins/RoomWindow.qml", "", pref },
    { "rulepages/qml/FakeAppCore.qml", "", application },
    { "rulepages/standins/RuleWindow.qml", "", pref },
    { "sceneviews/qml/FakeAppCore.qml", "", application },
    { "sceneviews/tst_sceneviews.cpp:fakeScene", "", root },
    { "sceneviews/tst_sceneviews.cpp:fakeScene", "appFrame", runtime },
    { "scheduleviews/qml/FakeAppCore.qml", "", application },
    { "scheduleviews/tst_scheduleopener.cpp:recordingRoot", "", root },
    { "scheduleviews/tst_scheduleopener.cpp:recordingRoot", "appFrame", runtime },
    { "status/tst_appstatus.cpp:fakeRoot", "", root },
    { "stripediting/tst_stripediting.cpp:fakeRoot", "", root },
    { "stripediting/tst_stripediting.cpp:fakeRoot", "appFrame", runtime },
    { "tiles/qml/FakeAppCore.qml", "", application },
    { "tiles/shots/tileshots.cpp:scene", "appFrame", runtime },
    { "userpages/qml/FakeAppCore.qml", "", application },
    { "userpages/standins/UsersWindow.qml", "", pref },
    { "views/standins/ProgramStandIns.qml", "appcore", application },
};

// The suites' own functions on a stand-in, which the tests call to drive or read it. None of
// them may be a name of the real object: there it would be the real function, and compared.
const QSet<QString> helpers { "reset", "top", "toolButton", "backButton", "closeButton", "record", "answer",
    "answerLast", "answerDialog", "callsNamed", "callsOf", "callNames", "count", "loadingScreen", "drawFrame" };

const QString testsRoot = QStringLiteral(SOURCE_DIR "/tests/appcore/");

// Every QML text of the suites by its unit name: the QML files that are no test cases, and the
// raw strings of the sources that hold QML.
QMap<QString, QString> qmlUnits()
{
    static const QRegularExpression rawString(QStringLiteral("(\\w+)\\s*(?:\\[\\])?\\s*=\\s*R\"(\\w*)\\((.*?)\\)\\2\""),
        QRegularExpression::DotMatchesEverythingOption);
    QMap<QString, QString> units;
    QDirIterator it(testsRoot, { "*.qml", "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString unit = QDir(testsRoot).relativeFilePath(path);
        const QString text = readText(path);
        if (path.endsWith(QLatin1String(".qml"))) {
            // Test cases name their own helpers; stand-ins are what they load.
            if (!it.fileName().startsWith(QLatin1String("tst_")))
                units.insert(unit, text);
            continue;
        }
        auto raw = rawString.globalMatch(text);
        while (raw.hasNext()) {
            const QRegularExpressionMatch match = raw.next();
            if (match.captured(3).trimmed().startsWith(QLatin1String("import Qt")))
                units.insert(unit + QLatin1Char(':') + match.captured(1), match.captured(3));
        }
    }
    return units;
}

// The object at path (names separated by '/') below the text's root object.
const QmlObject* objectAt(const QmlObject& file, const QString& path)
{
    if (file.children.isEmpty())
        return nullptr;
    const QmlObject* object = &file.children.first();
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QmlObject* found = nullptr;
        for (const QmlObject& child : object->children) {
            if (child.names.contains(name))
                found = &child;
        }
        if (!found)
            return nullptr;
        object = found;
    }
    return object;
}

QString counts(const QSet<int>& set)
{
    QList<int> sorted = set.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList words;
    for (int n : sorted)
        words << QString::number(n);
    return words.join(QStringLiteral(" or "));
}

// What of a stand-in does not match its real object.
QStringList mismatches(const StandIn& standIn, const QmlObject& object, const RealObject& real)
{
    QStringList found;
    const QString where = QStringLiteral("%1 %2").arg(standIn.unit, standIn.object.isEmpty() ? "(root)" : standIn.object);
    for (const Signatures* declared : { &object.functions, &object.declaredSignals }) {
        for (auto it = declared->cbegin(); it != declared->cend(); ++it) {
            const QString& name = it.key();
            // A leading underscore marks a view's own helper, no part of what others call.
            if (name.startsWith(QLatin1Char('_')))
                continue;
            if (!real.all.contains(name)) {
                if (!helpers.contains(name))
                    found << QStringLiteral("%1: %2 is not in %3").arg(where, name, standIn.real);
                continue;
            }
            if (helpers.contains(name))
                found << QStringLiteral("%1: the helper %2 is a name of %3").arg(where, name, standIn.real);
            for (int count : it.value()) {
                if (!real.all.value(name).contains(count))
                    found << QStringLiteral("%1: %2 takes %3, the one of %4 takes %5")
                                 .arg(where, name)
                                 .arg(count)
                                 .arg(standIn.real, counts(real.all.value(name)));
            }
        }
    }
    return found;
}

void collectUnknown(const QString& unit, const QString& path, const QmlObject& object,
    const QMap<QString, RealObject>& real, const QSet<const QmlObject*>& listed, QStringList& found)
{
    if (!listed.contains(&object)) {
        for (auto it = object.functions.cbegin(); it != object.functions.cend(); ++it) {
            if (it.key().startsWith(QLatin1Char('_')))
                continue;
            for (auto r = real.cbegin(); r != real.cend(); ++r) {
                if (r.value().own.contains(it.key()))
                    found << QStringLiteral("%1 %2: declares %3 of %4 but is not in the table of stand-ins")
                                 .arg(unit, path.isEmpty() ? "(root)" : path, it.key(), r.key());
            }
        }
    }
    for (const QmlObject& child : object.children) {
        const QString name = child.names.isEmpty() ? child.type : child.names.first();
        collectUnknown(unit, path.isEmpty() ? name : path + QLatin1Char('/') + name, child, real, listed, found);
    }
}

} // namespace

class TestStandIns : public QObject
{
    Q_OBJECT

private slots:
    void theRealDeclarationsAreFound()
    {
        // A window the search misses would leave its stand-ins unchecked.
        const QMap<QString, RealObject> real = realObjects();
        for (const QString& view : realViews)
            QVERIFY2(!real.value(view).own.isEmpty(), qPrintable(view));
        QCOMPARE(real.value(runtime).own.value("showTimeScheduleView"), QSet<int> { 1 });
        QCOMPARE(real.value(root).own.value("modalBox"), QSet<int> { 7 });
        QCOMPARE(real.value(application).own.value("showTimeScheduleView"), QSet<int> { 2 });
        QVERIFY(real.value(pref).own.contains("prefStackPush"));
        QVERIFY(real.value(pref).own.contains("addItem"));
        // What the root type brings, and a property's change signal.
        QVERIFY(real.value(root).all.contains("close"));
        QVERIFY(!real.value(root).own.contains("close"));
        for (const StandIn& standIn : standIns)
            QVERIFY2(real.contains(standIn.real), qPrintable(standIn.real));
    }

    // The parser reads what a stand-in declares, and only that: not the functions of its
    // children, nor what a string or a comment holds.
    void theParserReadsTheDeclarations()
    {
        const QmlObject file = parseQml(QString::fromLatin1(
            "import QtQuick 2.15\n"
            "// function commented(a) {}\n"
            "Item {\n"
            "    id: window\n"
            "    property QtObject appcore: QtObject {\n"
            "        function pinCheck(code, permission, auth) { return { match: \"}\" } }\n"
            "        signal languageChanged(string lang)\n"
            "    }\n"
            "    signal processMigration(bool running, string type,\n"
            "                            string from)\n"
            "    function prefStackPush(name, immed) { if (name) { var o = { a: 1 } } }\n"
            "    Item {\n"
            "        objectName: \"appFrame\"\n"
            "        function gotoHome() { }\n"
            "    }\n"
            "    Component.onCompleted: { function inCode(x) {} }\n"
            "}\n"));
        const QmlObject* top = objectAt(file, QString());
        QVERIFY(top);
        QCOMPARE(top->names, QStringList { "window" });
        QCOMPARE(top->functions.keys(), QStringList { "prefStackPush" });
        QCOMPARE(top->functions.value("prefStackPush"), QSet<int> { 2 });
        QCOMPARE(top->declaredSignals.value("processMigration"), QSet<int> { 3 });
        const QmlObject* appcore = objectAt(file, "appcore");
        QVERIFY(appcore);
        QCOMPARE(appcore->functions.value("pinCheck"), QSet<int> { 3 });
        QCOMPARE(appcore->declaredSignals.value("languageChanged"), QSet<int> { 1 });
        const QmlObject* frame = objectAt(file, "appFrame");
        QVERIFY(frame);
        QCOMPARE(frame->functions.keys(), QStringList { "gotoHome" });
    }

    // Each stand-in against the one real object it stands in for.
    void eachStandInMatchesItsRealObject()
    {
        const QMap<QString, RealObject> real = realObjects();
        const QMap<QString, QString> units = qmlUnits();
        QStringList found;
        for (const StandIn& standIn : standIns) {
            if (!units.contains(standIn.unit)) {
                found << QStringLiteral("%1: no such stand-in").arg(standIn.unit);
                continue;
            }
            const QmlObject file = parseQml(units.value(standIn.unit));
            const QmlObject* object = objectAt(file, standIn.object);
            if (!object) {
                found << QStringLiteral("%1: no object %2").arg(standIn.unit, standIn.object);
                continue;
            }
            if (object->functions.isEmpty())
                found << QStringLiteral("%1 %2: declares no function").arg(standIn.unit, standIn.object);
            found << mismatches(standIn, *object, real.value(standIn.real));
        }
        found.sort();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // An object that declares a function of a real object and is not in the table is a
    // stand-in nobody compares.
    void everyStandInIsInTheTable()
    {
        const QMap<QString, RealObject> real = realObjects();
        const QMap<QString, QString> units = qmlUnits();
        QVERIFY(units.size() > 20);
        QStringList found;
        for (auto it = units.cbegin(); it != units.cend(); ++it) {
            const QmlObject file = parseQml(it.value());
            if (file.children.isEmpty())
                continue;
            QSet<const QmlObject*> listed;
            for (const StandIn& standIn : standIns) {
                if (standIn.unit == it.key())
                    listed.insert(objectAt(file, standIn.object));
            }
            collectUnknown(it.key(), QString(), file.children.first(), real, listed, found);
        }
        found.sort();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestStandIns)
#include "tst_standins.moc"
