#pragma once
// Transform: position, rotation and scale of a SceneObject relative to its parent.
//
// Every object has exactly one, created with the object and destroyed with it; the UI's
// RectTransform derives from it (SceneObject::Create<RectTransform>). The hierarchy itself
// (parent, children, sibling order) lives on SceneObject; the helpers here forward to it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    // Local values, relative to the parent.
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent() const;             // null at the root
    size_t childCount() const;
    Transform* GetChild(size_t index) const;  // null when out of range
    void SetParent(Transform* parent, bool worldPositionStays = true);

    virtual glm::mat4 LocalMatrix() const;  // translate * rotate * scale
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 position() const;             // world space
    virtual void SetPosition(const glm::vec3& world);  // a RectTransform moves its anchored position
    glm::quat rotation() const;             // world space
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;          // world rotation in degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +z of the world rotation
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;     // rotation and scale

    void Translate(const glm::vec3& delta);  // in world space
    void Rotate(const glm::vec3& eulerDegrees);  // local axes
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

protected:
    // False when the local matrix depends on more than the local values (a RectTransform's
    // anchors and its parent's rectangle): it is then made again on every call.
    virtual bool LocalMatrixFromLocalValues() const { return true; }

private:
    // The world matrix and rotation, kept until the local values, the parent or the parent's
    // own world matrix change; checking that costs a few compares per ancestor, not a multiply.
    struct WorldCache {
        bool valid = false;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        uint32_t parentIndex = 0, parentGeneration = 0;
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;  // moves on whenever the world matrix or rotation changes
        glm::mat4 world{1.0f};
        glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    const WorldCache& World() const;
    mutable WorldCache cache;
};

}  // namespace engine
