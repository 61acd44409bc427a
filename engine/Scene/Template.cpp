/*
 * Runs a template's builder in one of two ways. Instantiate wraps it in a BuildScope, so hooks
 * wait until the tree is complete and renamed; Inspect wraps it in an InertScope and caches the
 * resulting hook-free tree per Context.
 */
#include "engine/Scene/Template.h"

#include <map>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"

namespace engine {

namespace {
struct InspectCache {
    // Keyed by the template's shared data; the weak pointer tells a reused address apart.
    std::map<const void*, std::pair<std::weak_ptr<const void>, Ref<SceneObject>>> trees;
};
InspectCache& Cache() { return Context::Current().Get<InspectCache>(); }

}  // namespace

Template::Template(std::string name, Builder builder)
    : impl(std::make_shared<const Impl>(Impl{std::move(name), std::move(builder)})) {}

std::string Template::name() const { return impl ? impl->name : std::string("(invalid template)"); }

SceneObject& Template::Build(SceneObject* parent) const {
    if (!impl || !impl->builder) {
        // Callers get a reference, so an empty template still yields a real placeholder object
        // under the requested parent.
        Log::Error("SCENE: instantiating an empty template; give it a name and a builder");
        return SceneObject::Create("(invalid template)", parent);
    }
    return impl->builder(parent);
}

SceneObject& Template::Inspect() const {
    InspectCache& cache = Cache();
    const void* key = impl.get();
    auto it = cache.trees.find(key);
    // The tree can go while the template lives on, since World::Clear drops the inert roots; the
    // last test then leads to a rebuild.
    if (it != cache.trees.end() && !it->second.first.expired() && it->second.second) return *it->second.second;
    World::InertScope inert;
    SceneObject& root = Build(nullptr);
    if (impl) root.SetName(impl->name);
    cache.trees[key] = {std::weak_ptr<const void>(impl), Ref<SceneObject>(&root)};
    return root;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    SceneObject* root = nullptr;
    {
        // The inner block closes the scope after the renaming, so Awake already sees the "(Clone)"
        // name. Inside another open build, waking waits for that outer one.
        World::BuildScope build;
        root = &source.Build(parent);
        root->SetName(source.name() + "(Clone)");
    }
    return *root;
}

}  // namespace engine
