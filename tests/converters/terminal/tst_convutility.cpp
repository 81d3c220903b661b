// The JSON helpers the terminal converter walks its export with, and the XML
// reader: how elements, texts, repeats and the filter come out as JSON.

#include <terminal/convutility.h>

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Filter = QMap<QString, QStringList>;

// Checks how ConvUtility wraps values into arrays, follows a key path through nested objects and
// turns XML files into JSON. The table-driven tests take their rows from the function of the same
// name ending in _data. XML cases are written to a temporary folder first, because the reader
// takes a path, and results are compared as whole objects, error code included, so that an extra
// or lost key fails too.
class TestConvUtility : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before use, so the files are doc1.xml, doc2.xml and so on, and no document overwrites
    // an earlier one.
    int m_files = 0;

    // Gives an empty path when the file cannot be opened or takes fewer bytes than the document
    // has. The local QFile closes on return, which flushes the bytes before the reader opens the
    // path.
    QString writeXml(const QByteArray& xml)
    {
        const QString path = m_dir.filePath(QStringLiteral("doc%1.xml").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return QString();
        return path;
    }

    // Text that does not parse comes out as an empty object, so a slip in a row's JSON is not
    // reported as such.
    static QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }
    // The full result expected of a failed read: comparing with it also proves that no partly read
    // content is left beside the code.
    static QJsonObject codeOnly(int code)
    {
        return QJsonObject { { "error", QJsonObject { { "code", code } } } };
    }

