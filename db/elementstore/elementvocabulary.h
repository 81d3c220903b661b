#pragma once

#include "storecore/stores_global.h"

#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/ps_object_item.h>

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The words every part of the program uses for element kinds and element
// functions: type names, function keys, names and units, thermostat and
// switch states, and the choices (actions) a scene, schedule or rule step can
// set a function to. ElementStore derives from it, so the views reach all of
// it as element_store and its enum as ElementStore.ELEMENT_FUNCTION_...
//
// Nothing here holds state. Texts are translated in the context
// "ElementStore", whose catalogue entries the store shares.
class STORES_EXPORT ElementVocabulary : public QObject
{
    Q_OBJECT

public:
    // The values are stored in projects and steps; never renumber them.
    enum ElementFunctionEnum
    {
        ELEMENT_FUNCTION_ONOFF = 0,
        ELEMENT_FUNCTION_DIMMING = 1,
        ELEMENT_FUNCTION_CUSTOMVALUE = 2,
        ELEMENT_FUNCTION_VOLUME = 3,
        ELEMENT_FUNCTION_PLAYPAUSE = 4,
        ELEMENT_FUNCTION_NEXT = 5,
        ELEMENT_FUNCTION_PREV = 6,
        ELEMENT_FUNCTION_SHUTTERUPDOWN = 7,
        ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP = 8,
        ELEMENT_FUNCTION_SHUTTERPOS = 9,
        ELEMENT_FUNCTION_COLORWHITE = 10,
        ELEMENT_FUNCTION_COLORRED = 11,
        ELEMENT_FUNCTION_COLORGREEN = 12,
        ELEMENT_FUNCTION_COLORBLUE = 13,
        ELEMENT_FUNCTION_THERMO_OPM = 14,
        ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN = 15,
        ELEMENT_FUNCTION_THERMO_SP_HEATING = 16,
        ELEMENT_FUNCTION_THERMO_SP_COOLING = 17,
        ELEMENT_FUNCTION_THERMO_SP_SHARED = 18,
        ELEMENT_FUNCTION_THERMO_SP_OFFSET = 19,
        ELEMENT_FUNCTION_THERMO_WINSUM = 20,
        ELEMENT_FUNCTION_TRACKTITLE = 21,
        ELEMENT_FUNCTION_TRACKINTERPRET = 22,
        ELEMENT_FUNCTION_THERMO_FAN_SPEED = 23,
        ELEMENT_FUNCTION_THERMO_FAN_ONOFF = 24,
        ELEMENT_FUNCTION_TEMPERATURE = 25,
        ELEMENT_FUNCTION_HUMIDITY = 26,
        ELEMENT_FUNCTION_THERMO_HEATING_ONOFF = 27,
        ELEMENT_FUNCTION_THERMO_COOLING_ONOFF = 28,
        ELEMENT_FUNCTION_THERMO_SP_CALC = 29,
        ELEMENT_FUNCTION_KNXSCENARIO = 30,
        ELEMENT_FUNCTION_WIND_SPEED = 31,
        ELEMENT_FUNCTION_BRIGHTNESS = 32,
        ELEMENT_FUNCTION_DAY_NIGHT = 33,
        ELEMENT_FUNCTION_ALARM_WIND = 34,
        ELEMENT_FUNCTION_ALARM_RAIN = 35,
        ELEMENT_FUNCTION_WIND_DIRECTION = 36,
        ELEMENT_FUNCTION_LAMELLAE_UPDOWN = 37,
        ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP = 38,
        ELEMENT_FUNCTION_LAMELLAE_POS = 39,
        ELEMENT_FUNCTION_SCENARIO_EXECUTE = 40,
        ELEMENT_FUNCTION_NOTIFICATION_EXECUTE = 41,
        ELEMENT_FUNCTION_RULE_EXECUTE = 42,
        ELEMENT_FUNCTION_LOCK_UI = 43,
        ELEMENT_FUNCTION_SYNCH_STATE = 44,
        ELEMENT_FUNCTION_COLOR_RGB = 45,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO = 46,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_COM = 47,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE = 48,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO = 49,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF = 50,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON = 51,
    };
    Q_ENUM(ElementFunctionEnum)

    // Action key ("on", " 50%") to the value text a step stores ("1", "50"),
    // ordered by key text.
    using ActionMap = QMap<QString, QString>;
    // Function key to the actions of that function.
    using FunctionActionMap = QMap<QString, ActionMap>;

    explicit ElementVocabulary(QObject* parent = nullptr);

