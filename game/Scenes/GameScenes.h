#pragma once
// The scenes an editor would have authored, registered with the scene manager by name.
#include <functional>

// Boot scene and main scene; addToMain runs after each build of the main scene (the app's
// developer tools, in the builds that have them).
void RegisterGameScenes(std::function<void()> addToMain = {});
const char* FirstSceneName();  // the scene the program starts with
