#include "game/Contraband/ContrabandIndicator.h"

#include "game/Contraband/Contraband.h"
#include "engine/Core/Context.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"

namespace {

struct ContrabandIndicatorStatics {
    engine::Signal<ContrabandIndicator*> onClick;
};

}  // namespace

engine::Signal<ContrabandIndicator*>& ContrabandIndicator::OnClick() {
    return engine::Context::Current().Get<ContrabandIndicatorStatics>().onClick;
}

void ContrabandIndicator::Awake() {
    if (auto* button = GetComponent<engine::UI::Button>()) buttonClick = button->onClick.Subscribe([this] { Clicked(); });
    cam = engine::Camera::main();
}

void ContrabandIndicator::Update() {
    if (!cam || !focusedContraband) return;
    glm::vec3 screen = cam->WorldToScreenPoint(focusedContraband->transform().position());
    transform().SetPosition(glm::vec3(screen.x, screen.y, 0.0f));
}

void ContrabandIndicator::Clicked() { OnClick().Raise(this); }

void ContrabandIndicator::UpdateVisuals(Contraband* contraband) {
    focusedContraband = contraband;
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (!contraband || !contraband->data) return;
    const ContrabandData& data = *contraband->data;
    // Until revealed the marker only shows progress: the beam's press on the hiding place must
    // reach the world under it, not count as a press on the interface.
    if (canvasGroup) canvasGroup->blocksRaycasts = data.foundPercent >= 1.0f;
    if (data.foundPercent < 1.0f) {
        ShowDamage(false, 0.0f);
        // Untouched placements keep an invisible marker, so progress can show without a rebuild.
        if (canvasGroup) canvasGroup->alpha = data.foundPercent > 0.0f ? 0.5f + 0.5f * data.foundPercent : 0.0f;
        SetIcon(normalIcon);
    } else if (data.health > 0.0f) {
        ShowDamage(true, data.health / 100.0f);
        SetIcon(normalIcon);
    } else {
        ShowDamage(false, 0.0f);
        SetIcon(data.wasTakenOut ? takenOutIcon : damagedIcon);
    }
}

void ContrabandIndicator::ShowDamage(bool shown, float fill) {
    for (auto& image : damageImages) {
        if (!image) continue;
        image->sceneObject().SetActive(shown);
        if (shown) image->fillAmount = fill;
    }
}

void ContrabandIndicator::SetIcon(const std::shared_ptr<const engine::UI::Sprite>& sprite) {
    if (iconImage) iconImage->sprite = sprite;
}
