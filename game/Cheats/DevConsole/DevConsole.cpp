#include "game/Cheats/DevConsole/DevConsole.h"

#include <cmath>
#include <exception>
#include <unordered_map>

#include "game/UI/Console/ConsoleCommandButton.h"
#include "game/UI/Console/ConsoleParamUI.h"
#include "game/UI/Controls/MyLayout.h"
#include "engine/Core/Context.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"

namespace {

// Fetched through the engine context, so the registration belongs to the current context instead
// of being a plain global.
struct DevConsoleStatics {
    engine::Ref<DevConsole> instance;
};

// Rows are added while the holders may not have woken yet, so their layout is refreshed by hand.
void Relayout(const engine::Ref<engine::SceneObject>& holder) {
    if (!holder) return;
    if (auto* layout = holder->GetComponent<MyLayout>()) layout->RefreshLayout();
}

const char* LogTypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Warning: return "Warning";
        case engine::LogType::Error: return "Error";
        default: return "Log";
    }
}

}  // namespace

engine::Ref<DevConsole>& DevConsole::instance() { return engine::Context::Current().Get<DevConsoleStatics>().instance; }

void DevConsole::Log(const std::string& message) {
    if (DevConsole* console = instance().get()) console->_Log(message);
}

// Gives false when no console is registered, so callers need no check of their own.
bool DevConsole::DebugMode() {
    DevConsole* console = instance().get();
    return console && console->debugMode;
}

// --- Creation -------------------------------------------------------------------------------

void DevConsole::Awake() {
    // A second console destroys itself here before it registers, and OnDestroy then leaves the
    // first one's registration alone.
    if (!engine::Application::isDevelopmentBuild() || instance()) {
        engine::World::DestroyImmediate(&sceneObject());
        return;
    }
    instance() = this;
    engine::World::DontDestroyOnLoad(sceneObject());
    auto started = std::chrono::steady_clock::now();
    logs.reserve(maxLogsCount);
    CollectCommands();
    // Buttons store indexes into commandsList, so the list must be complete before they are made.
    BuildButtons();
    if (!commandsList.empty()) SelectCommand(0);
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    _Log("Initialization time:" + std::to_string(elapsed.count()) + " ms");
}

void DevConsole::CollectCommands() {
    // Maps to indexes rather than pointers, since commandsList may reallocate as it grows.
    std::unordered_map<std::string, size_t> byName;
    std::vector<ConsoleCommandEntry> entries = commandSource ? commandSource() : std::vector<ConsoleCommandEntry>{};
    for (ConsoleCommandEntry& entry : entries) {
        std::string name = entry.mark.command.empty() ? entry.method.methodName : entry.mark.command;
        if (auto seen = byName.find(name); seen != byName.end()) {
            const ConsoleMethod& first = commandsList[seen->second].methodInfo;
            _Log("WARNING", "Duplicated cammand! First decalred on method " + first.typeName + "::" + first.methodName +
                                ", then on " + entry.method.typeName + "::" + entry.method.methodName + ". SKIPPED!");
            continue;
        }
        Command command;
        command.name = name;
        command.description = entry.mark.description;
        // Has to come before the method is moved from on the next line, because it reads
        // entry.method.parameters.
        for (const ConsoleParameterDecl& decl : entry.method.parameters) command.parameters.push_back({decl.name, decl.Info()});
        command.methodInfo = std::move(entry.method);
        // The size before push_back is the index the new command is about to get.
        byName.emplace(name, commandsList.size());
        commandsList.push_back(std::move(command));
    }
}

void DevConsole::BuildButtons() {
    buttons = std::make_unique<PrefabsPool<ConsoleCommandButton>>(button);
    paramPanels = std::make_unique<PrefabsPool<ConsoleParamUI>>(param);
    for (size_t i = 0; i < commandsList.size(); ++i) {
        ConsoleCommandButton* b = buttons->Next(buttonsHolder.get(), true);
        // Commands left without a button stay in commandsList and can still be selected by index.
        if (!b) break;
        b->console = this;
        b->commandIndex = static_cast<int>(i);
        b->sceneObject().SetName("ConsoleCommand_" + commandsList[i].name);  // scripts click it by name
        if (auto* label = b->sceneObject().GetComponentInChildren<engine::UI::Text>(true)) label->SetText(commandsList[i].name);
    }
    Relayout(buttonsHolder);
}

void DevConsole::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

// --- Log ring --------------------------------------------------------------------------------

void DevConsole::_Log(const std::string& prefix, const std::string& message) { _Log("[" + prefix + "] " + message); }

