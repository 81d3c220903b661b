#include "prefmodelelement.h"

PrefModelElement::PrefModelElement(QObject* parent) : QObject(parent), m_entryVisible(true), m_entryNumber(-1)
{ }