    // --- element kinds and functions
    Q_INVOKABLE static QString getElementTypeLocalizedName(int typeEnum);
    // "unknown" for the weather functions (31 to 36), which have no key of
    // their own in function maps, and for any value outside the enum.
    Q_INVOKABLE static QString getFunctionKey(int functionEnum);
    // Case-sensitive; -1 for the weather keys and anything else unknown.
    Q_INVOKABLE static int getFunctionEnum(const QString& key);
    // getFunctionEnum, and the weather keys too.
    Q_INVOKABLE static int mapFunctionKeyToFunctionEnum(const QString& functionKey);
    // Worded after the element where its kind has a wording of its own (the
    // on/off types, the thermostat's operation-mode type).
    Q_INVOKABLE static QString getLocalizedFunctionName(
        int functionEnum, database::persistent::objects::ps_object_element_t* element);
    Q_INVOKABLE static QString getLocalizedFunctionName(int functionEnum);
    // Function key to localized name for each entry of the element's function
    // map; keys without a function key of their own meet under "unknown".
    Q_INVOKABLE static QVariantMap getLocalizedFunctionsByElement(
        database::persistent::objects::ps_object_element_t* element);
    // The function a new step for the element starts with; empty for rooms
    // and the presence simulation.
    Q_INVOKABLE static QString getPrimaryFunctionKey(
        database::persistent::objects::ps_object_element_t* element);
    Q_INVOKABLE static QString getFunctionUnit(
        database::persistent::objects::ps_object_element_t* element, const QString& functionKey);
    Q_INVOKABLE static QString getMeasureUnitForElement(
        database::persistent::objects::ps_object_element_t* element);

    // --- thermostat and switch states
    Q_INVOKABLE static QString getLocalizedFanType(int typeEnum);
    Q_INVOKABLE static QString getLocalizedOpmType(int typeEnum);
    Q_INVOKABLE static QString getLocalizedOpmStatus(int typeEnum, int status);
    // Automatic fan states are the manual ones plus 128.
    Q_INVOKABLE static QString getLocalizedFanStatus(int typeEnum, int status);
    Q_INVOKABLE static QString getLocalizedOnOffStatus(bool status, int type);

    // --- function actions
    // The actions of every function of the element that can be set to a
    // value. A sequence that is no KNX scene is run by its scenario id, so it
    // has "scen_exec" alone, whatever its function map holds.
    FunctionActionMap getFunctionActionsRaw(
        database::persistent::objects::ps_object_element_t* element) const;
    Q_INVOKABLE QStringList getFunctionKeys(
        database::persistent::objects::ps_object_element_t* element) const;
    Q_INVOKABLE int getFunctionKeyIndex(
        database::persistent::objects::ps_object_element_t* element, const QString& functionKey) const;
    Q_INVOKABLE QMap<QString, QString> getFunctionActions(
        database::persistent::objects::ps_object_element_t* element, const QString& functionKey) const;
    Q_INVOKABLE QStringList getFunctionActionKeys(
        database::persistent::objects::ps_object_element_t* element, const QString& functionKey) const;
    // The action that a stored value stands for, for the function whose item
    // is functionId. An RGB colour has no list to look in: its hexadecimal
    // text is the answer.
    Q_INVOKABLE QString getFunctionActionKey(database::persistent::objects::ps_object_element_t* element,
        const QString& functionId, const QString& value) const;
    Q_INVOKABLE QString getFunctionActionValue(database::persistent::objects::ps_object_element_t* element,
        const QString& functionId, const QString& actionKey) const;
    Q_INVOKABLE int getFunctionActionValueIndex(database::persistent::objects::ps_object_element_t* element,
        const QString& functionId, const QString& value) const;
    // The label of an action key. For a step on an item that an on/off element
    // switches, "on" and "off" read as that element's states ("Open",
    // "Day", ...); a key without a label (a range value) comes back as it is.
    Q_INVOKABLE QString getLocalizedFunctionAction(
        const QString& actionKey, const QString& actionType, const QString& actionId) const;

protected:
    // What the vocabulary needs of the project, answered by the element
    // store; alone, the vocabulary knows no project and finds nothing.
    //
    // The item under key.
    virtual database::persistent::objects::ps_object_item_t* vocabularyItem(const QString& key) const
    {
        Q_UNUSED(key)
        return nullptr;
    }
    // The first element, in key order, whose function map names the item.
    virtual database::persistent::objects::ps_object_element_t* vocabularyElementWithFunctionId(
        const QString& functionId) const
    {
        Q_UNUSED(functionId)
        return nullptr;
    }

    // The first function key, in key order, whose item is functionId; empty
    // when none is.
    static QString functionKeyOfItem(
        const database::persistent::objects::ps_object_element_t* element, const QString& functionId);
};
