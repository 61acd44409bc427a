#pragma once
// WarehouseView: the warehouse or the prison (showPrison) beside the one transport. The player
// moves slots between the shown store and the transport (dragging, or the two fill buttons),
// sends the transport, and may shorten a running one by a rewarded ad or finish it for premium
// currency. The payout on arrival is the save controller's; this screen refreshes on it.
//
// The store lies on the left half of the screen and the transport on the right half: a drop
// right of the middle loads the transport, anything else unloads it.
#include <memory>

#include "game/Contraband/ContrabandTypesList.h"
#include "game/UI/BaseView.h"
#include "game/UI/Warehouse/WarehouseSlotUI.h"
#include "game/Utility/PrefabsPool.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Sprite.h"
#include "engine/UI/Text.h"

class WarehouseView : public BaseView {
public:
    std::shared_ptr<const ContrabandTypesList> contrabands;
    engine::Ref<engine::UI::Image> background;
    std::shared_ptr<const engine::UI::Sprite> warehouseBG;
    std::shared_ptr<const engine::UI::Sprite> prisonBG;
    engine::Ref<engine::SceneObject> warehouseLabel;
    engine::Ref<engine::SceneObject> prisonLabel;
    engine::Ref<engine::SceneObject> transportStorageObj;  // the loading area
    engine::Ref<engine::SceneObject> transportTimeObj;     // the transport under way
    engine::Ref<engine::UI::Text> transportFinishCost;
    engine::Template slot;  // a WarehouseSlotUI
    engine::Ref<engine::UI::Text> itemName;
    engine::Ref<engine::SceneObject> storageItemsHolder;
    engine::Ref<engine::SceneObject> policeItemsHolder;  // the transport's slots
    std::shared_ptr<const engine::UI::Sprite> selectedSlotSprite;
    std::shared_ptr<const engine::UI::Sprite> normalSlotSprite;
    engine::Ref<engine::UI::Text> transportTimeText;
    engine::Ref<engine::UI::Image> trasportProgressSlider;
    engine::Ref<engine::UI::Text> moneyText;
    engine::Ref<engine::UI::Text> transportDurationText;
    bool showPrison = false;  // set by the opener before the first frame
    engine::Ref<engine::UI::Button> speedUpButton;

    // Button actions
    void StartTransport();
    void SwitchToTransport();  // fill the transport from the front of the shown store
    void SwitchToStorage();    // unload the transport into the stores
    void SpeedUp();
    void Finish();             // premium finish

    void SelectSlot(WarehouseSlotUI* chosen);
    void RefreshUI();
    void RefreshIcons();
    void AdWatched();
    void DropSlot(const WarehouseSlotUI& dropped, float pointerX);  // the end of a drag

    float transportTime() const { return transportSeconds; }  // of the present load
    const PrefabsPool<WarehouseSlotUI>* slots() const { return pool.get(); }
    WarehouseSlotUI* selected() const { return selectedSlot.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    void FillStore();
    void FillTransport();
    WarehouseSlotUI* NextSlot(engine::SceneObject* holder);

    std::unique_ptr<PrefabsPool<WarehouseSlotUI>> pool;
    engine::Ref<WarehouseSlotUI> selectedSlot;
    float transportSeconds = 0.0f;
    engine::Subscription transportFinished;
};
