// Lighting in the window. The sun's shadow map: a box on the ground seen from far above, from
// close by and from under a roof; each place in the box's shadow is darker than the lit ground
// beside it, the shadow starts at the box's foot (no gap) and the lit ground is as bright as
// without shadows (no acne). The spot light: a bright disc on the ground with a soft edge,
// dimmer from farther away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Backends/Sdl/GlRenderer.h"
#include "sdl/GlWindowFixture.h"
#include "engine/Backends/Sdl/SdlWindow.h"
#include "engine/Render/ShadowFrustum.h"

namespace engine {
namespace {

// An axis-aligned box with flat normals, from its lowest to its highest corner.
std::shared_ptr<Mesh> Box(glm::vec3 lo, glm::vec3 hi) {
    std::vector<glm::vec3> vertices, normals;
    std::vector<uint32_t> triangles;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n{0.0f};
            n[axis] = side;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto base = static_cast<uint32_t>(vertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                glm::vec3 p;
                p[axis] = side > 0 ? hi[axis] : lo[axis];
                p[u] = (corner == 1 || corner == 2) ? hi[u] : lo[u];
                p[v] = corner >= 2 ? hi[v] : lo[v];
                vertices.push_back(p);
                normals.push_back(n);
            }
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + i);
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

struct View {
    const char* name;
    glm::vec3 eye, target;
    bool roof;            // a roof over the camera instead of the box
    glm::vec3 shadowed;   // ground points in the caster's shadow, seen from the eye
    glm::vec3 foot;       // just beside the caster's foot on the shadow side
    glm::vec3 lit;        // nearby ground the sun reaches
};

// The sun travels towards +x, a little +z, 34 degrees above the horizon.
const glm::vec3 SunDirection{0.8f, -0.56f, 0.24f};

const View Views[] = {
    // A 2 m cube at the origin; its shadow reaches about 3.6 m towards +x.
    {"overview", {14, 10, 9}, {1, 0, 0}, false, {2.3f, 0, 0.5f}, {1.12f, 0, 0.3f}, {2.3f, 0, -2.4f}},
    {"close-up", {4.5f, 1.6f, 3.0f}, {1.6f, 0.2f, 0}, false, {2.0f, 0, 0.4f}, {1.12f, 0, 0.2f}, {2.2f, 0, -2.2f}},
    // A roof 2 m up over x, z in [-2, 2], open at the sides: the sun comes in under its -x edge.
    {"cabin", {1.0f, 1.2f, -1.8f}, {1.0f, 0.0f, 0.6f}, true, {2.4f, 0, 0.6f}, {2.4f, 0, 0.6f}, {-0.4f, 0, 0.6f}},
};

class GlLightingTest : public GlWindowFixture {
protected:
    void SetUp() override { Open("gl lighting test", 320, 240); }

    // Draws the view; with `shadows` false the pass has no shadow frustum.
    void Draw(const View& view, bool shadows) { Draw(view, shadows, SpotLight{}); }
    void Draw(const View& view, bool shadows, const SpotLight& spot) {
        const glm::ivec2 size = window->DrawableSize();
        DrawList frame;
        frame.screenWidth = size.x;
        frame.screenHeight = size.y;
        CameraView camera;
        camera.clearColor = Color{0.3f, 0.4f, 0.6f, 1};
        camera.view = glm::lookAt(view.eye, view.target, glm::vec3(0, 1, 0));
        camera.projection = glm::perspective(glm::radians(60.0f), static_cast<float>(size.x) / size.y, 0.1f, 200.0f);
        viewProjection = camera.projection * camera.view;
        ScenePass& pass = frame.AddPass(camera);
        pass.sun.direction = glm::normalize(SunDirection);
        pass.spot = spot;
        if (spot.enabled) pass.sun.intensity = 0.0f;  // at night, so the lamp alone lights the ground
        auto white = std::make_shared<Material>(ShaderName::Lit);
        MeshDraw ground{Box({-30, -0.2f, -30}, {30, 0, 30}), glm::mat4(1.0f), white, -1};
        ground.receivesShadow = groundReceives;
        const MeshDraw caster{view.roof ? Box({-2, 2, -2}, {2, 2.1f, 2}) : Box({-1, 0, -1}, {1, 2, 1}), glm::mat4(1.0f),
                              white, -1};
        pass.meshes = {ground, caster};
        if (spot.enabled) pass.meshes = {ground};
        if (shadows) {
            pass.shadow.frustum = ShadowFrustum::Fit(camera.view, camera.projection, pass.sun.direction);
            pass.shadow.casters = pass.meshes;
        }
        renderer->Render(frame);
        image = renderer->ReadPixels();
    }

