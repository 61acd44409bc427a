#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Backends/Sdl/GlRenderer.h"
#include "sdl/GlWindowFixture.h"
#include "support/CubeMesh.h"
#include "support/GridMesh.h"
#include "engine/Backends/Sdl/SdlWindow.h"
#include "engine/Render/UiBatch.h"
#include "engine/Text/TextLayout.h"

namespace engine {
namespace {

// The corners run counter-clockwise seen from +z, so RecalculateNormals makes the quad face the
// camera of FacingFrame. The mesh comes without normals, and lit tests must add them. The centre
// lies on the diagonal shared by both triangles, between the red and the blue corner, so tests
// that expect an exact colour there replace or clear the vertex colours.
std::shared_ptr<Mesh> ColouredQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetColors({Color::Red(), Color::Green(), Color::Blue(), Color::White()});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

class GlRendererTest : public GlWindowFixture {
protected:
    void SetUp() override { Open(true); }
    // This overload hides the fixture's longer Open, so the base call has to be qualified. Tests
    // that probe fixed places count in this 160 x 120 layout and scale to the image's real size.
    void Open(bool allowGles) { GlWindowFixture::Open("gl renderer test", 160, 120, allowGles); }

    DrawList Frame() {
        DrawList frame = FacingFrame();
        ScenePass& pass = frame.passes[0];
        pass.meshes.push_back({ColouredQuad(), glm::mat4(1.0f), std::make_shared<Material>(ShaderName::VertexColor), -1});
        // The white line runs through the middle of the view, so tests that measure the centre
        // pixel clear the pass's lines first.
        pass.lines.push_back({{-1, 0, 0}, {1, 0, 0}, Color::White()});
        return frame;
    }

    // The red channel at the centre of a white lit quad facing the camera, turned by `model`.
    int LitCentre(const glm::mat4& model, glm::vec3 sunDirection, Color ambient) {
        DrawList frame = Frame();
        ScenePass& pass = frame.passes[0];
        pass.lines.clear();
        auto mesh = ColouredQuad();
        mesh->SetColors({});
        mesh->RecalculateNormals();
        pass.meshes[0] = {mesh, model, std::make_shared<Material>(ShaderName::Lit), -1};
        pass.sun.direction = sunDirection;
        pass.sun.ambient = ambient;
        renderer->Render(frame);
        Bitmap image = renderer->ReadPixels();
        return image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4];
    }

};

TEST_F(GlRendererTest, DrawsAColouredMeshAndTextIntoTheScreen) {
    DrawList frame = Frame();
    std::string error;
    auto font = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &error);
    ASSERT_TRUE(font) << error;
    TextSettings text;
    text.fontSize = 24;
    text.color = Color::White();
    auto layout = TextLayout::Layout(*font, "Grenze \xC3\x84", text, PixelRect{4, 4, 150, 40});
    TextLayout::AppendQuads(layout, frame.ui);
    frame.ui.push_back(UiQuad::Rect({0, 100, 40, 20}, Color{1, 1, 0, 1}));

    renderer->Render(frame);
    Bitmap image = renderer->ReadPixels();
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.width, frame.screenWidth);
    EXPECT_FALSE(image.IsSingleColor());

    // The centre shows the mesh, not the clear colour; the yellow quad sits bottom left.
    auto pixel = [&](int x, int y) { return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4]; };
    const uint8_t* centre = pixel(image.width / 2, image.height / 2);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 60);
    const uint8_t* yellow = pixel(10 * image.width / 160, 110 * image.height / 120);
    EXPECT_GT(yellow[0], 200);
    EXPECT_GT(yellow[1], 200);
    EXPECT_LT(yellow[2], 50);
    // Some text pixels are lit in the top-left band.
    int lit = 0;
    for (int y = 4; y < 34; ++y)
        for (int x = 4; x < 150; ++x) lit += pixel(x * image.width / 160, y * image.height / 120)[0] > 200 ? 1 : 0;
    EXPECT_GT(lit, 20);
}

