/*
 * Forwards converter work to function pointers kept in one file-wide hook, each checked for null
 * before it is called. Type registration needs both the request and a hook with registerTypes, and
 * runs when the second of them arrives.
 */
#include "terminalconverters.h"

#include <QObject>

namespace dbman {

namespace {

TerminalConverterHook g_hook;
bool g_typesWanted = false;
bool g_typesRegistered = false;

void registerWhenReady()
{
    if (!g_typesWanted || g_typesRegistered || !g_hook.registerTypes)
        return;
    // Set before the call, so a nested request finds it done.
    g_typesRegistered = true;
    g_hook.registerTypes();
}

} // namespace

void installTerminalConverterHook(const TerminalConverterHook& hook)
{
    g_hook = hook;
    registerWhenReady();
}

ConvTerminal* makeTerminalConverter(QObject* parent, const QString& file)
{
    return g_hook.create ? g_hook.create(parent, file) : nullptr;
}

void convertTerminal(ConvTerminal* converter)
{
    if (converter && g_hook.convert)
        g_hook.convert(converter);
}

void releaseTerminalConverter(ConvTerminal* converter)
{
    if (converter && g_hook.asObject)
        g_hook.asObject(converter)->deleteLater();
}

void registerTerminalConverterTypes()
{
    g_typesWanted = true;
    registerWhenReady();
}

} // namespace dbman
