#include "game/UI/Building/BuildingTemplate.h"

#include "game/Audio/SFXLibrary.h"
#include "game/PlayerLevelData.h"
#include "game/UI/Building/BuildingView.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/Shop/ShopTemplate.h"
#include "engine/Resources/Resources.h"
#include "game/UI/UpgradeScreenParts.h"
#include "game/UI/BaseView.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;
using P = UpgradeScreenParts;

namespace {

constexpr float DotSize = 44;

void LevelTrack(const UiBuilder& panel, BuildingView& view) {
    UiBuilder track(panel.object());
    view.levelSlider = &P::Bar(panel, "LevelTrack", {0, 1}, {560, -250}, {860, 20}, Palette::Gold, &track);
    UiBuilder holder = track.Child("Dots");
    holder.Stretch();
    holder.Add<LayoutOverlap>();  // the dots sit on the track
    view.dotsHolder = &holder.rect();
    view.dot = engine::Template("LevelDot", [](SceneObject* parent) -> SceneObject& {
        UiBuilder dot(SceneObject::Create<engine::UI::RectTransform>("LevelDot", parent));
        dot.At({0, 0.5f}, {0, 0}, {DotSize, DotSize}).Pivot({0.5f, 0.5f}).Image(SpriteFactory::Circle(64), Palette::Gold, false);
        return dot.object();
    });
    view.goldDot = SpriteFactory::Circle(64);
    view.notGoldDot = SpriteFactory::Ring(64, 10);
}

void UpgradeOffer(const UiBuilder& area, BuildingView& view) {
    UiBuilder offer = area.Child("UpgradePanel");
    offer.Stretch();
    view.upgradePanel = &offer.object();
    P::Caption(offer, "PriceCaption", "cmn_price", {0, 1}, {20, -20}, {240, 60}, 40);
    P::PriceIcon(offer, "MoneyIcon", {0, 1}, {270, -26}, "currency_money");
    view.costText = &P::Value(offer, "Cost", {0, 1}, {330, -20}, {260, 60}, 44);
    P::Caption(offer, "TimeCaption", "cmn_time", {0, 1}, {20, -90}, {240, 60}, 40);
    view.timeText = &P::Value(offer, "Time", {0, 1}, {270, -90}, {320, 60}, 44);
    view.upgradeButton = &P::Action(offer, "UpgradeButton", "bld_upgrade", {1, 1}, {-20, -20}, {520, 120},
                                 Bind(view, &BuildingView::Upgrade));
    view.upgradeRequirementText = &P::Value(offer, "Requirement", {0, 0}, {20, 10}, {1340, 110}, 34,
                                         TextAnchor::MiddleLeft, Palette::Bad);
}

void UpgradeProgress(const UiBuilder& area, BuildingView& view) {
    UiBuilder running = area.Child("InProgressPanel");
    running.Stretch();
    view.inProgressPanel = &running.object();
    view.progressSlider = &P::Bar(running, "Progress", {0.5f, 1}, {0, -20}, {1340, 40}, Palette::Good);
    P::Caption(running, "TimeLeftCaption", "cmn_timeLeft", {0, 1}, {20, -80}, {420, 70}, 40);
    view.progressText = &P::Value(running, "TimeLeft", {0, 1}, {450, -80}, {400, 70}, 44);
    view.spedUpButton = &P::Action(running, "SpeedUpButton", "bld_speedUp", {0, 0}, {20, 20}, {640, 110},
                                Bind(view, &BuildingView::SpeedUp));
    P::FinishNowButton(running, "FinishNowButton", {1, 0}, {-20, 20}, {640, 110}, Bind(view, &BuildingView::FinishNow),
                    view.instantUpgradeCostText);
}

SceneObject& BuildBuildingScreen(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas("BuildingView", 20, parent);
    auto& view = canvas.Add<BuildingView>();
    view.viewName = "Building";
    view.shopView = ShopTemplate::Shop();
    view.keepPreviousView = true;  // the base stays in view behind the popup
    view.playerLevel = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    view.sfxLib = SFXLibrary::Shared();
    view.redColor = Palette::Bad;
    view.whiteColor = Palette::Ink;  // prices are written on paper

    UiBuilder panel = ScreenStyle::Popup(canvas, {1500, 960});
    view.nameLabel = &P::Value(panel, "Name", {0, 1}, {60, -30}, {1000, 90}, 60);
    P::CloseButton(panel, "BuildingCloseButton", view);
    UiBuilder picture = panel.Child("Picture");
    picture.At({0, 1}, {60, -150}, {420, 420}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Bar).Sliced();
    UiBuilder image = picture.Child("Image");
    image.Stretch(20, 20, 20, 20).Image(SpriteFactory::Solid(), Color::White(), false);
    view.buildingImage = &image.Get<engine::UI::Image>();

    P::Caption(panel, "LevelCaption", "cmn_level", {0, 1}, {540, -150}, {260, 70}, 44);
    view.levelText = &P::Value(panel, "Level", {0, 1}, {810, -150}, {160, 70}, 52);
    LevelTrack(panel, view);
    view.effectText = &P::Value(panel, "Effect", {0, 1}, {540, -310}, {900, 80}, 42);
    view.descriptionText = &P::Value(panel, "Description", {0, 1}, {540, -400}, {900, 160}, 36, TextAnchor::UpperLeft,
                                  Palette::Faint);

    UiBuilder area = panel.Child("OfferArea");
    area.At({0.5f, 0}, {0, 40}, {1380, 320});
    UpgradeOffer(area, view);
    UpgradeProgress(area, view);
    UiBuilder top = area.Child("LvlMaxPanel");
    top.Stretch();
    view.lvlMaxPanel = &top.object();
    P::Caption(top, "MaxLevel", "bld_maxLevel", {0.5f, 0.5f}, {0, 0}, {1200, 100}, 52, TextAnchor::MiddleCenter, Palette::Good);
    view.inProgressPanel->SetActive(false);
    view.lvlMaxPanel->SetActive(false);
    return canvas.object();
}

}  // namespace

engine::Template BuildingTemplate::Screen() { return engine::Template("BuildingView", BuildBuildingScreen); }
