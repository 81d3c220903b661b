#include "etsfixture.h"

#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>
#include <driverstore/drivervocabulary.h>
#include <etsimport/etsimport.h>
#include <etsimport/etsmerge.h>
#include <etsimport/etsreader.h>
#include <etsimport/etsrules.h>
#include <storemodels/etsimportrule.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_item_t;
using namespace etstest;

namespace {

QStringList linesOf(const EtsReader& reader)
{
    QStringList rows;
    for (const EtsLine& line : reader.lines())
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(line.line).arg(line.name, line.address, line.type, line.typeformat);
    return rows;
}

QStringList skippedOf(const QList<EtsSkipped>& skipped)
{
    QStringList rows;
    for (const EtsSkipped& line : skipped)
        rows << QStringLiteral("%1|%2|%3").arg(line.line).arg(int(line.reason)).arg(line.detail);
    return rows;
}

QStringList itemsOf(const ps_items_map& items)
{
    QStringList rows;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(it.key(), it.value()->getCommand(), it.value()->getName(), it.value()->getType(),
                        it.value()->getTypeFormat());
    }
    return rows;
}

QStringList rowsOf(PrefModel* model)
{
    QStringList rows;
    for (int i = 0; i < model->count(); ++i) {
        const PrefModelElement* row = model->get(i);
        rows << QStringLiteral("%1|%2|%3|%4").arg(row->entryTarget(), row->entrySubtitle(), row->entryTag(),
                    row->entrySection());
    }
    return rows;
}

QVariantMap confFor(const QString& file, const QVariantMap& options = {})
{
    QVariantMap conf = options;
    conf.insert("file", file);
    conf.insert("driver_key", "1");
    return conf;
}

// The manager on a project, the selection list and the import, wired as the
// application object wires them.
struct Session
{
    explicit Session(const QJsonObject& items, Core::Mode mode = Core::Merging)
        : core(&db, items, mode)
        , ets(&db, [this] { return &rows; })
    {
        db.createDatabase(project(items));
        QCoreApplication::processEvents();
        QObject::connect(&db, &DbMan::etsImportDone, &ets, &EtsImport::onDbManDone);
    }
    // The views start each step from the previous one's completion signal.
    void chainSteps()
    {
        QObject::connect(&ets, &EtsImport::etsImportItemsGenerated, &ets, &EtsImport::applyUpdates);
        QObject::connect(&ets, &EtsImport::etsImportDptSelectionRequired, &ets, &EtsImport::applyRules);
        QObject::connect(&ets, &EtsImport::etsImportDptSelectionSkip, &ets, &EtsImport::applyRules);
        QObject::connect(&ets, &EtsImport::etsImportRulesApplied, &ets, &EtsImport::finalize);
    }

    DbMan db;
    Core core;
    PrefModel rows;
    EtsImport ets;
};

} // namespace

