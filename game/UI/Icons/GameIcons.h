#pragma once
// GameIcons: the pictures of the storage screens and the currency display, drawn in code at
// first use and kept per context (there are no art files).
//
// Names: "icon_contraband_<kind>" (cash, alcohol, tobacco, drugs; any other name draws a crate),
// "inmate_empty", "inmate_occupied", "slot_locked", "slot_normal", "slot_selected",
// "currency_money", "currency_premium", "currency_xp", "bg_warehouse", "bg_prison", and a
// country's "flag_<name>" and "map_<name>".
#include <memory>
#include <string>

#include "engine/UI/Sprite.h"

class GameIcons {
public:
    static std::shared_ptr<const engine::UI::Sprite> Get(const std::string& name);  // null for an empty name
};
