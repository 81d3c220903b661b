#pragma once

#include "dbman_global.h"

#include <QString>

class ConvTerminal;
class QObject;

namespace dbman {

// The terminal-project converter lives in the converters library, which sits
// above the manager and links it; the manager cannot name its constructor.
// That library installs this hook when it loads, and the manager makes,
// releases and registers converters through it. Without the library the
// manager has no converters to offer.
struct TerminalConverterHook
{
    ConvTerminal* (*create)(QObject* parent, const QString& file) = nullptr;
    QObject* (*asObject)(ConvTerminal* converter) = nullptr;
    void (*convert)(ConvTerminal* converter) = nullptr;
    // Registers the QML rows the converters library owns.
    void (*registerTypes)() = nullptr;
};

DBMAN_EXPORT void installTerminalConverterHook(const TerminalConverterHook& hook);

// A new converter under parent, or null when no converters library is there.
DBMAN_EXPORT ConvTerminal* makeTerminalConverter(QObject* parent, const QString& file);
// Runs one conversion step of the converter (its progress signal tells the
// outcome); null does nothing.
DBMAN_EXPORT void convertTerminal(ConvTerminal* converter);
// Releases a converter with deleteLater; null does nothing.
DBMAN_EXPORT void releaseTerminalConverter(ConvTerminal* converter);
// Called once by the registration of all types; registers the converter
// rows now or as soon as the hook is installed.
void registerTerminalConverterTypes();

} // namespace dbman
