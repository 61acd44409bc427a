/*
 * Turns one decided inspection into the result screen and then tears the screen down. Init reads
 * the record together with the saved inspected entry, picks either the contraband panel or the
 * checklist, and fills the verdict and payout texts. carObject, set in Init, is shared by the
 * lookup of missed places, the fade and the close, so it must be assigned before any of them runs.
 * Checklist rows come from a pool that later Init calls reuse. CloseView may interrupt the fade,
 * so it finishes the fade's essential work itself.
 */
#include "game/UI/Result/InspectionResultView.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/Cargo/CargoPlace.h"
#include "game/Contraband/Contraband.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Vehicles/QueueEntry.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleObject.h"
#include "engine/Core/Time.h"
#include "engine/Scene/World.h"

namespace {

const char* DecisionName(InspectionDecision decision) {
    switch (decision) {
        case InspectionDecision::LetIn: return "LetIn";
        case InspectionDecision::TurnBack: return "TurnBack";
        case InspectionDecision::Arrest: return "Arrest";
        default: return "None";
    }
}

// The first matching reason wins, so a traveller with both contraband and document errors is
// reported as Contraband.
const char* ReasonWord(const InspectionResult& result) {
    if (result.hasContraband) return "Contraband";
    if (result.hadDocumentErrors) return "DocError";
    if (result.incompliantWithRegulation) return "Regulation";
    return "Correct";
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::UI::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetColor(const engine::Ref<engine::UI::Text>& text, engine::Color color) {
    if (text) text->color = color;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// --- Filling -----------------------------------------------------------------------------------

std::string InspectionResultView::VerdictKey(const InspectionResult& result) {
    // Only the smuggler keys depend on whether the decision was correct. For others the key joins
    // the player's decision to the reason: TurnBack with document errors gives
    // "res_TurnBack_DocError", and Arrest with nothing wrong gives "res_Arrest_Correct".
    const bool wasCorrect = result.playerDecision == result.correctDecision;
    if (result.isSmuggler) return wasCorrect ? "res_SmugglerCorrect" : "res_Smuggler_Wrong";
    return std::string("res_") + DecisionName(result.playerDecision) + "_" + ReasonWord(result);
}

std::string InspectionResultView::RewardLine(int money) {
    // The sign is written separately from the magnitude, so -200 becomes "-$200" and 0 becomes
    // "+$0". Widening before abs keeps the lowest int value in range, since its magnitude does not
    // fit in an int.
    return std::string(money < 0 ? "-" : "+") + "$" + std::to_string(std::abs(static_cast<long long>(money)));
}

void InspectionResultView::Init(const std::shared_ptr<InspectionResult>& resultPtr) {
    if (!resultPtr) return;
    const InspectionResult& result = *resultPtr;
    const SaveData& save = GameState::saveData();

    // The label's own text is the title key; keep it so a second Init still finds it.
    if (label) {
        if (titleKey.empty()) titleKey = label->text();
        label->SetText(LanguageController::GetStringFormat(titleKey, save.finishedInspectionsCount));
    }

    // Built on the first Init only; later calls reset it so that rows can be reused. With no valid
    // template the pool stays empty and CreateField does nothing.
    if (!fieldsPool && field.IsValid()) fieldsPool.emplace(field);
    if (fieldsPool) fieldsPool->Reset(true);
    const QueueEntry* inspected = save.inspectedNpc.get();
    // Null when there is no inspected entry or it has no vehicle. PlaceKey then searches the cargo
    // place alone, and the fade has nothing to destroy.
    carObject = inspected && inspected->vehicleInstance ? &inspected->vehicleInstance->sceneObject() : nullptr;
    const bool wasCorrect = result.playerDecision == result.correctDecision;

    // The choice rests on the list of names, not on the hasContraband flag that the verdict key
    // uses.
    if (!result.allContraband.empty())
        ShowContraband(result);
    else
        ShowChecklist(result, wasCorrect);

    SetColor(resultDescriptionText, wasCorrect ? resultGreenColor : resultRedColor);
    const std::string npcName = inspected && inspected->npcData ? inspected->npcData->name : std::string();
    // Smuggler texts are fetched without a name; the others are formatted with the traveller's
    // name, which is empty if the entry has no npcData.
    SetText(resultDescriptionText, result.isSmuggler ? LanguageController::GetString(VerdictKey(result))
                                                     : LanguageController::GetStringFormat(VerdictKey(result), npcName));

    SetText(rewardText, RewardLine(result.moneyReward));
    SetColor(rewardText, result.moneyReward < 0 ? redColor : greenColor);
    SetColor(resultText, result.rewardData.resultTextColor);
    SetText(resultText, LanguageController::GetString(result.rewardData.resultText));
    SetText(expText, "+" + std::to_string(result.expReward) + " XP");

    if (result.playerDecision == InspectionDecision::Arrest) StartCoroutine(Fade());
}

void InspectionResultView::ShowContraband(const InspectionResult& result) {
    SetActive(documentsPanel, false);
    SetActive(contrabandPanel, true);
    // Only names that belong to this inspection count as found, whatever the found list holds.
    const auto found = std::count_if(result.allContraband.begin(), result.allContraband.end(),
                                     [&](const std::string& name) { return Contains(result.foundContraband, name); });
    // With A, B and C aboard and a found list of A and X, this shows "1/3": X is not in
    // allContraband and is not counted.
    SetText(contrabandText, std::to_string(found) + "/" + std::to_string(result.allContraband.size()));

    const bool allFound = found == static_cast<long>(result.allContraband.size());
    if (contrabandIcon) {
        contrabandIcon->sprite = allFound ? greenCheck : redCheck;
        contrabandIcon->color = allFound ? greenColor : redColor;
    }
    if (contrabandPlaceText) {
        contrabandPlaceText->sceneObject().SetActive(!allFound);
        if (!allFound) contrabandPlaceText->SetText(MissedPlaces(result));
    }
    if (panelBG) {
        panelBG->sprite = allFound ? smallBG : bigBG;
        // Resizes the image to its current sprite, so it has to follow the assignment above.
        panelBG->SetNativeSize();
    }
}

std::string InspectionResultView::MissedPlaces(const InspectionResult& result) const {
    std::string text = LanguageController::GetString("cmn_contrabandPlaces") + "\n";
    // Goes by placement, not by place: two missed pieces hidden under the same key add two equal
    // lines. A name whose key is empty adds none.
    for (const std::string& name : result.allContraband) {
        if (Contains(result.foundContraband, name)) continue;
        const std::string key = PlaceKey(name);
        if (!key.empty()) text += LanguageController::GetString(key) + "\n";
    }
    return text;
}

std::string InspectionResultView::PlaceKey(const std::string& name) const {
    // The vehicle is asked first and the cargo place only if it has no such placement. The
    // returned placementName is a localization key, which MissedPlaces translates.
    Contraband* placement = nullptr;
    if (carObject)
        if (auto* vehicle = carObject->GetComponent<Vehicle>()) placement = vehicle->FindContraband(name);
    if (!placement && GameState::cargoPlace()) placement = GameState::cargoPlace()->FindContraband(name);
    return placement ? placement->placementName : std::string();
}

void InspectionResultView::ShowChecklist(const InspectionResult& result, bool wasCorrect) {
    SetActive(documentsPanel, true);
    SetActive(contrabandPanel, false);
    for (const auto& comp : result.documentComparison)
        if (comp) CreateField(*comp, wasCorrect);
    if (result.regulationComparison) CreateField(*result.regulationComparison, wasCorrect);
    // Without a header the cargo rows simply follow the document and regulation rows.
    if (!cargoHeader) {
        for (const auto& comp : result.cargoComparison)
            if (comp) CreateField(*comp, wasCorrect);
        return;
    }
    if (result.cargoComparison.empty()) {
        cargoHeader->sceneObject().SetActive(false);
        return;
    }
    cargoHeader->sceneObject().SetActive(true);
    // Moved to the end after the earlier rows were made and before the cargo rows. Each new row
    // then goes last in turn, which leaves the header between the two groups.
    cargoHeader->sceneObject().SetAsLastSibling();
    for (const auto& comp : result.cargoComparison)
        if (comp) CreateField(*comp, wasCorrect);
}

void InspectionResultView::CreateField(const FieldComparison& comp, bool wasCorrect) {
    if (!fieldsPool) return;
    ResultViewField* row = fieldsPool->Next(fieldsHolder.get(), true);
    if (!row) return;
    // A reused row may sit before the cargo header; rows follow the order they are made in.
    row->sceneObject().SetAsLastSibling();
    SetText(row->label, LanguageController::GetString(comp.fieldName));
    if (row->checkImage) row->checkImage->sprite = comp.playerCheck ? greenCheck : redCheck;

    const GameConfig& config = GameConfig::Instance();
    // The mark shows what the player ticked, while the award and background show whether that was
    // right. A cleared mark can therefore stand beside a green award.
    const bool right = comp.CheckedCorrectly();
    SetText(row->award, right ? "+$" + std::to_string(config.rewardPerDocumentCheck)
                              : "-$" + std::to_string(config.penaltyPerDocumentCheck));
    SetColor(row->award, right ? greenColor : redColor);
    if (row->background) row->background->sprite = right ? fieldCorrectBg : fieldWrongBg;
    // A wrong decision is paid by its flat penalty, so no row carries money then.
    if (row->award) row->award->sceneObject().SetActive(wasCorrect);
}

// --- Fade and close ----------------------------------------------------------------------------

void InspectionResultView::SetFadeAlpha(float alpha) {
    if (fadeImage) fadeImage->color.a = alpha;
}

// Raises the alpha from its starting value a0 to 1, then lowers it back. With a0 = 0 and fadeTime
// = 1, a quarter second into the first half gives 0.25, and the same point in the second half
// gives 0.75. A zero or negative fadeTime skips both loops, so t is never divided by zero, and the
// vehicle is still destroyed.
engine::Routine InspectionResultView::Fade() {
    fadeInProgress = true;
    const float a0 = fadeImage ? fadeImage->color.a : 0.0f;
    const float duration = std::max(fadeTime, 0.0f);
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        SetFadeAlpha(a0 + std::clamp(t / duration, 0.0f, 1.0f) * (1.0f - a0));
        co_await engine::NextFrame{};
    }
    // Done between the two halves, when the image is at its most opaque, so the disappearance is
    // covered.
    if (carObject) engine::World::Destroy(carObject.get());
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        SetFadeAlpha(1.0f + std::clamp(t / duration, 0.0f, 1.0f) * (a0 - 1.0f));
        co_await engine::NextFrame{};
    }
    // Each loop ends once t reaches the duration, so its last written alpha falls just short of
    // the target; this restores the exact starting value.
    SetFadeAlpha(a0);
    fadeInProgress = false;
}

void InspectionResultView::CloseView(bool closeSubViews) {
    // The vehicle never outlives an arrest, even when the fade is cut short.
    if (fadeInProgress && carObject) engine::World::Destroy(carObject.get());
    StopAllCoroutines();
    // A stopped Fade never reaches its own last line, so the flag is cleared here.
    fadeInProgress = false;
    BaseView::CloseView(closeSubViews);

    // Close every view still above the HUD, top first. A view's close may take others with it,
    // so walk a copy and skip what has already left the stack.
    const std::vector<engine::Ref<BaseView>> views = GameState::activeViews();
    // The test compares i before lowering it: three views visit indices 2 and 1 and leave 0, the
    // HUD, open. With one view or none the body never runs.
    for (size_t i = views.size(); i-- > 1;)
        if (views[i] && views[i].get() != this && ViewAlreadyOnStack(views[i].get())) views[i]->CloseView(true);
}
