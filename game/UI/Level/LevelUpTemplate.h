#pragma once
// LevelUpTemplate: the layout of the level-up screen and of its pooled reward line, and the
// HUD's level panel.
#include "engine/Scene/Template.h"
#include "engine/UI/UiBuilder.h"

class LevelUpTemplate {
public:
    static constexpr const char* Name = "LevelUpView";

    static engine::Template Screen();
    static engine::Template RewardLine();
    // The level panel at the HUD's top left, below the date.
    static void LevelPanel(const engine::UI::UiBuilder& hud);
};
