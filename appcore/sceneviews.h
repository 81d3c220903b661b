#pragma once

// Opens the scene editor: the overview of the scenes that concern an element,
// or the step list of one scene. It hands each view the models it shows and
// releases the models the view held before.

#include "appcore_global.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class AppCore;
class DbMan;
class Scenario;

class APPCORE_EXPORT SceneViews : public QObject
{
    Q_OBJECT

public:
    explicit SceneViews(AppCore& app);

    // The two views and the database manager without the GUI build (tools and
    // tests); otherwise the incubated views and the program's manager are used.
    void useViews(QObject* overview, QObject* actionList);

    void open(const QVariant& dataPointer, const QString& view);

private:
    void openOverview(const QVariant& dataPointer);
    // False when there is no action list to hand the sequence to.
    bool openActionList(Scenario* scene);
    QObject* view(const char* file, const QPointer<QObject>& given) const;
    void refuse(const QString& text, const QString& description);
    void show(QObject* view);

    AppCore& m_app;
    QPointer<QObject> m_overview;
    QPointer<QObject> m_actionList;
    // The edit buffer made for an internal sequence: no list owns it, so it
    // is ours until the action list is handed another one.
    QPointer<Scenario> m_ownScene;
};
