#include "Cheats/DevConsole/ConsoleCommandButton.h"

#include "Cheats/DevConsole/DevConsole.h"

void ConsoleCommandButton::Clicked() {
    if (console) console->SelectCommand(commandIndex);
}
