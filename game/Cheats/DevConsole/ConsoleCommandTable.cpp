/*
 * Gathers the operations that the listed types register, static or per component, into one list
 * whose order becomes the button order.
 */
#include "game/Cheats/DevConsole/ConsoleCommandTable.h"

#include "game/Cheats/Cheats.h"
#include "game/Cheats/DevConsole/DevConsole.h"

void ConsoleCommandRegistry::Static(std::string typeName, std::string methodName, ConsoleCommandAttribute mark,
                                    std::vector<ConsoleParameterDecl> parameters,
                                    std::function<void(const ConsoleArgs&)> run) {
    ConsoleCommandEntry entry;
    entry.mark = std::move(mark);
    entry.method.typeName = std::move(typeName);
    entry.method.methodName = std::move(methodName);
    // ExecuteCommand branches on this flag, so findTargets and runOn stay empty for a static
    // entry.
    entry.method.isStatic = true;
    entry.method.parameters = std::move(parameters);
    entry.method.runStatic = std::move(run);
    entries.push_back(std::move(entry));
}

// The types with marked operations, in the order the code declares them.
std::vector<ConsoleCommandEntry> ConsoleCommandTable() {
    ConsoleCommandRegistry registry;
    // CollectCommands keeps the first of two equal names, so a command of Cheats wins over one of
    // DevConsole.
    Cheats::RegisterConsoleCommands(registry);
    DevConsole::RegisterConsoleCommands(registry);
    return registry.Entries();
}
