#pragma once
// WarehouseSlotUI: one place of the warehouse, the prison or the transport on the storage
// screen. A tap selects a stored slot; a drag carries its icon above the other slots and drops it
// on the store (left half of the screen) or the transport (right half).
//
// A slot knows the list and index it shows, so a move takes exactly that entry out of its list;
// the lists are numbered again at every refresh.
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "game/Utility/Save/StorageSlot.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Sprite.h"

class ContrabandTypesList;
class WarehouseView;

// Where a shown slot lives in the save record.
enum class StorageList { Warehouse, Prison, Transport };
struct SlotPlace {
    StorageList list = StorageList::Warehouse;
    int index = -1;  // -1: an empty place
};

class WarehouseSlotUI : public engine::Component,
                        public engine::UI::IPointerDownHandler,
                        public engine::UI::IPointerUpHandler,
                        public engine::UI::IBeginDragHandler,
                        public engine::UI::IDragHandler,
                        public engine::UI::IEndDragHandler {
public:
    std::shared_ptr<const ContrabandTypesList> contrabands;
    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Image> background;
    std::shared_ptr<const engine::UI::Sprite> inmateBGEmpty;
    std::shared_ptr<const engine::UI::Sprite> inmateBGOccupied;
    std::shared_ptr<const engine::UI::Sprite> lockedSprite;
    std::optional<StorageSlot> slot;  // none: an empty place
    bool dragging = false;
    engine::Ref<engine::UI::RectTransform> rectTransform;  // the icon's
    glm::vec2 startPos{0.0f};
    engine::Ref<WarehouseView> view;

    void Init(std::optional<StorageSlot> shown, WarehouseView* owner, SlotOccupation style, bool locked,
              SlotPlace shownPlace = {});
    const SlotPlace& place() const { return slotPlace; }

    void OnPointerDown(engine::UI::PointerEventData& data) override;
    void OnPointerUp(engine::UI::PointerEventData& data) override;
    void OnBeginDrag(engine::UI::PointerEventData& data) override;
    void OnDrag(engine::UI::PointerEventData& data) override;
    void OnEndDrag(engine::UI::PointerEventData& data) override;

protected:
    void Start() override;

private:
    void ShowIcon(const std::shared_ptr<const engine::UI::Sprite>& sprite, bool nativeSize);

    SlotPlace slotPlace;
};
