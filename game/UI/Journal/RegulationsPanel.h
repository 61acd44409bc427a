#pragma once
// RegulationsPanel: the regulation in force with the time left until the next one. It never
// keeps the regulation: on the frame the day's countdown runs out it shows the next one and a
// fresh countdown. With no regulations at all it shows nothing.
#include <memory>

#include "game/Regulations/RegulationsList.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class RegulationsPanel : public engine::Component {
public:
    std::shared_ptr<RegulationsList> regs;
    engine::Ref<engine::UI::Text> title;
    engine::Ref<engine::UI::Text> description;
    engine::Ref<engine::UI::Text> time;
    engine::Ref<engine::SceneObject> timeCaption;  // says what the time counts to; shown with it

protected:
    void Start() override;
    void Update() override;

private:
    void ShowRegulation();
    void ShowCountdown();

    bool inForce = false;  // a regulation was found at the last look
};
