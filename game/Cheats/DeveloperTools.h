#pragma once
// The developer tools: the console and its cheats. Only builds configured with the developer
// tools carry them; elsewhere these calls do nothing and no console code is linked in.
namespace engine {
class SceneObject;
}

#include <string>

#if CHECKPOINT_DEVELOPER_TOOLS
// Registers the recorded-traveller asset and loads contentDir/cheats; the number of assets loaded.
int InitDeveloperTools(const std::string& contentDir);
void AddDeveloperTools();  // the console and the cheats in the scene being built
#else
inline int InitDeveloperTools(const std::string&) { return 0; }
inline void AddDeveloperTools() {}
#endif
