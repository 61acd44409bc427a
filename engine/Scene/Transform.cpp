#include "engine/Scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = sceneObject().parent();
    return p ? &p->transform() : nullptr;
}

size_t Transform::childCount() const { return sceneObject().childCount(); }

Transform* Transform::GetChild(size_t index) const {
    SceneObject* child = sceneObject().GetChild(index);
    return child ? &child->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    sceneObject().SetParent(newParent ? &newParent->sceneObject() : nullptr, worldPositionStays);
}

// glm multiplies on the right, so a point is scaled first, then rotated, then moved. With position
// x 5, scale 2 and no rotation, local x 1 lands at 2 + 5 = 7.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

const Transform::WorldCache& Transform::World() const {
    const Transform* p = parent();
    const WorldCache* up = p ? &p->World() : nullptr;
    const Handle parentHandle = p ? p->handle() : Handle{};
    const uint64_t parentStamp = up ? up->stamp : 0;
    const bool sameParent = cache.parentIndex == parentHandle.index &&
                            cache.parentGeneration == parentHandle.generation && cache.parentStamp == parentStamp;
    const bool sameLocal = cache.position == localPosition && cache.rotation == localRotation && cache.scale == localScale;
    if (cache.valid && sameParent && sameLocal && LocalMatrixFromLocalValues()) return cache;

    const glm::mat4 world = up ? up->world * LocalMatrix() : LocalMatrix();
    const glm::quat worldRotation = up ? up->worldRotation * localRotation : localRotation;
    if (!cache.valid || world != cache.world || worldRotation != cache.worldRotation) ++cache.stamp;
    cache.valid = true;
    cache.position = localPosition;
    cache.rotation = localRotation;
    cache.scale = localScale;
    cache.parentIndex = parentHandle.index;
    cache.parentGeneration = parentHandle.generation;
    cache.parentStamp = parentStamp;
    cache.world = world;
    cache.worldRotation = worldRotation;
    return cache;
}

glm::mat4 Transform::localToWorldMatrix() const { return World().world; }

// Needs non-zero scales along the whole chain, since a zero axis leaves the matrix without an
// inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Column 3 is the translation, which is where the local origin ends up in the world.
glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const { return World().worldRotation; }

void Transform::SetRotation(const glm::quat& world) {
    Transform* p = parent();
    // Undoes the parent's rotation first: under a parent turned 90 degrees about y, a world turn
    // of 120 about y is stored as 30.
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated child
// sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = glm::quat(glm::radians(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // A w of 1 lets the translation apply; TransformVector passes 0 to leave it out.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

// Goes through the virtual SetPosition, so an override decides which field really moves.
void Transform::Translate(const glm::vec3& delta) { SetPosition(position() + delta); }

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    localRotation = localRotation * glm::quat(glm::radians(eulerDegrees));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target closer than about 1e-6 units gives no usable direction to normalize, so the
    // rotation is kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAtLH looks down +z, as forward() does.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace engine
