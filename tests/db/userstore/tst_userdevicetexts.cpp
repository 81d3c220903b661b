#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The texts of the user and device stores as lupdate finds them in the
// sources, against the program's catalogues: every message of the contexts
// "UserStore", "Device" and "DeviceStore" is translated into German and
// Spanish, and the catalogues hold no message of these contexts that the
// sources lost.
class TstUserDeviceTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void noMessageLeftBehind_data() { everyMessageTranslated_data(); }
    void noMessageLeftBehind();

private:
    struct Message
    {
        QString context, source, comment, translation;
        bool finished = false;
    };
    static QList<Message> readCatalogue(const QString& path);
    static QString key(const Message& m) { return m.context + '\x1f' + m.source + '\x1f' + m.comment; }

    QList<Message> m_sourceMessages;
    QHash<QString, QList<Message>> m_catalogues; // language -> messages
};

QList<TstUserDeviceTexts::Message> TstUserDeviceTexts::readCatalogue(const QString& path)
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
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages.append(current);
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message();
            current.context = context;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            current.finished = type.isEmpty();
            current.translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qWarning() << path << xml.errorString() << xml.lineNumber();
    return messages;
}

void TstUserDeviceTexts::initTestCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString extracted = dir.filePath("texts.ts");
    QStringList arguments = QString::fromUtf8(SOURCE_DIRS).split(',');
    arguments << "-extensions"
              << "cpp,h"
              << "-locations"
              << "none"
              << "-ts" << extracted;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE), arguments);
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    m_sourceMessages = readCatalogue(extracted);
    QVERIFY(!m_sourceMessages.isEmpty());
    for (const QString language : { "de_DE", "es_ES" }) {
        const QString path = QStringLiteral(CATALOGUE_DIR "/app_%1.ts").arg(language);
        m_catalogues.insert(language, readCatalogue(path));
        QVERIFY2(!m_catalogues.value(language).isEmpty(), qPrintable(path));
    }
}

void TstUserDeviceTexts::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<int>("count"); // messages the sources hold in the context
    for (const QString language : { "de_DE", "es_ES" }) {
        QTest::addRow("%s UserStore", qPrintable(language)) << language << "UserStore" << 24;
        QTest::addRow("%s Device", qPrintable(language)) << language << "Device" << 2;
        QTest::addRow("%s DeviceStore", qPrintable(language)) << language << "DeviceStore" << 6;
    }
}

void TstUserDeviceTexts::everyMessageTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(int, count);
    QHash<QString, Message> catalogue;
    for (const Message& m : m_catalogues.value(language))
        catalogue.insert(key(m), m);
    QStringList missing;
    int seen = 0;
    for (const Message& m : qAsConst(m_sourceMessages)) {
        if (m.context != context)
            continue;
        ++seen;
        const Message translated = catalogue.value(key(m));
        if (!translated.finished || translated.translation.isEmpty())
            missing << QStringLiteral("\"%1\" (%2)").arg(m.source, m.comment);
    }
    QCOMPARE(seen, count);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

void TstUserDeviceTexts::noMessageLeftBehind()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QSet<QString> sources;
    for (const Message& m : qAsConst(m_sourceMessages))
        sources.insert(key(m));
    QStringList stale;
    int inContext = 0;
    for (const Message& m : m_catalogues.value(language)) {
        if (m.context != context)
            continue;
        ++inContext;
        if (!sources.contains(key(m)))
            stale << QStringLiteral("\"%1\" (%2)").arg(m.source, m.comment);
    }
    QVERIFY(inContext > 0);
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join('\n')));
}

QTEST_GUILESS_MAIN(TstUserDeviceTexts)

#include "tst_userdevicetexts.moc"
