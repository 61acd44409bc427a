#pragma once
// FaceCulling: whether a pass may leave out the faces of a closed shape (ClosedSurface) that turn
// away from the eye, and which way round its front faces wind on screen.
//
// A closed shape's turned-away faces are hidden only while the eye is outside it and the near
// plane cuts nothing off its front: a camera's pass culls a draw only when the draw's box, grown
// by how far the near plane reaches around the eye, leaves the eye out; the sun's shadow pass
// only when the caster lies wholly past the map's near plane. A mirroring transform turns the
// winding round. Needs no graphics API.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Bounds.h"
#include "engine/Render/ShadowFrustum.h"

namespace engine {

enum class Faces {
    Both,           // draw every face
    Front,          // the back faces may go; fronts wind counter-clockwise on screen
    FrontMirrored,  // the back faces may go; fronts wind clockwise
};

class FaceCulling {
public:
    static FaceCulling ForCamera(const glm::mat4& view, const glm::mat4& projection);
    static FaceCulling ForShadow(const ShadowFrustum& frustum);

    // For a draw of a mesh with these local bounds at `model`.
    Faces For(const Bounds& local, const glm::mat4& model) const;

private:
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    float nearReach = 0.0f;  // metres from the eye to the near plane's corners
    const ShadowFrustum* shadow = nullptr;
};

}  // namespace engine
