#pragma once
// Template: a named builder of an object tree, our stand-in for an editor prefab.
//
//     Template row("QuestRow", [](SceneObject* parent) -> SceneObject& {
//         auto& root = SceneObject::Create("QuestRow", parent);
//         root.AddComponent<QuestRow>();
//         return root;
//     });
//     QuestRow* r = Instantiate<QuestRow>(row, &list);   // root named "QuestRow(Clone)"
//
// Inspect() builds the tree once, outside the scene and without running any hook, for code that
// reads template data without instantiating.
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene/SceneObject.h"

namespace engine {

class Template {
public:
    using Builder = std::function<SceneObject&(SceneObject* parent)>;  // makes the root under parent

    Template() = default;
    Template(std::string name, Builder builder);

    bool IsValid() const { return impl != nullptr; }
    std::string name() const;
    SceneObject& Inspect() const;  // the cached inert tree
    template <class T>
    T* InspectComponent() const {
        return Inspect().GetComponent<T>();
    }
    bool operator==(const Template& other) const { return impl == other.impl; }

    SceneObject& Build(SceneObject* parent) const;  // raw build, no renaming; Instantiate wraps it

private:
    struct Impl {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Impl> impl;
};

SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
template <class T>
T* Instantiate(const Template& source, SceneObject* parent = nullptr) {
    return Instantiate(source, parent).GetComponent<T>();
}

}  // namespace engine
