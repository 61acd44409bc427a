#include "game/UI/Console/DevConsoleTemplate.h"

#include "game/UI/Console/ConsoleCommandButton.h"
#include "game/UI/Console/ConsoleParamUI.h"
#include "game/Cheats/DevConsole/DevConsole.h"
#include "game/UI/Palette.h"
#include "game/UI/Controls/MyLayout.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiBuilder.h"

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

// Above every view and the toasts.
constexpr int ConsoleSortOrder = 3000;
// Nearly opaque: the HUD behind must not read through the console's texts.
const Color PanelColor{Palette::Backing.r, Palette::Backing.g, Palette::Backing.b, 0.96f};
const Color ButtonColor = Palette::Button;
const Color FieldColor = Color::White();
const Color LightText = Color::White();

void Column(const UiBuilder& holder, float spacing) {
    auto& layout = holder.Add<MyLayout>();
    layout.layoutDirection = LayoutDirection::Vertical;
    layout.horizontalAligment = HorizontalAligment::Left;
    layout.verticalAligment = VerticalAligment::Top;
    layout.spacing = {0, spacing};
    layout.autoRefresh = true;
}

// A wide labelled button at the top right (right: true) or top left of its parent's bottom row.
void ActionButton(const UiBuilder& parent, const std::string& name, const std::string& label, bool right, Color color,
                  std::function<void()> action) {
    glm::vec2 corner = right ? glm::vec2{1, 1} : glm::vec2{0, 1};
    UiBuilder button = parent.Child(name);
    button.Anchors(corner, corner).Pivot(corner).Pos(0, -410).Size(250, 70)
        .Image(SpriteFactory::RoundedRect(32, 32, 8), color).Sliced()
        .Button(std::move(action));
    button.Child("Label").Stretch().Text(label, 32, TextAnchor::MiddleCenter, LightText);
}

}  // namespace

engine::Template DevConsoleTemplate::CommandButton() {
    return engine::Template("ConsoleCommandButton", [](SceneObject* parent) -> SceneObject& {
        UiBuilder button = UiBuilder(*parent).Child("ConsoleCommandButton");
        button.Size(320, 50).Image(SpriteFactory::RoundedRect(32, 32, 8), ButtonColor).Sliced();
        auto& command = button.Add<ConsoleCommandButton>();
        Ref<ConsoleCommandButton> self = &command;
        button.Button([self] {
            if (self) self->Clicked();
        });
        button.Child("Label").Stretch(14, 0, 8, 0).Text("", 26, TextAnchor::MiddleLeft, LightText);
        return button.object();
    });
}

engine::Template DevConsoleTemplate::ParamRow() {
    return engine::Template("ConsoleParamUI", [](SceneObject* parent) -> SceneObject& {
        UiBuilder row = UiBuilder(*parent).Child("ConsoleParamUI");
        row.Size(520, 60);
        auto& ui = row.Add<ConsoleParamUI>();
        UiBuilder name = row.Child("Name");
        name.At({0, 0.5f}, {0, 0}, {190, 60}).Pivot({0, 0.5f}).Text("", 26, TextAnchor::MiddleLeft, LightText);
        ui.paramName = &name.Get<engine::UI::Text>();
        UiBuilder field = row.Child("Field");
        field.At({1, 0.5f}, {0, 0}, {320, 54}).Pivot({1, 0.5f}).Image(SpriteFactory::RoundedRect(32, 32, 6), FieldColor).Sliced();
        auto& input = field.Add<engine::UI::InputField>();
        UiBuilder text = field.Child("Text");
        text.Stretch(12, 0, 12, 0).Text("", 28, TextAnchor::MiddleLeft, Color::Black());
        input.textComponent = &text.Get<engine::UI::Text>();
        ui.value = &input;
        return row.object();
    });
}

engine::Template DevConsoleTemplate::Make() {
    return engine::Template("DevConsole", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = UiBuilder::Canvas("DevConsole", ConsoleSortOrder, parent);
        canvas.ScaleWithScreen({1920, 1080}, 1.0f);
        auto& console = canvas.Add<DevConsole>();
        console.button = CommandButton();
        console.param = ParamRow();

        UiBuilder panel = canvas.Child("ConsolePanel");
        panel.Stretch().Image(SpriteFactory::Solid(), PanelColor);
        console.panel = &panel.object();

        UiBuilder buttons = panel.Child("Commands");
        buttons.Anchors({0, 0}, {0, 1}).Pivot({0, 1}).Pos(24, -24).Size(320, -48);
        Column(buttons, 8);
        console.buttonsHolder = &buttons.object();

        UiBuilder selected = panel.Child("Selected");
        selected.Anchors({0, 0}, {0, 1}).Pivot({0, 1}).Pos(372, -24).Size(520, -48);
        UiBuilder title = selected.Child("Title");
        title.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(0, 60).Text("", 40, TextAnchor::MiddleLeft, LightText);
        console.commandTitle = &title.Get<engine::UI::Text>();
        UiBuilder description = selected.Child("Description");
        description.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -64).Size(0, 110).Text("", 24, TextAnchor::UpperLeft, LightText);
        console.commandDesc = &description.Get<engine::UI::Text>();
        UiBuilder params = selected.Child("Parameters");
        params.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -186).Size(0, 200);
        Column(params, 8);
        console.paramsHolder = &params.object();
        Ref<DevConsole> self = &console;
        ActionButton(selected, "ConsoleRunButton", "Run", false, Palette::Good, [self] {
            if (self) self->ExecuteSelectedCommand();
        });
        ActionButton(selected, "ConsoleCloseButton", "Close", true, Palette::Bad, [self] {
            if (self) self->ToggleConsole();
        });

        UiBuilder logWindow = panel.Child("Logs");
        logWindow.Stretch(920, 24, 24, 24).Image(SpriteFactory::RoundedRect(32, 32, 8), Color{0, 0, 0, 0.6f}).Sliced();
        UiBuilder logs = logWindow.Child("LogsText");
        logs.Stretch(16, 12, 16, 12).Text("", 22, TextAnchor::UpperLeft, Color{0.75f, 0.95f, 0.75f, 1});
        console.logsText = &logs.Get<engine::UI::Text>();

        panel.Active(false);
        return canvas.object();
    });
}
