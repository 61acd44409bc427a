#pragma once
// QuestPanel: one quest record on the quest board: icon, description, progress and reward, and
// one of three states (in progress, collect, collected).
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "game/Quests/QuestData.h"
#include "game/Quests/QuestsList.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class DailysView;

class QuestPanel : public engine::Component {
public:
    std::shared_ptr<const SFXLibrary> sfx;
    std::shared_ptr<const QuestsList> questsList;
    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Text> description;
    engine::Ref<engine::UI::Text> progressText;
    engine::Ref<engine::UI::Text> rewardText;
    engine::Ref<engine::UI::Image> progressSlider;  // filled image
    engine::Ref<engine::SceneObject> collectButton;
    engine::Ref<engine::SceneObject> inProgressButton;
    engine::Ref<engine::SceneObject> collectedLabel;
    std::shared_ptr<QuestData> questData;
    std::shared_ptr<Quest> quest;
    engine::Ref<DailysView> view;

    void Init(std::shared_ptr<QuestData> data, DailysView* owner);
    void RefreshButton();
    void CollectReward();  // pays once
};
