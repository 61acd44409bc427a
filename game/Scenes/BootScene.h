#pragma once
// The boot scene: a loading bar while the main scene loads and the player signs in.
#include <string>

void BuildBootScene(const std::string& mainSceneName);
