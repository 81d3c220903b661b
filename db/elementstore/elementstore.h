#pragma once

#include "elementvocabulary.h"
#include "storecore/storepattern.h"
#include "storecore/stores_global.h"

#include <database/persistent/dbs/ps_elements.h>
#include <database/persistent/objects/elements/ps_object_element.h>

#include <QMetaType>
#include <QQmlEngine>
#include <QVariantMap>

class ElementsModel;
namespace database::persistent::objects {
class psoe_room;
class psoe_scenario;
}

// The elements of the project: rooms and the tiles shown in them, by key,
// with the page stack that orders the rooms and the options of the
// visualisation. The project database manager fills it from the "elements"
// section and applies the core's changes through setElement and
// removeElement; the store itself sends nothing. It also works out what room
// tiles show of their elements (lights on, music, mean temperature, icons).
//
// The vocabulary of element types and functions comes from the base class.
class STORES_EXPORT ElementStore : public ElementVocabulary
{
    Q_OBJECT

    DB_PROPERTY(bool, enabled, Enabled)
    DB_PROPERTY(ps_elements_map, objects_list, Objects_list)
    DB_PROPERTY(QVariantMap, options, Options)
    // Written as a whole; the shell rebuilds its pages on the manager's
    // page-stack signal, so a write announces nothing.
    Q_PROPERTY(map_stringlist page_stack READ getPage_stack WRITE setPage_stack)
    Q_PROPERTY(ElementsModel* model READ getModel NOTIFY modelChanged STORED false)

public:
    // Bits of the options' "flags"; the same bits the data-model library uses.
    enum OptionsFlag
    {
        OPTIONS_FLAG_RESPONSIVE_DESIGN = database::persistent::dbs::ps_elements_t::OPTIONS_FLAG_RESPONSIVE_DESIGN,
        OPTIONS_FLAG_SINGLE_ROOM_MODE = database::persistent::dbs::ps_elements_t::OPTIONS_FLAG_SINGLE_ROOM_MODE,
        OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME
        = database::persistent::dbs::ps_elements_t::OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME,
    };
    Q_ENUM(OptionsFlag)

    Q_INVOKABLE explicit ElementStore(QObject* parent = nullptr);
    ~ElementStore() override;

    map_stringlist getPage_stack() const { return m_page_stack; }
    void setPage_stack(const map_stringlist& pageStack);
    ElementsModel* getModel() const { return m_model; }
    // The room object of the shell's home page: not in the map, no key.
    database::persistent::objects::psoe_room* getDefaultRoom() const { return m_defaultRoom; }

    // --- creation and copies
    // A new element of the kind typeEnum names, or null (logged) for an id
    // no kind has.
    static database::persistent::objects::ps_object_element_t* staticCreateElementOfType(
        int typeEnum, QObject* parent);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* createElementOfType(int typeEnum);
    // A copy of an element that is not in the map: the stored values of its
    // kind and of the element base, function map included.
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* createElementFrom(
        database::persistent::objects::ps_object_element_t* element);
    // A copy made through the meta type of T* (for sequences while editing
    // a scene): every property of T, and the base's except "function_map".
    template <class T>
    T* createInstanceFrom(T* source);

    // --- set and remove, for the database manager
    // ElementsModel::ReturnType: 3 added, 2 updated in place, 1 replaced by
    // another kind, -1 null element. No object is released here.
    int setElement(const QString& key, database::persistent::objects::ps_object_element_t* element);
    void removeElement(const QString& key);
    Q_INVOKABLE QString getNextId();

    // --- lookups; none inserts a key
    template <class T = database::persistent::objects::ps_object_element_t>
    T* getElementByKey(const QString& key) const
    {
        return qobject_cast<T*>(m_objects_list.value(key, nullptr));
    }
    QMap<QString, database::persistent::objects::psoe_scenario*> getScenarioElements() const;
    Q_INVOKABLE database::persistent::objects::psoe_scenario* getElementByScenaryId(const QString& id) const;
    Q_INVOKABLE QList<database::persistent::objects::ps_object_element_t*> getElementsWithFunctionId(
        const QString& functionId) const;
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* getFirstElementWithFunctionId(
        const QString& functionId) const;

