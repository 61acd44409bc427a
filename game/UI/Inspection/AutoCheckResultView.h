#pragma once
// AutoCheckResultView: the popup after an auto-check, naming the energy it cost.
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class AutoCheckResultView : public BaseView {
public:
    engine::Ref<engine::UI::Text> costText;

    void Init(int energyCost);
};
