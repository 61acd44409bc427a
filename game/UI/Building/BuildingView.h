#pragma once
// BuildingView: one building's screen: picture, level track, effect and next-level gain, and the
// upgrade with its price and time or its unmet requirements. While an upgrade runs it shows the
// progress with a rewarded-ad speed-up and a premium finish-now; at the last level only a note.
// Money short for an upgrade opens the currency shop (when the screen has one).
#include <memory>
#include <optional>

#include "game/Audio/SFXLibrary.h"
#include "game/Buildings/Building.h"
#include "game/PlayerLevelData.h"
#include "game/UI/BaseView.h"
#include "game/Utility/PrefabsPool.h"
#include "engine/Core/Signal.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

class BuildingView : public BaseView {
public:
    std::shared_ptr<const PlayerLevelData> playerLevel;
    std::shared_ptr<const SFXLibrary> sfxLib;
    engine::Template shopView;  // the currency shop; unset: a refused upgrade opens nothing
    engine::Ref<engine::UI::Image> buildingImage;
    engine::Ref<engine::UI::Text> nameLabel, descriptionText, effectText, levelText, upgradeRequirementText;
    engine::Ref<engine::SceneObject> upgradePanel;
    engine::Ref<engine::UI::Text> costText, timeText;
    engine::Ref<engine::UI::Button> upgradeButton;
    engine::Ref<engine::UI::Text> instantUpgradeCostText;
    engine::Ref<engine::SceneObject> inProgressPanel;
    engine::Ref<engine::UI::Image> progressSlider;
    engine::Ref<engine::UI::Text> progressText;
    engine::Ref<engine::SceneObject> lvlMaxPanel;
    engine::Ref<engine::UI::Image> levelSlider;
    engine::Ref<engine::UI::RectTransform> dotsHolder;
    engine::Template dot;  // an Image on its root
    std::shared_ptr<const engine::UI::Sprite> goldDot, notGoldDot;
    engine::Ref<engine::UI::Button> spedUpButton;
    engine::Color whiteColor = engine::Color::White();
    engine::Color redColor{0.8f, 0.22f, 0.2f, 1};
    std::shared_ptr<Building> building;

    void Init(std::shared_ptr<Building> shown);  // called by the opener right after creation
    void RefreshUI();
    void BuildingUpgraded(const std::shared_ptr<Building>& leveled);

    // Button actions
    void Upgrade();
    void SpeedUp();
    void AdWatched();  // the rewarded ad's reward
    void FinishNow();

    // The number the effect and next-level texts are formatted with.
    static float EffectValue(const BuildingDefinition& def);
    static float NextLevelGain(BuildingBonusType type, float nextBonusValue);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTexts(const BuildingDefinition& def);
    void ShowPanels();
    void ShowUpgradeOffer();
    void ShowLevelTrack();

    std::optional<PrefabsPool<engine::UI::Image>> dots;
    engine::Subscription leveledUp;
};
