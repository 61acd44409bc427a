#include "Scenes/HudTemplate.h"

#include <functional>
#include <string>

#include "Audio/SFXLibrary.h"
#include "Localization/LanguageController.h"
#include "Scenes/ScreenStyle.h"
#include "UI/ButtonShowView.h"
#include "UI/QueueSpeedUpView.h"
#include "UI/VehiclesQueueView.h"
#include "VehicleQueueControler.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

const Color PanelBacking{0.08f, 0.09f, 0.11f, 0.78f};
const Color Gold{0.97f, 0.82f, 0.07f, 1};

engine::UI::Text& TextAt(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size, int fontSize, Color color = Color::White()) {
    UiBuilder label = parent.Child(name);
    label.At(anchor, position, size).Text("", fontSize, engine::TextAnchor::MiddleCenter, color);
    return label.Get<engine::UI::Text>();
}

UiBuilder Backing(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                  glm::vec2 size) {
    UiBuilder panel = parent.Child(name);
    panel.At(anchor, position, size).Image(SpriteFactory::RoundedRect(64, 64, 16), PanelBacking).Sliced();
    return panel;
}

engine::UI::Button& ActionButton(const UiBuilder& parent, const std::string& name, const std::string& labelKey,
                                 glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                 std::function<void()> action) {
    auto& button = ScreenStyle::Button(parent, name, labelKey, anchor, position, size).Get<engine::UI::Button>();
    button.AddListener(std::move(action));
    return button;
}

void DatePanel(const UiBuilder& hud, VehiclesQueueView& view) {
    UiBuilder panel = Backing(hud, "DatePanel", {0, 1}, {150, -90}, {260, 140});
    view.dateDayText = &TextAt(panel, "DateDay", {0, 0.5f}, {10, 0}, {100, 120}, 72, Gold);
    view.dateText = &TextAt(panel, "Date", {1, 0.5f}, {-10, 0}, {140, 120}, 32);
}

// The queue panel opens the speed-up popup.
void QueuePanel(const UiBuilder& hud, VehiclesQueueView& view, Ref<VehiclesQueueView> self) {
    UiBuilder panel = Backing(hud, "QueuePanel", {0.5f, 1}, {0, -90}, {520, 140});
    panel.Button([self] {
        if (self) self->SpeedUp();
    });
    view.queueCounterText = &TextAt(panel, "QueueCounter", {0, 0.5f}, {30, 0}, {160, 120}, 64, Gold);
    UiBuilder timer = panel.Child("Timer");
    timer.At({1, 0.5f}, {-30, 0}, {300, 120});
    view.timerTextObj = &timer.object();
    view.queueTimerText = &TextAt(timer, "QueueTimer", {0.5f, 0.5f}, {0, 0}, {300, 120}, 44);
    view.timerStateText = &TextAt(panel, "TimerState", {1, 0.5f}, {-30, 0}, {300, 120}, 36);
    view.timerStateText->sceneObject().SetActive(false);
}

void InspectionButtons(const UiBuilder& hud, VehiclesQueueView& view, Ref<VehiclesQueueView> self) {
    view.openGateBtn = &ActionButton(hud, "OpenGateButton", "hud_openGate", {0.5f, 0}, {0, 110}, {480, 120}, [self] {
        if (self) self->OpenGate();
    });
    view.startInspectionBtn =
        &ActionButton(hud, "StartInspectionButton", "hud_inspect", {0.5f, 0}, {0, 110}, {480, 120}, [self] {
            if (self) self->StartInspection();
        });
    view.startInspectionBtn->SetInteractable(false);  // until the vehicle stands at the inspection point
    view.startInspectionBtn->sceneObject().SetActive(false);
}