TEST_F(GlRendererTest, RendersIntoATextureAndShowsItInTheUi) {
    auto target = std::make_shared<RenderTexture>(32, 32);
    DrawList frame = Frame();
    frame.passes[0].camera.target = target;
    frame.passes[0].camera.clearColor = Color::Blue();
    frame.ui.push_back(UiQuad::Rect({0, 0, static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight)},
                                    Color::White(), target));
    renderer->Render(frame);
    Bitmap offscreen = renderer->ReadPixels(target.get());
    ASSERT_EQ(offscreen.width, 32);
    EXPECT_EQ(offscreen.rgba[2], 255);  // the corner keeps the blue clear colour
    EXPECT_FALSE(offscreen.IsSingleColor());
    Bitmap screen = renderer->ReadPixels();
    EXPECT_FALSE(screen.IsSingleColor());
}

TEST_F(GlRendererTest, CoverageAndColourTexturesDrawInOneUiBatch) {
    DrawList frame = FacingFrame();
    auto coverage = std::make_shared<Texture2D>(4, 4, Color{0.0f, 0.0f, 0.0f, 1.0f}, TextureFormat::Alpha8);
    auto half = std::make_shared<Texture2D>(4, 4, Color{0.0f, 0.0f, 0.0f, 0.5f}, TextureFormat::Alpha8);
    auto colour = std::make_shared<Texture2D>(4, 4, Color::Green());
    const float w = static_cast<float>(frame.screenWidth) / 4, h = static_cast<float>(frame.screenHeight);
    frame.ui.push_back(UiQuad::Rect({0, 0, w, h}, Color::Red(), coverage));  // white coverage tinted red
    frame.ui.push_back(UiQuad::Rect({w, 0, w, h}, Color::White(), colour));
    frame.ui.push_back(UiQuad::Rect({2 * w, 0, w, h}, Color::Blue(), coverage));
    frame.ui.push_back(UiQuad::Rect({3 * w, 0, w, h}, Color::White(), half));  // another coverage texture
    EXPECT_EQ(CountUiBatches(frame.ui), 2u);
    renderer->Render(frame);
    Bitmap image = renderer->ReadPixels();
    ASSERT_TRUE(image.IsValid());
    auto at = [&](int quarter) {
        const size_t x = static_cast<size_t>((quarter * 2 + 1) * image.width / 8), y = static_cast<size_t>(image.height / 2);
        const uint8_t* p = &image.rgba[(y * static_cast<size_t>(image.width) + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(0), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(1), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(2), (std::array<int, 3>{0, 0, 255}));
    const auto grey = at(3);  // half white over the black clear colour
    for (int c : grey) EXPECT_NEAR(c, 128, 2);
}

// The world is left unshaded under UI marked opaque. A quad so marked but drawn at half alpha
// shows that: under it the clear colour shows, not the world. Everywhere else the world shows,
// in a later frame too, and in a picture drawn into a texture.
TEST_F(GlRendererTest, TheWorldIsLeftOutOnlyUnderOpaqueUi) {
    auto red = std::make_shared<Material>(ShaderName::Unlit);
    red->SetMainColor(Color::Red());
    auto quad = ColouredQuad();
    quad->SetColors({});
    const MeshDraw wall{quad, glm::scale(glm::mat4(1.0f), glm::vec3(4.0f)), red, -1};
    auto near = [](const Bitmap& image, int x, int y, std::array<int, 3> want) {
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return std::abs(p[0] - want[0]) <= 2 && std::abs(p[1] - want[1]) <= 2 && std::abs(p[2] - want[2]) <= 2;
    };
    DrawList frame = FacingFrame();
    frame.passes[0].meshes.push_back(wall);
    const float w = static_cast<float>(frame.screenWidth), h = static_cast<float>(frame.screenHeight);
    UiQuad marked = UiQuad::Rect({0, 0, w / 2, h}, Color{1, 1, 1, 0.5f});
    marked.opaque = true;
    frame.ui.push_back(marked);
    frame.ui.push_back(UiQuad::Rect({w / 2, 0, w / 2, h}, Color{1, 1, 1, 0.5f}));
    renderer->Render(frame);
    Bitmap image = renderer->ReadPixels();
    const int y = image.height / 2;
    EXPECT_TRUE(near(image, image.width / 4, y, {128, 128, 128})) << "the world is drawn under opaque UI";
    EXPECT_TRUE(near(image, 3 * image.width / 4, y, {255, 128, 128})) << "the world is missing under see-through UI";

    // The next frame has no such quad: the world shows all over.
    frame.ui.clear();
    renderer->Render(frame);
    image = renderer->ReadPixels();
    EXPECT_TRUE(near(image, image.width / 4, y, {255, 0, 0})) << "the last frame's UI still hides the world";

    // A picture drawn into a texture is not under the screen's UI.
    auto target = std::make_shared<RenderTexture>(32, 32);
    frame.passes[0].camera.target = target;
    frame.ui.push_back(marked);
    renderer->Render(frame);
    Bitmap offscreen = renderer->ReadPixels(target.get());
    EXPECT_TRUE(near(offscreen, 4, 16, {255, 0, 0})) << "the screen's UI hides the world in a texture";
}

// Each batch fetches only what it draws from: coverage among plain quads, both pages, plain
// colour alone and a colour image alone each show their own colour.
TEST_F(GlRendererTest, EveryKindOfUiBatchShowsItsQuadsColours) {
    DrawList frame = FacingFrame();
    // Half coverage over the black clear colour: a batch that skipped the page would show full colour.
    auto coverage = std::make_shared<Texture2D>(4, 4, Color{0.0f, 0.0f, 0.0f, 0.5f}, TextureFormat::Alpha8);
    auto green = std::make_shared<Texture2D>(4, 4, Color::Green());
    auto orange = std::make_shared<Texture2D>(4, 4, Color{1.0f, 0.5f, 0.0f, 1.0f});
    struct Strip {
        Color tint;
        std::shared_ptr<const Texture> texture;
        std::array<int, 3> shown;
    };
    const Strip strips[] = {
        {Color::Red(), nullptr, {255, 0, 0}},               // batch 1: plain and coverage
        {Color::Blue(), coverage, {0, 0, 128}},
        {Color::White(), green, {0, 255, 0}},              // batch 2: both pages
        {Color{1, 0, 1, 1}, coverage, {128, 0, 128}},
        {Color{1, 1, 0, 1}, nullptr, {255, 255, 0}},       // batch 3: plain alone
        {Color::White(), orange, {255, 128, 0}},           // batch 4: a colour image alone
    };
    const float w = static_cast<float>(frame.screenWidth) / 6, h = static_cast<float>(frame.screenHeight);
    for (int i = 0; i < 6; ++i) frame.ui.push_back(UiQuad::Rect({w * i, 0, w, h}, strips[i].tint, strips[i].texture));
    std::vector<UiBatch> batches;
    SplitUiBatches(frame.ui, batches);
    ASSERT_EQ(batches.size(), 4u);
    renderer->Render(frame);
    Bitmap image = renderer->ReadPixels();
    ASSERT_TRUE(image.IsValid());
    for (int i = 0; i < 6; ++i) {
        const size_t x = static_cast<size_t>((i * 2 + 1) * image.width / 12), y = static_cast<size_t>(image.height / 2);
        const uint8_t* p = &image.rgba[(y * static_cast<size_t>(image.width) + x) * 4];
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], strips[i].shown[c], 1) << "strip " << i << " channel " << c;
    }
}

