#include "detailviews.h"

#include "appcore.h"
#include "guibuild.h"

#include <database/persistent/objects/elements/ps_object_element.h>

#include <QDebug>

using database::persistent::objects::ps_object_element_t;

DetailViews::DetailViews(AppCore& app)
    : m_app(app)
{
}

DetailViews::~DetailViews() = default;

const char* DetailViews::detailViewFile(int typeId, const QString& subview)
{
    switch (typeId) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
        return "Rendering_OnOff_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return "Rendering_Dimmer_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return "Rendering_Rgb_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return "Rendering_Shutter_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
        return "Rendering_ShutterPercent_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        if (subview == QLatin1String("none"))
            return "Rendering_Thermostat_Detail.qml";
        if (subview == QLatin1String("DetailFanModeSelection"))
            return "Rendering_Thermostat_DetailFanModeSelection.qml";
        if (subview == QLatin1String("DetailModeSelection"))
            return "Rendering_Thermostat_DetailModeSelection.qml";
        if (subview == QLatin1String("DetailSumWinSelection"))
            return "Rendering_Thermostat_DetailSumWinSelection.qml";
        return nullptr;
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return "Rendering_Music_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
        return "Rendering_CustomSlider_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        return "Rendering_Scenario_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return "Rendering_Raffstore_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return "Rendering_CommandButton_Detail.qml";
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
        if (subview == QLatin1String("none"))
            return "Rendering_PresenceSimulation_Detail.qml";
        if (subview == QLatin1String("DetailSettings"))
            return "Rendering_PresenceSimulation_DetailSettings.qml";
        if (subview == QLatin1String("DetailSettingsElements"))
            return "Rendering_PresenceSimulation_DetailSettingsElements.qml";
        if (subview == QLatin1String("DetailSettingsData"))
            return "Rendering_PresenceSimulation_DetailSettingsData.qml";
        if (subview == QLatin1String("DetailSettingsEdit"))
            return "Rendering_PresenceSimulation_DetailSettingsEdit.qml";
        return nullptr;
    default:
        // Rooms, pages and the kinds without a detail view.
        return nullptr;
    }
}

void DetailViews::showDetailView(const QVariant& elementPointer, const QString& subview, const QStringList& parameters)
{
    auto* element = qobject_cast<ps_object_element_t*>(qvariant_cast<QObject*>(elementPointer));
    if (!element) {
        qWarning("showDetailView: no element given; nothing opened");
        return;
    }
    const char* file = detailViewFile(element->getTypeIndex(), subview);
    if (!file)
        return;
    QObject* view = m_app.guiBuild()->incubated(QString::fromLatin1(file));
    if (!view) {
        qWarning("showDetailView: the view %s is not made; nothing opened", file);
        return;
    }
    // Before the element is bound: a view may read its parameters there.
    view->setProperty("parameters", QVariant::fromValue(parameters));
    QMetaObject::invokeMethod(view, "attachElement", Q_ARG(QVariant, QVariant::fromValue<QObject*>(element)));
    if (QObject* frame = m_app.appFrame())
        QMetaObject::invokeMethod(frame, "showDetailView", Q_ARG(QVariant, QVariant::fromValue<QObject*>(view)));
}

// --- The application object's members ---------------------------------------------------------

void AppCore::showDetailView(
    QVariant elementPointer, QVariant originPointer, QString subview, QStringList parameters)
{
    Q_UNUSED(originPointer)
    m_detailViews->showDetailView(elementPointer, subview, parameters);
}
void AppCore::showDetailView(QVariant elementPointer, QVariant originPointer, QString subview)
{
    showDetailView(elementPointer, originPointer, subview, QStringList());
}
void AppCore::showDetailView(QVariant elementPointer, QVariant originPointer)
{
    showDetailView(elementPointer, originPointer, QStringLiteral("none"), QStringList());
}
// The schedule editor is in scheduleviews.cpp, the scene editor in sceneviews.cpp.
