/*
 * Opens the scene editor's two QML views and manages the C++ objects bound to them. A request
 * names a view: the overview path validates an element and then either fills the scene list or,
 * for an internal sequence, builds an edit buffer and goes straight on to the action list. The
 * action list path takes a finished scene. Both paths set the view's properties first and show it
 * afterwards, and objects they replace are released with deleteLater.
 */
#include "sceneviews.h"

#include "appcore.h"
#include "guibuild.h"

#include <dbman/dbman.h>
#include <scenariomodels/scenario.h>
#include <scenariomodels/scenarioactionslist.h>
#include <scenariomodels/scenariolist.h>
#include <scenarystore/scenarystore.h>

#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QQmlEngine>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_scenario;

SceneViews::SceneViews(AppCore& app) : QObject(&app), m_app(app) { }

void SceneViews::useViews(QObject* overview, QObject* actionList)
{
    m_overview = overview;
    m_actionList = actionList;
}

// A view handed in through useViews wins; otherwise the GUI build is asked for it by file name.
// The result is null without a build, so callers check it before use.
QObject* SceneViews::view(const char* file, const QPointer<QObject>& given) const
{
    if (given)
        return given;
    GuiBuild* build = m_app.guiBuild();
    return build ? build->incubated(QString::fromLatin1(file)) : nullptr;
}

void SceneViews::refuse(const QString& text, const QString& description)
{
    m_app.dlgBox(text, description, NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK,
        AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
}

// The view must not be null, since the failure message reads its name. Without a frame nothing
// happens and nothing is logged.
void SceneViews::show(QObject* view)
{
    QObject* frame = m_app.appFrame();
    if (frame && !QMetaObject::invokeMethod(frame, "showScenarioEditorView", Q_ARG(QVariant, QVariant::fromValue(view))))
        qCritical("showScenarioEdtiorView: the runtime view cannot show %s", qPrintable(view->objectName()));
}

// What dataPointer has to hold depends on the view: an element for "Overview", a Scenario for
// "ActionList". Other view names are ignored.
void SceneViews::open(const QVariant& dataPointer, const QString& view)
{
    if (view == QLatin1String("Overview")) {
        openOverview(dataPointer);
    } else if (view == QLatin1String("ActionList")) {
        // The scene overview hands over what it listed or made.
        if (auto* scene = qobject_cast<Scenario*>(qvariant_cast<QObject*>(dataPointer)))
            openActionList(scene);
        else
            qWarning("showScenarioEdtiorView: no sequence given; nothing opened");
    }
}

void SceneViews::openOverview(const QVariant& dataPointer)
{
    // A variant holding no object and an object of another type both end up as null here.
    auto* element = qobject_cast<ps_object_element_t*>(qvariant_cast<QObject*>(dataPointer));
    if (!element) {
        qWarning("Pointer cast to element type invalid, cannot open sequence editor, skipping here");
        return;
    }
    auto* sceneElement = qobject_cast<psoe_scenario*>(element);
    // A scenario element with the KNX flag set does not count as internal: it needs a function map
    // and gets the list, like other elements.
    const bool internal = element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_SCENARIO
        && sceneElement && !sceneElement->getFlag(int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO));
    if (!internal && element->getFunction_map().isEmpty()) {
        refuse(AppCore::tr("Invalid configuration!",
                   "Sequence editor check: element with empty function map message"),
            AppCore::tr("Impossible edit/create sequence for element with empty function map; please correct "
                        "and retry",
                "Sequence editor check: element with empty function map description"));
        return;
    }
    if (internal && sceneElement->getScenario_id().isEmpty()) {
        refuse(AppCore::tr("Invalid configuration!",
                   "Sequence editor check: sequence with empty sequence id message"),
            AppCore::tr("Impossible edit sequence with missing id; please correct and retry",
                "Sequence editor check: sequence with empty sequence id description"));
        return;
    }
    DbMan* dbman = m_app.dbMan();
    QObject* overview = view("Scenario_Overview.qml", m_overview);
    if (!dbman || !overview) {
        qWarning("showScenarioEdtiorView: the sequence editor is not made; nothing opened");
        return;
    }
    // The checks above return before this point, so a refused request leaves the list on show
    // intact.
    if (auto* previous = qvariant_cast<QObject*>(overview->property("scenarios"))) {
        // The view may still be bound to it until the new list is in.
        overview->setProperty("scenarios", QVariant::fromValue<QObject*>(nullptr));
        previous->deleteLater();
    }
    if (!internal) {
        // The list's parent is the application object; the next opening that gets this far finds
        // it through the view's property and releases it.
        auto* list = new ScenarioList(dbman, element, &m_app);
        QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
        overview->setProperty("scenarios", QVariant::fromValue<QObject*>(list));
        overview->setProperty("element", dataPointer);
        show(overview);
        return;
    }
    const QString id = sceneElement->getScenario_id();
    ScenaryStore* scenes = dbman->scenary_store();
    // The edit buffer of a sequence has no owner among the lists: it is
    // ours, and goes when the next opening replaces it (or with us).
    auto* scene = new Scenario(dbman, element, id, scenes ? scenes->getScenaryByKey(id) : nullptr, this);
    QQmlEngine::setObjectOwnership(scene, QQmlEngine::CppOwnership);
    // m_ownScene is set only after the call, because openActionList compares it with the new scene
    // to release the old buffer. With A open and B arriving, it still names A there, so A goes and
    // B is stored. Set earlier, the two would match and A would linger.
    if (openActionList(scene))
        m_ownScene = scene;
    else
        scene->deleteLater();
}

// The scene must not be null. False means the view was not available, and then no property has
// changed and the caller still has to dispose of its scene.
bool SceneViews::openActionList(Scenario* scene)
{
    QObject* actionList = view("Scenario_ActionList.qml", m_actionList);
    if (!actionList) {
        qWarning("showScenarioEdtiorView: the sequence editor is not made; nothing opened");
        return false;
    }
    // Read before the property is overwritten, as the view holds the reference used to release the
    // old picker list.
    QObject* previous = qvariant_cast<QObject*>(actionList->property("scenarioPickerList"));
    QObject* pickerList = m_app.createPickerList();
    actionList->setProperty("scenarioPickerList", QVariant::fromValue<QObject*>(pickerList));
    actionList->setProperty("scenario", QVariant::fromValue<QObject*>(scene));
    actionList->setProperty("steps", QVariant::fromValue<QObject*>(scene->getSteps()));
    actionList->setProperty("element", QVariant::fromValue<QObject*>(scene->getElement()));
    show(actionList);
    // The step list stays with its edit buffer: only the picker list is ours,
    // and an internal sequence's buffer once the view holds another one.
    if (previous && previous != pickerList)
        previous->deleteLater();
    if (m_ownScene && m_ownScene != scene) {
        m_ownScene->deleteLater();
        m_ownScene = nullptr;
    }
    return true;
}

// --- The application object's member ----------------------------------------------------------

SceneViews* AppCore::sceneViews()
{
    // Made on first use, with the application object as its parent, so it is destroyed along with
    // it.
    if (!m_sceneViews)
        m_sceneViews = new SceneViews(*this);
    return m_sceneViews;
}

void AppCore::showScenarioEdtiorView(QVariant dataPointer, QString view)
{
    sceneViews()->open(dataPointer, view);
}
