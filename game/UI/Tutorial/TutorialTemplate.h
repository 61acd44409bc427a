#pragma once
// TutorialTemplate: the tutorial's interface (the mask layer, the text panel with its header and
// continue button, the special panel, the pointing arrow) on its own canvas above every view and
// below the toasts, and the manager that drives it.
#include <memory>
#include <vector>

#include "game/Documents/NPCData.h"
#include "engine/Scene/SceneObject.h"

class TutorialManager;
class TutorialsList;
class VehicleQueueControler;

class TutorialTemplate {
public:
    static constexpr const char* Name = "TutorialCanvas";
    static constexpr int SortingOrder = 900;

    // The canvas at the scene root with the manager on it; it wakes with the scene build.
    static TutorialManager& Build(std::shared_ptr<const TutorialsList> script, std::vector<NPCData> travellers,
                                  VehicleQueueControler* queue);
};
