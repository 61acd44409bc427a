// The terrain shaders: the control texture picks the layer, and the auto layer's weight goes to
// the layer whose slope window holds the surface.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Render/Texture2D.h"
#include "sdl/GlWindowFixture.h"
#include "support/GridMesh.h"

namespace engine {
namespace {

class GlTerrainShaderTest : public GlWindowFixture {
protected:
    void SetUp() override { Open("terrain shader test", 160, 120); }

    // An upright quad facing the camera (slope 90 degrees), its uvs the terrain's 0..1.
    Bitmap Draw(const std::shared_ptr<Material>& material) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
        mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
        DrawList frame = FacingFrame();
        ScenePass& pass = frame.passes[0];
        pass.sun.direction = {0, 0, -1};
        pass.sun.ambient = Color{0.3f, 0.3f, 0.3f, 1};
        pass.meshes.push_back({mesh, glm::mat4(1.0f), material, -1});
        renderer->Render(frame);
        return renderer->ReadPixels();
    }
    // The mean over 9 x 9 pixels at x across the middle row: the additive shader speckles blends.
    static glm::ivec3 At(const Bitmap& image, float x) {
        glm::ivec3 sum(0);
        const int cx = static_cast<int>(x * static_cast<float>(image.width)), cy = image.height / 2;
        for (int y = cy - 4; y <= cy + 4; ++y)
            for (int i = cx - 4; i <= cx + 4; ++i) {
                const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + static_cast<size_t>(i)) * 4];
                sum += glm::ivec3(p[0], p[1], p[2]);
            }
        return sum / 81;
    }

};

TEST_F(GlTerrainShaderTest, ControlWeightsAndTheSlopeWindowChooseTheLayer) {
    for (const char* shader : {ShaderName::TerrainL3Additive, ShaderName::TerrainL3Displacement, ShaderName::TerrainL6Displacement}) {
        SCOPED_TRACE(shader);
        auto control = std::make_shared<Texture2D>(2, 1, Color::Clear());
        control->SetPixel(0, 0, Color{0, 1, 0, 0});  // left: painted layer 1
        control->SetPixel(1, 0, Color{1, 0, 0, 0});  // right: the auto layer
        auto material = std::make_shared<Material>(shader);
        material->SetTexture("_Control", control);
        material->SetTexture("_Splat1", std::make_shared<Texture2D>(2, 2, Color::Red()));
        material->SetTexture("_Splat3", std::make_shared<Texture2D>(2, 2, Color::Blue()));
        material->SetFloat("_L3AngleMin", 80);  // upright faces are layer 3's
        material->SetFloat("_L3AngleMax", 100);
        material->SetFloat("_L3HeightMin", -10);
        material->SetFloat("_L3HeightMax", 10);
        const Bitmap image = Draw(material);
        const glm::ivec3 left = At(image, 0.33f), right = At(image, 0.67f);
        EXPECT_GT(left.r, 60);
        EXPECT_GT(left.r, 3 * left.b);
        EXPECT_GT(right.b, 60);
        EXPECT_GT(right.b, 3 * right.r);
        material->SetFloat("_L3AngleMin", 10);  // now the window misses: the auto weight goes nowhere
        material->SetFloat("_L3AngleMax", 20);
        const glm::ivec3 missed = At(Draw(material), 0.67f);
        EXPECT_LT(missed.b, right.b / 2);
    }
}

// A square of 32 x 32 cells facing the camera, as the ground is cut into faces of a few metres.
std::shared_ptr<Mesh> Grid() { return testing_support::GridMesh(); }

TEST_F(GlTerrainShaderTest, TheGroundFadesIntoTheClearColourAsAnyLitMeshDoes) {
    auto red = std::make_shared<Texture2D>(2, 2, Color{0.8f, 0.2f, 0.1f, 1});
    auto control = std::make_shared<Texture2D>(1, 1, Color{0, 1, 0, 0});  // all layer 1
    auto ground = std::make_shared<Material>(ShaderName::TerrainL3Additive);
    ground->SetTexture("_Control", control);
    ground->SetTexture("_Splat1", red);
    auto lit = std::make_shared<Material>(ShaderName::Lit);
    lit->SetTexture("_MainTex", red);
    const auto mesh = Grid();
    const float middle = (GlRenderer::FogStart + GlRenderer::FogEnd) * 0.5f;
    for (float distance : {5.0f, GlRenderer::FogStart + 10.0f, middle, GlRenderer::FogEnd - 10.0f, GlRenderer::FogEnd + 50.0f}) {
        auto centre = [&](const std::shared_ptr<Material>& material) {
            DrawList frame = WallFrame(mesh, material, distance);
            frame.passes[0].sun.ambient = Color{0.3f, 0.3f, 0.3f, 1};
            renderer->Render(frame);
            return At(renderer->ReadPixels(), 0.4f);
        };
        const glm::ivec3 a = centre(ground), b = centre(lit);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 3) << "at " << distance << " m, channel " << i;
    }
}

}  // namespace
}  // namespace engine
