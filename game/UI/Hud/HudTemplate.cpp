#include "game/UI/Hud/HudTemplate.h"

#include <functional>
#include <string>

#include "game/Audio/SFXLibrary.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Bind.h"
#include "game/UI/Level/LevelUpTemplate.h"
#include "game/UI/Quests/QuestBoardTemplate.h"
#include "game/UI/Currency/CurrencyTemplate.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/LocalizedTMP.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/ButtonShowView.h"
#include "game/UI/Hud/QueueSpeedUpView.h"
#include "game/UI/Hud/VehiclesQueueView.h"
#include "game/VehicleQueueControler.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

engine::UI::Text& TextAt(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size, int fontSize, Color color = Color::White()) {
    return ScreenStyle::TextAt(parent, name, "", anchor, position, size, fontSize, engine::TextAnchor::MiddleCenter,
                               color);
}

// A small word over a number; it follows the locale.
void Caption(const UiBuilder& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
             glm::vec2 position, glm::vec2 size) {
    auto& text = ScreenStyle::TextAt(parent, name, LanguageController::GetString(key), anchor, position, size, 27,
                                     engine::TextAnchor::MiddleCenter, Palette::FaintLight);
    text.sceneObject().AddComponent<LocalizedTMP>().stringID = key;
}

UiBuilder Backing(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                  glm::vec2 size) {
    UiBuilder panel = parent.Child(name);
    panel.At(anchor, position, size).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Backing).Sliced();
    return panel;
}

engine::UI::Button& ActionButton(const UiBuilder& parent, const std::string& name, const std::string& labelKey,
                                 glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                 std::function<void()> action) {
    return ScreenStyle::Button(parent, name, labelKey, anchor, position, size, std::move(action))
        .Get<engine::UI::Button>();
}

// The day in large print, then year and month.
void DatePanel(const UiBuilder& hud, VehiclesQueueView& view) {
    UiBuilder panel = Backing(hud, "DatePanel", {0, 1}, {20, -20}, {320, 140});
    view.dateDayText = &TextAt(panel, "DateDay", {0, 0.5f}, {10, 0}, {110, 120}, 72, Palette::Gold);
    view.dateText = &TextAt(panel, "Date", {1, 0.5f}, {-10, 0}, {180, 120}, 28);
}

// The queue panel opens the speed-up popup.
void QueuePanel(const UiBuilder& hud, VehiclesQueueView& view) {
    UiBuilder panel = Backing(hud, "QueuePanel", {0.5f, 1}, {0, -20}, {560, 140});
    panel.Button(Bind(view, &VehiclesQueueView::SpeedUp));
    // Each number under the word that says what it is.
    UiBuilder counter = panel.Child("Queue");
    counter.At({0, 0.5f}, {20, 0}, {170, 120});
    Caption(counter, "QueueCaption", "hud_queue_caption", {0.5f, 1}, {0, 0}, {170, 36});
    view.queueCounterText = &TextAt(counter, "QueueCounter", {0.5f, 0}, {0, 0}, {170, 84}, 56, Palette::Gold);
    UiBuilder timer = panel.Child("Timer");
    timer.At({1, 0.5f}, {-20, 0}, {340, 120});
    view.timerTextObj = &timer.object();
    Caption(timer, "TimerCaption", "hud_next_caption", {0.5f, 1}, {0, 0}, {340, 36});
    view.queueTimerText = &TextAt(timer, "QueueTimer", {0.5f, 0}, {0, 0}, {340, 84}, 44);
    view.timerStateText = &TextAt(panel, "TimerState", {1, 0.5f}, {-20, 0}, {340, 120}, 32);
    view.timerStateText->sceneObject().SetActive(false);
}

void InspectionButtons(const UiBuilder& hud, VehiclesQueueView& view) {
    view.openGateBtn = &ActionButton(hud, "OpenGateButton", "hud_openGate", {0.5f, 0}, {0, 50}, {480, 120},
                                     Bind(view, &VehiclesQueueView::OpenGate));
    view.startInspectionBtn = &ActionButton(hud, "StartInspectionButton", "hud_inspect", {0.5f, 0}, {0, 50},
                                            {480, 120}, Bind(view, &VehiclesQueueView::StartInspection));
    TutorialButton::Mark(view.openGateBtn->sceneObject());
    TutorialButton::Mark(view.startInspectionBtn->sceneObject());
    view.startInspectionBtn->SetInteractable(false);  // until the vehicle stands at the inspection point
    view.startInspectionBtn->sceneObject().SetActive(false);
}

