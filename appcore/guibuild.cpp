#include "guibuild.h"

#include "appcore.h"
#include "startuptrace.h"

#include <cloudstore/userpref.h>
#include <dbman/dbman.h>
#include <pairman/pairman.h>
#include <theme/theme.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QTimer>
#include <QTimerEvent>

#include <atomic>
#include <memory>

namespace {

constexpr int pacingMs = 5;
constexpr int startBudgetMs = 1000;
// A third of a frame: enough to finish the views within a second or so.
constexpr int runningBudgetMs = 4;
constexpr int waitStepMs = 10;
constexpr int buildFailedExitCode = 3;
// The root view says it is ready within a few seconds; a minute means it never will.
constexpr qint64 readyLimitMs = 60000;
constexpr qint64 settleLimitMs = 5000;

const char* const componentFiles[GuiBuild::componentCount] = {
    // Kept: the page strip makes objects of them as it needs.
    "Control_Swipeview.qml",
    "Control_Page.qml",
    "Rendering_Room.qml",
    "Rendering_OnOff.qml",
    "Rendering_Dimmer.qml",
    "Rendering_CustomSlider.qml",
    "Rendering_Music.qml",
    "Rendering_Rgb.qml",
    "Rendering_Scenario.qml",
    "Rendering_Shutter.qml",
    "Rendering_ShutterPercent.qml",
    "Rendering_Thermostat.qml",
    "Rendering_CommandButton.qml",
    "Rendering_Raffstore.qml",
    "Rendering_PresenceSimulation.qml",
    // Incubated: one object each for the whole run.
    "Rendering_OnOff_Detail.qml",
    "Rendering_CustomSlider_Detail.qml",
    "Rendering_Dimmer_Detail.qml",
    "Rendering_Music_Detail.qml",
    "Rendering_Rgb_Detail.qml",
    "Rendering_Scenario_Detail.qml",
    "Rendering_Shutter_Detail.qml",
    "Rendering_ShutterPercent_Detail.qml",
    "Rendering_Thermostat_Detail.qml",
    "Rendering_Thermostat_DetailFanModeSelection.qml",
    "Rendering_Thermostat_DetailModeSelection.qml",
    "Rendering_Thermostat_DetailSumWinSelection.qml",
    "Rendering_CommandButton_Detail.qml",
    "Rendering_Raffstore_Detail.qml",
    "Rendering_PresenceSimulation_Detail.qml",
    "Rendering_PresenceSimulation_DetailSettings.qml",
    "Rendering_PresenceSimulation_DetailSettingsElements.qml",
    "Rendering_PresenceSimulation_DetailSettingsData.qml",
    "Rendering_PresenceSimulation_DetailSettingsEdit.qml",
    "TimeSchedule_Overview.qml",
    "TimeSchedule_TaskList.qml",
    "TimeSchedule_TaskList_Detail.qml",
    "TimeSchedule_ActionList.qml",
    "Scenario_Overview.qml",
    "Scenario_ActionList.qml",
};

QObject* firstRoot(QQmlApplicationEngine* engine)
{
    if (!engine || engine->rootObjects().isEmpty())
        return nullptr;
    return engine->rootObjects().constFirst();
}

} // namespace

// Reports a view whose making failed: a broken view ends the program as it
// would have at start-up.
class GuiBuild::ViewIncubator : public QQmlIncubator
{
public:
    ViewIncubator(GuiBuild& build, int slot)
        : QQmlIncubator(QQmlIncubator::Asynchronous)
        , m_build(build)
        , m_slot(slot)
    {
    }

protected:
    void statusChanged(Status status) override
    {
        if (status == Error)
            m_build.failed(QString::fromLatin1(componentFiles[firstIncubated + m_slot]), errors());
    }

private:
    GuiBuild& m_build;
    int m_slot;
};

GuiIncubator::GuiIncubator(QObject* parent)
    : QObject(parent)
    , m_budgetMs(startBudgetMs)
{
    startTimer(pacingMs, Qt::CoarseTimer);
}

GuiIncubator::~GuiIncubator() = default;

void GuiIncubator::timerEvent(QTimerEvent*)
{
    incubateFor(m_budgetMs);
}

GuiBuild::GuiBuild(AppCore& app)
    : m_app(app)
{
    for (int i = 0; i < incubatedCount; ++i)
        m_incubators[size_t(i)] = std::make_unique<ViewIncubator>(*this, i);
}

GuiBuild::~GuiBuild() = default;

const char* GuiBuild::componentFile(int index)
{
    return index >= 0 && index < componentCount ? componentFiles[index] : nullptr;
}

QUrl GuiBuild::urlOf(const QString& file) const
{
    return m_base.resolved(QUrl(file));
}

bool GuiBuild::failed(const QString& what, const QList<QQmlError>& errors)
{
    qCritical("The view %s could not be loaded:", qPrintable(what));
    for (const QQmlError& error : errors)
        qCritical("  %s", qPrintable(error.toString()));
    m_exitCode = buildFailedExitCode;
    QCoreApplication::exit(m_exitCode);
    return false;
}

