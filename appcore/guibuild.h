#pragma once

// The QML scene: the root view, the 40 view components compiled while it
// loads, the 25 detail and editor views made once by incubation, and the GUI
// build that waits for their compilation. The 25 views only open on demand,
// so each is made the first time it is asked for and kept from then on: a
// program that never shows a view does not pay for it, in time or memory.
//
// A component or the root view that fails to load ends the start-up with its
// errors in the log and a non-zero exit code; nothing waits for it forever.

#include "appcore_global.h"

#include <QObject>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QString>
#include <QUrl>
#include <QVector>

#include <array>
#include <memory>

class AppCore;

// Paces the engine's asynchronous building (the root view's loaders, the
// settings pages): every 5 ms it lets the engine build, for up to a second
// while the program starts and for a few milliseconds once it runs, so what
// is made in the background never holds up a frame.
class APPCORE_EXPORT GuiIncubator : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    explicit GuiIncubator(QObject* parent = nullptr);
    ~GuiIncubator() override;

    void setBudgetMs(int budget) { m_budgetMs = budget; }
    int budgetMs() const { return m_budgetMs; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int m_budgetMs;
};

class APPCORE_EXPORT GuiBuild
{
public:
    static constexpr int componentCount = 40;
    static constexpr int firstIncubated = 15;
    static constexpr int incubatedCount = componentCount - firstIncubated;

    explicit GuiBuild(AppCore& app);
    ~GuiBuild();

    // The file of each component, in the order they are made.
    static const char* componentFile(int index);
    // Where the root view and the components are read from ("qrc:/" unless a
    // test points elsewhere).
    void setBase(const QUrl& base) { m_base = base; }
    QUrl urlOf(const QString& file) const;

    // Makes the engine, its incubation controller, the components and the
    // context properties, and loads the root view. False when the root view
    // cannot be loaded.
    bool loadScene();
    void loadLaterModules();
    void createComponents();
    void componentStatus(QObject* sender);
    void buildGui();
    void createGui();
    void scheduleUpdateDisclaimer();

    // The compiled component of a kept view ("Control_Page.qml", ...), or null.
    QQmlComponent* component(const QString& file) const;
    // The object made by incubation for a detail or editor view, or null.
    // A view not made yet is made now.
    QObject* incubated(const QString& file);
    // The project is on screen: from now on the engine builds in short
    // slices, so asynchronous views never hold up a frame.
    void enterRunning();
    // Waits (a few seconds at most) for components still being compiled: the
    // engine's loader thread must not be working while the process ends.
    void settle();

    bool guiReady = false;
    bool preferenceLoaded = false;
    // Non-zero once the build has failed; the program ends with it.
    int exitCode() const { return m_exitCode; }

private:
    bool failed(const QString& what, const QList<QQmlError>& errors);
    bool waitForCompilation(int index);
    void startIncubation(int slot);

    AppCore& m_app;
    QUrl m_base = QUrl(QStringLiteral("qrc:/"));
    std::array<QQmlComponent*, componentCount> m_components {};
    class ViewIncubator;
    std::array<std::unique_ptr<ViewIncubator>, incubatedCount> m_incubators;
    std::array<QObject*, incubatedCount> m_objects {};
    bool m_disclaimerScheduled = false;
    bool m_building = false;
    int m_exitCode = 0;
};