TEST_F(GlRendererTest, LitMeshesFollowTheSunAndTheSpotLight) {
    auto brightness = [&](glm::vec3 sunDirection, bool spot) {
        DrawList frame = Frame();
        ScenePass& pass = frame.passes[0];
        pass.lines.clear();
        auto mesh = ColouredQuad();
        mesh->SetColors({});
        mesh->RecalculateNormals();  // facing +z, the camera
        pass.meshes[0].mesh = mesh;
        pass.meshes[0].material = std::make_shared<Material>(ShaderName::Lit);
        pass.sun.direction = sunDirection;
        pass.sun.ambient = Color{0.1f, 0.1f, 0.1f, 1};
        pass.spot.enabled = spot;
        pass.spot.position = {0, 0, 2};
        pass.spot.direction = {0, 0, -1};
        pass.spot.range = 5;
        renderer->Render(frame);
        Bitmap image = renderer->ReadPixels();
        return static_cast<int>(image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4]);
    };
    int facing = brightness({0, 0, -1}, false);
    int away = brightness({0, 0, 1}, false);
    int spotOnly = brightness({0, 0, 1}, true);
    EXPECT_GT(facing, 200);
    EXPECT_LT(away, 60);
    EXPECT_GT(spotOnly, away + 40);
}

TEST_F(GlRendererTest, EachShaderNameDrawsWithItsVariant) {
    auto centre = [&](const char* shader, Color materialColor, Color vertexColor) {
        DrawList frame = Frame();
        ScenePass& pass = frame.passes[0];
        pass.lines.clear();
        auto mesh = ColouredQuad();
        mesh->SetColors({vertexColor, vertexColor, vertexColor, vertexColor});
        mesh->RecalculateNormals();
        pass.meshes[0].mesh = mesh;
        auto material = std::make_shared<Material>(shader);
        material->SetMainColor(materialColor);
        pass.meshes[0].material = material;
        pass.sun.direction = {0, 0, 1};  // lights the back only
        pass.sun.ambient = Color{0.2f, 0.2f, 0.2f, 1};
        renderer->Render(frame);
        Bitmap image = renderer->ReadPixels();
        const uint8_t* p = &image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    struct Case {
        const char* shader;
        Color material, vertex;
        glm::ivec3 expected;  // the centre pixel
    };
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Case cases[] = {
        {ShaderName::Unlit, Color::Green(), Color::White(), {0, 255, 0}},  // full colour, no light
        {"UI/Default", Color::Green(), Color::White(), {0, 255, 0}},
        {"Sprites/Default", Color::Green(), Color::White(), {0, 255, 0}},
        {ShaderName::VertexColor, Color::White(), Color::Blue(), {0, 0, 255}},
        {"Custom/VertexColor", Color::White(), Color::Blue(), {0, 0, 255}},
        {ShaderName::Lit, grey, Color::White(), {26, 26, 26}},  // the ambient only: 0.5 x 0.2
    };
    for (const Case& c : cases) {
        glm::ivec3 got = centre(c.shader, c.material, c.vertex);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.expected[i], 3) << c.shader << " channel " << i;
    }
}

