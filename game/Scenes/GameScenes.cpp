#include "Scenes/GameScenes.h"

void RegisterGameScenes() {}
const char* FirstSceneName() { return "Main"; }