bool GuiBuild::loadScene()
{
    AppCore& app = m_app;
    // The script engine compiles a function to machine code once it has run a few times. Building
    // the pages runs each binding of a tile once per tile, so at the default of three nearly every
    // binding was compiled, then hardly run again, and every compile changed page protections,
    // which stalls all the threads of the process. Only what really runs often is compiled.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD"))
        qputenv("QV4_JIT_CALL_THRESHOLD", QByteArrayLiteral("100"));
    app.m_engine = new QQmlApplicationEngine;
    app.m_incubator = new GuiIncubator;
    app.m_engine->setIncubationController(app.m_incubator);

    app.m_engine->rootContext()->setContextProperty(QStringLiteral("appcore"), &app);
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    qmlRegisterType<PairMan>("Core.CoreDatabase", 1, 0, "PairMan");
    app.m_engine->rootContext()->setContextProperty(QStringLiteral("dbman"), app.m_dbman);

    QList<QQmlError> warnings;
    QObject::connect(app.m_engine, &QQmlEngine::warnings, &app,
        [&warnings](const QList<QQmlError>& list) { warnings += list; });
    startuptrace::mark("engine");
    // The engine compiles one file at a time on its loader thread. The root
    // view is compiled first, on its own, since everything waits for it; the
    // runtime view and the forty others are queued before the root view's
    // objects are made, so the loader thread compiles them meanwhile instead
    // of waiting for the first frame.
    const QUrl rootUrl = urlOf(QStringLiteral("main_Loading.qml"));
    QQmlComponent rootCompiled(app.m_engine, rootUrl);
    if (rootCompiled.isError()) {
        QObject::disconnect(app.m_engine, &QQmlEngine::warnings, &app, nullptr);
        return failed(QStringLiteral("main_Loading.qml"), rootCompiled.errors());
    }
    startuptrace::mark("root view compiled");
    loadLaterModules();
    const QUrl runtimeUrl = urlOf(QStringLiteral("main_runtime.qml"));
    if (QFile::exists(QQmlFile::urlToLocalFileOrQrc(runtimeUrl)))
        new QQmlComponent(app.m_engine, runtimeUrl, QQmlComponent::Asynchronous, app.m_engine);
    createComponents();
    app.m_engine->load(rootUrl);
    startuptrace::mark("root view loaded");
    QObject::disconnect(app.m_engine, &QQmlEngine::warnings, &app, nullptr);
    QObject* root = firstRoot(app.m_engine);
    if (!root)
        return failed(QStringLiteral("main_Loading.qml"), warnings);
    if (auto* window = qobject_cast<QQuickWindow*>(root); window && lcStartup().isDebugEnabled()) {
        // Emitted on the render thread: marked there, when it happens, once.
        auto seen = std::make_shared<std::atomic_bool>(false);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [seen] {
                if (!seen->exchange(true))
                    startuptrace::mark("first frame");
            },
            Qt::DirectConnection);
    }
    if (!QObject::connect(root, SIGNAL(readyGui()), &app, SLOT(readyGui()), Qt::QueuedConnection)) {
        qCritical("The root view has no readyGui() signal");
        return false;
    }

    app.m_theme = qvariant_cast<Theme*>(root->property("themeManager"));
    app.m_dbman->setTheme_manager(app.m_theme);
    if (app.m_theme && app.m_dbman->user_pref())
        app.m_theme->setTheme(app.m_dbman->user_pref()->getTheme());
    QCoreApplication::processEvents();
    startuptrace::mark("scene loaded");
    return true;
}

void GuiBuild::loadLaterModules()
{
    // The loader thread asks the GUI thread to set up each module plugin it
    // meets, and waits for the answer. The views compiled while the GUI thread
    // makes the root view's objects and renders the first frames import these
    // modules, which the root view does not: set up now, while the GUI thread
    // is free, they cost the loader thread no wait.
    QQmlComponent modules(m_app.m_engine);
    modules.setData("import QtQml 2.15\n"
                    "import QtQml.Models 2.15\n"
                    "import QtGraphicalEffects 1.15\n"
                    "import QtGraphicalEffects.private 1.0\n"
                    "QtObject {}\n",
        QUrl(QStringLiteral("qrc:/startup/modules.qml")));
    if (modules.isError())
        qCWarning(lcStartup, "%s", qPrintable(modules.errorString()));
    startuptrace::mark("modules");
}

void GuiBuild::createComponents()
{
    for (int i = 0; i < componentCount; ++i) {
        m_components[i] = new QQmlComponent(
            m_app.m_engine, urlOf(QString::fromLatin1(componentFiles[i])), QQmlComponent::Asynchronous);
    }
    for (int i = firstIncubated; i < componentCount; ++i) {
        QObject::connect(m_components[i], SIGNAL(statusChanged(QQmlComponent::Status)), &m_app,
            SLOT(componentStatus(QQmlComponent::Status)), Qt::AutoConnection);
    }
    if (lcStartup().isDebugEnabled()) {
        for (int i = 0; i < componentCount; ++i) {
            QObject::connect(m_components[i], &QQmlComponent::statusChanged, &m_app,
                [i] { startuptrace::mark(componentFiles[i]); });
        }
    }
}

