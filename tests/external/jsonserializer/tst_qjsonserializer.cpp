/*
 * Checks QJsonSerializer in both directions: JSON objects become trees of QObjects through their
 * Qt properties, and those trees are written back and compared with the JSON. The small classes at
 * the top supply the property types, and initTestCase must register them first, because types are
 * looked up by name in Qt's meta type system. Several tests read the document from drawingJson or
 * a changed copy of it and look at values, parents and the written form. The refusal tests look at
 * the exception's message and at what is left under the owner passed in; Thing also counts its
 * instances, so leftovers without a parent show too.
 */
#include <jsonserializer/qjsonserializer.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtTest>

// A small polymorphic family: drawings hold shapes of two kinds in a map
// under "objects_list", a nested section, and values of the common types.

class Shape : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("polymorphic", "true")
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int layer MEMBER layer)

public:
    // Q_INVOKABLE makes the constructor callable through QMetaObject::newInstance, so that a class
    // known just by its name at run time can be created. The subclasses repeat it because
    // constructors are not inherited by the meta object.
    Q_INVOKABLE explicit Shape(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    QString name;
    // keepsDefaultsForMissingMembersAndDropsUnknown relies on this 0: it reads a Square from JSON
    // without "layer".
    int layer = 0;
};

// Declares no "jsonclass", so its "@class" in the JSON is the C++ name "Circle". The "polymorphic"
// class info is found through the base class, as QMetaObject's lookup includes superclasses.
class Circle : public Shape
{
    Q_OBJECT
    Q_PROPERTY(double radius MEMBER radius)

public:
    Q_INVOKABLE explicit Circle(QObject* parent = nullptr)
        : Shape(parent)
    {
    }
    double radius = 1.0;
};

// Goes by the declared name "square" in the JSON instead of its C++ name. For reading,
// initTestCase registers the pointer type a second time as "square*"; the two names have to stay
// in step.
class Square : public Shape
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "square")
    Q_PROPERTY(int side MEMBER side)
    Q_PROPERTY(QStringList tags MEMBER tags)

public:
    Q_INVOKABLE explicit Square(QObject* parent = nullptr)
        : Shape(parent)
    {
    }
    int side = 1;
    QStringList tags;
};

// Declares no name of its own, although a plain class info lookup would find the "square" of its
// base. writesDeclaredClassName expects "BigSquare": written as "square" it would come back as a
// Square.
class BigSquare : public Square
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit BigSquare(QObject* parent = nullptr)
        : Square(parent)
    {
    }
};

// Not a shape: a registered class that "@class" must not be able to smuggle in.
class Stranger : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Stranger(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

// Not marked polymorphic, so by default it is written without "@class". Its members cover the
// value types that need a conversion to JSON, such as dates and times, and two that hold free-form
// JSON, once as a QVariantMap and once as a QJsonObject.
class Section : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QDateTime changed MEMBER changed)
    Q_PROPERTY(QTime at MEMBER at)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    Q_INVOKABLE explicit Section(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    bool enabled = true;
    // Invalid until set; writesNullAndInvalidValues expects this state to be written as null, not
    // as an empty string.
    QDateTime changed;
    QTime at;
    QVariantMap extra;
    QJsonObject raw;
};

// Records the order its setters run in; its subclass declares "zeta" again.
class Recorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString zeta READ zeta WRITE setZeta)
    Q_PROPERTY(QString alpha READ alpha WRITE setAlpha)

public:
    Q_INVOKABLE explicit Recorder(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    QString zeta() const { return zeta_; }
    void setZeta(const QString& value)
    {
        // The setter records its call as well as the value, so a test sees both that the property
        // was written and when.
        zeta_ = value;
        written << "zeta";
    }
    QString alpha() const { return alpha_; }
    void setAlpha(const QString& value)
    {
        alpha_ = value;
        written << "alpha";
    }
    // Not a property, so it stays out of the JSON. It gets one entry per setter call: a property
    // written twice would appear twice.
    QStringList written;

private:
    QString zeta_;
    QString alpha_;
};

// Declares "zeta" again with another type. The property of the most derived class wins, so reading
// "zeta" must fill lateZeta and leave setZeta of the base uncalled.
class LateRecorder : public Recorder
{
    Q_OBJECT
    Q_PROPERTY(int zeta MEMBER lateZeta)

public:
    Q_INVOKABLE explicit LateRecorder(QObject* parent = nullptr)
        : Recorder(parent)
    {
    }
    int lateZeta = 0;
};

