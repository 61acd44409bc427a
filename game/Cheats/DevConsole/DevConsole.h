#pragma once
// DevConsole: the in-game console of development builds. It lists every console command as a
// button, shows the selected command's description and a text field per parameter, runs the
// command with the typed values and shows the last 30 log lines. The backquote key (and a shake,
// where there is an accelerometer) shows and hides it. Builds without the developer tools have
// no console at all; a non-development run removes it at creation.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/UI/Console/ConsoleCommandButton.h"
#include "game/Cheats/DevConsole/ConsoleCommandTable.h"
#include "game/UI/Console/ConsoleParamUI.h"
#include "game/Utility/PrefabsPool.h"
#include "engine/Core/Log.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"

namespace engine {
class SceneObject;
namespace UI {
class Text;
}
}  // namespace engine

class DevConsole : public engine::Component {
public:
    class Parameter {
    public:
        std::string name;
        std::string info;  // type, name and declared default
    };
    class Command {
    public:
        std::string name;
        std::string description;
        ConsoleMethod methodInfo;
        std::vector<Parameter> parameters;
    };

    static constexpr int maxLogsCount = 30;
    static constexpr float shakeThreshold = 25.0f;   // squared acceleration in g: more than 5 g
    static constexpr float shakeCooldown = 1.0f;     // real seconds in which further shakes are ignored

    static engine::Ref<DevConsole>& instance();  // the registered console
    static void Log(const std::string& message);  // a log line when a console is registered
    static bool DebugMode();

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::UI::Text> commandTitle;
    engine::Ref<engine::UI::Text> commandDesc;
    engine::Ref<engine::SceneObject> buttonsHolder;
    engine::Ref<engine::SceneObject> paramsHolder;
    engine::Template button;  // ConsoleCommandButton
    engine::Template param;   // ConsoleParamUI
    engine::Ref<engine::UI::Text> logsText;
    // Where the commands come from; the game's table unless a test gives its own before Awake.
    std::function<std::vector<ConsoleCommandEntry>()> commandSource = ConsoleCommandTable;

    void _Log(const std::string& prefix, const std::string& message);  // "[prefix] message"
    void _Log(const std::string& message);

    void SelectCommand(int idx);
    void ExecuteSelectedCommand();
    void ExecuteCommand(const Command& command);
    void ToggleConsole();

    // Built-in commands.
    void ListCommands(const std::string& commandName = "");
    void ToggleDebug();
    static void SetTimeScale(float scale);
    void StartCollectingLogs();
    static void RegisterConsoleCommands(ConsoleCommandRegistry& registry);

    const std::vector<Command>& Commands() const { return commandsList; }
    const std::vector<std::string>& Logs() const { return logs; }
    int SelectedCommandIndex() const { return selectedCommandIndex; }
    ConsoleParamUI* ParamRow(int index) const { return paramPanels ? (*paramPanels)[index] : nullptr; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CollectCommands();
    void BuildButtons();
    void RedrawLogs();
    void PollShake();
    std::optional<std::vector<ConsoleValue>> ConvertArguments(const Command& command);

    std::vector<Command> commandsList;
    bool catchingEngineLogs = false;
    std::vector<std::string> logs;
    bool debugMode = false;
    std::unique_ptr<PrefabsPool<ConsoleCommandButton>> buttons;
    std::unique_ptr<PrefabsPool<ConsoleParamUI>> paramPanels;
    int selectedCommandIndex = 0;
    engine::Subscription engineLogs;
    bool shaking = false;          // above the threshold in the previous frame
    float shakeIgnoredFor = 0.0f;  // real seconds left in which a shake does nothing
};
