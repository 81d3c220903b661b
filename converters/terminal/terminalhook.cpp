// Hands the database manager what it needs to make terminal converters and
// to register their QML rows; the manager sits below this library and
// cannot name ConvTerminal itself.

#include "terminalhook.h"

#include "convterminal.h"

#include <dbman/terminalconverters.h>

#include <QQmlEngine>
#include <QQmlListProperty>

namespace {

ConvTerminal* create(QObject* parent, const QString& file)
{
    return new ConvTerminal(parent, file);
}

QObject* asObject(ConvTerminal* converter)
{
    return converter;
}

void convert(ConvTerminal* converter)
{
    converter->convert();
}

// Rows 100 and 101 of the manager's registration table.
void registerTypes()
{
    qmlRegisterType<ConvTerminal>("Core.Converter", 1, 0, "ConvTerminal");
    qRegisterMetaType<ConvTerminal*>("ConvTerminal*");
    qRegisterMetaType<QQmlListProperty<ConvTerminal>>("QQmlListProperty<ConvTerminal>");
}

} // namespace

void converters::installTerminalConverters()
{
    dbman::TerminalConverterHook hook;
    hook.create = &create;
    hook.asObject = &asObject;
    hook.convert = &convert;
    hook.registerTypes = &registerTypes;
    dbman::installTerminalConverterHook(hook);
}

namespace {
void installOnLoad()
{
    converters::installTerminalConverters();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(installOnLoad)