using shape_map = QMap<QString, Shape*>;
using tag_map = QMap<QString, QStringList>;

// The properties name their types by the aliases shape_map and tag_map. The meta object keeps that
// text as the type name, so initTestCase has to register the aliases under exactly these names.
class Drawing : public QObject
{
public:
    // Sketch is 0 and Final is 1. The tests count on these numbers: 1 reads as Final, while 2 and
    // -1 are refused. The enum has to come before Q_ENUM, which refers to it.
    enum Mode { Sketch, Final };

private:
    Q_OBJECT
    Q_PROPERTY(shape_map objects_list MEMBER objects_list)
    Q_PROPERTY(QList<Shape*> order MEMBER order)
    Q_PROPERTY(Section* section MEMBER section)
    Q_PROPERTY(Mode mode MEMBER mode)
    Q_PROPERTY(tag_map groups MEMBER groups)
    Q_PROPERTY(QVariantList history MEMBER history)
    Q_PROPERTY(QString transient MEMBER transient STORED false)
    Q_ENUM(Mode)

public:
    Q_INVOKABLE explicit Drawing(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    shape_map objects_list;
    QList<Shape*> order;
    // Null by default. A null section is written as JSON null and read back as a null pointer,
    // without an empty Section being made.
    Section* section = nullptr;
    Mode mode = Sketch;
    tag_map groups;
    QVariantList history;
    // STORED false keeps it out of the written JSON; roundTripIsStable sets it and still expects
    // the original document.
    QString transient;
};

// A crate of things: its list of things is not declared to the serializer,
// which finds it by its element type's name, and it has two flag properties.
class Thing : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int weight MEMBER weight)

public:
    Q_INVOKABLE explicit Thing(QObject* parent = nullptr)
        : QObject(parent)
    {
        // Each object counts once: a QObject cannot be copied, and Gadget's constructor runs
        // through this one, so gadgets are counted too. The destructor takes the count back.
        ++alive;
    }
    ~Thing() override { --alive; }
    static int alive; // things that exist, so that a test sees none is left behind
    QString name;
    int weight = 0;
};

int Thing::alive = 0;

// Stands for an entry whose class differs from the element type of its container. Thing is not
// marked polymorphic, yet a Gadget in a list of Thing* is written with "@class" while a plain
// Thing is not.
class Gadget : public Thing
{
    Q_OBJECT
    Q_PROPERTY(bool charged MEMBER charged)

public:
    Q_INVOKABLE explicit Gadget(QObject* parent = nullptr)
        : Thing(parent)
    {
    }
    bool charged = false;
};

class Crate : public QObject
{
    Q_OBJECT

public:
    // Registered as a meta type (initTestCase): Qt hands its properties over
    // as Handlings values, which QVariant cannot convert to or from int.
    enum Handling { NoHandling = 0x0, Fragile = 0x1, Upright = 0x2, Cold = 0x4 };
    // Each key is one bit, so values combine by adding: Fragile|Cold is 1 + 4 = 5. Zero has a key
    // here and is written as "NoHandling"; the Marks below have none for it, so their zero is
    // written as the number 0.
    Q_DECLARE_FLAGS(Handlings, Handling)
    Q_FLAG(Handlings)
    // Not registered, and without a key for no flag: Qt hands these over as int.
    enum Mark { Red = 0x1, Green = 0x2, Blue = 0x4 };
    Q_DECLARE_FLAGS(Marks, Mark)
    Q_FLAG(Marks)

private:
    Q_PROPERTY(QList<Thing*> things MEMBER things)
    Q_PROPERTY(Handlings handling READ handling WRITE setHandling)
    Q_PROPERTY(Marks marks READ marks WRITE setMarks)

public:
    Q_INVOKABLE explicit Crate(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    Handlings handling() const { return handling_; }
    void setHandling(Handlings handling) { handling_ = handling; }
    Marks marks() const { return marks_; }
    void setMarks(Marks marks) { marks_ = marks; }
    QList<Thing*> things;

private:
    // Both defaults are nonzero on purpose of the "no flag" rows: expecting 0 there shows that the
    // value was really read, since a skipped member would leave 1.
    Handlings handling_ = Fragile;
    Marks marks_ = Red;
};

// A shelf of things by place: like the crate's list, its map is known only
// by its element type's name.
class Shelf : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QMap<QString, Thing*> places MEMBER places)

