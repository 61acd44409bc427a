/*
 * Builds one panel for each usable document of the traveller on the tab's first frame, then lets
 * the player cycle the stacked ones. BuildPanels lays the passport on its own holder and records
 * the other panels in docsTransforms, which SwitchDoc later walks by index. Init has to hand over
 * the traveller before Start runs, because nothing here rebuilds the panels afterwards.
 */
#include "game/UI/Documents/DocumentsView.h"

#include "game/Audio/AudioSystem.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Documents/DocumentPanel.h"
#include "game/Utility/Date.h"
#include "engine/Core/Log.h"

void DocumentsView::Open() {
    SubView::Open();
    if (docsButton) docsButton->sceneObject().SetActive(false);
    // Read before the bar is switched on below; the other way round, Close would lose the state it
    // has to restore.
    wasEnergyBarActive = energyBar && energyBar->activeInHierarchy();
    if (energyBar) energyBar->SetActive(true);
}

void DocumentsView::Close() {
    SubView::Close();
    if (docsButton) docsButton->sceneObject().SetActive(true);
    if (energyBar) energyBar->SetActive(wasEnergyBarActive);
}

void DocumentsView::Start() {
    BuildPanels();
    if (date) date->SetText(DateText(Date::Now()));
    // Set even when BuildPanels found no traveller, so it tells that Start has run, not that
    // panels exist.
    built = true;
}

std::string DocumentsView::DateText(const Date& d) {
    return std::to_string(d.years) + "   " + LanguageController::GetString("mon_" + std::to_string(d.months)) +
           "   <size=200%>" + std::to_string(d.days) + "</size>";
}

void DocumentsView::BuildPanels() {
    if (!traveller.npc) {
        engine::Log::Warning("DOCUMENTS: no traveller at the inspection point");
        return;
    }
    const NPCData& npc = *traveller.npc;
    std::shared_ptr<CountryData> country = countries ? countries->Get(npc.countryId) : nullptr;
    std::shared_ptr<const engine::Texture> photo = traveller.Portrait();
    // Counts stacked panels only, so neither the passport nor a skipped document leaves a gap: the
    // first lies at 0 * docsOffset, the next at 1 * docsOffset.
    int a = 0;
    for (const auto& document : npc.documents) {
        if (!document) continue;  // an empty slot
        std::shared_ptr<DocumentDefinition> def = documents ? documents->Find(document->definitionId) : nullptr;
        if (!def) continue;
        auto found = panelTemplates.find(def->uiPanelPrefab);
        // Tested before instantiating, so a missing template costs one document its panel and
        // leaves no stray object.
        if (found == panelTemplates.end() || !found->second.IsValid()) continue;
        engine::SceneObject& panelObject = engine::Instantiate(found->second);
        if (auto* panel = panelObject.GetComponent<DocumentPanel>()) panel->Init(*def, *document, country.get(), photo, npc.cargoData);
        if (passportDef && def->id == passportDef->id) {
            PlaceOn(panelObject, passportHolder.get(), {0.0f, 0.0f});
        } else {
            PlaceOn(panelObject, docsHolder.get(), docsOffset * static_cast<float>(a));
            docsTransforms.emplace_back(panelObject.GetTransform<engine::UI::RectTransform>());
            ++a;
        }
    }
}

void DocumentsView::PlaceOn(engine::SceneObject& panel, engine::SceneObject* holder, glm::vec2 position) {
    panel.SetParent(holder, false);
    panel.SetAsLastSibling();
    if (auto* rect = panel.GetTransform<engine::UI::RectTransform>()) rect->anchoredPosition = position;
}

void DocumentsView::SwitchDoc() {
    // Only the passport: nothing to cycle through.
    if (docsTransforms.empty()) return;
    // Wraps around: with three stacked documents, index 2 is followed by (2 + 1) % 3 = 0. The
    // empty check above also keeps the divisor from being zero.
    visibleDocIdx = (visibleDocIdx + 1) % static_cast<int>(docsTransforms.size());
    if (auto& rect = docsTransforms[static_cast<size_t>(visibleDocIdx)]) rect->sceneObject().SetAsLastSibling();
    if (sfx) AudioSystem::PlayClip(sfx->documentsChange);
}
