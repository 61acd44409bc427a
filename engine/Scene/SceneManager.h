#pragma once
// SceneManager: scenes are builders registered by name; loading one replaces the active scene
// (everything but DontDestroyOnLoad roots is destroyed, then the builder runs as one build).
//
// Loads take effect at the scene-activation phase of a frame. An asynchronous load prepares over
// several frames (by default 3: progress 0.3, 0.6, 0.9) before it may activate.
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene/AsyncOperation.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;  // creates the scene's root objects

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static void LoadScene(const std::string& name);  // switches at this frame's activation phase
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& activeSceneName();  // empty before the first load

    static void SetPrepareFrames(int frames);  // frames an async load takes to reach 0.9 (at least 1)
    static void ProcessLoads();  // for the frame loop: advances loads, activates a ready one
    static constexpr float HeldProgress = 0.9f;
};

}  // namespace engine