public:
    Q_INVOKABLE explicit Shelf(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    QMap<QString, Thing*> places;
};

// Gives operator| on the enumerators the flags type as its result instead of int. It has to stand
// at namespace scope, after the class.
Q_DECLARE_OPERATORS_FOR_FLAGS(Crate::Handlings)
Q_DECLARE_OPERATORS_FOR_FLAGS(Crate::Marks)

class TestJsonSerializer : public QObject
{
    Q_OBJECT

private:
    // Parsed afresh at each call, so a test can change its copy. The text has the exact form the
    // serializer writes (UTC time with milliseconds, enum by key), because roundTripIsStable
    // compares the output with it. The order of members does not matter to that comparison.
    // "transient" is absent since it is not stored.
    static QJsonObject drawingJson()
    {
        return QJsonDocument::fromJson(R"({
            "objects_list": {
                "1": {"@class": "Circle", "name": "sun", "layer": 2, "radius": 4.5},
                "2": {"@class": "square", "name": "box", "layer": 1, "side": 3, "tags": ["a", "b"]}
            },
            "order": [{"@class": "square", "name": "first", "layer": 0, "side": 7, "tags": []}],
            "section": {"enabled": false, "changed": "2026-06-21T05:04:03.250Z", "at": "07:30:00.000",
                        "extra": {"k": 1, "s": "x"}, "raw": {"nested": [1, 2]}},
            "mode": "Final",
            "groups": {"north": ["1", "2"], "south": []},
            "history": [1, "two", true]
        })")
            .object();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Circle*>();
        qRegisterMetaType<Square*>();
        // A second name for the same type, matching the "jsonclass" that Square declares. Without
        // it "@class": "square" could not be found by name.
        qRegisterMetaType<Square*>("square*");
        qRegisterMetaType<Stranger*>();
        qRegisterMetaType<Section*>();
        qRegisterMetaType<Drawing*>();
        qRegisterMetaType<Recorder*>();
        qRegisterMetaType<LateRecorder*>();
        qRegisterMetaType<shape_map>("shape_map");
        qRegisterMetaType<tag_map>("tag_map");
        // The shape containers get converters to and from QVariant containers. Thing gets none, so
        // that the crate and shelf tests exercise containers known by their type name alone;
        // cratesAreWhatTheTestsNeed and roundTripsMapKnownByName verify that this stays so.
        QJsonSerializer::registerMapConverters<Shape*>();
        QJsonSerializer::registerListConverters<Shape*>();
        qRegisterMetaType<Thing*>();
        qRegisterMetaType<Gadget*>();
        qRegisterMetaType<Crate*>();
        qRegisterMetaType<Crate::Handlings>();
        qRegisterMetaType<Shelf*>();
    }

    void readsPolymorphicTree()
    {
        QJsonSerializer serializer;
        QObject owner;
        auto* drawing = serializer.deserialize<Drawing*>(drawingJson(), &owner);
        QVERIFY(drawing);
        QCOMPARE(drawing->parent(), &owner);

        QCOMPARE(drawing->objects_list.size(), 2);
        auto* circle = qobject_cast<Circle*>(drawing->objects_list.value("1"));
        auto* square = qobject_cast<Square*>(drawing->objects_list.value("2"));
        QVERIFY(circle);
        QVERIFY(square);
        // The parent is the drawing and not the owner passed in: each nested object belongs to the
        // object that holds it, so deleting the drawing frees the tree.
        QCOMPARE(circle->parent(), drawing);
        QCOMPARE(circle->radius, 4.5);
        QCOMPARE(circle->name, QStringLiteral("sun"));
        QCOMPARE(square->tags, QStringList({ "a", "b" }));
        QCOMPARE(drawing->order.size(), 1);
        QCOMPARE(qobject_cast<Square*>(drawing->order.first())->side, 7);

        QVERIFY(drawing->section);
        QCOMPARE(drawing->section->parent(), drawing);
        QCOMPARE(drawing->section->enabled, false);
        // The trailing "Z" makes it a UTC time, and the .250 must survive as milliseconds.
        QCOMPARE(drawing->section->changed, QDateTime(QDate(2026, 6, 21), QTime(5, 4, 3, 250), Qt::UTC));
        QCOMPARE(drawing->section->at, QTime(7, 30));
        QCOMPARE(drawing->section->extra.value("s").toString(), QStringLiteral("x"));
        QCOMPARE(drawing->section->raw.value("nested").toArray().size(), 2);
        QCOMPARE(drawing->mode, Drawing::Final);
        QCOMPARE(drawing->groups.value("north"), QStringList({ "1", "2" }));
        QCOMPARE(drawing->history.size(), 3);
    }

    // Writes what was read, compares it with the source document, then reads the output again and
    // writes it once more. The second pass shows that the serializer accepts its own output.
    void roundTripIsStable()
    {
        QJsonSerializer serializer;
        QObject owner;
        auto* drawing = serializer.deserialize<Drawing*>(drawingJson(), &owner);
        drawing->transient = QStringLiteral("not stored");
        // objectName is a property that QObject itself declares; it must not turn up in the JSON
        // of a subclass.
        drawing->setObjectName(QStringLiteral("not written"));

        const QJsonObject written = serializer.serializeObject(QVariant::fromValue(drawing));
        QCOMPARE(written, drawingJson());

        auto* again = serializer.deserialize<Drawing*>(written, &owner);
        QCOMPARE(serializer.serializeObject(QVariant::fromValue(again)), written);
    }

    // Members are written in the order the class declares them, not in the
    // JSON's (alphabetical) order; a property a subclass declares again is
    // the one that is read.
    void writesMembersInDeclarationOrder()
    {
        QJsonSerializer serializer;
        const QJsonObject json { { "alpha", "a" }, { "zeta", "z" } };
        QScopedPointer<Recorder> recorder(serializer.deserialize<Recorder*>(json));
        // "zeta" comes first because Recorder declares it first, although QJsonObject keeps its
        // keys sorted and would deliver "alpha" first. Setters that depend on earlier ones can
        // count on the declaration order.
        QCOMPARE(recorder->written, QStringList({ "zeta", "alpha" }));
        QCOMPARE(recorder->zeta(), QStringLiteral("z"));

        QScopedPointer<LateRecorder> late(
            serializer.deserialize<LateRecorder*>(QJsonObject { { "alpha", "a" }, { "zeta", 7 } }));
        QCOMPARE(late->lateZeta, 7);
        // "zeta" is missing from the record: the value 7 went to the subclass's property, and the
        // base setter did not run.
        QCOMPARE(late->written, QStringList({ "alpha" }));
    }

    // Goes through the three settings: by default an unmarked class gets no "@class", Forced
    // writes it even there, and Disabled leaves it out even for a Circle handed over as a Shape*.
    void writesClassOnlyWherePolymorphic()
    {
        QJsonSerializer serializer;
        Section section;
        QVERIFY(!serializer.serializeObject(QVariant::fromValue(&section)).contains("@class"));

        serializer.setPolymorphing(QJsonSerializer::Polymorphing::Forced);
        QCOMPARE(serializer.serializeObject(QVariant::fromValue(&section)).value("@class").toString(),
                 QStringLiteral("Section"));

        serializer.setPolymorphing(QJsonSerializer::Polymorphing::Disabled);
        Circle circle;
        QVERIFY(!serializer.serializeObject(QVariant::fromValue<Shape*>(&circle)).contains("@class"));
    }

    void writesDeclaredClassName()
    {
        QJsonSerializer serializer;
        BigSquare big;
        // The variant holds a Shape*, so the static type says nothing about the real class; the
        // name has to come from the object's own meta object.
        const QJsonObject json = serializer.serializeObject(QVariant::fromValue<Shape*>(&big));
        // The name a class declares is its own: a subclass without one writes its class name.
        QCOMPARE(json.value("@class").toString(), QStringLiteral("BigSquare"));
        Square square;
        QCOMPARE(serializer.serializeObject(QVariant::fromValue<Shape*>(&square)).value("@class").toString(),
                 QStringLiteral("square"));
    }

    void writesEnumsAsNamesOrNumbers()
    {
        QJsonSerializer serializer;
        Drawing drawing;
        drawing.mode = Drawing::Final;
        QCOMPARE(serializer.serializeObject(QVariant::fromValue(&drawing)).value("mode"), QJsonValue("Final"));
        serializer.setEnumAsInt(true);
        QCOMPARE(serializer.serializeObject(QVariant::fromValue(&drawing)).value("mode"), QJsonValue(1));
        // No parent is passed, so the result belongs to the caller and is deleted below.
        auto* read = serializer.deserialize<Drawing*>(QJsonObject { { "mode", 1 } });
        QCOMPARE(read->mode, Drawing::Final);
        delete read;
    }

    void keepsDefaultsForMissingMembersAndDropsUnknown()
    {
        QJsonSerializer serializer;
        auto* square = serializer.deserialize<Square*>(QJsonObject { { "side", 9 }, { "colour", "red" } });
        QCOMPARE(square->side, 9);
        QCOMPARE(square->layer, 0);
        // property() gives an invalid variant for an unknown name. Were "colour" kept as a dynamic
        // property, this would return "red".
        QVERIFY(square->property("colour").isNull());
        delete square;
    }

    void refusesBadInput_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("message");

        // Returns a copy of the drawing document with the member at a dotted path of one to three
        // parts replaced or added. Qt's JSON values are copies, so each changed level has to be
        // put back into the one above: for "objects_list.1.layer" the new layer goes into entry
        // "1", that into objects_list, and that into the document. Array elements cannot be
        // reached this way.
        auto with = [](const QString& path, const QJsonValue& value) {
            QJsonObject json = drawingJson();
            const QStringList parts = path.split('.');
            if (parts.size() == 1) {
                json.insert(parts[0], value);
                return json;
            }
            QJsonObject outer = json.value(parts[0]).toObject();
            if (parts.size() == 2) {
                outer.insert(parts[1], value);
            } else {
                QJsonObject inner = outer.value(parts[1]).toObject();
                inner.insert(parts[2], value);
                outer.insert(parts[1], inner);
            }
            json.insert(parts[0], outer);
            return json;
        };

        // The second column is a part of the expected error text, with "$" as the root of the
        // document, so the rows also check that the error points at the right place.
        QTest::newRow("string for int") << with("objects_list.1.layer", "2") << "$.objects_list.1.layer";
        QTest::newRow("fraction for int") << with("objects_list.2.side", 2.5) << "$.objects_list.2.side";
        QTest::newRow("number for bool") << with("section.enabled", 1) << "$.section.enabled";
        QTest::newRow("number for string") << with("objects_list.1.name", 7) << "$.objects_list.1.name";
        QTest::newRow("bad date") << with("section.changed", "yesterday") << "$.section.changed";
        QTest::newRow("array for section") << with("section", QJsonArray { 1 }) << "$.section";
        QTest::newRow("number in string list") << with("groups.north", QJsonArray { 1 }) << "$.groups.north[0]";
        QTest::newRow("unknown enum key") << with("mode", "Draft") << "$.mode";
        // Mode ends at Final = 1, so 2 is the first number past it. Numbers are accepted for
        // enums, but they have to be one of the enumerators.
        QTest::newRow("number past the enumerators") << with("mode", 2) << "$.mode: 2 is no value of Mode";
        QTest::newRow("negative number for an enum") << with("mode", -1) << "$.mode: -1 is no value of Mode";
        QTest::newRow("unregistered class")
            << with("objects_list.1.@class", "Triangle") << "class \"Triangle\" is not registered";
        QTest::newRow("class of another family")
            << with("objects_list.1.@class", "Stranger") << "class \"Stranger\" is not a Shape";
        QTest::newRow("class not a string") << with("objects_list.1.@class", 3) << "$.objects_list.1.@class";
    }

    void refusesBadInput()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, message);

        QJsonSerializer serializer;
        QObject owner;
        // Gives the owner exactly one child before the call. Afterwards the count must be 1 again,
        // and the guarded pointer shows that the child left is this one and was not deleted in the
        // tidying up.
        QPointer<QObject> sentinel = new QObject(&owner);
        try {
            serializer.deserialize<Drawing*>(json, &owner);
            QFAIL("the bad input was accepted");
        } catch (const QJsonDeserializationException& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        // Nothing the failed call made is left behind, and nothing else was touched.
        QCOMPARE(owner.children().size(), 1);
        QVERIFY(sentinel);
    }

    // A map is no QObject, so its circles have no drawing to belong to and would hang directly on
    // the owner. Entry "1" is valid and may exist by the time "2" fails on its radius; it has to
    // be deleted as well.
    void failedMapReadLeavesNoObjects()
    {
        QJsonSerializer serializer;
        QObject owner;
        const QJsonObject json {
            { "1", QJsonObject { { "@class", "Circle" }, { "radius", 2 } } },
            { "2", QJsonObject { { "@class", "Circle" }, { "radius", "big" } } },
        };
        QVERIFY_EXCEPTION_THROWN(serializer.deserialize<shape_map>(json, &owner), QJsonDeserializationException);
        QVERIFY(owner.children().isEmpty());
    }

    void writesNullAndInvalidValues()
    {
        QJsonSerializer serializer;
        Drawing drawing;
        const QJsonObject json = serializer.serializeObject(QVariant::fromValue(&drawing));
        QVERIFY(json.value("section").isNull());
        // An empty map is written as {}, unlike the null pointer above, which is written as null.
        QCOMPARE(json.value("objects_list"), QJsonValue(QJsonObject()));

        Section section;
        const QJsonObject sectionJson = serializer.serializeObject(QVariant::fromValue(&section));
        QVERIFY(sectionJson.value("changed").isNull());

        auto* read = serializer.deserialize<Drawing*>(json);
        QVERIFY(!read->section);
        delete read;
    }

    // The crates' list is known by its name alone, and their flags come in
    // both of the kinds Qt hands properties over in.
    void cratesAreWhatTheTestsNeed()
    {
        QVERIFY(!QMetaType::hasRegisteredConverterFunction(
            qMetaTypeId<QList<Thing*>>(), QMetaType::QVariantList));
        QVERIFY(!QMetaType::hasRegisteredConverterFunction(
            QMetaType::QVariantList, qMetaTypeId<QList<Thing*>>()));
        const QMetaObject& crate = Crate::staticMetaObject;
        QCOMPARE(
            crate.property(crate.indexOfProperty("handling")).userType(), qMetaTypeId<Crate::Handlings>());
        // The difference to "handling" that matters: with Marks not registered, the variant
        // carries a plain int, and the flag type has to be found through the property.
        QCOMPARE(crate.property(crate.indexOfProperty("marks")).userType(), int(QMetaType::Int));
    }

    // Each JSON text must be exactly what writing yields, as the test compares it in both
    // directions. Keys come in declaration order, and the numbers are sums of bits:
    // Fragile|Upright|Cold is 1 + 2 + 4 = 7, Red|Blue is 1 + 4 = 5. In the last row 9 is 8 + 1 and
    // 10 is 8 + 2; no key stands for 8, so the number is kept even though names are asked for.
    void roundTripsCrates_data()
    {
        QTest::addColumn<QJsonObject>("json"); // as written
        QTest::addColumn<bool>("enumAsInt");
        QTest::addColumn<QStringList>("things"); // class/name of each entry, or "null"
        QTest::addColumn<int>("handling");
        QTest::addColumn<int>("marks");

        const auto json = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
        QTest::newRow("no things, no flag") << json(R"({"things": [], "handling": "NoHandling", "marks": 0})")
                                            << false << QStringList() << 0 << 0;
        QTest::newRow("one thing, one flag")
            << json(R"({"things": [{"name": "lamp", "weight": 2}], "handling": "Cold", "marks": "Green"})")
            << false << QStringList { "Thing/lamp" } << 4 << 2;
        QTest::newRow("several things, several flags")
            << json(R"({"things": [{"name": "a", "weight": 1},
                                   {"@class": "Gadget", "name": "b", "weight": 3, "charged": true},
                                   null,
                                   {"name": "c", "weight": 0}],
                        "handling": "Fragile|Upright|Cold", "marks": "Red|Blue"})")
            << false << QStringList { "Thing/a", "Gadget/b", "null", "Thing/c" } << 7 << 5;
        QTest::newRow("no flag as numbers")
            << json(R"({"things": [], "handling": 0, "marks": 0})") << true << QStringList() << 0 << 0;
        QTest::newRow("one flag as numbers")
            << json(R"({"things": [], "handling": 2, "marks": 4})") << true << QStringList() << 2 << 4;
        QTest::newRow("several flags as numbers")
            << json(R"({"things": [{"name": "a", "weight": 1}], "handling": 5, "marks": 7})") << true
            << QStringList { "Thing/a" } << 5 << 7;
        // As an enumeration value without a key is: key names would lose the bit.
        QTest::newRow("a flag without a key as a number")
            << json(R"({"things": [], "handling": 9, "marks": 10})") << false << QStringList() << 9 << 10;
    }

    void roundTripsCrates()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, enumAsInt);
        QFETCH(QStringList, things);
        QFETCH(int, handling);
        QFETCH(int, marks);

        QJsonSerializer serializer;
        // Decides the written form; reading takes both forms, as readsFlagsInBothForms shows.
        serializer.setEnumAsInt(enumAsInt);
        QObject owner;
        auto* crate = serializer.deserialize<Crate*>(json, &owner);
        QVERIFY(crate);
        QCOMPARE(crate->parent(), &owner);
        QStringList read;
        for (Thing* thing : crate->things) {
            if (!thing) {
                read << QStringLiteral("null");
                continue;
            }
            // The class name comes from the object itself, so a Gadget that was read as a plain
            // Thing would show up as "Thing/b" instead of "Gadget/b".
            read << QStringLiteral("%1/%2").arg(
                QString::fromLatin1(thing->metaObject()->className()), thing->name);
            QCOMPARE(thing->parent(), crate);
        }
        QCOMPARE(read, things);
        QCOMPARE(int(crate->handling()), handling);
        QCOMPARE(int(crate->marks()), marks);

        QCOMPARE(serializer.serializeObject(QVariant::fromValue(crate)), json);
    }

    // Flags are read as key names or as numbers, whichever way they were written.
    void readsFlagsInBothForms_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QJsonValue>("json");
        QTest::addColumn<int>("expected");

        QTest::newRow("no flag by name") << "handling" << QJsonValue("NoHandling") << 0;
        QTest::newRow("no flag by number") << "handling" << QJsonValue(0) << 0;
        QTest::newRow("one flag by name") << "handling" << QJsonValue("Upright") << 2;
        QTest::newRow("one flag by number") << "handling" << QJsonValue(2) << 2;
        // The keys stand in the opposite order to the declaration and still give 4 + 1 = 5: order
        // counts in writing, not in reading.
        QTest::newRow("flags by name") << "handling" << QJsonValue("Cold|Fragile") << 5;
        QTest::newRow("flags by number") << "handling" << QJsonValue(5) << 5;
        QTest::newRow("int flags: no flag by number") << "marks" << QJsonValue(0) << 0;
        QTest::newRow("int flags: one flag by name") << "marks" << QJsonValue("Blue") << 4;
        QTest::newRow("int flags: flags by name") << "marks" << QJsonValue("Green|Blue") << 6;
        QTest::newRow("int flags: flags by number") << "marks" << QJsonValue(3) << 3;
    }

    void readsFlagsInBothForms()
    {
        QFETCH(QString, property);
        QFETCH(QJsonValue, json);
        QFETCH(int, expected);

        QJsonSerializer serializer;
        QScopedPointer<Crate> crate(serializer.deserialize<Crate*>(QJsonObject { { property, json } }));
        QCOMPARE(
            property == QLatin1String("handling") ? int(crate->handling()) : int(crate->marks()), expected);
    }

    // The rows cover the flags first and then the list. Indices in the messages count from 0, so
    // "things[2]" is the third entry, and the two before it have already been accepted when it
    // fails.
    void refusesBadCrates_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("message");

        const auto json = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
        QTest::newRow("unknown flag key") << json(R"({"handling": "Fragile|Wet"})")
                                          << R"($.handling: "Fragile|Wet" is no value of Handlings)";
        QTest::newRow("unknown int flag key") << json(R"({"marks": "Purple"})") << "$.marks";
        // An empty text names no key and is refused; it is not taken as "no flag".
        QTest::newRow("empty flag keys") << json(R"({"marks": ""})") << "$.marks";
        QTest::newRow("boolean for flags") << json(R"({"handling": true})") << "$.handling: expected";
        QTest::newRow("fraction for flags") << json(R"({"handling": 1.5})") << "$.handling";
        QTest::newRow("object for things") << json(R"({"things": {}})") << "$.things: expected an array";
        QTest::newRow("number among things")
            << json(R"({"things": [{"name": "a"}, 3]})") << "$.things[1]: expected an object";
        QTest::newRow("bad member of a thing")
            << json(R"({"things": [{"name": "a"}, {"@class": "Gadget"}, {"weight": "heavy"}]})")
            << "$.things[2].weight";
        QTest::newRow("stranger among things")
            << json(R"({"things": [{"name": "a"}, {"@class": "Stranger"}]})")
            << "class \"Stranger\" is not a Thing";
    }

    void refusesBadCrates()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, message);

        QJsonSerializer serializer;
        QObject owner;
        QPointer<QObject> sentinel = new QObject(&owner);
        // Compared with the count before the call instead of with 0, so things that exist
        // elsewhere do not disturb the check. It catches things without a parent, which the
        // owner's child count would miss.
        const int alive = Thing::alive;
        try {
            serializer.deserialize<Crate*>(json, &owner);
            QFAIL("the bad input was accepted");
        } catch (const QJsonDeserializationException& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        QCOMPARE(owner.children().size(), 1);
        QVERIFY(sentinel);
        QCOMPARE(Thing::alive, alive);
    }

    // The shelf's map is read and written in place, with the things' own
    // classes, and a bad entry fails the whole read without leaving things.
    void roundTripsMapKnownByName()
    {
        const int mapType = qMetaTypeId<QMap<QString, Thing*>>();
        QCOMPARE(Shelf::staticMetaObject.property(Shelf::staticMetaObject.indexOfProperty("places")).userType(),
            mapType);
        // Qt's normalized type name has no space after the comma. The element type has to be
        // picked out of this text, since no converter exists for the map.
        QCOMPARE(QByteArray(QMetaType::typeName(mapType)), QByteArray("QMap<QString,Thing*>"));
        QVERIFY(!QMetaType::hasRegisteredConverterFunction(QMetaType::QVariantMap, mapType));
        QVERIFY(!QMetaType::hasRegisteredConverterFunction(mapType, QMetaType::QVariantMap));

        const QJsonObject json = QJsonDocument::fromJson(R"({"places": {
            "left": {"name": "lamp", "weight": 2},
            "middle": null,
            "right": {"@class": "Gadget", "name": "radio", "weight": 1, "charged": true}}})")
                                     .object();
        QJsonSerializer serializer;
        QObject owner;
        auto* shelf = serializer.deserialize<Shelf*>(json, &owner);
        QVERIFY(shelf);
        // QMap sorts by key, so the order is fixed. A null entry keeps its key and holds a null
        // pointer.
        QCOMPARE(shelf->places.keys(), QStringList({ "left", "middle", "right" }));
        QCOMPARE(shelf->places.value("left")->name, QStringLiteral("lamp"));
        QCOMPARE(shelf->places.value("left")->parent(), shelf);
        QVERIFY(!shelf->places.value("middle"));
        auto* radio = qobject_cast<Gadget*>(shelf->places.value("right"));
        QVERIFY(radio);
        QVERIFY(radio->charged);
        QCOMPARE(serializer.serializeObject(QVariant::fromValue(shelf)), json);

        // The shelf read above still exists with its two things, so the count here is not 0. The
        // failed read has to return to it, and the owner keeps the first shelf as its single
        // child.
        const int alive = Thing::alive;
        QVERIFY_EXCEPTION_THROWN(
            serializer.deserialize<Shelf*>(
                QJsonDocument::fromJson(R"({"places": {"a": {"name": "x"}, "b": {"weight": "heavy"}}})").object(),
                &owner),
            QJsonDeserializationException);
        QCOMPARE(Thing::alive, alive);
        QCOMPARE(owner.children().size(), 1);
    }

    // Both directions report a type they cannot handle by an exception of their own kind: reading
    // into an unknown type, and writing a QPoint, for which there is no JSON form here.
    void refusesUnknownTargets()
    {
        QJsonSerializer serializer;
        QVERIFY_EXCEPTION_THROWN(serializer.deserialize(QJsonObject(), QMetaType::UnknownType),
                                 QJsonDeserializationException);
        QVERIFY_EXCEPTION_THROWN(serializer.serialize(QVariant::fromValue(QPoint(1, 2))),
                                 QJsonSerializationException);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT classes are defined in a .cpp file.
QTEST_GUILESS_MAIN(TestJsonSerializer)
#include "tst_qjsonserializer.moc"
