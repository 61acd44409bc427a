#include "game/UI/Console/ConsoleCommandButton.h"

#include "game/Cheats/DevConsole/DevConsole.h"

void ConsoleCommandButton::Clicked() {
    if (console) console->SelectCommand(commandIndex);
}
