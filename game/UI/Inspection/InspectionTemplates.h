#pragma once
// The inspection screen and its popups: the screen with its tab bar, documents tab, checklist,
// energy bar and decision panel; the checklist row; the auto-check and refill popups; and one
// document panel per document kind, laid out from the kind's own field list.
//
// The vehicle and cargo search tabs are built by their own code: hand their builders in, or the
// screen gets plain tabs in their place.
#include <functional>
#include <map>
#include <string>

#include "game/Documents/DocumentDefinition.h"
#include "game/Documents/DocumentsList.h"
#include "game/UI/SubView.h"
#include "engine/Scene/Template.h"
#include "engine/UI/UiBuilder.h"

struct InspectionTabBuilders {
    // Each adds its tab component to the given (full-area) object and returns it.
    std::function<SubView&(const engine::UI::UiBuilder& tab)> searchTab;
    std::function<SubView&(const engine::UI::UiBuilder& tab)> cargoTab;
};

class InspectionTemplates {
public:
    static engine::Template InspectionScreen(InspectionTabBuilders tabs = {});
    static engine::Template ReportRow();
    static engine::Template AutoCheckResult();
    static engine::Template EnergyReplenish();
    static engine::Template CargoRow();
    static engine::Template DocumentPanel(const DocumentDefinition& definition);
    // A panel per kind of the list, keyed by the kind's uiPanelPrefab.
    static std::map<std::string, engine::Template> DocumentPanels(const DocumentsList& documents);

    static constexpr float PanelWidth = 640;   // a document
    static constexpr float PanelHeight = 460;
    static constexpr float ReportWidth = 500;  // the checklist panel
    static constexpr float ReportRowHeight = 36;
};
