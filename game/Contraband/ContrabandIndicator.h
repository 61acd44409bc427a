#pragma once
// ContrabandIndicator: the on-screen marker of one hidden placement. It follows the placement
// on screen, fades in while the flashlight searches it, shows the surface's remaining health once
// revealed, and tells the searcher when it is tapped.
#include <memory>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/Camera.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Sprite.h"

class Contraband;

class ContrabandIndicator : public engine::Component {
public:
    static engine::Signal<ContrabandIndicator*>& OnClick();  // the tapped indicator

    engine::Ref<engine::UI::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::UI::Image>> damageImages;  // fill = remaining health
    engine::Ref<Contraband> focusedContraband;
    engine::Ref<engine::UI::Image> iconImage;
    std::shared_ptr<const engine::UI::Sprite> normalIcon, damagedIcon, takenOutIcon;
    engine::Ref<engine::Camera> cam;  // runtime: the main camera

    void UpdateVisuals(Contraband* contraband);  // binds it and shows its search state
    void Clicked();                              // the marker's button

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowDamage(bool shown, float fill);
    void SetIcon(const std::shared_ptr<const engine::UI::Sprite>& sprite);

    engine::Subscription buttonClick;
};