TEST_F(GlRendererTest, LightAddsUpInLinearSpace) {
    struct Case {
        const char* name;
        glm::vec3 sunDirection;
        Color ambient;
        int expected;  // the centre of a white quad facing the camera
    };
    // The slanted sun direction has length 1 and a z part of -0.5, so the quad gets half the
    // light. Stored as a square root that is 0.7071 x 255, about 180; adding up the stored values
    // directly would give 128.
    const Case cases[] = {
        {"sun head-on", {0, 0, -1}, Color::Black(), 255},
        {"sun at 60 degrees: half the light", {-0.8660254f, 0, -0.5f}, Color::Black(), 180},  // sqrt(0.5), not 128
        {"ambient only, as picked", {0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}, 128},
    };
    for (const Case& c : cases) EXPECT_NEAR(LitCentre(glm::mat4(1.0f), c.sunDirection, c.ambient), c.expected, 3) << c.name;
}

TEST_F(GlRendererTest, OnlyGlossyMaterialsShowTheSunsGlint) {
    // A grey quad facing the camera with the sun behind the eye: the glint's peak at the centre.
    auto centre = [&](float specular, bool spot) {
        DrawList frame = Frame();
        ScenePass& pass = frame.passes[0];
        pass.lines.clear();
        auto mesh = ColouredQuad();
        mesh->SetColors({});
        mesh->RecalculateNormals();
        auto material = std::make_shared<Material>(ShaderName::Lit);
        material->SetMainColor(Color{0.5f, 0.5f, 0.5f, 1});
        material->SetFloat("_Specular", specular);
        pass.meshes[0] = {mesh, glm::mat4(1.0f), material, -1};
        pass.sun.direction = {0, 0, -1};
        pass.sun.ambient = Color::Black();
        pass.spot.enabled = spot;
        pass.spot.position = {0, 0, 2};
        pass.spot.direction = {0, 0, 1};  // away from the quad: no spot light on it
        pass.spot.range = 5;
        renderer->Render(frame);
        Bitmap image = renderer->ReadPixels();
        return static_cast<int>(image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4]);
    };
    for (bool spot : {false, true}) {
        EXPECT_NEAR(centre(0.0f, spot), 128, 3) << "matt, spot " << spot;  // sqrt(0.5^2 x 1)
        EXPECT_GT(centre(0.5f, spot), 200) << "glossy, spot " << spot;    // sqrt(0.25 + 0.5)
    }
}