    // --- function maps (the element announces a change of its map)
    Q_INVOKABLE QString getFunctionItemId(
        database::persistent::objects::ps_object_element_t* _element, const QString& key) const;
    Q_INVOKABLE void setFunctionMapId(database::persistent::objects::ps_object_element_t* element,
        const QString& function_key, const QString& item_id);
    Q_INVOKABLE QVariantMap getElementFunctionMap(database::persistent::objects::ps_object_element_t* element) const;
    Q_INVOKABLE QString mapFunctionIdToKey(
        database::persistent::objects::ps_object_element_t* element, const QString& functionId) const;

    // --- page stack, counts, default names, options
    Q_INVOKABLE QStringList getRoomsList() const;
    // Elements that count against the element limit: rooms and the elements
    // of the system rooms do not.
    Q_INVOKABLE int getElementsCount() const;
    Q_INVOKABLE QString getRoomDefaultName() const;
    Q_INVOKABLE QString getSingleRoomDefaultName() const;
    Q_INVOKABLE QString getElementDefaultName() const;
    Q_INVOKABLE QVariant getOption(const QString& key) const;
    Q_INVOKABLE bool getOptionFlag(int _flag) const;
    Q_INVOKABLE QString getOptionsFlagsKey() const;
    // The function map entries whose item the presence simulation may play.
    Q_INVOKABLE QVariantMap getPresenceSimulationFunctionMap(
        database::persistent::objects::ps_object_element_t* element) const;

signals:
    void broadCastWinterSummer(bool value);
    void element_add(const QString& key);
    void element_removed(const QString& key);
    void synchItem_removed(const QString& key);
    // Declared for the views; never emitted.
    void element_mapChanged(QMap<QString, database::persistent::objects::ps_object_element_t*> map);
    void modelChanged(ElementsModel* model);
    void replaceElement(const QString& key);

public slots:
    void onBroadCastWinterSummer(bool value);
    void onObjects_listChanged(const ps_elements_map& map);
    void onModel_element_add(const QString& key);
    void onModel_element_removed(const QString& key);
    void item_removed(const QString& _itemId);
    // What a room tile shows, worked out for the room that asks (the sender).
    void roomCheckLights();
    void roomCheckMusic();
    void roomCheckTemperature();
    void roomCheckIconVisibility();

protected:
    database::persistent::objects::ps_object_item_t* vocabularyItem(const QString& key) const override;
    database::persistent::objects::ps_object_element_t* vocabularyElementWithFunctionId(
        const QString& functionId) const override;

private:
    database::persistent::objects::psoe_room* checkingRoom(const char* check) const;
    QList<database::persistent::objects::ps_object_element_t*> elementsOf(
        const database::persistent::objects::psoe_room* room) const;

    map_stringlist m_page_stack;
    database::persistent::objects::psoe_room* m_defaultRoom = nullptr;
    ElementsModel* m_model = nullptr;
};

template <class T>
T* ElementStore::createInstanceFrom(T* source)
{
    if (!source)
        return nullptr;
    const QByteArray typeName = QByteArray(T::staticMetaObject.className()) + '*';
    int type = QMetaType::type(typeName.constData());
    if (type == QMetaType::UnknownType)
        type = qRegisterMetaType<T*>(typeName.constData());
    const QMetaObject* meta = QMetaType::metaObjectForType(type);
    if (!meta)
        return nullptr;
    T* copy = qobject_cast<T*>(meta->newInstance(Q_ARG(QObject*, this)));
    if (!copy)
        return nullptr;
    stores::copyStoredProperties(source, copy, { QStringLiteral("function_map") }, true);
    return copy;
}
