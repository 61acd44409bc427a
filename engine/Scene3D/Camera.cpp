#include "engine/Scene3D/Camera.h"

#include <algorithm>
#include <vector>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/Context.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/SceneRenderer.h"

namespace engine {

namespace {
struct LiveCameras {
    std::vector<Camera*> cameras;  // enabled on active objects, in the order they came live
};
LiveCameras& Live() { return Context::Current().Get<LiveCameras>(); }

bool DrawsOnScreen(const Camera& c) { return c.isActiveAndEnabled() && !c.targetTexture; }
}  // namespace

void Camera::OnEnable() { Live().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Live().cameras, this); }

glm::vec2 Camera::pixelSize() const {
    glm::vec2 size = targetTexture ? glm::vec2(targetTexture->Width(), targetTexture->Height())
                                   : glm::vec2(Screen::width(), Screen::height());
    // A size of 0 x 0 would make aspect() divide zero by zero and spoil every matrix built from
    // it.
    return glm::max(size, glm::vec2(1.0f));
}

float Camera::aspect() const {
    glm::vec2 size = pixelSize();
    return size.x / size.y;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Rigid part of the transform only; the world is left-handed (+z forward), the view looks down -z.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().position()) *
                              glm::mat4_cast(transform().rotation());
    // The flip is applied after the inverse: a point 5 metres ahead has z = 5 in the camera's own
    // space and z = -5 in the view.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    // Finiteness is tested first because std::clamp lets NaN through. The far plane stays just
    // beyond the near one, as the projection divides by their difference: near 5 with far 2 gives
    // far 5.005.
    float fov = std::clamp(std::isfinite(fieldOfView) ? fieldOfView : 60.0f, 0.01f, 179.0f);
    float nearPlane = std::isfinite(nearClipPlane) ? std::max(nearClipPlane, 1e-4f) : 0.3f;
    float farPlane = std::isfinite(farClipPlane) ? std::max(farClipPlane, nearPlane * 1.001f) : 1000.0f;
    return glm::perspective(glm::radians(fov), aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    glm::vec2 size = pixelSize();
    // Pixels become -1 to 1: on a target 800 wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
    glm::vec2 ndc = screenPoint / size * 2.0f - 1.0f;
    glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Depths -1 and 1 stand for the near and far planes. The unprojected points are homogeneous,
    // so each needs its division by w before the two are subtracted.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return Ray{a, glm::normalize(b - a)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1.0f);
    float distance = glm::dot(world - transform().position(), transform().forward());
    // Only the plane itself is caught here. A point behind the camera still gets coordinates,
    // mirrored, with a negative z, so callers must check z.
    if (std::abs(clip.w) < 1e-12f) return {0.0f, 0.0f, distance};  // on the camera's plane
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::vec2 screen = (ndc + 1.0f) * 0.5f * pixelSize();
    return {screen, distance};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    Ray ray = ScreenPointToRay(glm::vec2(screenPoint));
    // The ray leaves the near plane; walk on until the point is z metres in front of the camera.
    float along = glm::dot(ray.direction, transform().forward());
    float start = glm::dot(ray.origin - transform().position(), transform().forward());
    if (std::abs(along) < 1e-6f) return ray.origin;
    // A slanted ray gains less depth per metre, hence the division: for z = 10, a start at depth
    // 0.3 and along = 0.8, the walk is 9.7 / 0.8 = 12.125 metres.
    return ray.GetPoint((screenPoint.z - start) / along);
}

bool Camera::ShouldDraw(int layer, float distance) const {
    // The range is checked before the shift and the array access, both of which are undefined for
    // a layer outside 0 to 31.
    if (layer < 0 || layer >= LayerCount) return false;
    if ((cullingMask & (1u << layer)) == 0) return false;
    float limit = layerCullDistances[static_cast<size_t>(layer)];
    // A limit of zero or less means no limit for the layer, and a distance of 0 passes whatever
    // the limit is.
    return !(limit > 0.0f && distance > limit);
}

void Camera::Render() {
    // Only queues the camera; the pass itself is added by the next SceneRenderer::Build.
    if (targetTexture) SceneRenderer::RequestRender(*this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    int ties = 0;
    for (Camera* c : Live().cameras) {
        if (!DrawsOnScreen(*c)) continue;
        if (!best || c->depth < best->depth) {
            best = c;
            ties = 0;
        } else if (c->depth == best->depth) {
            ++ties;
        }
    }
    if (ties == 0) return best;
    // Equal depths: the first in hierarchy order wins, as the scene walk finds it.
    best = nullptr;
    World::ForEachComponent<Camera>([&](Camera& c) {
        if (DrawsOnScreen(c) && (!best || c.depth < best->depth)) best = &c;
    });
    return best;
}

}  // namespace engine