TEST_F(GlRendererTest, AmbientIsBrighterFromTheSkyThanFromTheGround) {
    auto ambientOnly = [&](float tilt) {  // degrees the quad's face turns up; the sun lights its back
        // Turning by -60 degrees about x takes the normal from +z to (0, 0.87, 0.5), which is
        // upwards. Its z part stays positive at both tilts, so the face remains visible to the
        // camera and turned away from the sun, and only the ambient is measured.
        glm::mat4 model = glm::rotate(glm::mat4(1.0f), glm::radians(-tilt), glm::vec3(1, 0, 0));
        return LitCentre(model, {0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1});
    };
    int up = ambientOnly(60), upright = ambientOnly(0), down = ambientOnly(-60);
    EXPECT_NEAR(upright, 128, 3);  // the ambient as picked
    EXPECT_GT(up, upright + 10);
    EXPECT_LT(down, upright - 10);
}

TEST_F(GlRendererTest, FarSurfacesFadeIntoTheClearColour) {
    struct Case {
        float distance;  // from the eye, metres
        glm::ivec3 expected;
    };
    const Case cases[] = {
        {5.0f, {255, 0, 0}},                         // near: its own colour
        {GlRenderer::FogEnd + 50.0f, {0, 0, 255}},   // past the fog's end: the backdrop
    };
    for (const Case& c : cases) {
        DrawList frame = Frame();
        ScenePass& pass = frame.passes[0];
        pass.lines.clear();
        pass.camera.clearColor = Color::Blue();
        pass.camera.projection = glm::perspective(glm::radians(60.0f), 4.0f / 3.0f, 0.1f, 1000.0f);
        auto quad = ColouredQuad();
        quad->SetColors({});
        auto red = std::make_shared<Material>(ShaderName::Unlit);
        red->SetMainColor(Color::Red());
        // The eye is at z = 3 looking down -z; the quad is scaled to fill the view.
        glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 3 - c.distance));
        pass.meshes = {{quad, glm::scale(model, glm::vec3(c.distance)), red, -1}};
        renderer->Render(frame);
        Bitmap image = renderer->ReadPixels();
        const uint8_t* p = &image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4];
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.expected[i], 3) << c.distance << " channel " << i;
    }
}

// Small faces take the fog from their corners and long ones per pixel: a wall of small faces
// and one of two long ones fade alike, at the middle of the view and towards its edge.
TEST_F(GlRendererTest, SmallAndLongFacesFadeAlike) {
    auto lit = std::make_shared<Material>(ShaderName::Lit);
    lit->SetMainColor(Color{0.8f, 0.2f, 0.1f, 1});
    const auto small = testing_support::GridMesh(32), large = testing_support::GridMesh(1);
    for (float distance : {GlRenderer::FogStart + 10.0f, (GlRenderer::FogStart + GlRenderer::FogEnd) * 0.5f}) {
        // The wall's faces are 4.5 m, or 100 m and more, across.
        auto shown = [&](const std::shared_ptr<Mesh>& wall) {
            renderer->Render(WallFrame(wall, lit, distance));
            return renderer->ReadPixels();
        };
        const Bitmap a = shown(small), b = shown(large);
        for (float x : {0.5f, 0.9f}) {
            const size_t i = (static_cast<size_t>(a.height / 2) * a.width + static_cast<size_t>(x * a.width)) * 4;
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.rgba[i + c], b.rgba[i + c], 3) << distance << " m, x " << x << ", channel " << c;
        }
    }
}

TEST_F(GlRendererTest, SeeThroughMeshesBlendOverWhatLiesBehindWhateverTheOrder) {
    // The glass comes first in the list, in front of the wall: the wall must still show through.
    DrawList frame = Frame();
    ScenePass& pass = frame.passes[0];
    pass.lines.clear();
    pass.meshes.clear();
    auto quad = ColouredQuad();
    quad->SetColors({});
    auto glass = std::make_shared<Material>(ShaderName::Unlit);
    glass->SetMainColor(Color{1, 0, 0, 0.5f});
    auto wall = std::make_shared<Material>(ShaderName::Unlit);
    wall->SetMainColor(Color::Blue());
    pass.meshes.push_back({quad, glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 1)), glass, -1});
    pass.meshes.push_back({quad, glm::mat4(1.0f), wall, -1});
    renderer->Render(frame);
    Bitmap image = renderer->ReadPixels();
    const uint8_t* centre = &image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4];
    EXPECT_NEAR(centre[0], 128, 3);
    EXPECT_NEAR(centre[2], 128, 3);
}

