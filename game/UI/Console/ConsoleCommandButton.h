#pragma once
// ConsoleCommandButton: one command's button in the console; a press selects the command.
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class DevConsole;

class ConsoleCommandButton : public engine::Component {
public:
    engine::Ref<DevConsole> console;
    int commandIndex = 0;

    void Clicked();
};
