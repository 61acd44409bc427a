#pragma once
// ReportPanelField: one checklist row: its number, the item's name and the player's mark, a
// toggle that starts set (correct) and that the player clears for an item he finds wrong. The
// row's FieldComparison is the one in the inspection record, so a mark is saved with it.
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "game/UI/Controls/TwoImageToggle.h"
#include "game/Utility/Save/FieldComparison.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Sprite.h"
#include "engine/UI/Text.h"

class ReportPanelField : public engine::Component {
public:
    engine::Ref<TwoImageToggle> toggle;
    engine::Ref<engine::UI::Text> indexText;
    engine::Ref<engine::UI::Text> labelText;
    engine::Ref<engine::SceneObject> onStateImage;
    engine::Ref<engine::SceneObject> offStateImage;
    engine::Ref<engine::UI::Image> bg;
    std::shared_ptr<const engine::UI::Sprite> oddBg;   // rows numbered 1, 3, 5 ...
    std::shared_ptr<const engine::UI::Sprite> evenBg;  // rows numbered 2, 4, 6 ...
    std::shared_ptr<FieldComparison> comparison;
    std::shared_ptr<const SFXLibrary> sfx;

    void Init(int index, std::shared_ptr<FieldComparison> comparison);  // index from 0 within its numbering
    void ToggleClicked(bool state);  // the player's mark
    void SetCorrect();               // the mark becomes the truth, silently
    void UpdateImage();              // toggle sprite and state images follow the mark

protected:
    void Awake() override;  // binds the toggle's change event

private:
    engine::Subscription toggled;
};