TEST_F(GlRendererTest, TheNearestOpaqueMeshShowsWhateverTheOrderAndTheVariant) {
    // The depth laid down first must match what each variant draws: the near face shows, in
    // both list orders, when near and far use different shaders.
    auto quad = ColouredQuad();
    quad->SetColors({});
    quad->RecalculateNormals();
    auto nearMaterial = std::make_shared<Material>(ShaderName::Unlit);
    nearMaterial->SetMainColor(Color::Red());
    auto farMaterial = std::make_shared<Material>(ShaderName::Lit);
    farMaterial->SetMainColor(Color::Blue());
    const MeshDraw nearQuad{quad, glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 0.5f)), nearMaterial, -1};
    const MeshDraw farQuad{quad, glm::mat4(1.0f), farMaterial, -1};
    for (bool nearFirst : {true, false}) {
        DrawList frame = Frame();
        ScenePass& pass = frame.passes[0];
        pass.lines.clear();
        pass.meshes = nearFirst ? std::vector<MeshDraw>{nearQuad, farQuad} : std::vector<MeshDraw>{farQuad, nearQuad};
        pass.sun.direction = {0, 0, -1};
        renderer->Render(frame);
        Bitmap image = renderer->ReadPixels();
        const uint8_t* centre = &image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4];
        EXPECT_EQ(centre[0], 255) << (nearFirst ? "near first" : "far first");
        EXPECT_EQ(centre[2], 0) << (nearFirst ? "near first" : "far first");
    }
}

// A closed shape leaves out its faces turned away only where they cannot show: seen from
// outside, mirrored or not, the face towards the eye shows; from inside, the far wall does.
TEST_F(GlRendererTest, AClosedShapeShowsTheFaceTowardsTheEyeFromOutsideAndInside) {
    auto cube = std::make_shared<Mesh>(testing_support::CubeMesh());  // +z green, -z blue
    const glm::mat4 centred = glm::translate(glm::mat4(1.0f), glm::vec3(-0.5f));
    struct Case {
        const char* name;
        glm::mat4 model;
        std::array<int, 3> shown;
    };
    const Case cases[] = {
        {"in front of the eye", centred, {0, 255, 0}},
        {"mirrored in x", glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * centred, {0, 255, 0}},
        {"around the eye", glm::scale(glm::mat4(1.0f), glm::vec3(20.0f)) * centred, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        DrawList frame = FacingFrame();
        frame.passes[0].meshes.push_back({cube, c.model, std::make_shared<Material>(ShaderName::VertexColor), -1});
        renderer->Render(frame);
        Bitmap image = renderer->ReadPixels();
        const uint8_t* p = &image.rgba[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4];
        EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), c.shown) << c.name;
    }
}

// Repeats of one mesh drawn alike go out as one instanced draw, copies of a material included:
// each must land at its own place, and one with another colour must keep it.
TEST_F(GlRendererTest, RepeatsOfAMeshEachDrawAtTheirOwnPlace) {
    auto quad = ColouredQuad();
    quad->SetColors({});
    quad->RecalculateNormals();
    auto red = std::make_shared<Material>(ShaderName::Unlit);
    red->SetMainColor(Color::Red());
    auto blue = std::make_shared<Material>(ShaderName::Unlit);
    blue->SetMainColor(Color::Blue());
    auto redCopy = std::make_shared<Material>(*red);
    DrawList frame = Frame();
    ScenePass& pass = frame.passes[0];
    pass.lines.clear();
    pass.meshes.clear();
    const float xs[] = {-0.6f, -0.2f, 0.2f, 0.6f};
    for (int i = 0; i < 4; ++i) {
        const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(xs[i], 0, 0)), glm::vec3(0.08f));
        pass.meshes.push_back({quad, model, i == 2 ? blue : i == 3 ? redCopy : red, -1});
    }
    renderer->Render(frame);
    Bitmap image = renderer->ReadPixels();
    const glm::mat4 toClip = pass.camera.projection * pass.camera.view;
    auto pixel = [&](float x) {
        const glm::vec4 clip = toClip * glm::vec4(x, 0, 0, 1);
        const int px = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(image.width));
        const int py = image.height / 2;
        return &image.rgba[(static_cast<size_t>(py) * image.width + static_cast<size_t>(px)) * 4];
    };
    for (int i = 0; i < 4; ++i) {
        const uint8_t* p = pixel(xs[i]);
        EXPECT_EQ(p[0], i == 2 ? 0 : 255) << "copy " << i;
        EXPECT_EQ(p[2], i == 2 ? 255 : 0) << "copy " << i;
    }
    const uint8_t* gap = pixel(0.0f);
    EXPECT_FALSE(gap[0] == 255 && gap[2] == 0) << "nothing drawn between the copies";
}

