#pragma once
// The vehicle and cargo search tabs of the inspection screen, the stash button, the heap
// progress popup and the contraband indicator.
//
// The tab builders fill a full-area tab object handed in by the inspection screen; the screen
// wires each tab's searcher (and the vehicle tab's energy bar) to its own.
#include <vector>

#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Search/CameraBeam.h"
#include "game/UI/Search/InspectionCargoView.h"
#include "game/UI/Search/InspectionSearchView.h"
#include "engine/Scene/Template.h"
#include "engine/UI/UiBuilder.h"

class SearchTemplates {
public:
    static InspectionSearchView& SearchTab(const engine::UI::UiBuilder& tab);
    static InspectionCargoView& CargoTab(const engine::UI::UiBuilder& tab);
    static InspectionTabBuilders Tabs();  // both tab builders, for InspectionTemplates::InspectionScreen
    static engine::Template StashButton();           // VehicleStashButton
    static engine::Template CargoInteractionPopup();  // CargoInteractionView
    static engine::Template Indicator();              // ContrabandIndicator with its icons
    // The beam of each vehicle camera mode and of the unloading area: one spot cone everywhere,
    // the probe as wide as the cone's bright core where that camera's hiding places lie.
    static std::vector<CameraBeam> CameraBeams();
    static CameraBeam CargoBeam();
};
