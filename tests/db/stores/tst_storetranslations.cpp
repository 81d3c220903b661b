/*
 * Runs lupdate once over the source folders, then reads its output and the two shipped catalogues
 * with the same parser and compares them in memory. initTestCase has to fill both sets first,
 * because even the data functions build their rows from the extracted messages. Messages are
 * matched by context, source text and comment together, so rewording a comment in the code makes
 * its translation count as missing until the catalogues follow.
 */
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The texts of db/, theme/, net/ and appcore/ (C++ and QML) as lupdate finds them in the sources, against the
// program's catalogues: every message of every context found is translated into
// German and Spanish, and messages keep the comments they are known by (two
// messages with one text and different comments are two messages).
class TstStoreTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contextFound_data();
    void contextFound();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void oddMessagesKeepTheirComments_data();
    void oddMessagesKeepTheirComments();

private:
    struct Message
    {
        // The comment is part of a message's identity, not a mere note.
        QString context, source, comment, translation;
        // Starts as false so that an empty Message, as returned for an unknown key, counts as
        // untranslated.
        bool finished = false;
    };
    static QList<Message> readCatalogue(const QString& path);
    // The separator keeps the parts apart: without it "ab" with "c" and "a" with "bc" would give
    // one key. The character is not allowed in XML 1.0, so no text read from a catalogue contains
    // it.
    static QString key(const Message& m) { return m.context + '\x1f' + m.source + '\x1f' + m.comment; }
    QStringList sourceContexts() const;

    QList<Message> m_sourceMessages;
    QHash<QString, QHash<QString, Message>> m_catalogues; // language -> key -> message
};

// Walks the file once, keeping the latest context name for the messages that follow it. A file
// that cannot be opened gives an empty list, which initTestCase turns into a failure.
QList<TstStoreTranslations::Message> TstStoreTranslations::readCatalogue(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // A message is stored only at its end tag, when its source, comment and translation
            // have been read.
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.append(current);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("message")) {
            // Clears the previous message, so one without a comment does not inherit the last
            // one's.
            current = Message();
            current.context = context;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            // The attribute must be read before the text, because readElementText moves the reader
            // on to the end tag.
            const QString type = xml.attributes().value("type").toString();
            // A finished translation carries no type attribute, so the empty string counts as
            // finished.
            current.finished = type != QLatin1String("unfinished") && type != QLatin1String("obsolete")
                && type != QLatin1String("vanished");
            // Including child elements matters for plural messages, whose texts sit in nested
            // tags; by default a nested tag would raise a parse error.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        qWarning() << path << xml.errorString() << xml.lineNumber();
    return messages;
}

void TstStoreTranslations::initTestCase()
{
    // The folder is deleted when this function returns; by then the messages have been copied into
    // memory.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString extracted = dir.filePath("stores.ts");
    QProcess lupdate;
    // Puts error output into the same stream, so that readAll below can show it when lupdate
    // fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE),
        { QStringLiteral(STORES_SOURCE_DIR), QStringLiteral(THEME_SOURCE_DIR), QStringLiteral(NET_SOURCE_DIR),
            QStringLiteral(APPCORE_SOURCE_DIR), "-extensions", "cpp,h,qml,js", "-locations",
            "none", "-ts", extracted });
    // Waits up to one minute, and also fails if the program could not be started.
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    m_sourceMessages = readCatalogue(extracted);
    QVERIFY(!m_sourceMessages.isEmpty());

    for (const char* language : { "de_DE", "es_ES" }) {
        const QString path = QStringLiteral(CATALOGUE_DIR "/app_%1.ts").arg(language);
        // If a key occurs twice in a catalogue, the later message replaces the earlier.
        for (const Message& m : readCatalogue(path))
            m_catalogues[language].insert(key(m), m);
        QVERIFY2(!m_catalogues[language].isEmpty(), qPrintable(path));
    }
}

