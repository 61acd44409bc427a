#pragma once
// The settings screen template: music and sounds switches, leaderboard and privacy buttons.
#include "engine/Scene/Template.h"

engine::Template SettingsScreenTemplate();
