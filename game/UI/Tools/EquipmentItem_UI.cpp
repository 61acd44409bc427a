#include "game/UI/Tools/EquipmentItem_UI.h"

#include "game/Tutorial/TutorialButton.h"
#include "game/UI/Documents/DocumentSprites.h"

#include "game/GameState/Events.h"
#include "engine/Core/Context.h"
#include "engine/UI/Button.h"

namespace {

struct EquipmentItemUIStatics {
    engine::Signal<EquipmentItem_UI*> clicked;
};

}  // namespace

engine::Signal<EquipmentItem_UI*>& EquipmentItem_UI::Clicked() {
    return engine::Context::Current().Get<EquipmentItemUIStatics>().clicked;
}

void EquipmentItem_UI::Awake() {
    repaired = Events::ItemRepaired.Subscribe([this](std::shared_ptr<Item> i) { OnItemRepaired(i); });
    upgraded = Events::ItemUpgraded.Subscribe([this](std::shared_ptr<Item> i) { OnItemRepaired(i); });
    if (auto* button = GetComponent<engine::UI::Button>()) buttonClick = button->onClick.Subscribe([this] { Click(); });
}

void EquipmentItem_UI::Init(std::shared_ptr<Item> tool) {
    item = std::move(tool);
    // A tutorial step points at the button of a given tool.
    if (auto* marker = GetComponentInChildren<TutorialButton>(true); marker && item)
        marker->btnName = item->definition.Name();
    UpdateVisuals();
}

void EquipmentItem_UI::UpdateVisuals() {
    if (!item) return;
    float p = item->GetDurabilityPercent();
    bool broken = p == 0.0f;
    if (durability) {
        durability->fillAmount = broken ? 0.0f : p;
        if (!broken) {
            double wide = p;
            durability->color = wide < 0.33 ? badDurabilityColor
                                : wide < 0.67 ? mediumDurabilityColor
                                              : goodDurabilityColor;
        }
    }
    if (brokenIndicator) brokenIndicator->SetActive(broken);
    // The picture of the tool at its level; a name without art keeps the placeholder.
    if (icon)
        if (auto picture = DocumentSprites::Get(item->Level().sprite)) icon->sprite = picture;
}

void EquipmentItem_UI::Click() { Clicked().Raise(this); }

void EquipmentItem_UI::OnItemRepaired(const std::shared_ptr<Item>& changed) {
    if (changed && changed == item) UpdateVisuals();
}
