/*
 * Shows one storage place and turns pointer events on it into calls on the owning WarehouseView,
 * which does the changes to the stored lists. Slots are pooled, so Init runs again at each refresh
 * and sets both the look and the place the slot stands for. A drag moves only the icon, out to the
 * view's root and back again, and the dragging flag keeps a release during it from also selecting
 * the slot.
 */
#include "game/UI/Warehouse/WarehouseSlotUI.h"

#include "game/Contraband/ContrabandTypesList.h"
#include "game/UI/Icons/GameIcons.h"
#include "game/UI/Warehouse/WarehouseView.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/PointerEventData.h"

void WarehouseSlotUI::Start() {
    if (!icon) return;
    rectTransform = icon->sceneObject().GetTransform<engine::UI::RectTransform>();
    // The icon's resting position, restored after every drag.
    if (rectTransform) startPos = rectTransform->anchoredPosition;
}

void WarehouseSlotUI::Init(std::optional<StorageSlot> shown, WarehouseView* owner, SlotOccupation style, bool locked,
                           SlotPlace shownPlace) {
    slot = shown;
    view = owner;
    // An empty place keeps its list but loses its index: {Transport, 3} without a slot becomes
    // {Transport, -1}.
    slotPlace = shown ? shownPlace : SlotPlace{shownPlace.list, -1};
    if (locked) {
        ShowIcon(lockedSprite, true);  // a stored slot in a locked place shows as locked too
    } else if (slot && slot->occupation == SlotOccupation::Contraband) {
        if (background) background->SetEnabled(true);
        ShowIcon(contrabands ? GameIcons::Get(contrabands->Get(slot->contrabandType).icon) : nullptr, true);
    } else if (slot && slot->occupation == SlotOccupation::Inmate) {
        if (background) background->SetEnabled(false);
        ShowIcon(inmateBGOccupied, true);
    } else if (!slot && style == SlotOccupation::Inmate) {
        if (background) background->SetEnabled(false);
        ShowIcon(inmateBGEmpty, false);
    } else if (!slot && style == SlotOccupation::Contraband) {
        if (background) background->SetEnabled(true);
        if (icon) icon->sceneObject().SetActive(false);
    }
    // Any other occupation or style keeps the look it had.
}

void WarehouseSlotUI::ShowIcon(const std::shared_ptr<const engine::UI::Sprite>& sprite, bool nativeSize) {
    if (!icon) return;
    icon->sceneObject().SetActive(true);
    icon->sprite = sprite;
    if (nativeSize) icon->SetNativeSize();
}

void WarehouseSlotUI::OnPointerDown(engine::UI::PointerEventData&) {}

void WarehouseSlotUI::OnPointerUp(engine::UI::PointerEventData&) {
    if (slot && !dragging && view) view->SelectSlot(this);
}

void WarehouseSlotUI::OnBeginDrag(engine::UI::PointerEventData&) {
    if (!slot || !icon || !view) return;
    dragging = true;
    // Under the view's root the icon draws above every slot.
    icon->sceneObject().SetParent(&view->sceneObject(), true);
}

void WarehouseSlotUI::OnDrag(engine::UI::PointerEventData& data) {
    if (!dragging || !icon) return;
    icon->sceneObject().transform().SetPosition({data.position.x, data.position.y, 0.0f});
}

void WarehouseSlotUI::OnEndDrag(engine::UI::PointerEventData& data) {
    if (!dragging) return;
    dragging = false;
    // The icon returns to its slot before DropSlot runs, because a drop that moves an entry
    // refreshes the slots and may give this one new content.
    if (icon) icon->sceneObject().SetParent(&sceneObject(), false);
    if (view) view->DropSlot(*this, data.position.x);
    if (icon) {
        // Done whether or not the drop was accepted, so a refused drag snaps back as well.
        if (auto* rect = icon->sceneObject().GetTransform<engine::UI::RectTransform>()) rect->anchoredPosition = startPos;
    }
}
