// Packed sprites: drawn from the shared atlas page, showing the same pixels as their own texture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Render/UiBatch.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiMeshBuilder.h"
#include "engine/UI/DrawGraphic.h"

namespace engine::UI {
namespace {

// 24 x 24 pixels, each its own colour (r = x, g = y), with an 8 pixel nine-slice border.
std::shared_ptr<Texture2D> Pattern() {
    auto texture = std::make_shared<Texture2D>(24, 24);
    // Steps of 10 make neighbouring pixels clearly different, and the largest value, 23 * 10 =
    // 230, still fits a byte. A sample that is off by one pixel therefore shows up as another
    // colour.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) texture->SetPixel(x, y, Color::FromBytes(uint8_t(x * 10), uint8_t(y * 10), 50, 255));
    texture->Apply();
    return texture;
}

// Reads the one pixel that contains the UV, without filtering, so colours can be compared exactly.
// The cast to a reference throws if the texture is not a Texture2D, which fails the test.
Color Sample(const Texture& texture, glm::vec2 uv) {
    const auto& pixels = dynamic_cast<const Texture2D&>(texture);
    return pixels.GetPixel(static_cast<int>(std::floor(uv.x * texture.Width())),
                           static_cast<int>(std::floor(uv.y * texture.Height())));
}

// The middle of a quad is away from its edges, where rounding could pick the neighbouring pixel in
// one texture and not in the other.
glm::vec2 CentreUv(const UiQuad& q) {
    return (q.corners[0].uv + q.corners[1].uv + q.corners[2].uv + q.corners[3].uv) * 0.25f;
}

class PackedSprite : public testing::Test {
protected:
    void SetUp() override {
        SceneObject& o = SceneObject::Create<RectTransform>("Image");
        auto& rt = *o.GetTransform<RectTransform>();
        rt.pivot = {0, 0};
        rt.sizeDelta = {120, 90};
        image = &o.AddComponent<Image>();
    }
    // Sets the sprite on the shared image and leaves every other field alone, so two calls in a
    // row differ only in the sprite.
    std::vector<UiQuad> Draw(std::shared_ptr<const Sprite> sprite) const {
        image->sprite = std::move(sprite);
        return DrawGraphic(*image);
    }
    Image* image = nullptr;
};

TEST_F(PackedSprite, EveryImageTypeShowsTheSamePixelsAsTheUnpackedSprite) {
    auto packed = Sprite::Create("Pattern", Pattern(), glm::vec4(8.0f));
    // Has to hold first, otherwise both sprites would draw from their own texture and the
    // comparison would show nothing about the atlas.
    ASSERT_TRUE(packed->IsPacked());
    auto plain = std::make_shared<Sprite>();  // built by hand: drawn from its own texture
    // Same texture, region and border as the packed sprite, so being packed is the only difference
    // between the two.
    plain->texture = packed->texture;
    plain->rect = packed->rect;
    plain->border = packed->border;
    struct Case {
        const char* name;
        ImageType type;
        FillMethod method;
        float amount;
    };
    const Case cases[] = {
        {"simple", ImageType::Simple, FillMethod::Horizontal, 1.0f},
        {"sliced", ImageType::Sliced, FillMethod::Horizontal, 1.0f},
        {"horizontal fill", ImageType::Filled, FillMethod::Horizontal, 0.4f},
        {"vertical fill", ImageType::Filled, FillMethod::Vertical, 0.7f},
        {"radial fill", ImageType::Filled, FillMethod::Radial360, 0.6f},
    };
    for (const Case& c : cases) {
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        auto fromAtlas = Draw(packed);
        auto fromTexture = Draw(plain);
        // The loop indexes both lists with one counter, so the counts must match before it starts.
        ASSERT_EQ(fromAtlas.size(), fromTexture.size()) << c.name;
        for (size_t i = 0; i < fromAtlas.size(); ++i) {
            // Shows that the two samples below really come from different textures, and not from
            // one texture compared with itself.
            EXPECT_NE(fromAtlas[i].texture, fromTexture[i].texture) << c.name;
            EXPECT_EQ(Sample(*fromAtlas[i].texture, CentreUv(fromAtlas[i])),
                      Sample(*fromTexture[i].texture, CentreUv(fromTexture[i])))
                << c.name << " quad " << i;
        }
    }
}

// The edit comes after Create has packed the sprite, so the red pixel can only be found in the
// drawn texture if Apply carries it over to the atlas.
TEST_F(PackedSprite, EditedPixelsReachTheAtlas) {
    auto sprite = Sprite::Create("Pattern", Pattern());
    sprite->texture->SetPixel(3, 4, Color::Red());
    sprite->texture->Apply();
    auto quads = Draw(sprite);
    ASSERT_EQ(quads.size(), 1u);
    // Adding 0.5 aims at the middle of pixel (3, 4). DrawUv turns this position in the sprite's
    // own texture into a UV of the texture it is drawn from.
    EXPECT_EQ(Sample(*quads[0].texture, sprite->DrawUv({3.5f, 4.5f})), Color::Red());
}

TEST_F(PackedSprite, LargeRepeatingOrPointFilteredTexturesDrawFromThemselves) {
    // One pixel over the limit on one side is enough to keep a texture out of the atlas, however
    // small the other side is.
    auto large = Sprite::Create("Large", std::make_shared<Texture2D>(Sprite::MaxPackedSide + 1, 8));
    EXPECT_FALSE(large->IsPacked());
    EXPECT_EQ(Draw(large)[0].texture, large->texture);
    auto repeating = Sprite::Create("Tiles", Pattern());
    // Set after Create, so the choice of texture has to be made when drawing. Repeating needs UVs
    // beyond the edge to wrap round, while on a shared page they would reach other sprites.
    repeating->texture->wrapMode = WrapMode::Repeat;
    EXPECT_EQ(Draw(repeating)[0].texture, repeating->texture);
    auto replaced = Sprite::Create("Replaced", Pattern());
    // The pixels are equal but the object is not, so the check has to compare the texture itself
    // and not its content.
    replaced->texture = Pattern();  // another texture than the packed one
    EXPECT_EQ(Draw(replaced)[0].texture, replaced->texture);
}

TEST(SpriteAtlas, ShapesAndTextShareOneTextureSoTheyBatch) {
    auto panel = SpriteFactory::RoundedRect(48, 48, 12);
    auto again = SpriteFactory::RoundedRect(48, 48, 12);
    EXPECT_NE(panel, again);  // callers may change their own sprite
    // Changes one of the two sprites to show that the other keeps its own value, while both still
    // draw from the same texture.
    again->pixelsPerUnit = 0.25f;
    EXPECT_EQ(panel->pixelsPerUnit, 1.0f);
    EXPECT_EQ(panel->DrawTexture(), again->DrawTexture());

    SceneObject& root = SceneObject::Create<RectTransform>("Root");
    root.GetTransform<RectTransform>()->sizeDelta = {200, 100};
    std::vector<UiQuad> quads;
    // All three graphics write to this one builder, so their quads lie in a single list in drawing
    // order, which is what the batch count looks at.
    UiMeshBuilder builder(quads, 100.0f);
    builder.Begin(glm::mat4(1.0f), 1.0f);
    auto& background = root.AddComponent<Image>();
    background.sprite = panel;
    background.type = ImageType::Sliced;
    background.Populate(builder);
    SceneObject& label = SceneObject::Create<RectTransform>("Label", &root);
    label.GetTransform<RectTransform>()->sizeDelta = {200, 100};
    auto& text = label.AddComponent<Text>();
    // The size tag brings in glyphs of a second size, which must land in the same texture as well.
    text.SetText("Passport <size=30>OK</size>");
    text.Populate(builder);
    auto& icon = root.AddComponent<Image>();
    icon.sprite = SpriteFactory::CheckMark(64);
    icon.Populate(builder);
    // The panel gives 9 quads and the icon adds its own, so the total passes 13 only if the text
    // really produced glyphs. Without this check a missing font could let the batch count pass
    // with no text in it.
    ASSERT_GT(quads.size(), 9u + 4u);
    // A change of texture between neighbouring quads would split the batch, so a count of 1 means
    // panel, glyphs and icon all use the same one.
    EXPECT_EQ(CountUiBatches(quads), 1u);
}

TEST_F(PackedSprite, AWhiteSpriteEditedIntoColourMovesToAColourPage) {
    auto texture = std::make_shared<Texture2D>(24, 24, Color{1.0f, 1.0f, 1.0f, 0.5f});
    auto sprite = Sprite::Create("Badge", texture);
    ASSERT_TRUE(sprite->IsPacked());
    auto quads = Draw(sprite);
    EXPECT_EQ(dynamic_cast<const Texture2D&>(*quads[0].texture).Format(), TextureFormat::Alpha8);
    EXPECT_EQ(Sample(*quads[0].texture, CentreUv(quads[0])), Color::FromBytes(255, 255, 255, ToByte(0.5f)));

    texture->SetPixel(12, 12, Color::FromBytes(200, 10, 10, 255));
    texture->Apply();
    quads = Draw(sprite);
    EXPECT_EQ(dynamic_cast<const Texture2D&>(*quads[0].texture).Format(), TextureFormat::RGBA32);
    EXPECT_EQ(Sample(*quads[0].texture, CentreUv(quads[0])), Color::FromBytes(200, 10, 10, 255));
    texture->Grow(40, 24);  // a larger texture takes a region of its new size
    quads = Draw(sprite);
    EXPECT_EQ(Sample(*quads[0].texture, CentreUv(quads[0])), Color::FromBytes(200, 10, 10, 255));

    auto coverage = std::make_shared<Texture2D>(8, 8, Color{0.0f, 0.0f, 0.0f, 0.25f}, TextureFormat::Alpha8);
    auto shape = Sprite::Create("Alpha", coverage);  // a coverage texture packs as coverage
    quads = Draw(shape);
    EXPECT_EQ(Sample(*quads[0].texture, CentreUv(quads[0])), Color::FromBytes(255, 255, 255, ToByte(0.25f)));
}

}  // namespace
}  // namespace engine::UI
