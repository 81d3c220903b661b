// tavodesk-esf: what the ETS import would make of an export, as JSON.

#include <driverstore/driverstore.h>
#include <etsimport/etsimport.h>
#include <etsimport/etsmerge.h>
#include <etsimport/etsreader.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// Exits with 2 for a wrong argument count, 1 for an export that cannot be read and 0 otherwise.
// Lines the reader skipped do not change the exit code; they are listed under "skipped".
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: tavodesk-esf export.esf [driver-key]\n";
        return 2;
    }
    const QString driverId = DriverStore::staticGetDriverId(
        DriverStore::DRIVER_TYPE_KNX, args.size() > 1 ? args.at(1) : QStringLiteral("1"));

    // Shared by the reader and the merge, so it is declared before both and outlives them.
    DriverVocabulary vocabulary;
    EtsReader reader(vocabulary);
    if (!reader.readFile(args.first())) {
        err << "cannot read " << args.first() << ": " << reader.errorString() << "\n";
        return 1;
    }
    EtsMerge merge(vocabulary, driverId);
    ps_items_map items;
    // No project is opened: an empty map and default options go in, so the result depends on the
    // export and the driver key.
    merge.merge(EtsMerge::itemsFromLines(reader.lines(), driverId), ps_items_map(), {}, EtsImportOptions(), &items);

    QJsonArray itemRows;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        auto* item = it.value();
        // Has to run before the row is built, because the row reads the item's type and
        // typeformat.
        merge.applyDefaultType(item);
        itemRows.append(QJsonObject { { "key", it.key() }, { "name", item->getName() },
            { "command", item->getCommand() }, { "type", item->getType() }, { "typeformat", item->getTypeFormat() } });
    }
    // The map holds plain pointers that are freed here; the rows already have their own copies of
    // the texts.
    qDeleteAll(items);
    QJsonArray skippedRows;
    for (const EtsSkipped& line : reader.skipped()) {
        skippedRows.append(
            QJsonObject { { "line", line.line }, { "reason", EtsImport::describe(line) }, { "text", line.detail } });
    }
    const QJsonObject result { { "file", args.first() },
        { "layout", reader.layout() == EtsReader::LayoutAddressInPath ? "address in field 0" : "name in field 0" },
        { "items", itemRows }, { "skipped", skippedRows } };
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return 0;
}
