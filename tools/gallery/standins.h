#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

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
    using QObject::QObject;

    void setRoot(QObject* root) { m_root = root; }
    Q_INVOKABLE QObject* getRoot() const { return m_root; }

signals:
    void languageChanged(const QString& code);

private:
    QPointer<QObject> m_root;
};
