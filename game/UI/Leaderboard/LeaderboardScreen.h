#pragma once
// The local leaderboard screen template (the games service stand-in shows it).
#include "engine/Scene/Template.h"

engine::Template LeaderboardScreenTemplate();
