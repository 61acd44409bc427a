#pragma once
// SceneObject: a node of the scene tree: name, activity, layer, a Transform, components and
// children in sibling order. Objects are owned by the world (roots) or by their parent; code
// keeps Ref<SceneObject>, never an owning pointer.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentCast.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"

namespace engine {

class SceneObject final : public Object {
public:
    // Creation. With no parent the object is a root of the active scene (or of an inert
    // template tree while one is being inspected).
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    template <class TTransform>
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr) {
        auto transform = std::make_unique<TTransform>();
        transform->concreteType = ComponentType::Of<TTransform>();
        return Adopt(std::make_unique<SceneObject>(CreateKey{}, std::move(name), std::move(transform)), parent);
    }
    ~SceneObject() override;

    struct CreateKey {  // only Create can make one; objects always start in the world's hands
        explicit CreateKey() = default;
    };
    SceneObject(CreateKey, std::string name, std::unique_ptr<Transform> transform);

    // Identity and state.
    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    int layer() const { return objectLayer; }
    void SetLayer(int layer);        // 0..31; anything else is refused with an error
    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;  // active here and in every ancestor
    void SetActive(bool value);
    bool IsInert() const { return inert; }  // part of an inspected template: no hooks ever run

    // Hierarchy.
    SceneObject* parent() const { return parentObject; }
    SceneObject& root();
    size_t childCount() const { return children.size(); }
    SceneObject* GetChild(size_t index) const;  // null when out of range
    SceneObject* FindChild(const std::string& name) const;  // direct children only
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);  // clamped to the last place
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const SceneObject& ancestor) const;  // true for itself too

    Transform& transform() const { return *transformComponent; }
    template <class TTransform>
    TTransform* GetTransform() const {
        Component* t = components.front().get();  // the Transform
        return ComponentCast<TTransform>::Table()(t, t->concreteType);
    }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->concreteType = ComponentType::Of<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        auto& as = ComponentCast<T>::Table();
        for (auto& c : components)
            if (T* t = as(c.get(), c->concreteType)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    // Depth first, this object first, children in sibling order; inactive objects are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its ancestors; inactive ones skipped unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parentObject) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Visits this object's components of type T in order, without building a list; the visit
    // must not add or remove components here.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        auto& as = ComponentCast<T>::Table();
        for (auto& c : components)
            if (T* t = as(c.get(), c->concreteType)) visit(*t);
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

    // Pre-order walk; visit returns false to stop. Inactive subtrees skipped unless includeInactive.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        return WalkFrom(*this, includeInactive, visit);
    }
    template <class F>
    bool Walk(bool includeInactive, F&& visit) {
        return WalkFrom(*this, includeInactive, visit);
    }

private:
    friend class World;
    template <class Self, class F>
    static bool WalkFrom(Self& self, bool includeInactive, F& visit) {
        if (!includeInactive && !self.activeInHierarchy()) return true;
        if (!visit(self)) return false;
        for (auto& child : self.children)
            if (!WalkFrom(*child, includeInactive, visit)) return false;
        return true;
    }
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();  // out of its parent or root list

    std::string objectName;
    int objectLayer = 0;
    bool active = true;
    bool inert = false;
    bool live = false;        // hooks run for this object (false while its build is unfinished)
    bool destroying = false;
    bool keepOnLoad = false;  // DontDestroyOnLoad, meaningful on roots
    SceneObject* parentObject = nullptr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;  // the Transform first
    std::vector<std::unique_ptr<SceneObject>> children;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
