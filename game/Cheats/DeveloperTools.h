#pragma once
// The developer tools: the console and its cheats. Only builds configured with the developer
// tools carry them; elsewhere these calls do nothing and no console code is linked in.
namespace engine {
class SceneObject;
}

#if CHECKPOINT_DEVELOPER_TOOLS
void InitDeveloperTools();  // registers the recorded-traveller asset and loads content/cheats
void AddDeveloperTools();   // the console and the cheats in the scene being built
#else
inline void InitDeveloperTools() {}
inline void AddDeveloperTools() {}
#endif
