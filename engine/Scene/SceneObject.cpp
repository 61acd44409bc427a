/*
 * Keeps the scene tree and its ownership: a node sits in a unique_ptr either in its parent's
 * children or in one of World's two root lists. Creation ends in Adopt, which links the node and
 * then registers it with World; moving it means Detach, then a push into the new list. After a
 * change of activity, parent or order, World is told so that it can run hooks and rebuild its
 * update order.
 */
#include "engine/Scene/SceneObject.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Scene/World.h"

namespace engine {

SceneObject::SceneObject(CreateKey, std::string name, std::unique_ptr<Transform> transform)
    : objectName(std::move(name)) {
    // The owner is set and the raw pointer taken before the move; the Transform stays at the same
    // heap address. It has to be the first component, because GetTransform reads the front and
    // World's update loops start at index 1.
    transform->owner = this;
    transformComponent = transform.get();
    components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    children.clear();  // children first, so their components can still see this object
    for (auto& c : components) c->concreteType = 0;  // half-destroyed: look-ups ask the object itself
    components.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Create<Transform>(std::move(name), parent);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& o = *object;
    if (parent) {
        // A child copies its parent's flag even while an inert scope is open; only a new root asks
        // World. Register reads the flag, so it is set before that call.
        o.inert = parent->inert;
        o.parentObject = parent;
        parent->children.push_back(std::move(object));
    } else {
        o.inert = World::InInertScope();
        World::RootList(o.inert).push_back(std::move(object));
    }
    World::Register(o);
    return o;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SCENE: layer " + std::to_string(layer) + " for '" + objectName + "' is outside 0..31; kept " +
                   std::to_string(objectLayer));
        return;
    }
    objectLayer = layer;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parentObject)
        if (!o->active) return false;
    return true;
}

// Sync checks the whole ancestor chain again for each component, so a descendant that is switched
// off itself stays off when this object is switched on.
void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    World::SyncTree(*this);
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return *o;
}

SceneObject* SceneObject::GetChild(size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (auto& child : children)
        if (child->objectName == name) return child.get();
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parentObject)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject) return;
    // IsChildOf is true for the object itself, so this also refuses parenting an object to itself.
    // A cycle would make the loops over parentObject endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SCENE: cannot parent '" + objectName + "' under its own descendant '" + newParent->objectName + "'");
        return;
    }
    if (newParent && newParent->inert != inert) {
        Log::Error("SCENE: cannot move '" + objectName + "' between an inspected template and the scene; instantiate it");
        return;
    }
    // World values are computed through the parent chain, so they must be read before parentObject
    // changes.
    Transform& t = transform();
    glm::vec3 worldPosition = t.position();
    glm::quat worldRotation = t.rotation();
    glm::vec3 worldScale = t.lossyScale();

    std::unique_ptr<SceneObject> self = Detach();
    parentObject = newParent;
    if (newParent) newParent->children.push_back(std::move(self));
    else World::RootList(inert).push_back(std::move(self));

    // These setters convert through the new parent, which is already linked here. Scale is divided
    // per axis: world scale 6 under a parent scale of 2 gives local 3, and a parent axis of 0
    // gives 0 instead of a division by zero.
    if (worldPositionStays) {
        t.SetPosition(worldPosition);
        t.SetRotation(worldRotation);
        glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i) t.localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
    }
    // Moving between two active parents toggles no component, so Sync alone would not mark the
    // order stale. SyncTree then handles a new parent whose activity differs from the old one.
    World::OrderChanged();
    World::SyncTree(*this);
}

size_t SceneObject::GetSiblingIndex() const {
    auto& list = parentObject ? parentObject->children : World::RootList(inert);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

// The index is the final place, counted after removal: in A B C D, moving A to 2 first leaves B C
// D and then gives B C A D. The clamp relies on the list holding at least this object.
void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = parentObject ? parentObject->children : World::RootList(inert);
    size_t from = GetSiblingIndex();
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    std::unique_ptr<SceneObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    World::OrderChanged();
}

void SceneObject::SetAsLastSibling() {
    auto& list = parentObject ? parentObject->children : World::RootList(inert);
    SetSiblingIndex(list.size() - 1);
}

void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// On a live object Sync runs now, so Awake and OnEnable can happen before AddComponent returns.
// During a build the object is not live yet and its components wait for FinishBuild.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    if (live) World::Sync(c);
}

// Hands ownership to the caller, and dropping the result destroys the object. parentObject is left
// as it was, so a caller that keeps the object must set it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& list = parentObject ? parentObject->children : World::RootList(inert);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    return self;
}

}  // namespace engine
