/*
 * Queues scene loads and carries them out one at a time. Requests only add to the queue;
 * ProcessLoads advances the front one by a step per call, and at the end unloads the old scene and
 * runs the new scene's builder. A scene has to be registered before it is requested.
 */
#include "engine/Scene/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"

namespace engine {

namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::deque<std::shared_ptr<AsyncOperation>> loads;  // front first; one at a time
    std::string active;
    int prepareFrames = 3;
};
SceneState& State() { return Context::Current().Get<SceneState>(); }

void Activate(SceneState& s, AsyncOperation& op) {
    auto builder = s.builders.at(op.sceneName());  // a copy: the builder may register scenes
    Log::Info("SCENE: loading '" + op.sceneName() + "'");
    World::UnloadScene();
    // Set before the builder runs, so the builder already sees the new scene's name.
    s.active = op.sceneName();
    {
        World::BuildScope build;
        builder();
    }
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    State().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return State().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    auto op = LoadSceneAsync(name);
    // Skips the preparation steps, but the load still waits its turn in the queue.
    if (op->IsValid()) op->progressValue = HeldProgress;  // nothing to wait for but the frame
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene = name;
    if (!HasScene(name)) {
        Log::Error("SCENE: no scene named '" + name + "' is registered; register it with SceneManager::RegisterScene");
        op->valid = false;
        // Done at once and never queued, so code waiting for isDone does not hang.
        op->done = true;
        return op;
    }
    State().loads.push_back(op);
    return op;
}

// At least 1, because ProcessLoads divides by it.
void SceneManager::SetPrepareFrames(int frames) { State().prepareFrames = std::max(1, frames); }

const std::string& SceneManager::activeSceneName() { return State().active; }

void SceneManager::ProcessLoads() {
    SceneState& s = State();
    if (s.loads.empty()) return;
    std::shared_ptr<AsyncOperation> op = s.loads.front();
    if (op->progressValue < HeldProgress) {
        // With 3 prepare frames, each call adds a third of HeldProgress, so the third call reaches
        // it. The tolerance below absorbs float rounding that would otherwise cost a fourth call.
        op->progressValue = std::min(HeldProgress, op->progressValue + HeldProgress / static_cast<float>(s.prepareFrames));
        if (op->progressValue < HeldProgress - 1e-4f) return;
        op->progressValue = HeldProgress;
    }
    // A held load stays at the front and keeps later loads waiting.
    if (!op->allowSceneActivation) return;
    // The local op keeps the operation alive after it leaves the queue.
    s.loads.pop_front();
    Activate(s, *op);
    op->progressValue = 1.0f;
    op->done = true;
}

}  // namespace engine
