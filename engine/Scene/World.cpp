#include "engine/Scene/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"

namespace engine {

namespace {

struct WorldState {
    // Touch the handle table first so it outlives the objects this state owns.
    WorldState() { HandleTable::LiveCount(); }
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<std::unique_ptr<SceneObject>> inertRoots;
    int buildDepth = 0;
    int inertDepth = 0;
    std::vector<Ref<SceneObject>> built;  // created in the open build, in creation order
    std::vector<Handle> destroyQueue;
    // Live components in update order, one list per phase, rebuilt when `orderStale`; reused so a
    // frame allocates nothing. A phase visits only the components that have work in it.
    std::vector<std::pair<int, Ref<Component>>> live;
    std::vector<Ref<Component>> starts;    // not yet started
    std::vector<Ref<Component>> updates;   // types with an Update of their own
    std::vector<Ref<Component>> lates;     // types with a LateUpdate of their own
    std::vector<Ref<Component>> routines;  // components that have started a routine
    // Per component type number: bit 0 no Update work, bit 1 no LateUpdate work.
    std::vector<uint8_t> idleTypes;
    bool orderStale = true;
};
WorldState& State() { return Context::Current().Get<WorldState>(); }

using Ordered = std::vector<std::pair<int, Ref<Component>>>;

// Live components of active objects that pass the filter, by execution order then hierarchy order.
template <class F>
Ordered CollectLive(F&& filter) {
    Ordered out;
    for (auto& root : State().roots) {
        root->Walk(false, [&](const SceneObject& o) {
            for (size_t i = 1; i < o.AllComponents().size(); ++i) {  // 0 is the Transform
                Component* c = o.AllComponents()[i].get();
                if (filter(*c)) out.emplace_back(c->ExecutionOrder(), Ref<Component>(c));
            }
            return true;
        });
    }
    // The stable sort keeps hierarchy order among equals: A with order 0, B with -10 and C with 0
    // run as B, A, C.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return out;
}

constexpr uint8_t IdleInUpdate = 1, IdleInLateUpdate = 2;

bool Idle(const WorldState& s, const Component& c, uint8_t bit) {
    const uint32_t type = ComponentType::Of(c);
    return type < s.idleTypes.size() && (s.idleTypes[type] & bit) != 0;
}

// Runs `step` on each component of the phase's list, as made at the phase's start, that is still
// live and passes `ready` when its turn comes; the lists may be marked stale meanwhile, but are
// only made again by the next phase.
template <class Ready, class Step>
void ForEachLive(std::vector<Ref<Component>> WorldState::*list, Ready&& ready, Step&& step) {
    const std::vector<Ref<Component>>& phase = State().*list;
    for (size_t i = 0, n = phase.size(); i < n; ++i) {
        Component* c = phase[i].get();
        if (c && c->isActiveAndEnabled() && ready(*c)) step(*c);
    }
}

// Takes a snapshot, Transforms included, so that callers can run hooks that add, remove or destroy
// components while looping over it.
std::vector<Ref<Component>> SubtreeComponents(SceneObject& object, bool includeInactive) {
    std::vector<Ref<Component>> out;
    object.Walk(includeInactive, [&](const SceneObject& o) {
        for (auto& c : o.AllComponents()) out.emplace_back(c.get());
        return true;
    });
    return out;
}

}  // namespace

// ---- queries ----

SceneObject* World::FindObject(const std::string& name) {
    SceneObject* found = nullptr;
    for (auto& root : State().roots) {
        root->Walk(false, [&](SceneObject& o) {
            if (o.name() == name) found = &o;
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

// Collects first, so a visit may create or reparent objects without disturbing the walk. The
// pointers are raw, so a visit must not destroy collected objects immediately; the queued Destroy
// is the one to use there.
void World::ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit) {
    std::vector<SceneObject*> all;
    for (auto& root : State().roots) {
        root->Walk(includeInactive, [&](SceneObject& o) {
            all.push_back(&o);
            return true;
        });
    }
    for (SceneObject* o : all) visit(*o);
}

// This is the list itself, so adding or removing a root invalidates iterators into it; Roots()
// returns a separate copy of the pointers.
const std::vector<std::unique_ptr<SceneObject>>& World::RootsView() { return State().roots; }

std::vector<SceneObject*> World::Roots() {
    std::vector<SceneObject*> out;
    for (auto& root : State().roots) out.push_back(root.get());
    return out;
}

// ---- destruction ----

void World::Destroy(SceneObject* object) {
    if (object) State().destroyQueue.push_back(object->handle());
}

void World::Destroy(Component* component) {
    if (component) State().destroyQueue.push_back(component->handle());
}

// Tears down a subtree in passes: mark the objects, disable the live components, call OnDestroy on
// those that were awoken, then free the tree. All OnDisable calls thus come before the first
// OnDestroy, while the other objects of the tree can still be reached.
void World::DestroyImmediate(SceneObject* object) {
    if (!object || object->destroying) return;
    std::vector<Ref<SceneObject>> objects;
    object->Walk(true, [&](SceneObject& o) {
        objects.emplace_back(&o);
        return true;
    });
    // Marked before any hook runs, so a nested DestroyImmediate on this subtree returns at once
    // and Sync ignores its components.
    for (auto& o : objects) o->destroying = true;
    auto components = SubtreeComponents(*object, true);
    for (auto& c : components) {
        if (!c || !c->live) continue;
        c->live = false;
        State().orderStale = true;
        c->routines->StopAll();
        c->OnDisable();
    }
    for (auto& c : components)
        if (c) c->destroying = true;
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    for (auto& c : components)
        if (c && c->awoken) c->OnDestroy();
    Ref<SceneObject> target(object);
    if (target) target->Detach().reset();
}

void World::DestroyImmediate(Component* component) {
    if (!component || component->destroying) return;
    SceneObject& owner = component->sceneObject();
    if (component == &owner.transform()) {
        Log::Error("SCENE: a Transform cannot be destroyed on its own; destroy its object '" + owner.name() +
                   "' instead");
        return;
    }
    // OnDisable or OnDestroy may destroy the whole owner, and the component with it; the Ref
    // reveals that before the pointer or the owner is used again.
    Ref<Component> target(component);
    component->destroying = true;
    if (component->live) {
        component->live = false;
        State().orderStale = true;
        component->routines->StopAll();
        component->OnDisable();
    }
    if (target && component->awoken) component->OnDestroy();
    if (!target) return;
    auto& list = owner.components;
    // Searched for only now, because the hooks may have added or removed components and shifted
    // the positions.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
    if (it == list.end()) return;
    // Taken out of the list before it is freed, so look-ups on the owner made during its
    // destructor do not find it.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    owned->concreteType = 0;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.root();
    if (&root != &object)
        Log::Warning("SCENE: DontDestroyOnLoad on '" + object.name() + "', which is not a root; keeping its root '" +
                     root.name() + "'");
    // UnloadScene tests the flag on roots alone, so setting it on a child would have no effect.
    root.keepOnLoad = true;
}

void World::ProcessDestroys() {
    WorldState& s = State();
    while (!s.destroyQueue.empty()) {
        std::vector<Handle> queue;
        // Hooks may queue further destroys while this batch runs. They land in the emptied queue,
        // and the outer loop handles them in the same call.
        queue.swap(s.destroyQueue);
        for (Handle h : queue) {
            Object* object = HandleTable::Resolve(h);
            if (auto* o = dynamic_cast<SceneObject*>(object)) DestroyImmediate(o);
            else if (auto* c = dynamic_cast<Component*>(object)) DestroyImmediate(c);
        }
    }
}

// ---- builds ----

World::BuildScope::BuildScope() { ++State().buildDepth; }

World::BuildScope::~BuildScope() {
    // The depth is already 0 when FinishBuild runs, so an object that an Awake creates outside a
    // new scope goes live at once instead of joining this build.
    if (--State().buildDepth == 0) FinishBuild();
}

World::InertScope::InertScope() { ++State().inertDepth; }
World::InertScope::~InertScope() { --State().inertDepth; }

// ---- frame phases ----

// The live components in update order and the phase lists, made again only when something changed.
void World::RefreshPhaseLists() {
    WorldState& s = State();
    if (!s.orderStale) return;
    s.orderStale = false;
    s.live.clear();
    for (auto& root : s.roots) {
        root->Walk(false, [&](const SceneObject& o) {
            for (size_t i = 1; i < o.AllComponents().size(); ++i) {  // 0 is the Transform
                Component* c = o.AllComponents()[i].get();
                if (c->isActiveAndEnabled()) s.live.emplace_back(c->ExecutionOrder(), Ref<Component>(c));
            }
            return true;
        });
    }
    std::stable_sort(s.live.begin(), s.live.end(), [](auto& a, auto& b) { return a.first < b.first; });
    s.starts.clear();
    s.updates.clear();
    s.lates.clear();
    s.routines.clear();
    for (auto& [_, ref] : s.live) {
        const Component* c = ref.get();
        if (!c->started) s.starts.push_back(ref);
        if (!Idle(s, *c, IdleInUpdate)) s.updates.push_back(ref);
        if (!Idle(s, *c, IdleInLateUpdate)) s.lates.push_back(ref);
        if (c->hostsRoutines) s.routines.push_back(ref);
    }
}


void World::RunPendingStarts() {
    RefreshPhaseLists();
    ForEachLive(&WorldState::starts, [](Component& c) { return !c.started; },
                [](Component& c) {
                    c.started = true;
                    c.Start();
                });
    // Started ones leave the list, unless it is being made again anyway.
    WorldState& s = State();
    if (!s.orderStale) std::erase_if(s.starts, [](const Ref<Component>& c) { return !c || c->started; });
}

void World::RunUpdate() {
    RefreshPhaseLists();
    ForEachLive(&WorldState::updates, [](Component& c) { return c.started; }, [](Component& c) { c.Update(); });
}

void World::RunRoutines() {
    RefreshPhaseLists();
    ForEachLive(&WorldState::routines, [](Component& c) { return !c.routines->Empty(); },
                [](Component& c) {
                    auto runner = c.routines;  // keeps the runner alive if the routine destroys its host
                    runner->Tick();
                });
}

void World::RunLateUpdate() {
    RefreshPhaseLists();
    ForEachLive(&WorldState::lates, [](Component& c) { return c.started; }, [](Component& c) { c.LateUpdate(); });
}

void World::NoPhaseWork(const Component& component, Phase phase) {
    const uint32_t type = ComponentType::Of(component);
    if (type == 0) return;  // not known as a concrete type yet
    WorldState& s = State();
    if (type >= s.idleTypes.size()) s.idleTypes.resize(type + 1, 0);
    const uint8_t bit = phase == Phase::Update ? IdleInUpdate : IdleInLateUpdate;
    if ((s.idleTypes[type] & bit) != 0) return;
    s.idleTypes[type] |= bit;
    s.orderStale = true;
}

void World::SendApplicationPause(bool paused) {
    // Builds its own list because the filter also lets through disabled components that are awoken
    // on active objects, which the shared update list may lack.
    for (auto& [_, c] : CollectLive([](Component& c) { return c.awoken && !c.destroying; }))
        if (c) c->OnApplicationPause(paused);
}

void World::SendApplicationFocus(bool focused) {
    for (auto& [_, c] : CollectLive([](Component& c) { return c.awoken && !c.destroying; }))
        if (c) c->OnApplicationFocus(focused);
}

void World::SendApplicationQuit() {
    for (auto& [_, c] : CollectLive([](Component& c) { return c.awoken && !c.destroying; }))
        if (c) c->OnApplicationQuit();
}

// ---- scene changes ----

void World::UnloadScene() {
    // Collected first because DestroyImmediate erases from `roots`. If a hook destroys another
    // doomed root, its Ref yields null, which DestroyImmediate accepts.
    std::vector<Ref<SceneObject>> doomed;
    for (auto& root : State().roots)
        if (!root->keepOnLoad) doomed.emplace_back(root.get());
    for (auto& r : doomed) DestroyImmediate(r.get());
}

// Unlike UnloadScene, this also takes the roots marked keepOnLoad. Inert trees are simply freed,
// having run no hooks, and the queue is emptied last to drop whatever the hooks added.
void World::Clear() {
    std::vector<Ref<SceneObject>> doomed;
    for (auto& root : State().roots) doomed.emplace_back(root.get());
    for (auto& r : doomed) DestroyImmediate(r.get());
    State().inertRoots.clear();
    State().destroyQueue.clear();
}

// ---- bookkeeping ----

void World::Sync(Component& component) {
    SceneObject* o = component.owner;
    if (!o || !o->live || o->destroying || component.destroying) return;
    Ref<Component> self(&component);
    // isEnabled is not tested here, so a disabled component on an active object still gets its one
    // Awake.
    if (o->activeInHierarchy() && !component.awoken) {
        component.awoken = true;
        component.Awake();
        if (!self || component.destroying) return;
    }
    // Worked out after Awake, which may have changed the activity or the enabled flag.
    bool wanted = o->activeInHierarchy() && component.isEnabled;
    if (wanted != component.live) State().orderStale = true;
    if (wanted && !component.live) {
        // Set before the hook, so a nested Sync from inside OnEnable sees the new state and does
        // not call it again.
        component.live = true;
        component.OnEnable();
    } else if (!wanted && component.live) {
        component.live = false;
        component.routines->StopAll();
        component.OnDisable();
    }
}

void World::SyncTree(SceneObject& object) {
    if (!object.live) return;
    // Inactive objects are included, because after a switch-off they are the ones that need
    // OnDisable.
    for (auto& c : SubtreeComponents(object, true))
        if (c) Sync(*c);
}

void World::Register(SceneObject& object) {
    WorldState& s = State();
    // Inert objects never become live, and that keeps Sync from running hooks on them.
    if (object.inert) return;
    if (s.buildDepth > 0) {
        s.built.emplace_back(&object);  // wakes when the outermost build ends
        return;
    }
    object.live = true;
}

void World::FinishBuild() {
    WorldState& s = State();
    std::vector<Ref<SceneObject>> built;
    // Emptied before any hook runs, so a build opened by an Awake gathers its objects in a fresh
    // list.
    built.swap(s.built);
    std::unordered_set<SceneObject*> members;
    for (auto& r : built)
        if (r) members.insert(r.get());
    // The whole build goes live before the first Awake, so hooks can change any of its objects and
    // have Sync act on it.
    for (SceneObject* o : members) o->live = true;
    // Wake from the top-most built objects down, in hierarchy order.
    Ordered order;
    for (auto& r : built) {
        SceneObject* o = r.get();
        // Skips objects whose parent was also built, since the walk from that parent reaches them:
        // for a new row with a new icon inside, the walk starts at the row.
        if (!o || (o->parent() && members.count(o->parent()))) continue;
        // Inactive objects are left out here; their components wake through SyncTree when they are
        // first activated.
        for (auto& c : SubtreeComponents(*o, false))
            if (c) order.emplace_back(c->ExecutionOrder(), c);
    }
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Sync runs Awake and then OnEnable for one component before the next one, so an Awake may
    // find earlier components already enabled.
    for (auto& [_, c] : order)
        if (c) World::Sync(*c);
}

void World::OrderChanged() { State().orderStale = true; }

bool World::InInertScope() { return State().inertDepth > 0; }

std::vector<std::unique_ptr<SceneObject>>& World::RootList(bool inert) {
    return inert ? State().inertRoots : State().roots;
}

}  // namespace engine
