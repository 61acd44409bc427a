#include "game/UI/Level/LevelUpTemplate.h"

#include <string>

#include "game/Audio/SFXLibrary.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Equipment/ItemsList.h"
#include "game/PlayerLevelData.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/Level/LevelPanel.h"
#include "game/UI/Level/LevelUpView.h"
#include "game/UI/LocalizedTMP.h"
#include "game/UI/Icons/GameIcons.h"
#include "game/UI/Quests/QuestIcons.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Image.h"
#include "engine/UI/SpriteFactory.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr glm::vec2 LineSize{800, 88};
constexpr int LinesShown = 6;  // the longest list of the level table, unshrunk

SceneObject& BuildLine(SceneObject* parent) {
    UiBuilder line(SceneObject::Create<engine::UI::RectTransform>("LevelUpRewardPanel", parent));
    line.At({0.5f, 1}, {0, 0}, LineSize);
    auto& panel = line.Add<LevelUpRewardPanel>();
    panel.moneySprite = GameIcons::Get("currency_money");
    panel.premiumSprite = GameIcons::Get("currency_premium");
    UiBuilder back = line.Child("Back");
    back.Stretch(0, 6, 0, 0).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::RowOdd).Sliced();
    UiBuilder icon = back.Child("Icon");
    icon.At({0, 0.5f}, {14, 0}, {72, 72}).Image(nullptr, Color::White(), false);
    panel.icon = &icon.Get<engine::UI::Image>();
    panel.label = &ScreenStyle::TextAt(back, "Label", "", {0, 0.5f}, {110, 0}, {250, 76}, 30, TextAnchor::MiddleLeft,
                                       Palette::Faint);
    panel.rewardText = &ScreenStyle::TextAt(back, "RewardText", "", {1, 0.5f}, {-20, 0}, {400, 76}, 32,
                                            TextAnchor::MiddleRight);
    return line.object();
}

SceneObject& BuildScreen(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(LevelUpTemplate::Name, 20, parent);
    auto& view = canvas.Add<LevelUpView>();
    view.viewName = "LevelUp";
    view.levelData = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    view.itemsList = engine::Resources::Load<ItemsList>("ItemsList");
    view.buildingsList = engine::Resources::Load<BuildingsList>("BuildingsList");
    view.sfx = SFXLibrary::Shared();
    view.rewardPanel = LevelUpTemplate::RewardLine();

    UiBuilder panel = ScreenStyle::Popup(canvas, {920, 900});
    UiBuilder title = panel.Child("Title");
    title.At({0.5f, 1}, {0, -30}, {840, 90}).Text("lvu_title", 64, TextAnchor::MiddleCenter, Palette::Good);
    title.Add<LocalizedTMP>().stringID = "lvu_title";
    view.levelText = &ScreenStyle::TextAt(panel, "LevelText", "", {0.5f, 1}, {0, -130}, {840, 64}, 40);
    UiBuilder holder = panel.Child("RewardsHolder");
    holder.At({0.5f, 1}, {0, -220}, {LineSize.x, LinesShown * LineSize.y});
    view.rewardsHolder = &holder.object();
    ScreenStyle::Button(panel, "LevelUpContinueButton", "lvu_continue", {0.5f, 0}, {0, 36}, {360, 96},
                        Bind(view, &BaseView::CloseView, false));
    return canvas.object();
}

}  // namespace

engine::Template LevelUpTemplate::Screen() { return engine::Template(Name, BuildScreen); }
engine::Template LevelUpTemplate::RewardLine() { return engine::Template("LevelUpRewardPanel", BuildLine); }

void LevelUpTemplate::LevelPanel(const UiBuilder& hud) {
    UiBuilder panel = hud.Child("LevelPanel");
    panel.At({0, 1}, {20, -176}, {320, 120}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Backing).Sliced();
    auto& level = panel.Add<::LevelPanel>();
    level.levelData = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    UiBuilder badge = panel.Child("LevelImage");
    badge.At({0, 0.5f}, {10, 0}, {100, 100}).Image(QuestIcons::Get("level_1"), Color::White(), false);
    level.levelImage = &badge.Get<engine::UI::Image>();
    UiBuilder caption = panel.Child("Caption");
    caption.At({0, 1}, {120, -8}, {110, 50}).Text("hud_level", 30, TextAnchor::MiddleLeft, Color::White());
    caption.Add<LocalizedTMP>().stringID = "hud_level";
    level.level = &ScreenStyle::TextAt(panel, "Level", "", {1, 1}, {-12, -6}, {76, 56}, 44, TextAnchor::MiddleRight,
                                       Palette::Gold);
    UiBuilder track = panel.Child("LevelBar");
    track.At({0, 0}, {120, 12}, {188, 40}).Image(SpriteFactory::RoundedRect(32, 32, 8), Palette::Track).Sliced();
    UiBuilder fill = track.Child("Fill");
    fill.Stretch().Image(SpriteFactory::Solid(), Palette::Good).Filled(engine::UI::FillMethod::Horizontal, 0);
    level.levelSlider = &fill.Get<engine::UI::Image>();
    level.expText = &ScreenStyle::TextAt(fill, "ExpText", "", {0.5f, 0.5f}, {0, 0}, {188, 40}, 27,
                                         TextAnchor::MiddleCenter, Color::White());
}
