#pragma once
// Automation script: parsed whole before the first frame, then played as frames go.
#include <optional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/HeadlessBackend.h"

struct ScriptCommand {
    std::string name;
    std::vector<std::string> args;
    int line = 0;
};

enum class ScriptStep { RunFrame, Quit, Ended, Failed };

class Script {
public:
    // Reads and checks the file; on failure returns nothing and sets error.
    static std::optional<Script> Load(const std::string& path, std::string& error);

    // Called before each frame: runs commands until one needs frames to pass. Scripted input goes
    // to the back end's scripted input, headless or in the window.
    ScriptStep Advance(engine::Backend& backend, std::string& error);

private:
    ScriptStep Execute(const ScriptCommand& c, engine::Backend& backend, std::string& error);

    std::vector<ScriptCommand> commands;
    size_t next = 0;
    long long framesToRun = 0;
};
