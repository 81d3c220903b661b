// Starts the shell in demo mode in this process, waits until its GUI is ready and grabs the root
// window to PNG in both themes and two widths, and in German and Spanish. Run it through shellshots.sh.

#include <appcore/appcore.h>
#include <appcore/startup.h>
#include <cloudstore/userpref.h>
#include <dbman/dbman.h>
#include <theme/theme.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Limits both the polling in main() and the wait in Shooter::run().
constexpr int readyLimitMs = 90000;

// Waits while events are still handled, so timers, animations and drawing go on; a plain sleep
// would freeze the window and the picture would show the old state. processEvents() returns when
// nothing is pending, so the loop repeats until the time is up.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Null while there is no engine yet or its view has not loaded.
QObject* rootOf(AppCore* app)
{
    QQmlApplicationEngine* engine = app->engine();
    return engine && !engine->rootObjects().isEmpty() ? engine->rootObjects().constFirst() : nullptr;
}

// Takes the pictures one after the other from a shell that is already started. run() brings the
// window into each state, waits with settle() and grabs; the helpers put the window back
// afterwards, because the next picture uses the same window. The shell is borrowed, not owned.
class Shooter
{
public:
    Shooter(AppCore* app, QString out)
        : m_app(app)
        , m_out(std::move(out))
    {
    }

    // Returns 0 when every picture was written, otherwise 1. A full run takes 32: two themes by
    // two widths by five views, then two languages by two themes by three views.
    int run()
    {
        QElapsedTimer waited;
        waited.start();
        // main() calls this when the GUI is ready or when its own limit has passed. In the second
        // case the loop waits once more for up to 90 s before it reports the failure.
        while (m_app->appGuiStatus() != NetMan::APP_GUI_STATUS_READY || !m_app->appFrame()) {
            if (waited.elapsed() > readyLimitMs) {
                std::fprintf(stderr, "The shell did not get ready within %d s (GUI status %d)\n",
                    readyLimitMs / 1000, m_app->appGuiStatus());
                return 1;
            }
            settle(100);
        }
        settle(2500);
        auto* window = qobject_cast<QQuickWindow*>(rootOf(m_app));
        Theme* theme = m_app->theme();
        if (!window || !theme) {
            std::fprintf(stderr, "The root window or the theme is missing\n");
            return 1;
        }
        if (theme->property("cur_user").toString() == QLatin1String("0"))
            std::fprintf(stderr, "Note: nobody is logged in after the demo reload; the add button is not shown\n");

        // The update notice opens once after the start; it would cover every picture.
        if (QObject* notice = window->findChild<QObject*>(QStringLiteral("_disclaimer"))) {
            if (notice->property("opened").toBool()) {
                QMetaObject::invokeMethod(notice, "close");
                settle(500);
            }
        }

        // Printed as information; a missing strip does not count as a failure.
        if (QObject* strip = m_app->mainSwipeView()) {
            QObject* parent = strip->property("parent").value<QObject*>();
            std::printf("strip: %d pages, %dx%d in %s\n", m_app->swipepages().size(),
                strip->property("width").toInt(), strip->property("height").toInt(),
                parent ? qPrintable(parent->objectName()) : "nothing");
        }

        QObject* frame = m_app->appFrame();
        // One constant moment for every run, so what the frame derives from it does not differ
        // between two sets of pictures.
        frame->setProperty("fixedNow", QDateTime(QDate(2026, 3, 14), QTime(9, 41)));
        int failures = 0;
        for (int themeId : { 0, 1 }) {
            for (const QSize& size : { QSize(1280, 800), QSize(480, 800) }) {
                theme->setTheme(themeId);
                window->resize(size);
                settle(1200);
                // Dark at 480 wide gives "dark_480", and so files such as "home_dark_480.png".
                const QString tag = QStringLiteral("%1_%2").arg(themeId == 1 ? "dark" : "light").arg(size.width());

                // A failed grab adds 1 and the run goes on, so one bad picture does not cost the
                // others.
                failures += !grab(window, QStringLiteral("home_%1").arg(tag));

                // Functions written in QML with untyped parameters take QVariant, so each argument
                // is wrapped in one. With another argument type the call would find no match and
                // do nothing.
                QMetaObject::invokeMethod(frame, "showLoadingScreen", Q_ARG(QVariant, true), Q_ARG(QVariant, -1));
                settle(600);
                failures += !grab(window, QStringLiteral("loading_%1").arg(tag));
                // Has no wait of its own: the pin lock is opened right after it, and the 900 ms
                // there serve both changes.
                QMetaObject::invokeMethod(frame, "showLoadingScreen", Q_ARG(QVariant, false), Q_ARG(QVariant, -1));

                QMetaObject::invokeMethod(window, "showPinLock", Q_ARG(QVariant, QString()),
                    Q_ARG(QVariant, QStringLiteral("shot")), Q_ARG(QVariant, QVariant::fromValue<QObject*>(nullptr)),
                    Q_ARG(QVariant, 0));
                settle(900);
                failures += !grab(window, QStringLiteral("pinlock_%1").arg(tag));
                // Hidden again before the preferences are opened, or it would still be in the
                // window for the next picture.
                QMetaObject::invokeMethod(window, "hidePinLock");
                settle(700);

                failures += !grabPrefs(window, tag);
                failures += !grabRoom(window, tag);
            }
        }
        // The other languages at the default width: texts that run long show there first.
        window->resize(QSize(1280, 800));
        for (const char* language : { "de_DE", "es_ES" }) {
            setLanguage(QString::fromLatin1(language));
            for (int themeId : { 0, 1 }) {
                theme->setTheme(themeId);
                settle(1200);
                // The tag ends in the language instead of the width, as in "home_dark_de_DE.png",
                // so these files do not replace the ones from the first loop.
                const QString tag = QStringLiteral("%1_%2").arg(themeId == 1 ? "dark" : "light").arg(QLatin1String(language));
                failures += !grab(window, QStringLiteral("home_%1").arg(tag));
                failures += !grabPrefs(window, tag);
                failures += !grabRoom(window, tag);
            }
        }
        setLanguage(QStringLiteral("en_EN"));
        return failures == 0 ? 0 : 1;
    }

private:
    // togglePref flips the state, so the preferences must be closed on entry, and the second call
    // closes them again. One call too many or too few would swap open and closed in the pictures
    // that follow.
    bool grabPrefs(QQuickWindow* window, const QString& tag)
    {
        QMetaObject::invokeMethod(window, "togglePref");
        settle(700);
        const bool done = grab(window, QStringLiteral("prefs_%1").arg(tag));
        QMetaObject::invokeMethod(window, "togglePref");
        settle(700);
        return done;
    }

