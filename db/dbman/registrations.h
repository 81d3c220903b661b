#pragma once

#include "dbman_global.h"

#include <QVector>

namespace dbman {

// The QML types, interfaces and meta types the program's views rely on, one
// row each, in the order they are registered. Each library registers its own
// rows through its one registration function; the manager calls those in
// this order and registers the rest itself.
struct RegistrationRow
{
    enum Kind { Singleton, Creatable, Uncreatable, Interface, MetaType };
    // Who registers the row. Later: the class comes with a library that is
    // not part of the program yet, which registers it when it arrives.
    // Converters: the converters library, through the hook it installs
    // (terminalconverters.h), since it sits above the manager.
    enum Registrar { Theme, DataModels, Stores, Manager, Later, Converters };

    int number;
    const char* module; // null for interfaces and meta types
    const char* name;
    Kind kind;
    Registrar registrar;
    const char* reason; // why QML may not create an uncreatable type
    void (*apply)(const RegistrationRow& row); // the manager's own rows only
};

DBMAN_EXPORT const QVector<RegistrationRow>& registrationTable();

// Registers every row; the second and later calls do nothing.
DBMAN_EXPORT void registerAllTypes();

} // namespace dbman
