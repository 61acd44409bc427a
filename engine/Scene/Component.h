#pragma once
// Component: behaviour attached to a SceneObject.
//
// Lifecycle, in order (the world calls these; see World.h):
//   Awake        once, when the object is first active in the hierarchy. Inside a build
//                (Instantiate, a scene load) every Awake of the build runs after the whole tree
//                exists, so fields set by the builder are visible.
//   OnEnable     each time the component becomes active and enabled
//   Start        once, before its first Update
//   Update       every frame while active and enabled; LateUpdate after every Update and routine
//   OnDisable    each time it stops being active and enabled (its routines stop then)
//   OnDestroy    once, when destroyed, if it had woken
// Application hooks reach every woken component on an active object.
// Lower ExecutionOrder runs first; equal orders run in hierarchy order.
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Object.h"
#include "engine/Scene/RoutineRunner.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& sceneObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return live; }

    virtual int ExecutionOrder() const { return 0; }

    // Routines hosted here (Routine.h).
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();
    size_t RunningCoroutines() const { return routines->Count(); }

    // Look-ups on the owning object (SceneObject.h has the bodies).
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    // A type that keeps these as they are is taken off the frame's phase lists after the first call.
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend class ComponentType;

    SceneObject* owner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool live = false;      // OnEnable delivered and OnDisable not yet
    bool started = false;
    bool destroying = false;
    bool hostsRoutines = false;  // has started a routine: visited by the routine phase
    uint32_t concreteType = 0;  // ComponentType number it was added as; 0 while built or torn down
    std::shared_ptr<RoutineRunner> routines = std::make_shared<RoutineRunner>();
};

}  // namespace engine

// The look-up templates above are defined with SceneObject; every user of a component needs them.
#include "engine/Scene/SceneObject.h"
