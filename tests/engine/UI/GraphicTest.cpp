// A graphic's quads are built again only when something they come from changed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiMeshBuilder.h"
#include "engine/UI/DrawGraphic.h"

namespace engine::UI {
namespace {

// An image that counts its builds.
class CountingImage : public Image {
public:
    // Mutable because PopulateMesh is const. It rises once per mesh build, so a draw served from
    // kept quads leaves it unchanged.
    mutable int builds = 0;

protected:
    void PopulateMesh(UiMeshBuilder& builder) const override {
        ++builds;
        Image::PopulateMesh(builder);
    }
};

// Goes through DrawGraphic rather than calling Populate, since the reuse of quads measured here
// happens on that path.
std::vector<UiQuad> Draw(const Graphic& graphic, const glm::mat4& matrix = glm::mat4(1.0f), float alpha = 1.0f) {
    return DrawGraphic(graphic, matrix, alpha);
}

// Compares exactly, with no tolerance: kept quads and rebuilt ones come from the same inputs, so
// any difference means something stale was drawn.
bool SameQuads(const std::vector<UiQuad>& a, const std::vector<UiQuad>& b) {
    // Checked first so that b[i] stays in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].texture != b[i].texture) return false;
        for (int c = 0; c < 4; ++c)
            if (a[i].corners[c].position != b[i].corners[c].position || a[i].corners[c].uv != b[i].corners[c].uv ||
                !(a[i].corners[c].color == b[i].corners[c].color))
                return false;
    }
    return true;
}

class GraphicMesh : public testing::Test {
protected:
    void SetUp() override {
        SceneObject& o = SceneObject::Create<RectTransform>("Image");
        rt = o.GetTransform<RectTransform>();
        rt->pivot = {0, 0};
        rt->sizeDelta = {100, 50};
        image = &o.AddComponent<CountingImage>();
        // The 8 pixel border cuts the sprite into 3 x 3 pieces, which is where the 9 quads of a
        // sliced draw come from.
        image->sprite = SpriteFactory::RoundedRect(32, 32, 8);
        image->type = ImageType::Sliced;
    }
    RectTransform* rt = nullptr;
    CountingImage* image = nullptr;
};

TEST_F(GraphicMesh, ASteadyDrawReusesTheQuads) {
    auto first = Draw(*image);
    auto second = Draw(*image);
    EXPECT_EQ(image->builds, 1);
    EXPECT_EQ(second.size(), 9u);
    EXPECT_TRUE(SameQuads(first, second));
    // Nothing about the image has changed here, so the second build can only come from this call.
    image->SetVerticesDirty();
    Draw(*image);
    EXPECT_EQ(image->builds, 2);
}

// Each case draws once, changes one input and draws again, which must bring the count to 2. A
// forced rebuild with the same inputs must then give equal quads, so a change that was noticed but
// only partly applied fails too.
TEST_F(GraphicMesh, EveryChangeBuildsAgainAndShowsAsAFreshBuildWould) {
    struct Case {
        const char* name;
        std::function<void()> change;
        glm::mat4 matrix{1.0f};
        float alpha = 1.0f;
    };
    // The lambdas reach image and rt through the fixture when they run, not when the table is
    // made. They therefore act on the objects of the latest SetUp, although the table is built
    // before the loop calls it again.
    const std::vector<Case> cases = {
        {"colour", [&] { image->color = Color::Red(); }},
        {"state tint", [&] { image->SetStateTint(Color{0.5f, 0.5f, 0.5f, 1}); }},
        {"rect size", [&] { rt->sizeDelta = {80, 60}; }},
        {"type", [&] { image->type = ImageType::Filled; }},
        {"fill amount", [&] { image->fillAmount = 0.3f; }},
        {"fill origin", [&] { image->fillOrigin = 1; }},
        {"fill method", [&] { image->fillMethod = FillMethod::Radial360; }},
        {"sprite", [&] { image->sprite = SpriteFactory::Circle(32); }},
        {"sprite border", [&] { std::const_pointer_cast<Sprite>(image->sprite)->border = glm::vec4(2.0f); }},
        {"texture pixels", [&] { std::const_pointer_cast<Sprite>(image->sprite)->texture->Apply(); }},
        {"matrix", [] {}, glm::translate(glm::mat4(1.0f), glm::vec3(10, 5, 0))},
        {"group alpha", [] {}, glm::mat4(1.0f), 0.5f},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh image, drawn once
        // A copy of its own, made as a non-const Sprite, so the border case may cast const away
        // and write to it.
        image->sprite = std::make_shared<Sprite>(*SpriteFactory::RoundedRect(32, 32, 8));
        Draw(*image);
        c.change();
        auto changed = Draw(*image, c.matrix, c.alpha);
        // One build from the first draw and one from the change. The fill cases run while the type
        // is still Sliced, and they too must count as a change.
        EXPECT_EQ(image->builds, 2) << c.name;
        image->SetVerticesDirty();
        // The matrix and alpha have to be passed again, or the last two cases would be compared
        // with a plain draw.
        EXPECT_TRUE(SameQuads(changed, Draw(*image, c.matrix, c.alpha))) << c.name;
    }
}

// Three things can own the texture: the local pointer, the component's field and the quads kept
// from the draw. The test clears the first two itself, so the weak pointer expires only if
// disabling drops the third.
TEST_F(GraphicMesh, ADisabledGraphicLetsGoOfItsTextures) {
    auto texture = std::make_shared<RenderTexture>(8, 8);
    auto& raw = image->sceneObject().AddComponent<RawImage>();
    raw.texture = texture;
    Draw(raw);
    // No draw follows this line, so the kept quads are not replaced by a rebuild.
    raw.texture = nullptr;  // replaced while hidden: the old quads must not keep the photo alive
    raw.SetEnabled(false);
    std::weak_ptr<RenderTexture> watch = texture;
    texture.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(GraphicMeshText, TextAndRawImageBuildOnlyOnChange) {
    SceneObject& o = SceneObject::Create<RectTransform>("Label");
    o.GetTransform<RectTransform>()->sizeDelta = {300, 40};
    auto& text = o.AddComponent<Text>();
    text.SetText("Passport");
    auto before = Draw(text);
    EXPECT_TRUE(SameQuads(before, Draw(text)));
    text.fontSize = 28;  // bigger glyphs
    auto bigger = Draw(text);
    // The size change must keep the number of quads, and the lines below index the first one of
    // each list.
    ASSERT_EQ(bigger.size(), before.size());
    // Screen y runs down and corner 2 is the bottom right, so corner 2 minus corner 0 is the
    // height of the first glyph's quad.
    EXPECT_GT(bigger[0].corners[2].position.y - bigger[0].corners[0].position.y,
              before[0].corners[2].position.y - before[0].corners[0].position.y);

    SceneObject& p = SceneObject::Create<RectTransform>("Photo");
    auto& raw = p.AddComponent<RawImage>();
    raw.texture = std::make_shared<RenderTexture>(16, 16);
    EXPECT_EQ(Draw(raw)[0].texture, raw.texture);
    raw.uvRect = {0.5f, 0, 0.5f, 1};
    // The region starts halfway across the texture, so the left corner's u moves from 0 to 0.5 if
    // the quad was built again.
    EXPECT_EQ(Draw(raw)[0].corners[0].uv.x, 0.5f);
    raw.texture = nullptr;
    // A RawImage without a texture still gives a quad, so indexing [0] is valid here.
    EXPECT_EQ(Draw(raw)[0].texture, nullptr);
}

}  // namespace
}  // namespace engine::UI