void DevConsole::_Log(const std::string& message) {
    // Drops the oldest entry before adding, so the 31st message still leaves 30. An entry counts
    // once however many line breaks it holds.
    if (static_cast<int>(logs.size()) >= maxLogsCount) logs.erase(logs.begin());
    logs.push_back(message);
    RedrawLogs();
}

void DevConsole::RedrawLogs() {
    if (!logsText) return;
    std::string text;
    for (const std::string& line : logs) text += line + "\n";
    logsText->SetText(std::move(text));
}

// --- Showing and hiding ------------------------------------------------------------------------

void DevConsole::Update() {
    PollShake();
    if (engine::Input::GetKeyDown("`")) ToggleConsole();
}

// One toggle per shake: crossing the threshold flips the panel, then shakes are ignored a while.
void DevConsole::PollShake() {
    // Unscaled time keeps the cooldown running when the time command has set the scale to 0.
    shakeIgnoredFor = std::max(0.0f, shakeIgnoredFor - engine::Time::unscaledDeltaTime());
    glm::vec3 a = engine::Input::acceleration();
    // Compared as a square, so no root is needed: (3, 4, 0) gives 25 and does not count, (3, 4, 1)
    // gives 26 and does.
    bool above = a.x * a.x + a.y * a.y + a.z * a.z > shakeThreshold;
    // Needs a fresh crossing as well as an expired cooldown, so a single shake that outlasts the
    // cooldown toggles once.
    if (above && !shaking && shakeIgnoredFor <= 0.0f) {
        ToggleConsole();
        shakeIgnoredFor = shakeCooldown;
    }
    // Updated during the cooldown too: a shake begun in that time must drop below the threshold
    // before another can toggle.
    shaking = above;
}

void DevConsole::ToggleConsole() {
    if (panel) panel->SetActive(!panel->activeInHierarchy());
}

// --- Selecting and running -------------------------------------------------------------------

void DevConsole::SelectCommand(int idx) {
    // An index out of range keeps the previous selection and its rows.
    if (idx < 0 || idx >= static_cast<int>(commandsList.size())) return;
    selectedCommandIndex = idx;
    const Command& command = commandsList[static_cast<size_t>(idx)];
    if (commandTitle) commandTitle->SetText(command.name);
    if (commandDesc) commandDesc->SetText(command.description);
    if (!paramPanels) return;
    // ConvertArguments reads row i for parameter i, so the pool is reset first and the new rows
    // are requested in parameter order.
    paramPanels->Reset(true);
    for (const Parameter& p : command.parameters) {
        ConsoleParamUI* row = paramPanels->Next(paramsHolder.get(), true);
        if (!row) continue;
        row->sceneObject().SetName("ConsoleParam" + std::to_string(paramPanels->Count() - 1));  // for scripts
        if (row->paramName) row->paramName->SetText(p.name);
    }
    Relayout(paramsHolder);
}

void DevConsole::ExecuteSelectedCommand() {
    // selectedCommandIndex is 0 even when no command was collected, so the range has to be checked
    // here as well.
    if (selectedCommandIndex < 0 || selectedCommandIndex >= static_cast<int>(commandsList.size())) return;
    ExecuteCommand(commandsList[static_cast<size_t>(selectedCommandIndex)]);
}

// Builds one value per declared parameter, or gives nullopt at the first field that doesn't
// convert, so a command never runs with part of its arguments. The values come from the rows now
// shown, which are laid out for the selected command.
std::optional<std::vector<ConsoleValue>> DevConsole::ConvertArguments(const Command& command) {
    std::vector<ConsoleValue> args;
    const auto& decls = command.methodInfo.parameters;
    for (size_t i = 0; i < decls.size(); ++i) {
        ConsoleParamUI* row = paramPanels ? (*paramPanels)[static_cast<int>(i)] : nullptr;
        std::string text = row && row->value ? row->value->text() : std::string();
        if (text.empty()) {
            // An empty field is no error: the declared default is used, otherwise the type's zero
            // value, so time with an empty field gets 0.
            args.push_back(decls[i].defaultValue ? *decls[i].defaultValue : decls[i].TypeDefault());
            continue;
        }
        std::optional<ConsoleValue> value = decls[i].Convert(text);
        if (!value) {
            _Log("ERROR", "Can't convert '" + text + "' to " + decls[i].name);
            return std::nullopt;
        }
        args.push_back(std::move(*value));
    }
    return args;
}

