#pragma once
// Automation script: parsed whole before the first frame, then played as frames go.
#include <optional>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "engine/Backends/Headless/HeadlessBackend.h"

enum class ScriptStep { RunFrame, Quit, Ended, Failed };

class Script {
public:
    // Reads and checks the file (see ScriptParser); on failure returns nothing and sets error.
    static std::optional<Script> Load(const std::string& path, std::string& error);

    // Called before each frame: runs commands until one needs frames to pass. Scripted input goes
    // to the frame's scripted input (Frame::Scripted), headless or in the window.
    ScriptStep Advance(engine::Backend& backend, std::string& error);

private:
    ScriptStep Execute(const ScriptCommand& c, engine::Backend& backend, std::string& error);

    std::vector<ScriptCommand> commands;
    size_t next = 0;
    long long framesToRun = 0;
};
