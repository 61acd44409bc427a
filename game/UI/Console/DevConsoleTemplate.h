#pragma once
// The console's layout: command buttons on the left, the selected command with its parameter
// rows and the run button in the middle, the log window on the right.
#include "engine/Scene/Template.h"

class DevConsoleTemplate {
public:
    static engine::Template Make();          // the console root, its panel hidden
    static engine::Template CommandButton(); // ConsoleCommandButton
    static engine::Template ParamRow();      // ConsoleParamUI
};
