#pragma once
// PromotionTemplate: the full-screen cross-promotion panel the HUD opens at its start.
#include "engine/Scene/Template.h"

class PromotionTemplate {
public:
    static constexpr const char* Name = "InHouseAdPanel";
    static engine::Template Panel();
};
