// tavodesk-gallery: every control of the theme library in its main states, in the light or the
// dark theme, for looking at by hand or grabbing page by page (see screenshots.sh).

#include "shots.h"
#include "standins.h"

#include <datamodels/datamodeltypes.h>
#include <storecore/storeregistration.h>
#include <theme/theme.h>
#include <theme/themetypes.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextStream>

// Checks the options first, then registers the types, then builds the objects the QML reads, and
// loads the view last. Exits with 2 for a bad option and 1 when the view does not load; otherwise
// the code is the event loop's, which GalleryShots::finish() can set.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavodesk-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The controls of the theme library, page by page."));
    parser.addHelpOption();
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("light or dark"),
        QStringLiteral("name"), QStringLiteral("light"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("window size, WIDTHxHEIGHT"),
        QStringLiteral("size"), QStringLiteral("1280x800"));
    const QCommandLineOption columnsOption(QStringLiteral("columns"),
        QStringLiteral("page columns of the theme"), QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption shotsOption(QStringLiteral("shots"),
        QStringLiteral("grab every page into this folder and quit"), QStringLiteral("folder"));
    const QCommandLineOption importOption(QStringLiteral("import"),
        QStringLiteral("an import folder searched before the built-in controls (for trying changes to them "
                       "without a rebuild: a folder holding Core/Controls)"),
        QStringLiteral("folder"));
    parser.addOptions({ themeOption, sizeOption, columnsOption, shotsOption, importOption });
    // Ends the program itself on --help or an unknown option, so the code below sees parsed
    // values.
    parser.process(app);

    QTextStream err(stderr);
    const QString theme = parser.value(themeOption);
    if (theme != QLatin1String("light") && theme != QLatin1String("dark")) {
        err << "gallery: --theme is light or dark, not \"" << theme << "\"\n";
        return 2;
    }
    // "1280x800" splits into two parts. Without an "x", value(1) is an empty string, so toInt()
    // fails instead of reading past the list; "1280x800x2" has three parts and is refused by the
    // count.
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    bool widthOk = false, heightOk = false, columnsOk = false;
    const int width = size.value(0).toInt(&widthOk);
    const int height = size.value(1).toInt(&heightOk);
    const int columns = parser.value(columnsOption).toInt(&columnsOk);
    if (size.size() != 2 || !widthOk || !heightOk || width < 200 || height < 200 || width > 8000
        || height > 8000) {
        err << "gallery: --size wants WIDTHxHEIGHT between 200 and 8000, not \"" << parser.value(sizeOption)
            << "\"\n";
        return 2;
    }
    if (!columnsOk || columns < 1 || columns > 6) {
        err << "gallery: --columns wants 1 to 6\n";
        return 2;
    }

    // The types have to be registered before the engine loads the view, since its imports are
    // resolved during the load.
    registerDataModelTypes();
    registerThemeTypes();
    stores::registerStoreTypes();
    qmlRegisterUncreatableType<AppCoreStandIn>("Core.AppCore", 1, 0, "AppCore",
        QStringLiteral("the gallery's application object is a context property"));

    GalleryShots shots(
        theme == QLatin1String("dark") ? 1 : 0, columns, width, height, parser.value(shotsOption));
    // These objects and the shots are declared before the engine, so they are destroyed after it
    // and bindings never outlive what they read.
    DbManStandIn dbman;
    AppCoreStandIn appcore;
    // Not handed to the engine: its constructor installs it as the store host, and it has to live
    // as long as the views do.
    GalleryProject project;

    QQmlApplicationEngine engine;
    // addImportPath() puts each folder at the front of the list, so of several --import folders
    // the last one given is searched first.
    for (const QString& folder : parser.values(importOption))
        engine.addImportPath(folder);
    // Set before load(), so that bindings find these names when they are first evaluated.
    engine.rootContext()->setContextProperty(QStringLiteral("gallery"), &shots);
    engine.rootContext()->setContextProperty(QStringLiteral("dbman"), &dbman);
    engine.rootContext()->setContextProperty(QStringLiteral("appcore"), &appcore);
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    // load() returns nothing; an empty list of root objects is how a failure shows.
    if (engine.rootObjects().isEmpty()) {
        err << "gallery: the gallery view did not load\n";
        return 1;
    }
    // The root exists from here on, so getRoot() gives null to QML that calls it while the view is
    // loading.
    appcore.setRoot(engine.rootObjects().constFirst());
    // The settings list pages show what the administrator sees.
    if (auto* themeMan = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan")))
        themeMan->setCurrentUserPermission(QStringLiteral("0"), -1);
    return app.exec();
}
