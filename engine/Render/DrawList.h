#pragma once
// DrawList: everything one frame draws, handed from the engine to a renderer back end.
//
// The scene walk fills it; a back end only translates it. Scene passes are drawn in order, each
// into its camera's target (the screen when none); the UI layer is drawn last over the screen,
// quad by quad in order. World units are metres, UI units are screen pixels with (0, 0) at the
// top left and y growing down.
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/MaterialPropertyBlock.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/ShadowFrustum.h"
#include "engine/Render/Texture.h"

namespace engine {

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    bool clear = true;                               // clear colour and depth before drawing
    Color clearColor{0.19f, 0.3f, 0.47f, 1.0f};
    std::shared_ptr<const RenderTexture> target;     // null: the screen
};

struct SunLight {
    glm::vec3 direction{0.3f, -1.0f, 0.4f};  // the way the light travels
    Color color = Color::White();
    float intensity = 1.0f;
    Color ambient{0.25f, 0.25f, 0.3f, 1.0f};
};

struct SpotLight {
    bool enabled = false;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;         // metres; no light beyond
    float spotAngle = 30.0f;     // full cone angle in degrees
};

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 model{1.0f};
    std::shared_ptr<const Material> material;  // null: the lit default
    int subMesh = -1;                          // -1: every sub-mesh
    std::shared_ptr<const MaterialPropertyBlock> properties = nullptr;  // the renderer's block; read before the material
    bool receivesShadow = true;  // false: no shadow can fall on it, so it is drawn without the lookup
};

struct DebugLine {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    Color color = Color::White();
};

// A rectangle in screen pixels.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

struct UiVertex {
    glm::vec2 position{0.0f};  // screen pixels
    glm::vec2 uv{0.0f};        // v = 0 at the top of the texture
    Color color = Color::White();
};

// A textured or coloured quad, corners in order top-left, top-right, bottom-right, bottom-left.
struct UiQuad {
    UiVertex corners[4];
    std::shared_ptr<const Texture> texture;  // null: plain colour
    bool clipped = false;
    PixelRect clip;                          // used when clipped
    bool isText = false;                     // a glyph; only counted apart
    bool opaque = false;                     // hides what is under it: opaque texels at full alpha, axis-aligned

    static UiQuad Rect(const PixelRect& rect, Color color, std::shared_ptr<const Texture> texture = nullptr,
                       glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1});
};

// The sun's shadow map for one pass: depth of the casters seen from the sun inside the frustum.
struct ShadowPass {
    ShadowFrustum frustum;          // not valid: the pass has no shadows
    std::vector<MeshDraw> casters;  // the pass's own draws that cast, and shadow-only ones
};

struct ScenePass {
    CameraView camera;
    SunLight sun;
    SpotLight spot;
    ShadowPass shadow;
    std::vector<MeshDraw> meshes;
    std::vector<DebugLine> lines;
};

struct DrawList {
    int screenWidth = 0;   // pixels of the default framebuffer
    int screenHeight = 0;
    std::vector<ScenePass> passes;
    std::vector<UiQuad> ui;

    ScenePass& AddPass(const CameraView& camera);
    void Clear();  // keeps the screen size
};

}  // namespace engine
