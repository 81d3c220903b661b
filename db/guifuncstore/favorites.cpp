/*
 * Sets the page title once and announces real changes of the list.
 */
#include "favorites.h"

Favorites::Favorites(QObject* parent)
    : QObject(parent), m_title(tr("Favorites", "main gui favorite page title"))
{ }

void Favorites::setElement_list(const QStringList& elementList)
{
    // Order counts: the same keys rearranged are a change.
    if (m_element_list == elementList)
        return;
    m_element_list = elementList;
    emit element_listChanged(m_element_list);
}