// Conversion comes first, so a bad field ends the run before any target is looked up.
void DevConsole::ExecuteCommand(const Command& command) {
    std::optional<std::vector<ConsoleValue>> values = ConvertArguments(command);
    if (!values) return;
    ConsoleArgs args(std::move(*values));
    // A failing command must not take the console (or the game) down with it.
    try {
        // Reading an argument with the wrong accessor or position throws as well
        // (std::bad_variant_access, std::out_of_range), so a lambda that disagrees with its
        // declaration ends as an ERROR line.
        const ConsoleMethod& method = command.methodInfo;
        if (method.isStatic) {
            if (method.runStatic) method.runStatic(args);
            return;
        }
        std::vector<engine::Component*> targets = method.findTargets ? method.findTargets() : std::vector<engine::Component*>{};
        if (targets.empty()) {
            _Log("LOG", "There is no objects on the scene that command can be executed on!");
            return;
        }
        // Running the command on one target may destroy another, so the raw pointers are held as
        // Refs and each is tested just before its turn.
        std::vector<engine::Ref<engine::Component>> live(targets.begin(), targets.end());
        for (auto& target : live)
            if (target) method.runOn(*target, args);
        _Log("LOG", "Command executed on " + std::to_string(targets.size()) + " object" + (targets.size() == 1 ? "" : "s"));
    } catch (const std::exception& e) {
        _Log("ERROR", command.name + " failed: " + e.what());
    }
}

// --- Built-in commands -----------------------------------------------------------------------

void DevConsole::ListCommands(const std::string& commandName) {
    if (commandName.empty()) {
        std::string text;
        for (const Command& command : commandsList) {
            // For the time command the entry becomes "> time[scale]"; a command without parameters
            // gets no brackets.
            text += "\n> " + command.name;
            if (command.parameters.empty()) continue;
            text += "[";
            for (size_t i = 0; i < command.parameters.size(); ++i)
                text += command.parameters[i].name + (i + 1 < command.parameters.size() ? ", " : "");
            text += "]";
        }
        // The whole list goes in as one entry, so a long list can't push its own beginning out of
        // the log.
        _Log(text);
        return;
    }
    for (const Command& command : commandsList) {
        // The match is exact, case included: "Time" does not find "time".
        if (command.name != commandName) continue;
        _Log(command.name + ":\n" + command.description);
        return;
    }
    _Log("Error", "There is no command with name: " + commandName);
}

void DevConsole::ToggleDebug() { debugMode = !debugMode; }

// Works without a console too; a refused scale then leaves no message. Typed "nan" and "inf" pass
// the number conversion, so this is where they are stopped.
void DevConsole::SetTimeScale(float scale) {
    // A negative or NaN scale would run time backwards or poison every timer.
    if (!std::isfinite(scale) || scale < 0.0f) {
        if (DevConsole* console = instance().get())
            console->_Log("ERROR", "time: the scale must be a number of 0 or more, not " + std::to_string(scale));
        return;
    }
    engine::Time::SetTimeScale(scale);
}

void DevConsole::StartCollectingLogs() {
    // Each call flips the state: the first subscribes, the next resets the subscription.
    catchingEngineLogs = !catchingEngineLogs;
    if (!catchingEngineLogs) {
        engineLogs.Reset();
        return;
    }
    // The callback holds a Ref and tests it on each message, so it does not depend on the console
    // still being alive.
    engine::Ref<DevConsole> self = this;
    engineLogs = engine::Log::OnMessage().Subscribe([self](engine::LogType type, const std::string& text) {
        if (self) self->_Log(LogTypeName(type), text);
    });
}

// The index and accessor in each lambda must match the parameter list beside it. Help, Debug and
// togglelogs run on the live console found in the scene, while time needs no object.
void DevConsole::RegisterConsoleCommands(ConsoleCommandRegistry& registry) {
    using P = ConsoleParameterDecl;
    registry.OnEach<DevConsole>("DevConsole", "ListCommands", ConsoleCommandAttribute("Help"), {P::Text("commandName", "")},
                                [](DevConsole& c, const ConsoleArgs& a) { c.ListCommands(a.Text(0)); });
    registry.OnEach<DevConsole>("DevConsole", "ToggleDebug",
                                ConsoleCommandAttribute("Debug", "Toggles debug mode flag with can be used in various other scripts"),
                                {}, [](DevConsole& c, const ConsoleArgs&) { c.ToggleDebug(); });
    registry.Static("DevConsole", "SetTimeScale", ConsoleCommandAttribute("time", "Set current time scale"), {P::Float("scale")},
                    [](const ConsoleArgs& a) { SetTimeScale(a.Float(0)); });
    registry.OnEach<DevConsole>("DevConsole", "StartCollectingLogs",
                                ConsoleCommandAttribute("togglelogs", "Toggles showing the engine's log messages in the console window"),
                                {}, [](DevConsole& c, const ConsoleArgs&) { c.StartCollectingLogs(); });
}