class TestEtsImport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // --- Reading an export

    void realLayout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Windows-1252, CRLF") << "real_cp1252.esf";
        QTest::newRow("UTF-8 with BOM, LF") << "real_utf8.esf";
    }
    void realLayout()
    {
        QFETCH(QString, file);
        DriverVocabulary vocabulary;
        EtsReader reader(vocabulary);
        QVERIFY(reader.readFile(dataFile(file)));
        QCOMPARE(reader.layout(), EtsReader::LayoutAddressInPath);
        // Field 4 (listening addresses) and the project line play no part.
        QCOMPARE(linesOf(reader),
            QStringList({ "2|Küche Licht Schalten|1/0/0|dtp_1|", "3|Küche Licht Status|1/0/1|dtp_1|",
                "4|Wohnzimmer Dimmer 1.2|1/1/0|1 BYTE|001", "5|Büro „Soll“ 21 €|2/0/5|2 BYTE|",
                "6|\"Zentral\" Aus|1/2047|4 BYTE|", "7|Text ‚Anzeige‘|3/0/0|dtp_16|", "8|Jalousie Auf/Ab|4/0/0|dtp_2|",
                "9|Jalousie Schritt|4/0/1|dtp_3|", "10|Uhrzeit|5/0/0|3 BYTE|", "20|Flur Licht 'Schalten'|1/0/3|dtp_1|" }));
        const QString few = QString::number(EtsSkipped::TooFewFields);
        const QString bad = QString::number(EtsSkipped::InvalidAddress);
        const QString size = QString::number(EtsSkipped::UnknownSize);
        QCOMPARE(skippedOf(reader.skipped()),
            QStringList({ "11|" + few + "|Nur.vier.6/0/0\tVier Felder\t(1 Bit)\tLow", "12|" + bad + "|32/0/0",
                "13|" + bad + "|1/8/0", "14|" + bad + "|1/2/256", "15|" + bad + "|0/2048", "16|" + bad + "|Text",
                "17|" + size + "|Uncertain (6 Byte)", "18|" + size + "|Uncertain (8 Byte)",
                "19|" + size + "|Uncertain" }));
    }

    // The reader takes the usual written forms of an address by a short way;
    // every form must come out as the address rules read it.
    void addressForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address"); // empty: the line is skipped
        QTest::newRow("three levels") << "31/7/255" << "31/7/255";
        QTest::newRow("two levels") << "31/2047" << "31/2047";
        QTest::newRow("free") << "65535" << "65535";
        QTest::newRow("zeros") << "0/0/0" << "0/0/0";
        QTest::newRow("leading zeros") << "01/002/0003" << "1/2/3";
        QTest::newRow("blanks for slashes") << "1 2 3" << "1/2/3";
        QTest::newRow("blanks around") << " 1/2/3 " << "1/2/3";
        QTest::newRow("free too large") << "65536" << "";
        QTest::newRow("middle too large") << "1/8/0" << "";
        QTest::newRow("two levels too large") << "0/2048" << "";
        QTest::newRow("four levels") << "1/2/3/4" << "";
        QTest::newRow("empty level") << "1//3" << "";
        QTest::newRow("leading slash") << "/1/2" << "";
        QTest::newRow("trailing slash") << "1/2/" << "";
        QTest::newRow("sign") << "+1/2/3" << "";
        QTest::newRow("many digits") << "000000001/2/3" << "1/2/3";
    }
    void addressForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        DriverVocabulary vocabulary;
        QCOMPARE(vocabulary.validateAddress(DriverVocabulary::DRIVER_TYPE_KNX, text.trimmed()), address);
        EtsReader reader(vocabulary);
        // The Part's order, so the address field is taken whole.
        QVERIFY(reader.parse(QStringLiteral("Project\nA.B.Name\t%1\t(1 Bit)\tLow\t\n").arg(text)));
        QCOMPARE(reader.lines().size(), address.isEmpty() ? 0 : 1);
        if (!address.isEmpty())
            QCOMPARE(reader.lines().first().address, address);
    }

    void partOrder()
    {
        DriverVocabulary vocabulary;
        EtsReader reader(vocabulary);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too few arguments, found: 2 , expected: 3"));
        QVERIFY(reader.readFile(dataFile("part_order.esf")));
        QCOMPARE(reader.layout(), EtsReader::LayoutNameInPath);
        QCOMPARE(linesOf(reader),
            QStringList({ "2|Küche Schalten|1/0/0|dtp_1|", "3|Decke.Mitte|1/0/1|1 BYTE|001", "4||1/0/2|dtp_1|" }));
        QCOMPARE(skippedOf(reader.skipped()),
            QStringList({ "5|" + QString::number(EtsSkipped::InvalidAddress) + "|1/8/0" }));
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC") << QString("Größe €");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF\xC3\xA4") << QString("ä");
        QTest::newRow("Latin-1") << QByteArray("Gr\xF6\xDF" "e") << QString("Größe");
        QTest::newRow("Windows-1252 euro and quotes") << QByteArray("\x80 \x84x\x93 \x91y\x92") << QString("€ „x“ ‘y’");
        // One stray byte makes the whole file Windows-1252, never half and half.
        QTest::newRow("mostly UTF-8") << QByteArray("\xC3\xA4 \xE4") << QString("Ã¤ ä");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(EtsReader::decode(bytes), text);
    }

    void sizeMarkers_data()
    {
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typeformat");
        QTest::newRow("1 bit") << "EIS 1 'Switching' (1 Bit)" << "dtp_1" << "";
        QTest::newRow("1 byte") << "Uncertain (1 Byte)" << "1 BYTE" << "001";
        QTest::newRow("14 byte is not 4 byte") << "EIS 15 (14 Byte)" << "dtp_16" << "";
        QTest::newRow("letter case") << "EIS 1 (1 bit)" << "" << "";
        QTest::newRow("10 byte") << "(10 Byte)" << "" << "";
        QTest::newRow("later marker wins") << "(1 Byte) (2 Byte)" << "2 BYTE" << "001";
    }
    void sizeMarkers()
    {
        QFETCH(QString, dataType);
        QString type;
        QString typeformat;
        EtsReader::typeOfSize(dataType, &type, &typeformat);
        QTEST(type, "type");
        QTEST(typeformat, "typeformat");
    }

    // --- Step 1

    void startStoresItemsAndDefaults()
    {
        Session s(smallStore());
        QSignalSpy generating(&s.ets, &EtsImport::etsImportGeneratingItems);
        QSignalSpy generated(&s.ets, &EtsImport::etsImportItemsGenerated);
        s.ets.start(confFor(dataFile("real_cp1252.esf")));
        QCOMPARE(generating.count(), 1);
        QCOMPARE(generated.count(), 1);
        const ps_items_map items = s.ets.items();
        QStringList keys;
        for (int i = 1; i <= 10; ++i)
            keys << QString::number(i);
        std::sort(keys.begin(), keys.end());
        QCOMPARE(items.keys(), keys);
        const ps_object_item_t* item = items.value("10");
        QCOMPARE(item->getCommand(), QString("1/0/3"));
        QCOMPARE(item->getFeedback(), QString("1/0/3"));
        QCOMPARE(item->getId_driver(), KNX);
        QVERIFY(item->getEnabled());
        const QVariantMap conf = s.ets.conf();
        QCOMPARE(QVariantList({ conf.value("opt_delete_ex"), conf.value("opt_update_ex"), conf.value("opt_append_new"),
                     conf.value("opt_remove_miss"), conf.value("opt_enable_imru") }),
            QVariantList({ false, true, true, false, false }));
        QCOMPARE(s.ets.skippedTexts().size(), 9);
        QCOMPARE(s.ets.skippedTexts().at(1), QString("Line 12: \"32/0/0\" is no valid group address"));
        QVERIFY(s.ets.isActive());
        QVERIFY(!s.ets.isStepRunning());

        // Nothing runs: an abort resets at once.
        QSignalSpy aborted(&s.ets, &EtsImport::etsImportAborted);
        s.ets.abort();
        QCOMPARE(aborted.count(), 1);
        QVERIFY(s.ets.items().isEmpty());
        QVERIFY(!s.ets.isActive());
    }

    void startRefuses_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("driverKey");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("no such file") << "missing.esf" << "1" << "File not found!";
        QTest::newRow("a folder named x.esf") << "x.esf" << "1" << "File cannot be read!";
        QTest::newRow("no driver") << "real_utf8.esf" << "" << "Invalid driver!";
        QTest::newRow("no such KNX driver") << "real_utf8.esf" << "3" << "Invalid driver!";
    }
    void startRefuses()
    {
        QFETCH(QString, file);
        QFETCH(QString, driverKey);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("x.esf"));
        const QString path = file == "x.esf" ? dir.filePath(file) : dataFile(file);
        Session s(smallStore());
        QSignalSpy dialogs(&s.ets, &EtsImport::errorDialog);
        QSignalSpy generated(&s.ets, &EtsImport::etsImportItemsGenerated);
        QSignalSpy aborted(&s.ets, &EtsImport::etsImportAborted);
        QVariantMap conf = confFor(path);
        conf.insert("driver_key", driverKey);
        s.ets.start(conf);
        QCOMPARE(dialogs.count(), 1);
        QTEST(dialogs.first().first().toString(), "dialog");
        QCOMPARE(aborted.count(), 1);
        QCOMPARE(generated.count(), 0);
        QVERIFY(s.ets.items().isEmpty());
        QVERIFY(!s.ets.isActive());
        QVERIFY(!s.ets.isStepRunning());
    }

    // --- Step 2

    void merge_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<QStringList>("rows");
        const QString other = "7|3/0/0|*|dtp_1|";
        const QString missing = "5|9/0/0|*|dtp_1|";
        const QString newA = "3|3/0/0|Neu A|dtp_1|", newB = "4|3/0/1|Neu B|dtp_9|", newC = "6|3/0/2|Neu C|dtp_1|";
        const QString licht = "1|1/0/0|Licht|dtp_5|001", dimmer = "2|1/1/0|Dimmer|dtp_6|010";
        // "*": the stored name (the build names items after their elements).
        const QString oldA = "1|1/0/0|*|dtp_1|", oldDim = "2|1/1/0|*|dtp_6|010";
        const QString rowLicht = "1|1 BYTE|dtp_5|001", rowDim = "2|1 BYTE|dtp_6|010", rowB = "4|2 BYTE|dtp_9|";

        // The free keys "3" and "4", then "6"; the other driver's item has an
        // address of the export, yet it is neither matched nor offered.
        QTest::newRow("defaults") << QVariantMap() << QStringList({ licht, dimmer, newA, newB, missing, newC, other })
                                  << QStringList({ rowLicht, rowDim, rowB });
        QTest::newRow("update off") << QVariantMap({ { "opt_update_ex", false } })
                                    << QStringList({ oldA, oldDim, newA, newB, missing, newC, other })
                                    << QStringList({ rowDim, rowB });
        QTest::newRow("append off") << QVariantMap({ { "opt_append_new", false } })
                                    << QStringList({ licht, dimmer, missing, other }) << QStringList({ rowLicht, rowDim });
        // "5" is free now, but an element still names it.
        QTest::newRow("remove missing") << QVariantMap({ { "opt_remove_miss", true } })
                                        << QStringList({ licht, dimmer, newA, newB, newC, other })
                                        << QStringList({ rowLicht, rowDim, rowB });
        QTest::newRow("remove missing, update off")
            << QVariantMap({ { "opt_remove_miss", true }, { "opt_update_ex", false } })
            << QStringList({ oldA, oldDim, newA, newB, newC, other }) << QStringList({ rowDim, rowB });
        // Imported addresses keep their keys; the others take keys no item
        // had and no element names; the other driver's item stays.
        QTest::newRow("delete existing") << QVariantMap({ { "opt_delete_ex", true }, { "opt_update_ex", false },
                                                { "opt_append_new", false } })
                                         << QStringList({ licht, "2|1/1/0|Dimmer|dtp_5|001", newA, newB, newC, other })
                                         << QStringList({ rowLicht, "2|1 BYTE|dtp_5|001", rowB });
    }
    void merge()
    {
        QFETCH(QVariantMap, options);
        Session s(smallStore());
        const QJsonObject before = storeJson(&s.db);
        QSignalSpy required(&s.ets, &EtsImport::etsImportDptSelectionRequired);
        s.ets.start(confFor(dataFile("merge.esf"), options));
        s.ets.applyUpdates();
        QFETCH(QStringList, merged);
        for (QString& entry : merged) {
            QStringList fields = entry.split('|');
            if (fields[2] == "*")
                fields[2] = s.db.item_store()->getInstanceByKey(fields[0])->getName();
            entry = fields.join('|');
        }
        QCOMPARE(itemsOf(s.ets.items()), merged);
        QTEST(rowsOf(&s.rows), "rows");
        QCOMPARE(required.count(), 1);
        // The import works on copies: the store has not changed.
        QCOMPARE(storeJson(&s.db), before);
        for (const ps_object_item_t* item : s.ets.items())
            QVERIFY(!s.db.item_store()->getObjects_list().values().contains(const_cast<ps_object_item_t*>(item)));
    }

    void newKeysFollowTheLines()
    {
        // Ten lines and more: "10" sorts before "2" as text, yet the tenth
        // line is the tenth item, and the gap a referenced key leaves is
        // skipped, not filled.
        DriverVocabulary vocabulary;
        EtsReader reader(vocabulary);
        QVERIFY(reader.readFile(dataFile("real_utf8.esf")));
        EtsMerge merge(vocabulary, KNX);
        ps_items_map merged;
        QVERIFY(merge.merge(reader.lines(), {}, { "3" }, EtsImportOptions(), &merged));
        QStringList byKey;
        for (int key = 1; key <= 11; ++key)
            byKey << (merged.contains(QString::number(key)) ? merged.value(QString::number(key))->getCommand() : "-");
        QCOMPARE(byKey,
            QStringList({ "1/0/0", "1/0/1", "-", "1/1/0", "2/0/5", "1/2047", "3/0/0", "4/0/0", "4/0/1", "5/0/0",
                "1/0/3" }));
        qDeleteAll(merged);
    }

    void updateKeepsWhatTheExportDoesNotKnow()
    {
        Session s(smallStore());
        s.ets.start(confFor(dataFile("merge.esf")));
        s.ets.applyUpdates();
        const ps_object_item_t* item = s.ets.items().value("1");
        QCOMPARE(item->getName(), QString("Licht"));
        QCOMPARE(QStringList({ item->getStatus(), item->getFeedback(), item->getDescription(), item->getInterpreter() }),
            QStringList({ "1/0/9", "1/0/9", "kept", "2.5" }));
        QCOMPARE(item->getFlags(), 1);
        QVERIFY(item->getTracking());
    }

    void noRowsSkipsSelection()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("bits.esf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("P\nA.B.1/0/0\tOne\t(1 Bit)\tLow\t\nA.B.1/0/1\tTwo\t(14 Byte)\tLow\t\n");
        file.close();
        Session s(QJsonObject {});
        QSignalSpy required(&s.ets, &EtsImport::etsImportDptSelectionRequired);
        QSignalSpy skip(&s.ets, &EtsImport::etsImportDptSelectionSkip);
        s.ets.start(confFor(file.fileName()));
        s.ets.applyUpdates();
        QCOMPARE(itemsOf(s.ets.items()), QStringList({ "1|1/0/0|One|dtp_1|", "2|1/0/1|Two|dtp_16|" }));
        QCOMPARE(required.count(), 0);
        QCOMPARE(skip.count(), 1);
    }

    void abortLeavesProjectAsItWas_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("items generated") << QByteArray(SIGNAL(etsImportItemsGenerated()));
        QTest::newRow("merging") << QByteArray(SIGNAL(etsImportApplyingUpdates()));
        QTest::newRow("selection rows") << QByteArray(SIGNAL(etsImportUpdatesApplied()));
        QTest::newRow("rules") << QByteArray(SIGNAL(etsImportApplyingRules()));
        QTest::newRow("finalizing") << QByteArray(SIGNAL(etsImportFinalizing()));
    }
    void abortLeavesProjectAsItWas()
    {
        QFETCH(QByteArray, signal);
        Session s(smallStore());
        // The abort arrives first, as a click while the step runs.
        QObject::connect(&s.ets, signal.constData(), &s.ets, SLOT(abort()));
        s.chainSteps();
        const QJsonObject before = storeJson(&s.db);
        QSignalSpy requests(&s.db, &DbMan::dbRequestSetItems);
        QSignalSpy deletions(&s.db, &DbMan::dbRequestSetItem);
        QSignalSpy aborted(&s.ets, &EtsImport::etsImportAborted);
        QSignalSpy done(&s.ets, &EtsImport::etsImportDone);
        s.ets.start(confFor(dataFile("merge.esf"), { { "opt_enable_imru", true }, { "opt_remove_miss", true } }));
        QCOMPARE(aborted.count(), 1);
        QTest::qWait(50);
        QCOMPARE(done.count(), 0);
        QCOMPARE(requests.count() + deletions.count(), 0);
        QCOMPARE(storeJson(&s.db), before);
        QVERIFY(s.ets.items().isEmpty());
        QCOMPARE(s.rows.count(), 0);
        QVERIFY(!s.ets.isActive());
        QVERIFY(!s.ets.isStepRunning());
    }

    void stepCalledWhileMergingIsRefused()
    {
        // The merge lets events through; a view that empties the import
        // from there would free the items the merge is working on.
        Session s(smallStore());
        s.ets.setEventInterval(0);
        QObject::connect(&s.ets, &EtsImport::etsImportApplyingUpdates, &s.ets,
            [&s] { QTimer::singleShot(0, &s.ets, &EtsImport::clearData); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("clearData refused while another step is running"));
        s.ets.start(confFor(dataFile("merge.esf")));
        s.ets.applyUpdates();
        QCOMPARE(s.ets.items().size(), 7);
        QCOMPARE(s.rows.count(), 3);
    }

    // --- Step 4

    void selectionWritesTypes()
    {
        Session s(smallStore());
        s.ets.start(confFor(dataFile("merge.esf")));
        s.ets.applyUpdates();
        // The user picks DPT 5.003 for "1"; a row for a key the map lacks and
        // a tag that is no type change nothing.
        PrefModelElement* licht = s.rows.get(0);
        licht->setEntryTag("dtp_5");
        licht->setEntrySection("003");
        s.rows.get(1)->setEntryTag("bogus");
        auto* stray = new PrefModelElement(&s.rows);
        stray->setEntryTarget("99");
        stray->setEntryTag("dtp_5");
        s.rows.append(stray);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot set type bogus of item with id 2"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot set type of item with id 99 present"));
        QSignalSpy applied(&s.ets, &EtsImport::etsImportRulesApplied);
        s.ets.applyRules();
        QCOMPARE(applied.count(), 1);
        const ps_items_map items = s.ets.items();
        QCOMPARE(items.value("1")->getTypeFormat(), QString("003"));
        QCOMPARE(items.value("1")->getInterpreter(), QString("1.411764705"));
        QCOMPARE(items.value("2")->getType(), QString("dtp_6"));
        QCOMPARE(items.size(), 7);
    }

    void rules_data()
    {
        QTest::addColumn<QStringList>("rules"); // "cmd;fb", "!" in front for a disabled rule
        QTest::addColumn<QStringList>("items"); // "key|name|type|status"; the address is "1/0/<key>"
        QTest::addColumn<bool>("update");
        QTest::addColumn<QStringList>("linked"); // "key=status" of every item with a status afterwards

        QTest::newRow("keywords in any letter case")
            << QStringList({ "switch;status" }) << QStringList({ "1|Light Switch|dtp_1|", "2|Light Status|dtp_1|" })
            << true << QStringList({ "1=1/0/2" });
        QTest::newRow("other type") << QStringList({ "switch;status" })
                                    << QStringList({ "1|Light switch|dtp_1|", "2|Light status|dtp_5|" }) << true
                                    << QStringList();
        // Without feedback keywords the name without the keyword is the
        // feedback's name, trailing blank or not.
        QTest::newRow("no feedback keyword")
            << QStringList({ "Cmd;" })
            << QStringList({ "1|Dimmer Cmd|dtp_5|", "2|Dimmer |dtp_5|", "3|Pump Cmd|dtp_1|", "4|Pump|dtp_1|" }) << true
            << QStringList({ "1=1/0/2", "3=1/0/4" });
        QTest::newRow("no command keyword") << QStringList({ ";FB" })
                                            << QStringList({ "1|Pump|dtp_1|", "2|Pump FB|dtp_1|" }) << true
                                            << QStringList({ "1=1/0/2" });
        QTest::newRow("no keywords") << QStringList({ ";" }) << QStringList({ "1|Pump|dtp_1|", "2|Pump|dtp_1|" })
                                     << true << QStringList();
        QTest::newRow("disabled rule") << QStringList({ "!switch;status" })
                                       << QStringList({ "1|Light switch|dtp_1|", "2|Light status|dtp_1|" }) << true
                                       << QStringList();
        QTest::newRow("first rule wins")
            << QStringList({ "switch;feedback", "switch;status" })
            << QStringList({ "1|Light switch|dtp_1|", "2|Light status|dtp_1|", "3|Light feedback|dtp_1|" }) << true
            << QStringList({ "1=1/0/3" });
        QTest::newRow("key 10 before 9")
            << QStringList({ "switch;status" })
            << QStringList({ "1|Light switch|dtp_1|", "9|Light status A|dtp_1|", "10|Light status B|dtp_1|" }) << true
            << QStringList({ "1=1/0/10" });
        QTest::newRow("status kept with update off")
            << QStringList({ "switch;status" })
            << QStringList({ "1|Light switch|dtp_1|7/7/7", "2|Light status|dtp_1|", "3|Hall switch|dtp_1|",
                   "4|Hall status|dtp_1|" })
            << false << QStringList({ "1=7/7/7", "3=1/0/4" });
    }
    void rules()
    {
        QFETCH(QStringList, rules);
        QFETCH(QStringList, items);
        QFETCH(bool, update);
        QObject owner;
        QList<EtsImportRule*> ruleList;
        for (QString text : rules) {
            auto* rule = new EtsImportRule(&owner);
            rule->setEnabled(!text.startsWith('!'));
            text.remove('!');
            rule->setCmd_keyword(text.section(';', 0, 0));
            rule->setFb_keyword(text.section(';', 1, 1));
            ruleList << rule;
        }
        ps_items_map map;
        for (const QString& text : items) {
            const QStringList f = text.split('|');
            map.insert(f[0],
                new ps_object_item_t(KNX, f[1], QString(), true, f[3], "1/0/" + f[0], "1/0/" + f[0], f[2], QString(),
                    QString(), false, QVariantMap(), 0, &owner));
        }
        if (!update)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Skipping update status group address of item:"));
        EtsRules::apply(ruleList, map, update);
        QStringList linked;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const ps_object_item_t* item = it.value();
            if (item->getStatus().isEmpty())
                continue;
            linked << it.key() + "=" + item->getStatus();
            // A link sets both; an untouched item keeps its own feedback.
            QCOMPARE(item->getFeedback(), item->getStatus() == "7/7/7" ? item->getCommand() : item->getStatus());
        }
        QTEST(linked, "linked");
    }

    // --- Step 5

    void finalize_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<int>("core");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("keys");
        const QStringList all { "1", "2", "3", "4", "5", "6", "7" };
        const QStringList without5 { "1", "2", "3", "4", "6", "7" };
        QTest::newRow("update, merging core") << QVariantMap() << int(Core::Merging) << QStringList() << all;
        QTest::newRow("update, replacing core") << QVariantMap() << int(Core::Replacing) << QStringList() << all;
        QTest::newRow("remove missing, merging core")
            << QVariantMap({ { "opt_remove_miss", true } }) << int(Core::Merging) << QStringList({ "5" }) << without5;
        QTest::newRow("remove missing, replacing core")
            << QVariantMap({ { "opt_remove_miss", true } }) << int(Core::Replacing) << QStringList({ "5" })
            << without5;
        QTest::newRow("delete existing") << QVariantMap({ { "opt_delete_ex", true } }) << int(Core::Merging)
                                         << QStringList({ "5" }) << without5;
    }
    void finalize()
    {
        QFETCH(QVariantMap, options);
        QFETCH(int, core);
        Session s(smallStore(), Core::Mode(core));
        s.chainSteps();
        QSignalSpy requests(&s.db, &DbMan::dbRequestSetItems);
        QSignalSpy deletions(&s.db, &DbMan::dbRequestSetItem);
        QSignalSpy done(&s.ets, &EtsImport::etsImportDone);
        QSignalSpy aborted(&s.ets, &EtsImport::etsImportAborted);
        s.ets.start(confFor(dataFile("merge.esf"), options));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(aborted.count(), 0);
        QCOMPARE(requests.count(), 1);
        QStringList deleted;
        for (const QList<QVariant>& request : deletions)
            deleted << request.at(0).toString();
        QTEST(deleted, "deleted");
        QTEST(QStringList(s.db.item_store()->getObjects_list().keys()), "keys");
        QCOMPARE(s.db.item_store()->getInstanceByKey("3")->getName(), QString("Neu A"));
        QCOMPARE(s.db.item_store()->getInstanceByKey("7")->getId_driver(), OTHER);
        QVERIFY(!s.ets.isActive());
        QVERIFY(s.ets.items().isEmpty());
        QCOMPARE(s.rows.count(), 0);
    }

    void watchdogThenLateAnswer()
    {
        Session s(smallStore());
        s.chainSteps();
        s.core.hold();
        s.ets.setFinalizeTimeout(100);
        QSignalSpy timeout(&s.ets, &EtsImport::etsImportFinalzeTimeout);
        QSignalSpy done(&s.ets, &EtsImport::etsImportDone);
        s.ets.start(confFor(dataFile("merge.esf")));
        QTRY_COMPARE(timeout.count(), 1);
        QCOMPARE(done.count(), 0);
        QVERIFY(s.ets.isActive());
        // An item report that is not the answer does not end the import.
        s.core.report();
        QCOMPARE(done.count(), 0);
        QVERIFY(s.ets.isActive());
        s.core.release();
        QCOMPARE(done.count(), 1);
        QVERIFY(!s.ets.isActive());
        QCOMPARE(timeout.count(), 1);
    }

    void abortWhileFinalizing()
    {
        Session s(smallStore());
        s.chainSteps();
        s.core.hold();
        QSignalSpy done(&s.ets, &EtsImport::etsImportDone);
        QSignalSpy aborted(&s.ets, &EtsImport::etsImportAborted);
        QSignalSpy timeout(&s.ets, &EtsImport::etsImportFinalzeTimeout);
        s.ets.setFinalizeTimeout(100);
        s.ets.start(confFor(dataFile("merge.esf")));
        QVERIFY(s.ets.isActive());
        // Waiting for the manager, no step runs: the abort resets at once.
        s.ets.abort();
        QCOMPARE(aborted.count(), 1);
        QVERIFY(!s.ets.isActive());
        QSignalSpy dbDone(&s.db, &DbMan::etsImportDone);
        s.core.release();
        QCOMPARE(dbDone.count(), 1);
        QTest::qWait(200);
        QCOMPARE(done.count(), 0);
        QCOMPARE(timeout.count(), 0);
        QCOMPARE(aborted.count(), 1);
    }
};

QTEST_MAIN(TestEtsImport)
#include "tst_etsimport.moc"