// Lists each context once, sorted so that the test rows keep a stable order.
QStringList TstStoreTranslations::sourceContexts() const
{
    QStringList contexts;
    for (const Message& m : m_sourceMessages) {
        if (!contexts.contains(m.context))
            contexts << m.context;
    }
    contexts.sort();
    return contexts;
}

// The contexts are taken from what lupdate finds; these must be among them, so
// that a source folder lupdate no longer reads cannot pass unnoticed.
void TstStoreTranslations::contextFound_data()
{
    QTest::addColumn<QString>("context");
    QTest::newRow("store in db/") << "ElementStore";
    QTest::newRow("second store in db/") << "ItemStore";
    QTest::newRow("model in db/datamodels/") << "ConnectivityModel";
    QTest::newRow("option lists in theme/") << "Theme";
    QTest::newRow("control in theme/qml/") << "Control_Searchbox";
    QTest::newRow("application object in appcore/") << "AppCore";
    QTest::newRow("view in a folder of appcore/qml/") << "PrefStack_Config_Datapoint_Ets_Import_Rules";
    QTest::newRow("manager in net/") << "PairMan";
}

void TstStoreTranslations::contextFound()
{
    QFETCH(QString, context);
    QVERIFY2(sourceContexts().contains(context), qPrintable(sourceContexts().join(", ")));
}

void TstStoreTranslations::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    // Each language is paired with each context, so 30 contexts would give 60 rows.
    const QStringList contexts = sourceContexts();
    for (const char* language : { "de_DE", "es_ES" }) {
        for (const QString& context : contexts)
            QTest::addRow("%s %s", language, qPrintable(context)) << QString(language) << context;
    }
}

void TstStoreTranslations::everyMessageTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    // value() returns a copy, which the const reference keeps alive to the end of the function.
    const QHash<QString, Message>& catalogue = m_catalogues.value(language);
    QStringList missing;
    int seen = 0;
    for (const Message& m : m_sourceMessages) {
        if (m.context != context)
            continue;
        ++seen;
        // An unknown key gives a default Message, which the next check reports like an unfinished
        // one.
        const Message translated = catalogue.value(key(m));
        if (!translated.finished || translated.translation.isEmpty())
            missing << QStringLiteral("\"%1\" (%2)").arg(m.source, m.comment);
    }
    // Without this check a context with no messages would pass, having nothing missing.
    QVERIFY2(seen > 0, qPrintable("no messages in context " + context));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

void TstStoreTranslations::oddMessagesKeepTheirComments_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    // False means that the message must not exist, which guards against splitting a shared message
    // by accident.
    QTest::addColumn<bool>("present");
    QTest::newRow("default room") << "ElementStore" << "New room" << "ElementStore default room name" << true;
    QTest::newRow("single room") << "ElementStore" << "Room" << "ElementStore single room default name" << true;
    QTest::newRow("default element") << "ElementStore" << "New Element" << "ElementStore default element name" << true;
    QTest::newRow("default item") << "ItemStore" << "New datapoint" << "itemStore default item name" << true;
    // The "off" bit of the operation mode is known by the "auto" bit's comment: one message for both.
    QTest::newRow("opm bit off shares auto's comment")
        << "ElementStore" << "Operation mode %1" << "Element localized function name for KEY_THERMO_OPM_BIT_AUTO" << true;
    QTest::newRow("no message of its own for the off bit")
        << "ElementStore" << "Operation mode %1" << "Element localized function name for KEY_THERMO_OPM_BIT_OFF"
        << false;
}

void TstStoreTranslations::oddMessagesKeepTheirComments()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(bool, present);
    // Looks only at what lupdate extracted, so these rows guard the wording in the sources,
    // whatever the catalogues hold.
    const bool found = std::any_of(m_sourceMessages.cbegin(), m_sourceMessages.cend(), [&](const Message& m) {
        return m.context == context && m.source == source && m.comment == comment;
    });
    QVERIFY2(found == present, qPrintable(source + " / " + comment));
}

QTEST_GUILESS_MAIN(TstStoreTranslations)

#include "tst_storetranslations.moc"
