#pragma once

#include "storecore/stores_global.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// The element keys on the favourites page of the runtime view, in page
// order, kept per device in "favorites.json". The application shell gives the
// page its title from here and parks the page object here once it has built it.
class STORES_EXPORT Favorites : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QStringList element_list READ getElement_list WRITE setElement_list NOTIFY element_listChanged)

public:
    Q_INVOKABLE explicit Favorites(QObject* parent = nullptr);

    Q_INVOKABLE QStringList getElement_list() const { return m_element_list; }
    void setElement_list(const QStringList& elementList);

    // Translated once, when the object is made.
    Q_INVOKABLE QString getTitle() const { return m_title; }

    // The page that shows the favourites; null until the shell builds it, and
    // null again once the page is gone.
    QObject* getPage() const { return m_page; }
    void setPage(QObject* page) { m_page = page; }

signals:
    void element_listChanged(QStringList elementList);
    // Declared for views that connect to it; the title never changes.
    void nameChanged(QString name);

private:
    QStringList m_element_list;
    QString m_title;
    QPointer<QObject> m_page;
};
