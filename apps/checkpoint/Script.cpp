#include "Script.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "Automation/GameDump.h"
#include "engine/Core/Log.h"
#include "engine/Input/Pressable.h"
#include "engine/Input/ScriptedInput.h"
#include "engine/Scene/World.h"
#include "engine/UI/InputField.h"

namespace {

bool Number(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool Whole(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Where(const ScriptCommand& c) { return "script line " + std::to_string(c.line) + ": "; }

// Checks one command's arguments; returns an empty string when it is well formed.
std::string Check(const ScriptCommand& c) {
    auto count = [&](size_t n) -> std::string {
        if (c.args.size() == n) return "";
        return "'" + c.name + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", got " +
               std::to_string(c.args.size());
    };
    auto numbers = [&](size_t n) -> std::string {
        if (auto e = count(n); !e.empty()) return e;
        for (auto& a : c.args) {
            float f = 0;
            if (!Number(a, f)) return "'" + c.name + "' needs numbers, got '" + a + "'";
        }
        return "";
    };
    auto frames = [&](const std::string& a) -> std::string {
        long long n = 0;
        if (!Whole(a, n) || n < 0) return "'" + c.name + "' needs a whole number of frames, got '" + a + "'";
        return "";
    };
    if (c.name == "wait") {
        if (auto e = count(1); !e.empty()) return e;
        return frames(c.args[0]);
    }
    if (c.name == "tap") return numbers(2);
    if (c.name == "drag") {
        if (auto e = numbers(5); !e.empty()) return e;
        long long n = 0;
        if (!Whole(c.args[4], n) || n < 1) return "'drag' needs at least 1 frame, got '" + c.args[4] + "'";
        return "";
    }
    if (c.name == "click" || c.name == "key" || c.name == "screenshot" || c.name == "dump") return count(1);
    if (c.name == "pause" || c.name == "focus") {
        if (auto e = count(1); !e.empty()) return e;
        if (c.args[0] != "0" && c.args[0] != "1") return "'" + c.name + "' takes 0 or 1, got '" + c.args[0] + "'";
        return "";
    }
    if (c.name == "type") {
        if (c.args.size() >= 2) return "";
        return "'type' takes an object name and the text to type, got " + std::to_string(c.args.size()) + " argument" +
               (c.args.size() == 1 ? "" : "s");
    }
    if (c.name == "quit") return count(0);
    return "unknown command '" + c.name + "'";
}

float F(const std::string& s) {
    float f = 0;
    Number(s, f);
    return f;
}

}  // namespace

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script file '" + path + "'";
        return std::nullopt;
    }
    Script script;
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        ScriptCommand c;
        c.line = lineNumber;
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        if (auto problem = Check(c); !problem.empty()) {
            error = path + ": " + Where(c) + problem;
            return std::nullopt;
        }
        script.commands.push_back(std::move(c));
    }
    if (in.bad()) {
        error = "cannot read script file '" + path + "'";
        return std::nullopt;
    }
    return script;
}

ScriptStep Script::Advance(engine::Backend& backend, std::string& error) {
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
    engine::ScriptedInput& input = backend.Scripted();
    // Input commands hold the script until their frames have been played, so the next command
    // sees their effect.
    if (c.name == "wait") {
        long long n = 0;
        Whole(a0, n);
        framesToRun = n;
    } else if (c.name == "tap") {
        input.QueueTap({F(c.args[0]), F(c.args[1])});
        framesToRun = 2;
    } else if (c.name == "drag") {
        long long n = 0;
        Whole(c.args[4], n);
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
