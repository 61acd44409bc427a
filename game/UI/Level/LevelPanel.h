#pragma once
// LevelPanel: the HUD's player level, the experience within it as a bar and a count, and the
// level's picture; it follows every experience change.
#include <memory>

#include "game/PlayerLevelData.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class LevelPanel : public engine::Component {
public:
    std::shared_ptr<const PlayerLevelData> levelData;
    engine::Ref<engine::UI::Text> level;
    engine::Ref<engine::UI::Text> expText;
    engine::Ref<engine::UI::Image> levelSlider;  // filled image
    engine::Ref<engine::UI::Image> levelImage;

    void Refresh();

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override { expChanged.Reset(); }

private:
    engine::Subscription expChanged;
};