void ScreenButtons(const UiBuilder& hud, const HudScreens& screens, VehiclesQueueView& view,
                   Ref<VehiclesQueueView> self) {
    UiBuilder settings = ScreenStyle::Button(hud, "SettingsButton", "hud_settings", {1, 1}, {-170, -70}, {300, 96});
    settings.Add<ButtonShowView>().view = screens.settings;
    if (screens.dailys.IsValid()) {
        auto& quests = ActionButton(hud, "QuestsButton", "hud_quests", {1, 1}, {-170, -180}, {300, 96}, [self] {
            if (self) self->ShowDailysPanel();
        });
        UiBuilder dot(quests.sceneObject());
        UiBuilder indicator = dot.Child("QuestsIndicator");
        indicator.At({1, 1}, {-6, -6}, {36, 36}).Image(SpriteFactory::Circle(64), Color{0.9f, 0.2f, 0.15f, 1}, false);
        indicator.object().SetActive(false);
        view.questsIndicator = &indicator.object();
    }
    if (screens.infrastructure.IsValid()) {
        ActionButton(hud, "BaseButton", "hud_base", {1, 1}, {-170, -290}, {300, 96}, [self] {
            if (self) self->ShowInfrastructureView();
        });
    }
}

engine::UI::Text& PopupLine(const UiBuilder& panel, const std::string& name, float y, int fontSize = 40) {
    return TextAt(panel, name, {0.5f, 1}, {0, y}, {720, 64}, fontSize, Color::Black());
}

SceneObject& BuildSpeedUpPopup(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(HudTemplate::SpeedUpName, 10, parent);
    auto& view = canvas.Add<QueueSpeedUpView>();
    view.viewName = "QueueSpeedUp";
    Ref<QueueSpeedUpView> self = &view;

    canvas.Child("Dim").Stretch().Image(SpriteFactory::Solid(), Color{0, 0, 0, 0.55f});
    UiBuilder panel = ScreenStyle::Panel(canvas, "Panel", {800, 860});
    view.dayText = &PopupLine(panel, "Day", -70, 56);
    view.queueState = &PopupLine(panel, "QueueState", -150);
    view.nextText = &PopupLine(panel, "Next", -215);
    view.checkedText = &PopupLine(panel, "Checked", -280);
    view.limitText = &PopupLine(panel, "Limit", -345);
    view.speedUpButton =
        &ActionButton(panel, "SpeedUpButton", "hud_speedUp", {0.5f, 1}, {0, -450}, {640, 100}, [self] {
            if (self) self->SpeedUp();
        });
    view.upgradeText = &PopupLine(panel, "Upgrade", -545);
    view.upgradeCostText = &PopupLine(panel, "UpgradeCost", -600, 36);
    ActionButton(panel, "UpgradeQueueButton", "hud_upgradeQueue", {0.5f, 1}, {0, -680}, {640, 100}, [self] {
        if (self) self->UpgradeQueue();
    });
    ActionButton(panel, "SpeedUpCloseButton", "settings_close", {0.5f, 0}, {0, 60}, {320, 90}, [self] {
        if (self) self->CloseView(false);
    });
    return canvas.object();
}

}  // namespace

VehiclesQueueView& HudTemplate::Build(const HudScreens& screens, VehicleQueueControler* queue) {
    UiBuilder hud = ScreenStyle::ViewCanvas(Name, 0, nullptr);
    // Added first so the buttons' handlers can hold it; it wakes only when the build ends.
    auto& view = hud.Add<VehiclesQueueView>();
    view.viewName = Name;
    Ref<VehiclesQueueView> self = &view;
    view.sfx = SFXLibrary::Shared();
    view.queueControler = queue;
    view.levelData = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    view.speedUpView = screens.speedUp;
    view.inspectionViewPrefab = screens.inspection;
    view.dailysView = screens.dailys;
    view.infrastructureViewPrefab = screens.infrastructure;
    view.levelUpViewPrefab = screens.levelUp;

    DatePanel(hud, view);
    QueuePanel(hud, view, self);
    InspectionButtons(hud, view, self);
    ScreenButtons(hud, screens, view, self);
    return view;
}

// The template's name is also the name of the canvas that BuildSpeedUpPopup creates.
engine::Template HudTemplate::SpeedUpPopup() { return engine::Template(SpeedUpName, BuildSpeedUpPopup); }
