/*
 * Edits the warehouse, prison and transport lists in the save record and redraws the slots from
 * them after each change. Buttons and drops move entries, then RefreshIcons hands out the pooled
 * slots again, first to the store and then to the transport. Filling the transport also works out
 * transportSeconds, which StartTransport turns into an end timestamp, so a refresh must come
 * before a start. While storageInTransport is set, the moves do nothing and Update shows the
 * countdown, until TransportFinished triggers a full redraw.
 */
#include "game/UI/Warehouse/WarehouseView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/ADS/AdsController.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Platform/Screen.h"

namespace {

// Returns the live list in the save record, so a push or erase through it changes the save data
// directly.
std::vector<StorageSlot>& ListOf(StorageList list) {
    SaveData& save = GameState::saveData();
    switch (list) {
        case StorageList::Prison: return save.prisonStorage;
        case StorageList::Transport: return save.transportStorage;
        case StorageList::Warehouse: break;
    }
    return save.contrabandStorage;
}

// An inmate goes home to the prison, anything else to the warehouse.
StorageList HomeOf(const StorageSlot& slot) {
    return slot.occupation == SlotOccupation::Inmate ? StorageList::Prison : StorageList::Warehouse;
}

// The index must lie inside the source list; nothing is checked here, so callers test it first.
void MoveToEnd(const SlotPlace& from, StorageList to) {
    std::vector<StorageSlot>& source = ListOf(from.list);
    const auto at = source.begin() + from.index;
    // A copy, because the erase would leave a reference pointing at the wrong entry or past the
    // end.
    const StorageSlot moved = *at;
    source.erase(at);
    ListOf(to).push_back(moved);
}

void SetText(const engine::Ref<engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void WarehouseView::Awake() {
    BaseView::Awake();
    // The pool must exist before Start, whose RefreshUI draws slots from it.
    pool = std::make_unique<PrefabsPool<WarehouseSlotUI>>(slot);
    transportFinished = Events::TransportFinished.Subscribe([this] { RefreshUI(); });
}

void WarehouseView::OnDestroy() { transportFinished.Reset(); }

void WarehouseView::Start() { RefreshUI(); }

void WarehouseView::Update() {
    if (GameState::saveData().storageInTransport) ShowCountdown();
}

void WarehouseView::ShowCountdown() {
    const SaveData& save = GameState::saveData();
    const int64_t now = TimeUtility::Now();
    const int64_t left = save.transportEndTimestamp - now;
    SetText(transportTimeText, TimeUtility::FormatTimeWithLetters(left));
    // Equal start and end read as done rather than dividing by zero.
    if (trasportProgressSlider)
        trasportProgressSlider->fillAmount = TimeUtility::InverseLerp(save.transportStartTimestamp, save.transportEndTimestamp, now);
    // The price is worked out from the remaining time by the same formula that Finish charges, so
    // it follows the countdown.
    SetText(transportFinishCost, std::to_string(GameConfig::Instance().CalculateTimeSkipCost(TimeUtility::ToSeconds(left))));
}

void WarehouseView::RefreshUI() {
    const bool underWay = GameState::saveData().storageInTransport;
    Show(transportStorageObj, !underWay);
    Show(transportTimeObj, underWay);
    if (background) background->sprite = showPrison ? prisonBG : warehouseBG;
    Show(warehouseLabel, !showPrison);
    Show(prisonLabel, showPrison);
    // Usable only if an ad is loaded at the moment of the refresh.
    if (speedUpButton) speedUpButton->SetInteractable(AdsController::IsRewardedLoaded());
    RefreshIcons();
    // Drawn at once so the newly shown labels do not hold old text until the next Update.
    if (underWay) ShowCountdown();
}

WarehouseSlotUI* WarehouseView::NextSlot(engine::SceneObject* holder) {
    WarehouseSlotUI* next = pool->Next(holder, true);
    // A pooled slot may have served the other area last time.
    if (next && next->sceneObject().parent() != holder) next->sceneObject().SetParent(holder, false);
    // Layout follows child order, so moving each slot to the end as it is handed out makes the
    // slots appear in list order, whatever order they had before.
    if (next) next->sceneObject().SetAsLastSibling();
    return next;
}

void WarehouseView::RefreshIcons() {
    // Reset makes all pooled slots available again; those not handed out by the two fills are
    // hidden by DeactivateRest at the end.
    pool->Reset();
    // The highlight is taken off before the reference is dropped, or the reused slot would show it
    // on a different entry.
    if (selectedSlot && selectedSlot->background) selectedSlot->background->sprite = normalSlotSprite;
    selectedSlot.Reset();
    if (itemName) itemName->sceneObject().SetActive(false);
    FillStore();
    FillTransport();
    pool->DeactivateRest();
}

void WarehouseView::FillStore() {
    const GameConfig& config = GameConfig::Instance();
    const StorageList shown = showPrison ? StorageList::Prison : StorageList::Warehouse;
    const std::vector<StorageSlot>& list = ListOf(shown);
    const int places = showPrison ? config.maxPrisonCapacity : config.maxStorageCapacity;
    const int unlocked = showPrison ? GameState::PrisonCapacity() : GameState::StorageCapacity();
    const SlotOccupation style = showPrison ? SlotOccupation::Inmate : SlotOccupation::Contraband;
    // Every possible place is drawn, not just the unlocked ones: with 12 places and a capacity of
    // 8, indices 8 to 11 show as locked.
    for (int i = 0; i < places; ++i) {
        WarehouseSlotUI* place = NextSlot(storageItemsHolder.get());
        if (!place) return;
        const bool stored = i < static_cast<int>(list.size());
        place->Init(stored ? std::optional(list[static_cast<size_t>(i)]) : std::nullopt, this, style, i >= unlocked,
                    SlotPlace{shown, i});
    }
}

void WarehouseView::FillTransport() {
    const GameConfig& config = GameConfig::Instance();
    const std::vector<StorageSlot>& transport = GameState::saveData().transportStorage;
    int64_t value = 0;
    bool goods = false, prisoners = false;
    for (int i = 0; i < config.transportCapacity; ++i) {
        WarehouseSlotUI* place = NextSlot(policeItemsHolder.get());
        if (!place) break;
        if (i >= static_cast<int>(transport.size())) {
            place->Init(std::nullopt, this, SlotOccupation::Contraband, false, SlotPlace{StorageList::Transport, i});
            continue;
        }
        const StorageSlot& carried = transport[static_cast<size_t>(i)];
        place->Init(carried, this, carried.occupation, false, SlotPlace{StorageList::Transport, i});
        // Without a types list the goods add no value, yet they still count as goods for the
        // duration below.
        if (carried.occupation == SlotOccupation::Contraband) {
            goods = true;
            value += contrabands ? contrabands->Get(carried.contrabandType).value : 0;
        } else {
            prisoners = true;
            value += config.prissonerValue;
        }
    }
    SetText(moneyText, std::to_string(value));

    // The kinds on board set the duration, not how many there are, and an empty transport takes 0.
    // A duration of 600 with a bonus of 0.25 comes to 450.
    float duration = 0.0f;
    if (goods && prisoners) duration = config.combinedTransportTime;
    else if (goods) duration = config.itemsTransportTime;
    else if (prisoners) duration = config.smugglerTransportTime;
    // A bonus above the whole duration would make the transport arrive before it leaves.
    transportSeconds = std::max(0.0f, duration * (1.0f - GameState::GetBuildingBonus(BuildingBonusType::TransportTime)));
    SetText(transportDurationText, TimeUtility::FormatTimeWithLetters(transportSeconds));
}

void WarehouseView::StartTransport() {
    SaveData& save = GameState::saveData();
    if (save.transportStorage.empty() || save.storageInTransport) return;
    save.storageInTransport = true;
    save.transportStartTimestamp = TimeUtility::Now();
    // transportSeconds comes from the last FillTransport, which is why each move ends in
    // RefreshIcons.
    save.transportEndTimestamp = TimeUtility::AddSeconds(save.transportStartTimestamp, transportSeconds);
    RefreshUI();
}

void WarehouseView::SwitchToTransport() {
    SaveData& save = GameState::saveData();
    if (save.storageInTransport) return;
    std::vector<StorageSlot>& store = ListOf(showPrison ? StorageList::Prison : StorageList::Warehouse);
    // A negative capacity is raised to 0 first, since converting it to size_t would give a huge
    // number.
    const size_t capacity = static_cast<size_t>(std::max(0, GameConfig::Instance().transportCapacity));
    // Stops at whichever runs out first: with capacity 6, 4 on board and 5 in the store, 2 entries
    // move and 3 stay.
    while (save.transportStorage.size() < capacity && !store.empty()) {
        save.transportStorage.push_back(store.front());
        store.erase(store.begin());
    }
    RefreshIcons();
}

void WarehouseView::SwitchToStorage() {
    SaveData& save = GameState::saveData();
    if (save.storageInTransport) return;
    const GameConfig& config = GameConfig::Instance();
    const int places = showPrison ? config.maxPrisonCapacity : config.maxStorageCapacity;
    const int stored = static_cast<int>(ListOf(showPrison ? StorageList::Prison : StorageList::Warehouse).size());
    // The loop runs once per free place in the shown store: with 10 places and 7 stored, at most 3
    // entries leave the transport. Its front is taken each time, so they leave in loading order.
    for (int i = stored; i < places && !save.transportStorage.empty(); ++i)
        MoveToEnd(SlotPlace{StorageList::Transport, 0}, HomeOf(save.transportStorage.front()));
    RefreshIcons();
}

void WarehouseView::SpeedUp() {
    // The ad can outlast this screen, so the callback holds a Ref and checks it instead of
    // capturing `this`.
    engine::Ref<WarehouseView> self = this;
    AdsController::ShowRewardedAd(
        [self] {
            if (self) self->AdWatched();
        },
        nullptr);
}

void WarehouseView::AdWatched() {
    SaveData& save = GameState::saveData();
    // Half of the whole duration, not of what remains. Start 1000 and end 1600 become 700 and
    // 1300, so at time 1200 the wait drops from 400 to 100. Shifting both ends keeps the length,
    // and the progress bar jumps ahead.
    const int64_t half = (save.transportEndTimestamp - save.transportStartTimestamp) / 2;
    save.transportStartTimestamp -= half;
    save.transportEndTimestamp -= half;
    // Stays off until a later RefreshUI finds an ad loaded.
    if (speedUpButton) speedUpButton->SetInteractable(false);
}

void WarehouseView::Finish() {
    SaveData& save = GameState::saveData();
    if (!save.storageInTransport) return;
    const int cost = GameConfig::Instance().CalculateTimeSkipCost(TimeUtility::ToSeconds(save.transportEndTimestamp - TimeUtility::Now()));
    // If the premium currency cannot be taken, the transport carries on unchanged.
    if (!GameState::RemovePremium(cost)) return;
    save.transportEndTimestamp = save.transportStartTimestamp;  // already past: paid out next frame
}

void WarehouseView::SelectSlot(WarehouseSlotUI* chosen) {
    if (!chosen || !chosen->slot) return;
    // The old highlight goes first, so choosing the same slot twice still leaves it highlighted.
    if (selectedSlot && selectedSlot->background) selectedSlot->background->sprite = normalSlotSprite;
    if (chosen->background) chosen->background->sprite = selectedSlotSprite;
    selectedSlot = chosen;
    if (!itemName) return;
    itemName->sceneObject().SetActive(true);
    const StorageSlot& shown = *chosen->slot;
    itemName->SetText(shown.occupation == SlotOccupation::Contraband && contrabands
                          ? LanguageController::GetString(contrabands->Get(shown.contrabandType).name)
                          : LanguageController::GetString("WV_Prissoner"));
}

void WarehouseView::DropSlot(const WarehouseSlotUI& dropped, float pointerX) {
    if (GameState::saveData().storageInTransport || !dropped.slot) return;
    const SlotPlace& from = dropped.place();
    const std::vector<StorageSlot>& source = ListOf(from.list);
    // The entry must still be where the slot showed it; a refresh renumbers the slots.
    if (from.index < 0 || from.index >= static_cast<int>(source.size())) return;
    const StorageList home = HomeOf(*dropped.slot);
    // The half is a whole number, 540 for a width of 1081, and a drop exactly on it counts as
    // left.
    const bool rightHalf = pointerX > static_cast<float>(engine::Screen::width() / 2);
    // Dropping an entry on the side it came from matches neither case and returns without a
    // redraw.
    if (rightHalf && from.list == home) MoveToEnd(from, StorageList::Transport);
    else if (!rightHalf && from.list == StorageList::Transport) MoveToEnd(from, home);
    else return;
    // `from` refers to the dropped slot's own place, which this refresh may renumber, so it must
    // not be used afterwards.
    RefreshIcons();
}
