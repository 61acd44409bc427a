#pragma once
// Camera: a perspective view of the scene from its object's transform, looking along +z.
//
// Screen points are pixels from the bottom-left corner of the camera's target (the screen, or
// targetTexture). Every active, enabled camera without a target draws onto the screen each frame,
// in depth order; a camera with a target draws into it each frame while enabled, and Render()
// draws a disabled one into its target once, in the next frame.
#include <array>
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Scene/Component.h"
#include "engine/Scene3D/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr int LayerCount = 32;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;          // bit per layer
    std::array<float, LayerCount> layerCullDistances{};  // 0: the far clip plane
    float depth = 0.0f;                          // screen cameras draw lowest first
    std::shared_ptr<RenderTexture> targetTexture;

    // --- Projection ---------------------------------------------------------------------------
    glm::vec2 pixelSize() const;  // the target's size (the screen when none), at least 1 x 1
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;  // view matrix (looks down -z, as the renderer expects)
    glm::mat4 projectionMatrix() const;

    // --- Screen and world ------------------------------------------------------------------------
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;          // from the near plane into the scene
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;        // z: metres in front of the camera
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;  // z: metres in front of the camera
    bool ShouldDraw(int layer, float distance) const;          // cull mask and per-layer distance

    // Draws this camera into targetTexture once, in the next frame (nothing without a target).
    void Render();

    // The first active, enabled camera that draws onto the screen, lowest depth; null when none.
    // Live cameras keep themselves in a list, so this costs a look at a few cameras, not a walk.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