    // The first room's page of the strip, then home again.
    bool grabRoom(QQuickWindow* window, const QString& tag)
    {
        m_app->gotoRoom(QStringLiteral("1"));
        settle(900);
        const bool done = grab(window, QStringLiteral("room_%1").arg(tag));
        // The next round starts with the home picture, which grabs whatever page is showing, so
        // the strip has to be back at page 0.
        m_app->gotoPage(0);
        settle(700);
        return done;
    }

    // As the language page sets it: the user's preference, then the program reads it.
    void setLanguage(const QString& language)
    {
        DbMan::getInstance()->user_pref()->setProperty("language", language);
        m_app->setLanguage();
        settle(1500);
    }

    bool grab(QQuickWindow* window, const QString& name)
    {
        const QImage image = window->grabWindow();
        const QString path = QDir(m_out).filePath(name + QStringLiteral(".png"));
        // The data goes to a temporary file that replaces the target on commit(). When a step
        // fails, a picture from an earlier run stays as it was.
        QSaveFile file(path);
        if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }

    AppCore* m_app;
    QString m_out;
};

} // namespace

// Prepares a throwaway home with demo mode switched on, starts the shell in it and lets a timer
// start the shots. The order matters: the environment and the preference file must be in place
// before the shell looks for its data. The exit code is 0 when every picture was written.
int main(int argc, char* argv[])
{
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shellshots");
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "Cannot make the folder %s\n", argv[1]);
        return 1;
    }

    // A data folder of its own with demo mode on, so no installation's data is touched.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary folder\n");
        return 1;
    }
    // Set before the application and the shell exist, so that paths looked up later fall inside
    // the temporary folder. HOME alone is not enough: XDG variables inherited from the session
    // would take precedence over it.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", QDir(home.path()).filePath(QStringLiteral("run")).toLocal8Bit());
    // Has to be the folder where the shell looks for its preferences; otherwise the file written
    // below is not found and demo mode stays off.
    const QString conf = QDir(home.path()).filePath(QStringLiteral("data/Velko/Tavodesk/conf"));
    QDir().mkpath(conf);
    const QString run = QDir(home.path()).filePath(QStringLiteral("run"));
    QDir().mkpath(run);
    // Qt wants the runtime folder to be the user's alone.
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile pref(QDir(conf).filePath(QStringLiteral("user_pref.json")));
    if (!pref.open(QIODevice::WriteOnly) || pref.write("{\n    \"demo_mode\": true\n}\n") < 0) {
        std::fprintf(stderr, "Cannot write the user preference\n");
        return 1;
    }
    // Closing flushes the buffer, so the shell finds the whole file when it reads it.
    pref.close();

    AppStartup::setIdentity();
    // Qt reads this attribute while the application object is constructed, so it has to be set
    // before that.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    auto* app = new AppCore;
    if (!app->startup()->startUp())
        return 1;
    // The shots start from the event loop itself once the GUI is ready, never from inside the
    // GUI build's own waiting.
    int result = 1;
    QElapsedTimer started;
    started.start();
    QTimer poll;
    poll.setInterval(200);
    // The lambda holds the locals by reference, which works because they live until exec() has
    // returned.
    QObject::connect(&poll, &QTimer::timeout, &application, [&] {
        const bool ready = app->appGuiStatus() == NetMan::APP_GUI_STATUS_READY && app->appFrame();
        if (!ready && started.elapsed() < readyLimitMs)
            return;
        // Stopped before the run, because settle() handles events: a timer still running would
        // fire in there and start a second Shooter inside the first.
        poll.stop();
        result = Shooter(app, out).run();
        if (QObject* root = rootOf(app))
            QMetaObject::invokeMethod(root, "close");
        // Quitting half a second later gives the loop time to handle the close first. If the loop
        // ends before a run has finished, result keeps its starting value of 1.
        QTimer::singleShot(500, &application, &QCoreApplication::quit);
    });
    poll.start();
    application.exec();
    // Runs after the event loop has ended but while the application object still exists.
    app->startup()->shutDown();
    return result;
}
