#pragma once
// TutorialStep: one step of a tutorial sequence. Which fields count depends on the type.
#include <string>

#include "game/Tutorial/TutorialStepType.h"
#include "game/Vehicles/RoadSegment.h"

struct TutorialStep {
    TutorialStepType type = TutorialStepType::None;
    std::string headerValue;  // header text key (ShowInfoPanel)
    // Panel text key (ShowPanel, ShowInfoPanel), btnName to press (PushButton), placement name
    // (FindContraband).
    std::string strValue;
    int npcIndex = 0;                               // into TutorialManager::NPCArray (AddCar)
    RoadSegment carEndSegment = RoadSegment::Start;  // the road whose end to reach (WaitForCar)

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("headerValue", headerValue);
        v("strValue", strValue);
        v("npcIndex", npcIndex);
        v("carEndSegment", carEndSegment);
    }
};
