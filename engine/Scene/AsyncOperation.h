#pragma once
// AsyncOperation: a scene load in progress. progress runs 0..0.9 while the scene is prepared;
// with allowSceneActivation false it stops at 0.9 until activation is allowed, then the scene
// switches in at the frame's activation phase and isDone becomes true (progress 1).
#include <string>

namespace engine {

class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float progress() const { return progressValue; }
    bool isDone() const { return done; }
    bool IsValid() const { return valid; }  // false for a scene nobody registered (done at once)
    const std::string& sceneName() const { return scene; }

private:
    friend class SceneManager;
    std::string scene;
    float progressValue = 0.0f;
    bool done = false;
    bool valid = true;
};

}  // namespace engine
