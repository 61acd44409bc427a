#pragma once
// The scenes an editor would have authored, registered with the scene manager by name.

void RegisterGameScenes();       // boot scene and main scene
const char* FirstSceneName();    // the scene the program starts with
