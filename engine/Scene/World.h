#pragma once
// World: the live scene: its root objects, builds, deferred destruction and the per-frame
// phases the frame loop calls. State lives in the engine context.
//
// Lifecycle rules, in one place:
//  - An object created outside a build is live at once: AddComponent runs Awake (and OnEnable)
//    immediately when the object is active.
//  - Inside a build (BuildScope, used by Instantiate and scene loads) nothing wakes until the
//    outermost build ends; then every Awake/OnEnable of the build runs, by execution order, then
//    hierarchy order. Starts only run in a frame, so every Awake of a build precedes any Start.
//  - Destroy is deferred to the end of the frame; DestroyImmediate runs OnDisable and OnDestroy now.
//  - Only active, enabled components are updated. The world keeps them in update order (execution
//    order, then hierarchy order) and sorts again only after one is enabled or disabled or the
//    hierarchy's order changes, so a steady frame does not walk the scene for its phases.
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"

namespace engine {

class World {
public:
    // Queries over the active scene (inert template trees are not part of it).
    static SceneObject* FindObject(const std::string& name);  // first active object of that name
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachComponent<T>([&](T& t) { out.push_back(&t); }, includeInactive);
        return out;
    }
    // Visits every T of the active scene in hierarchy order, in place; the visit must not change
    // the hierarchy.
    template <class T, class F>
    static void ForEachComponent(F&& visit, bool includeInactive = false) {
        for (auto& root : RootsView())
            root->Walk(includeInactive, [&](const SceneObject& o) {
                o.ForEachComponent<T>(visit);
                return true;
            });
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        for (auto& root : RootsView()) {
            root->Walk(includeInactive, [&](const SceneObject& o) {
                found = o.GetComponent<T>();
                return found == nullptr;
            });
            if (found) break;
        }
        return found;
    }
    static void ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit);
    static std::vector<SceneObject*> Roots();  // roots of the active scene in order
    // The same without a copy; valid until the next change of the root list (no visit may make one).
    static const std::vector<std::unique_ptr<SceneObject>>& RootsView();

    // Destruction.
    static void Destroy(SceneObject* object);            // at the end of this frame
    static void Destroy(Component* component);           // at the end of this frame
    static void DestroyImmediate(SceneObject* object);   // now, with OnDisable and OnDestroy
    static void DestroyImmediate(Component* component);
    static void DontDestroyOnLoad(SceneObject& object);  // its root survives scene changes

    // Builds: while one is open, new objects wait to wake until the outermost one closes.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    // Inert trees: objects created while one is open never run a hook (template inspection).
    class InertScope {
    public:
        InertScope();
        ~InertScope();
        InertScope(const InertScope&) = delete;
        InertScope& operator=(const InertScope&) = delete;
    };

    // Frame phases, for the frame loop only.
    static void RunPendingStarts();
    static void RunUpdate();
    static void RunRoutines();
    static void RunLateUpdate();
    static void ProcessDestroys();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    // Scene changes and shutdown.
    static void UnloadScene();  // destroys every root not kept by DontDestroyOnLoad
    static void Clear();        // destroys everything, with hooks

private:
    // The scene model's own bookkeeping, for SceneObject and Component.
    friend class SceneObject;
    friend class Component;
    static void Sync(Component& component);  // delivers Awake/OnEnable/OnDisable as state says
    static void SyncTree(SceneObject& object);
    static void Register(SceneObject& object);  // a new object entered the world
    static void OrderChanged();  // a parent or sibling order changed: the update order is stale
    // A component's type does nothing in this phase: its kind is left off the phase's list.
    enum class Phase { Update, LateUpdate };
    static void NoPhaseWork(const Component& component, Phase phase);
    static void RefreshPhaseLists();  // the live list and the phase lists, when stale
    static std::vector<std::unique_ptr<SceneObject>>& RootList(bool inert);
    static bool InInertScope();
    static void FinishBuild();
};

}  // namespace engine
