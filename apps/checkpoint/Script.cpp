#include "Script.h"

#include <fstream>

#include "game/UI/GameDump.h"
#include "engine/Core/Log.h"
#include "engine/Input/Pressable.h"
#include "engine/Input/ScriptedInput.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/World.h"
#include "engine/UI/InputField.h"

namespace {

std::string Where(const ScriptCommand& c) { return "script line " + std::to_string(c.line) + ": "; }

// The result of Number is not tested because the parser has already accepted the same text with
// the same function.
float F(const std::string& s) {
    float f = 0;
    ScriptParser::Number(s, f);
    return f;
}

}  // namespace

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    auto commands = ScriptParser::Load(path, error);
    if (!commands) return std::nullopt;
    Script script;
    script.commands = std::move(*commands);
    return script;
}

ScriptStep Script::Advance(engine::Backend& backend, std::string& error) {
    // A loop, since "wait 0" and commands such as click leave framesToRun at 0 and the next
    // command must follow at once. After a tap it is 2: this call lowers it to 1, the next to 0,
    // and the third fetches a new command.
    while (framesToRun == 0) {
        if (next >= commands.size()) return ScriptStep::Ended;
        const ScriptCommand& c = commands[next++];
        ScriptStep step = Execute(c, backend, error);
        if (step != ScriptStep::RunFrame) return step;
    }
    --framesToRun;
    return ScriptStep::RunFrame;
}

ScriptStep Script::Execute(const ScriptCommand& c, engine::Backend& backend, std::string& error) {
    const std::string& a0 = c.args.empty() ? c.name : c.args[0];
    engine::ScriptedInput& input = engine::Frame::Scripted();
    // Input commands hold the script until their frames have been played, so the next command
    // sees their effect.
    if (c.name == "wait") {
        long long n = 0;
        ScriptParser::Whole(a0, n);
        framesToRun = n;
    } else if (c.name == "tap") {
        input.QueueTap({F(c.args[0]), F(c.args[1])});
        framesToRun = 2;
    } else if (c.name == "drag") {
        long long n = 0;
        ScriptParser::Whole(c.args[4], n);
        input.QueueDrag({F(c.args[0]), F(c.args[1])}, {F(c.args[2]), F(c.args[3])}, static_cast<int>(n));
        framesToRun = n + 2;
    } else if (c.name == "key") {
        input.QueueKey(a0);
        framesToRun = 1;
    } else if (c.name == "pause" || c.name == "focus") {
        if (c.name == "pause") input.QueuePause(a0 == "1");
        else input.QueueFocus(a0 == "1");
        framesToRun = 1;
    } else if (c.name == "click") {
        engine::SceneObject* target = engine::World::FindObject(a0);
        if (!target) {
            error = Where(c) + "no active object named '" + a0 + "' to click";
            return ScriptStep::Failed;
        }
        auto* pressable = target->GetComponent<engine::Pressable>();
        if (!pressable || !pressable->CanPress()) {
            error = Where(c) + "object '" + a0 + "' has no " + (pressable ? "enabled " : "") + "button to press";
            return ScriptStep::Failed;
        }
        engine::Log::Info("SCRIPT: click " + a0);
        pressable->Press();
    } else if (c.name == "type") {
        engine::SceneObject* target = engine::World::FindObject(a0);
        auto* field = target ? target->GetComponentInChildren<engine::UI::InputField>() : nullptr;
        if (!field) {
            error = Where(c) + "no active text field named '" + a0 + "' to type into";
            return ScriptStep::Failed;
        }
        std::string text;
        for (size_t i = 1; i < c.args.size(); ++i) text += (i > 1 ? " " : "") + c.args[i];
        field->SetText(text);
        engine::Log::Info("SCRIPT: type into " + a0);
    } else if (c.name == "screenshot") {
        backend.Screenshot(a0);
    } else if (c.name == "dump") {
        std::ofstream out(a0, std::ios::trunc);
        out << GameDump().dump(2) << '\n';
        out.close();
        if (!out) {
            error = Where(c) + "cannot write the dump file '" + a0 + "'";
            return ScriptStep::Failed;
        }
        engine::Log::Info("SCRIPT: dump written to " + a0);
    } else if (c.name == "quit") {
        return ScriptStep::Quit;
    }
    return ScriptStep::RunFrame;
}