TEST_F(GlRendererTest, DesktopCoreContextRunsTheSameShaders) {
    // SetUp has already opened a window that may use GLES. The renderer is released before the
    // window because its GL objects need the context, and then both are made anew with GLES ruled
    // out.
    renderer.reset();
    window.reset();
    Open(false);
    ASSERT_FALSE(window->IsGles());
    renderer->Render(Frame());
    EXPECT_FALSE(renderer->ReadPixels().IsSingleColor());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Lit pixels of a white triangle drawn on black into a window opened with these settings.
int TrianglePixels(const SdlWindowSettings& settings, int& samples) {
    std::string error;
    auto window = SdlWindow::Create(settings, &error);
    if (!window) {
        ADD_FAILURE() << error;
        return 0;
    }
    samples = window->Multisamples();
    auto renderer = std::make_unique<GlRenderer>(window->GlslHeader());
    if (!renderer->Init()) return 0;
    DrawList frame;
    frame.screenWidth = window->DrawableSize().x;
    frame.screenHeight = window->DrawableSize().y;
    CameraView camera;
    camera.clearColor = Color::Black();
    ScenePass& pass = frame.AddPass(camera);  // identity matrices: positions are clip space
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-0.9f, -0.9f, 0}, {0.9f, -0.7f, 0}, {-0.7f, 0.9f, 0}});
    mesh->SetTriangles({0, 1, 2});
    pass.meshes.push_back({mesh, glm::mat4(1.0f), std::make_shared<Material>(ShaderName::Unlit), -1});
    renderer->Render(frame);
    const Bitmap image = renderer->ReadPixels();
    int lit = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        if (image.rgba[i] > 20) ++lit;
    renderer.reset();
    return lit;
}

TEST(GlMultisample, AMultisampledWindowDrawsAndReadsBackAndACpuRasterizerTakesNoSamples) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under Xvfb to draw";
    SdlWindowSettings settings;
    settings.width = 160;
    settings.height = 120;
    settings.resizable = false;
    settings.vsync = false;
    int samples = 0, plain = 0;
    settings.multisamples = 0;
    const int single = TrianglePixels(settings, plain);
    EXPECT_EQ(plain, 0);
    // A quarter of the window is 4800 pixels, comfortably below the roughly 7680 expected.
    EXPECT_GT(single, 160 * 120 / 4) << "the triangle is not drawn";
    settings.multisamples = 4;
    // Lets a software renderer take samples too, so the comparison can also run without a graphics
    // card.
    settings.multisampleInSoftware = true;
    const int multi = TrianglePixels(settings, samples);
    if (samples == 0) GTEST_SKIP() << "the driver offers no multisampling";
    EXPECT_EQ(samples, 4);
    // The grey edge pixels shift the count a little; 320 pixels of leeway allow for that, but not
    // for a picture that is missing or misplaced in large part.
    EXPECT_NEAR(multi, single, 160 * 2) << "the multisampled window reads back another picture";
    // Under the software renderer the default window takes no samples: they cost more than the frame.
    if (std::getenv("LIBGL_ALWAYS_SOFTWARE")) {
        settings.multisampleInSoftware = false;
        // `samples` still holds the 4 from the window before, so the zero expected next has to
        // come from this new window.
        TrianglePixels(settings, samples);
        EXPECT_EQ(samples, 0);
    }
}

}  // namespace
}  // namespace engine