void GuiBuild::componentStatus(QObject* sender)
{
    // A view that does not compile ends the start-up as soon as it is known,
    // but not before the event loop runs (the views compile while the scene
    // loads): an end asked for then would be lost, so the GUI build, the
    // loop's first work, reports it.
    if (!m_building)
        return;
    for (int i = firstIncubated; i < componentCount; ++i) {
        if (m_components[i] == sender && m_components[i]->isError() && m_exitCode == 0)
            return void(failed(QString::fromLatin1(componentFiles[i]), m_components[i]->errors()));
    }
}

void GuiBuild::startIncubation(int slot)
{
    ViewIncubator& incubator = *m_incubators[size_t(slot)];
    QQmlComponent* component = m_components[firstIncubated + slot];
    if (incubator.isNull() && component && component->isReady())
        component->create(incubator);
}

void GuiBuild::enterRunning()
{
    if (m_app.m_incubator)
        m_app.m_incubator->setBudgetMs(runningBudgetMs);
}

void GuiBuild::settle()
{
    QElapsedTimer waited;
    waited.start();
    for (QQmlComponent* component : m_components) {
        while (component && component->isLoading() && waited.elapsed() < settleLimitMs)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, waitStepMs);
    }
}

bool GuiBuild::waitForCompilation(int index)
{
    QQmlComponent* component = m_components[index];
    if (!component || m_exitCode != 0)
        return false;
    while (component->isLoading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, waitStepMs);
    if (component->isError())
        return failed(QString::fromLatin1(componentFiles[index]), component->errors());
    return true;
}

void GuiBuild::buildGui()
{
    AppCore& app = m_app;
    // Every view compiles before the GUI counts as built: a broken one would
    // otherwise only show when it is first needed.
    startuptrace::mark("GUI build");
    m_building = true;
    for (int i = 0; i < componentCount; ++i) {
        if (!waitForCompilation(i))
            return;
    }
    startuptrace::mark("components compiled");

    QObject* root = firstRoot(app.m_engine);
    if (!root)
        return;
    QMetaObject::invokeMethod(root, "loadPref");
    QElapsedTimer waited;
    waited.start();
    while (!guiReady) {
        if (waited.elapsed() > readyLimitMs)
            return void(failed(QStringLiteral("main_Loading.qml"), {}));
        QCoreApplication::processEvents(QEventLoop::AllEvents, waitStepMs);
    }
    startuptrace::mark("runtime view ready");
    // The runtime view is there; what is still loading (the preference
    // window) goes on in short slices beside the project's arrival.
    enterRunning();
    app.setLanguage();
    app.m_appFrame = root->findChild<QObject*>(QStringLiteral("appFrame"));
    app.m_theme = qvariant_cast<Theme*>(root->property("themeManager"));
    app.m_mainStackView = root->findChild<QObject*>(QStringLiteral("_mainStackView"));
    app.setAppGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
}

void GuiBuild::createGui()
{
    if (QObject* root = firstRoot(m_app.m_engine))
        m_app.m_appFrame = root->findChild<QObject*>(QStringLiteral("appFrame"));
    buildGui();
}

void GuiBuild::scheduleUpdateDisclaimer()
{
    if (m_disclaimerScheduled)
        return;
    m_disclaimerScheduled = true;
    Theme* theme = m_app.m_theme;
    UserPref* pref = m_app.m_dbman ? m_app.m_dbman->user_pref() : nullptr;
    if (!theme || !pref || !theme->property("disclaimerUpdateEnable").toBool() || pref->getDiscl_update())
        return;
    QTimer::singleShot(1000, &m_app, [this] {
        if (QObject* root = firstRoot(m_app.m_engine))
            QMetaObject::invokeMethod(root, "showSoftwareUpdateDisclaimer");
    });
}

QQmlComponent* GuiBuild::component(const QString& file) const
{
    for (int i = 0; i < componentCount; ++i) {
        if (file == QLatin1String(componentFiles[i]))
            return m_components[i];
    }
    return nullptr;
}

QObject* GuiBuild::incubated(const QString& file)
{
    for (int i = firstIncubated; i < componentCount; ++i) {
        if (file != QLatin1String(componentFiles[i]))
            continue;
        const int slot = i - firstIncubated;
        if (m_objects[slot])
            return m_objects[slot];
        if (m_exitCode != 0 || !m_app.m_engine || !waitForCompilation(i))
            return nullptr;
        ViewIncubator& incubator = *m_incubators[size_t(slot)];
        startIncubation(slot);
        if (incubator.isLoading())
            incubator.forceCompletion();
        if (!incubator.isReady())
            return nullptr;
        m_objects[slot] = incubator.object();
        return m_objects[slot];
    }
    return nullptr;
}