// The screen buttons stack down the right edge.
void ScreenButtons(const UiBuilder& hud, const HudScreens& screens, VehiclesQueueView& view) {
    UiBuilder settings = ScreenStyle::Button(hud, "SettingsButton", "hud_settings", {1, 1}, {-20, -20}, {300, 96});
    settings.Add<ButtonShowView>().view = screens.settings;
    if (screens.dailys.IsValid()) {
        auto& quests = ActionButton(hud, QuestBoardTemplate::ButtonName, "hud_quests", {1, 1}, {-20, -130}, {300, 96},
                                    Bind(view, &VehiclesQueueView::ShowDailysPanel));
        TutorialButton::Mark(quests.sceneObject());
        UiBuilder dot(quests.sceneObject());
        UiBuilder indicator = dot.Child("QuestsIndicator");
        indicator.At({1, 1}, {-6, -6}, {36, 36}).Image(SpriteFactory::Circle(64), Palette::Alert, false);
        indicator.Add<LayoutOverlap>();  // a badge on the button's corner
        indicator.object().SetActive(false);
        view.questsIndicator = &indicator.object();
    }
    if (screens.infrastructure.IsValid())
        TutorialButton::Mark(ActionButton(hud, "BaseButton", "hud_base", {1, 1}, {-20, -240}, {300, 96},
                                          Bind(view, &VehiclesQueueView::ShowInfrastructureView))
                                 .sceneObject());
    if (screens.journal.IsValid()) {
        UiBuilder journal = ScreenStyle::Button(hud, "JournalButton", "hud_journal", {1, 1}, {-20, -350}, {300, 96});
        journal.Add<ButtonShowView>().view = screens.journal;
    }
    if (screens.shop.IsValid()) {
        UiBuilder shop = ScreenStyle::Button(hud, "ShopButton", "hud_shop", {1, 1}, {-20, -460}, {300, 96});
        shop.Add<ButtonShowView>().view = screens.shop;
    }
}

// The popup's lines top down, each below the last.
class Column {
public:
    Column(const UiBuilder& panel, float top) : panel(panel), y(-top) {}
    engine::UI::Text& Line(const std::string& name, float height, int fontSize = 40) {
        auto& text = ScreenStyle::TextAt(panel, name, "", {0.5f, 1}, {0, y}, {720, height}, fontSize,
                                         engine::TextAnchor::MiddleCenter, Color::Black());
        y -= height + 6;
        return text;
    }
    engine::UI::Button& Action(const std::string& name, const std::string& key, std::function<void()> action) {
        auto& button = ActionButton(panel, name, key, {0.5f, 1}, {0, y - 8}, {680, 100}, std::move(action));
        y -= 100 + 22;
        return button;
    }

private:
    UiBuilder panel;
    float y;
};

SceneObject& BuildSpeedUpPopup(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(HudTemplate::SpeedUpName, 10, parent);
    auto& view = canvas.Add<QueueSpeedUpView>();
    view.viewName = "QueueSpeedUp";

    UiBuilder panel = ScreenStyle::Popup(canvas, {800, 960});
    Column column(panel, 30);
    view.dayText = &column.Line("Day", 70, 56);
    view.queueState = &column.Line("QueueState", 56);
    view.nextText = &column.Line("Next", 56);
    view.checkedText = &column.Line("Checked", 56);
    view.limitText = &column.Line("Limit", 56);
    view.speedUpButton = &column.Action("SpeedUpButton", "hud_speedUp", Bind(view, &QueueSpeedUpView::SpeedUp));
    view.upgradeText = &column.Line("Upgrade", 56);
    view.upgradeCostText = &column.Line("UpgradeCost", 50, 36);
    column.Action("UpgradeQueueButton", "hud_upgradeQueue", Bind(view, &QueueSpeedUpView::UpgradeQueue));
    ActionButton(panel, "SpeedUpCloseButton", "settings_close", {0.5f, 0}, {0, 30}, {320, 90},
                 Bind(view, &BaseView::CloseView, false));
    return canvas.object();
}

}  // namespace

VehiclesQueueView& HudTemplate::Build(const HudScreens& screens, VehicleQueueControler* queue) {
    UiBuilder hud = ScreenStyle::ViewCanvas(Name, 0, nullptr);
    // Added first so the buttons' handlers can hold it; it wakes only when the build ends.
    auto& view = hud.Add<VehiclesQueueView>();
    view.viewName = Name;
    view.sfx = SFXLibrary::Shared();
    view.queueControler = queue;
    view.levelData = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    view.speedUpView = screens.speedUp;
    view.inspectionViewPrefab = screens.inspection;
    view.dailysView = screens.dailys;
    view.infrastructureViewPrefab = screens.infrastructure;
    view.levelUpViewPrefab = screens.levelUp;
    view.inHouseAdPanel = screens.inHouseAdPanel;
    if (screens.inHouseAdPanel.IsValid()) view.adsList = engine::Resources::Load<InHouseAdsList>("InHouseAdsList");

    DatePanel(hud, view);
    LevelUpTemplate::LevelPanel(hud);
    QueuePanel(hud, view);
    InspectionButtons(hud, view);
    ScreenButtons(hud, screens, view);
    CurrencyTemplate::Build(hud, screens.shop);
    return view;
}

engine::Template HudTemplate::SpeedUpPopup() { return engine::Template(SpeedUpName, BuildSpeedUpPopup); }
