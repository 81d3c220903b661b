/*
 * Constructs an empty device record; the accessors live in the header.
 */
#include "etsinfo.h"

EtsInfo::EtsInfo(QObject* parent) : QObject(parent) { }