    // Mean red of the 3 x 3 pixels where a world point is drawn.
    int At(glm::vec3 world) const {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(image.width));
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(image.height));
        EXPECT_TRUE(x >= 1 && y >= 1 && x + 1 < image.width && y + 1 < image.height) << "off screen";
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = std::clamp(x + dx, 0, image.width - 1), py = std::clamp(y + dy, 0, image.height - 1);
                sum += image.rgba[(static_cast<size_t>(py) * static_cast<size_t>(image.width) + static_cast<size_t>(px)) * 4];
            }
        return sum / 9;
    }

    glm::mat4 viewProjection{1.0f};
    Bitmap image;
    bool groundReceives = true;  // false: the ground is drawn without the shadow lookup
};

TEST_F(GlLightingTest, TheCastersShadowIsDarkerThanTheLitGroundBesideIt) {
    for (const View& view : Views) {
        SCOPED_TRACE(view.name);
        Draw(view, false);
        const int unshadowedLit = At(view.lit), unshadowedShade = At(view.shadowed);
        Draw(view, true);
        const int shadowed = At(view.shadowed), foot = At(view.foot), lit = At(view.lit);
        EXPECT_GT(lit, 150) << "the lit ground is not in the sun";
        EXPECT_LT(shadowed * 10, lit * 7) << "no shadow where the caster hides the sun";
        EXPECT_LT(foot * 10, lit * 7) << "the shadow leaves a gap at the caster's foot";
        EXPECT_NEAR(lit, unshadowedLit, 4) << "the lit ground is darkened (acne)";
        EXPECT_GT(unshadowedShade * 10, unshadowedLit * 9) << "the fixture's shaded point is not lit without shadows";
        groundReceives = false;
        Draw(view, true);
        groundReceives = true;
        EXPECT_NEAR(At(view.shadowed), unshadowedShade, 2) << "a draw marked as out of every shadow still looks it up";
    }
}

TEST_F(GlLightingTest, TheSpotLightDrawsABrightDiscWithASoftEdgeThatDimsWithDistance) {
    // Looking down on the ground at night, a lamp pointing straight down.
    const View above{"above", {0, 6, 3}, {0, 0, 0}, false, {}, {}, {}};
    auto ground = [&](float height, float along) {
        SpotLight spot;
        spot.enabled = true;
        spot.position = {0, height, 0};
        spot.direction = {0, -1, 0};
        spot.intensity = 2.5f;
        spot.range = 8.0f;
        spot.spotAngle = 35.0f;
        Draw(above, false, spot);
        // `along` is the share of the cone's radius on the ground.
        return At({std::tan(glm::radians(17.5f)) * height * along, 0, 0});
    };
    struct Case {
        float height;
        int centre, softEdge, outside;
    };
    const float heights[] = {2.0f, 4.0f};
    Case cases[2]{};
    for (int i = 0; i < 2; ++i) {
        const float h = heights[i];
        cases[i] = {h, ground(h, 0.0f), ground(h, 0.9f), ground(h, 1.3f)};
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_GT(c.centre, c.outside + 60) << "no bright disc under the lamp";
        EXPECT_GT(c.softEdge, c.outside + 5) << "the disc's edge is cut hard";
        EXPECT_LT(c.softEdge, c.centre - 20) << "the disc has no soft edge";
    }
    EXPECT_GT(cases[0].centre, cases[1].centre + 10) << "the light does not dim with distance";
}

}  // namespace
}  // namespace engine
