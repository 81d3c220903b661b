#pragma once

#include <storecore/storehost.h>

#include <QObject>
#include <QPointer>
#include <QString>

class ElementStore;
class ItemStore;
class NotifyStore;
class RulesStore;
class ScenaryStore;

// Small stand-ins for what the controls read of the program when it runs: the element store's
// state words and the application object. The controls work without them; with them the gallery
// shows what the program would.

class ElementStoreStandIn : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The words of an on/off kind (numbers of the theme's on/off kind table; 200 is the
    // white/colour switch of RGB lights).
    Q_INVOKABLE QString getLocalizedOnOffStatus(bool on, int kind) const;
};

class DbManStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* element_store READ elementStore CONSTANT)

public:
    explicit DbManStandIn(QObject* parent = nullptr);

    QObject* elementStore() const { return m_elementStore; }

private:
    ElementStoreStandIn* m_elementStore;
};

class AppCoreStandIn : public QObject
{
    Q_OBJECT

public:
    // What the views read of the application object's type ("Core.AppCore"), with the program's
    // values.
    enum PrefNavBarToolBtnType
    {
        PREF_NAVBAR_TOOLBTN_NONE = 0,
        PREF_NAVBAR_TOOLBTN_SAVE = 1,
    };
    Q_ENUM(PrefNavBarToolBtnType)
    enum NetManMessageLevel
    {
        MSG_LEVEL_NEUTRAL = 0,
    };
    Q_ENUM(NetManMessageLevel)
    enum DlgBoxButton
    {
        MSG_BUTTONS_OK = 1024,
    };
    Q_ENUM(DlgBoxButton)
    enum DlgBoxMessageTag
    {
        MSG_TAG_NO_VALIDATION = 0,
    };
    Q_ENUM(DlgBoxMessageTag)

    using QObject::QObject;

    void setRoot(QObject* root) { m_root = root; }
    Q_INVOKABLE QObject* getRoot() const { return m_root; }

signals:
    void languageChanged(const QString& code);

private:
    QPointer<QObject> m_root;
};

// A small furnished project installed as the database manager, for the views that list the
// project's targets (the item picker): rooms, lights, blinds, a thermostat, scenes, a rule and a
// notification.
class GalleryProject : public QObject, public stores::StoreHost
{
    Q_OBJECT

public:
    explicit GalleryProject(QObject* parent = nullptr);
    ~GalleryProject() override;

    ElementStore* elementStore() const override { return m_elements; }
    ScenaryStore* scenaryStore() const override { return m_scenes; }
    RulesStore* rulesStore() const override { return m_rules; }
    NotifyStore* notifyStore() const override { return m_notifications; }
    ItemStore* itemStore() const override { return m_items; }

private:
    ElementStore* m_elements;
    ScenaryStore* m_scenes;
    RulesStore* m_rules;
    NotifyStore* m_notifications;
    ItemStore* m_items;
};
