#include "prefmodelelement.h"

#include "prefmodel.h"

PrefModelElement::PrefModelElement(QObject* parent) : QObject(parent), m_entryVisible(true), m_entryNumber(-1)
{ }

PrefModelElement::~PrefModelElement()
{
    // A copy: each list takes itself off while it forgets the row.
    const QVarLengthArray<PrefModel*, 1> models = m_models;
    for (PrefModel* model : models)
        model->forget(this);
}