private slots:
    void toArrayWrapsAllButArrays()
    {
        const QJsonArray array { 1, "a" };
        QCOMPARE(ConvUtility::toArray(array), array);
        const QJsonObject object { { "a", 1 } };
        QCOMPARE(ConvUtility::toArray(object), QJsonArray { object });
        QCOMPARE(ConvUtility::toArray(QJsonValue("x")), QJsonArray { "x" });
        // A missing key walks as one element that reads as an empty object.
        const QJsonArray missing = ConvUtility::toArray(QJsonValue(QJsonValue::Undefined));
        // A failed compare leaves the function, so at(0) is reached only when the element exists.
        QCOMPARE(missing.size(), 1);
        QVERIFY(missing.at(0).toObject().isEmpty());
    }

    void getValue_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QJsonValue>("expected");
        // Undefined stands for a path that cannot be followed. It differs from QJsonValue(), which
        // is the null of a key that is present, as in the row for null at the end.
        const QJsonValue undefined(QJsonValue::Undefined);
        QTest::newRow("path") << QStringList { "a", "b" } << json(R"({"a": {"b": 1}})") << QJsonValue(1);
        QTest::newRow("last is kept as it is")
            << QStringList { "a" } << json(R"({"a": [1, 2]})") << QJsonValue(QJsonArray { 1, 2 });
        QTest::newRow("null at the end")
            << QStringList { "a", "b" } << json(R"({"a": {"b": null}})") << QJsonValue();
        QTest::newRow("step is no object") << QStringList { "a", "b" } << json(R"({"a": 5})") << undefined;
        // The single array element does hold b, yet the path does not look into arrays.
        QTest::newRow("step is an array")
            << QStringList { "a", "b" } << json(R"({"a": [{"b": 1}]})") << undefined;
        QTest::newRow("missing key") << QStringList { "c" } << json(R"({"a": 1})") << undefined;
        QTest::newRow("no keys") << QStringList() << json(R"({"a": 1})") << undefined;
    }
    void getValue()
    {
        QFETCH(QStringList, keys);
        QFETCH(QJsonObject, object);
        QFETCH(QJsonValue, expected);
        const QJsonValue value = ConvUtility::getValue(keys, object);
        // Comparing the types first makes a mix-up of null and undefined show up as a type
        // mismatch.
        QCOMPARE(value.type(), expected.type());
        QCOMPARE(value, expected);
    }

    void xmlToJson_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<QJsonObject>("expected");

        // The attribute, the comment and the document type leave no trace. The two z elements
        // become one array in document order, and the empty e becomes null rather than an empty
        // text.
        QTest::newRow("texts, repeats, empty elements")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r><r a=\"ignored\"><x>1</x><!-- note -->"
                          "<y><z><w>one</w></z><z><w>two</w></z></y><e/></r>")
            << Filter() << json(R"({"r": {"x": "1", "y": {"z": [{"w": "one"}, {"w": "two"}]}, "e": null},
                        "error": {"code": 0}})");
        // The third z has to be appended to the array made for the second, not wrapped together
        // with it into a nested array.
        QTest::newRow("three repeats stay one array")
            << QByteArray("<r><z><w>1</w></z><z><w>2</w></z><z><w>3</w></z></r>") << Filter()
            << json(R"({"r": {"z": [{"w": "1"}, {"w": "2"}, {"w": "3"}]}, "error": {"code": 0}})");
        QTest::newRow("repeated texts: the later wins")
            << QByteArray("<r><x>first</x><x>second</x></r>") << Filter()
            << json(R"({"r": {"x": "second"}, "error": {"code": 0}})");
        // Text and child elements of one parent are not merged. Here the object replaces "hello",
        // and in the next row the later "tail" replaces the object.
        QTest::newRow("text then child: the child")
            << QByteArray("<r><a>hello<b>x</b></a></r>") << Filter()
            << json(R"({"r": {"a": {"b": "x"}}, "error": {"code": 0}})");
        QTest::newRow("child then text: the text") << QByteArray("<r><a><b>x</b>tail</a></r>") << Filter()
                                                   << json(R"({"r": {"a": "tail"}, "error": {"code": 0}})");
        // An empty child after a text leaves neither: "hello" is lost, e does not appear, and a
        // ends as an empty text.
        QTest::newRow("text then empty child: empty text") << QByteArray(
            "<r><a>hello<e/></a></r>") << Filter() << json(R"({"r": {"a": ""}, "error": {"code": 0}})");
        QTest::newRow("cdata is text") << QByteArray("<r><x><![CDATA[a<b]]></x></r>") << Filter()
                                       << json(R"({"r": {"x": "a<b"}, "error": {"code": 0}})");
        // Listing x under r does not let it through, because a direct child of the root needs a
        // key of its own, as the next row gives it. With both children dropped, r is an empty
        // object and not null.
        QTest::newRow("filter lists children from the second level only")
            << QByteArray("<r><x>1</x><y>2</y></r>") << Filter { { "r", { "x" } } }
            << json(R"({"r": {}, "error": {"code": 0}})");
        QTest::newRow("filter keys keep their elements")
            << QByteArray("<r><x>1</x><y>2</y></r>") << Filter { { "r", {} }, { "x", {} } }
            << json(R"({"r": {"x": "1"}, "error": {"code": 0}})");
        // One level deeper the list does count: keep passes through p's list without its own key,
        // while drop is skipped together with deep inside it.
        QTest::newRow("filter list under an inner element")
            << QByteArray("<r><p><keep>1</keep><drop><deep>2</deep></drop></p></r>")
            << Filter { { "r", {} }, { "p", { "keep" } } }
            << json(R"({"r": {"p": {"keep": "1"}}, "error": {"code": 0}})");
    }
    void xmlToJson()
    {
        QFETCH(QByteArray, xml);
        QFETCH(Filter, filter);
        QFETCH(QJsonObject, expected);
        const QString path = writeXml(xml);
        QVERIFY(!path.isEmpty());
        QCOMPARE(ConvUtility::xmlToJson(path, filter), expected);
    }

    void xmlErrorsGiveOnlyTheCode()
    {
        QCOMPARE(ConvUtility::xmlToJson(m_dir.filePath("missing.xml"), Filter()), codeOnly(1));
        // A folder exists but opens as no file.
        QCOMPARE(ConvUtility::xmlToJson(m_dir.path(), Filter()), codeOnly(1));

        const QString unclosed = writeXml("<r><x>1</x><y>");
        // The expected message has to be announced before the call that logs it, and the test
        // fails if it never comes. The path names the elements still open: x was closed and has
        // left it, so r/y remains.
        QTest::ignoreMessage(QtCriticalMsg,
            QRegularExpression("^Encountered xml reader error \\d+ while procesing token: r/y$"));
        QCOMPARE(ConvUtility::xmlToJson(unclosed, Filter()), codeOnly(3));

        // The error is found while skipping a filtered element.
        const QString inSkipped = writeXml("<r><skip><a>");
        // Skipped elements do not enter the path, so it reads r although skip and a are open too.
        QTest::ignoreMessage(QtCriticalMsg,
            QRegularExpression("^Encountered xml reader error \\d+ while procesing token: r$"));
        QCOMPARE(ConvUtility::xmlToJson(inSkipped, Filter { { "r", {} } }), codeOnly(3));

        const QString mismatched = writeXml("<r><x>1</y></r>");
        // This pattern leaves the number and the path open and fixes only the start of the
        // message.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Encountered xml reader error"));
        QCOMPARE(ConvUtility::xmlToJson(mismatched, Filter()), codeOnly(3));
    }
};

QTEST_GUILESS_MAIN(TestConvUtility)
#include "tst_convutility.moc"
