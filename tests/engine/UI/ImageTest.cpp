#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {
namespace {

// The builder needs the height to turn y over: local y 50 becomes row 100 - 50 = 50, and local y 0
// becomes row 100.
constexpr float ScreenHeight = 100.0f;

// A 100 x 50 image with its bottom-left corner at the origin, drawn with an identity matrix.
class ImageTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject& o = SceneObject::Create<RectTransform>("Image");
        auto& rt = *o.GetTransform<RectTransform>();
        rt.pivot = {0, 0};
        rt.sizeDelta = {100, 50};
        image = &o.AddComponent<Image>();
    }
    // Populate runs on every call, with no reuse of earlier quads, so a test can change a field
    // and see the effect at once. Begin gives the builder its matrix and alpha before any quad is
    // added.
    std::vector<UiQuad> Draw() const {
        std::vector<UiQuad> quads;
        UiMeshBuilder builder(quads, ScreenHeight);
        builder.Begin(glm::mat4(1.0f), 1.0f);
        image->Populate(builder);
        return quads;
    }
    // Area of the drawn geometry in pixels (each quad as the two triangles 0-1-2 and 0-2-3).
    static float Area(const std::vector<UiQuad>& quads) {
        // Half the absolute cross product of two edges, so the winding does not matter and a
        // triangle with a repeated corner counts as 0.
        auto tri = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        // Overlapping quads would be counted twice, so a total that matches the expected area also
        // speaks against overlaps.
        float area = 0;
        for (const UiQuad& q : quads) {
            area += tri(q.corners[0].position, q.corners[1].position, q.corners[2].position);
            area += tri(q.corners[0].position, q.corners[2].position, q.corners[3].position);
        }
        return area;
    }
    // Bounds in screen pixels (y down).
    static PixelRect Bounds(const std::vector<UiQuad>& quads) {
        // Starts inside out so that the first vertex replaces both limits. An empty list would
        // come back with a negative size, so callers pass at least one quad.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiQuad& q : quads)
            for (const UiVertex& v : q.corners) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    Image* image = nullptr;
};

TEST_F(ImageTest, SimpleImageCoversItsRectInScreenPixels) {
    image->color = Color::Red();
    auto quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    // Local y up becomes screen y down: the rect's top (y 50) is screen row 50.
    EXPECT_EQ(quads[0].corners[0].position, glm::vec2(0, 50));    // top-left
    EXPECT_EQ(quads[0].corners[2].position, glm::vec2(100, 100));  // bottom-right
    EXPECT_EQ(quads[0].corners[0].color, Color::Red());
    EXPECT_EQ(quads[0].texture, nullptr);
}

TEST_F(ImageTest, SpriteRegionGivesTheUvs) {
    auto region = std::make_shared<Sprite>();  // built by hand: not packed, drawn from its own texture
    region->texture = std::make_shared<Texture2D>(64, 64);
    // In a 64 x 64 texture this gives u from 16 / 64 = 0.25 to 48 / 64 = 0.75, and v from 0 to 32
    // / 64 = 0.5.
    region->rect = {16, 0, 32, 32};
    image->sprite = region;
    auto quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].corners[0].uv, glm::vec2(0.25f, 0.0f));  // top-left of the region
    EXPECT_EQ(quads[0].corners[2].uv, glm::vec2(0.75f, 0.5f));
}

TEST_F(ImageTest, LinearFillsDrawTheFilledPart) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        PixelRect expected;  // screen pixels
    };
    // Origin 1 fills from the far side: a quarter of 100 is 25 pixels, so the filled part starts
    // at x 100 - 25 = 75. A vertical fill of half from the bottom covers 25 rows, from 75 to 100.
    // An amount of 3 must give the same as 1.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {0, 50, 25, 50}},
        {FillMethod::Horizontal, 1, 0.25f, {75, 50, 25, 50}},
        {FillMethod::Vertical, 0, 0.5f, {0, 75, 100, 25}},  // from the bottom
        {FillMethod::Vertical, 1, 0.5f, {0, 50, 100, 25}},  // from the top
        {FillMethod::Horizontal, 0, 3.0f, {0, 50, 100, 50}},  // clamped to full
    };
    image->type = ImageType::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        PixelRect r = Bounds(Draw());
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

TEST_F(ImageTest, EmptyOrBrokenFillDrawsNothing) {
    image->type = ImageType::Filled;
    // NaN has a case of its own because every ordered comparison with it is false, so a test such
    // as amount <= 0 alone would let it through.
    for (float amount : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        image->fillAmount = amount;
        EXPECT_TRUE(Draw().empty()) << amount;
    }
}

// The sweep turns around the rect's centre and starts at the bottom for origin 0. Area alone
// cannot tell clockwise from counterclockwise, as both halves are 2500, so the x range is checked
// as well.
TEST_F(ImageTest, RadialFillSweepsFromTheOrigin) {
    struct Case {
        float amount;
        bool clockwise;
        float area;
        float minX, maxX;  // screen x range of the geometry
    };
    // A clockwise quarter from the bottom is the lower left part, 50 x 25 = 1250. An eighth is a
    // triangle: the centre is 25 pixels above the bottom edge, so at 45 degrees the sweep has gone
    // 25 pixels left, giving 25 * 25 / 2 = 312.5.
    const Case cases[] = {
        {1.0f, true, 5000.0f, 0, 100},
        {0.5f, true, 2500.0f, 0, 50},     // bottom, then round to the left half
        {0.5f, false, 2500.0f, 50, 100},  // the right half
        {0.25f, true, 1250.0f, 0, 50},
        {0.125f, true, 312.5f, 25, 50},   // 45 degrees meets the long bottom edge at x 25
    };
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 0;
    for (const Case& c : cases) {
        image->fillAmount = c.amount;
        image->fillClockwise = c.clockwise;
        auto quads = Draw();
        // The tolerance leaves room for rounding in the angles, and is far smaller than the gap
        // between any two different areas in the table.
        EXPECT_NEAR(Area(quads), c.area, 0.5f) << c.amount << (c.clockwise ? " cw" : " ccw");
        PixelRect r = Bounds(quads);
        EXPECT_NEAR(r.x, c.minX, 1e-3f) << c.amount;
        EXPECT_NEAR(r.x + r.width, c.maxX, 1e-3f) << c.amount;
    }
}

TEST_F(ImageTest, SlicedImageKeepsTheBorder) {
    image->sprite = SpriteFactory::RoundedRect(32, 32, 8);
    image->type = ImageType::Sliced;
    auto quads = Draw();
    ASSERT_EQ(quads.size(), 9u);
    // The corners stay 8 x 8, so the centre is 84 x 34 and the edges take the rest. The nine
    // pieces together must still cover 100 x 50 without gaps.
    EXPECT_NEAR(Area(quads), 5000.0f, 0.01f);
    // The bottom-left corner piece stays 8 x 8.
    PixelRect corner = Bounds({quads[0]});
    EXPECT_EQ(corner.width, 8.0f);
    EXPECT_EQ(corner.height, 8.0f);
}

TEST_F(ImageTest, ZeroPixelsPerUnitReadsAsOne) {
    auto sprite = std::make_shared<Sprite>(*SpriteFactory::RoundedRect(32, 32, 8));
    // Zero is a value a size cannot be divided by. Read as 1, it leaves the sliced area whole and
    // the native size at the sprite's 32 x 32 pixels.
    sprite->pixelsPerUnit = 0.0f;
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    EXPECT_NEAR(Area(Draw()), 5000.0f, 0.01f);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->size(), glm::vec2(32, 32));
}

TEST_F(ImageTest, NativeSizeTakesTheSpriteSize) {
    image->sprite = SpriteFactory::RoundedRect(40, 20, 4);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->size(), glm::vec2(40, 20));
    image->sprite = nullptr;
    image->SetNativeSize();  // nothing to measure: unchanged
    EXPECT_EQ(image->rectTransform()->size(), glm::vec2(40, 20));
}

// Only quads that leave nothing under them visible may hide the world: full alpha, opaque
// texels, unrotated. Of a rounded panel that is its middle slice alone.
TEST_F(ImageTest, OnlyOpaqueUnrotatedQuadsAtFullAlphaHideWhatIsUnderThem) {
    auto opaqueCount = [](const std::vector<UiQuad>& quads) {
        return std::count_if(quads.begin(), quads.end(), [](const UiQuad& q) { return q.opaque; });
    };
    auto texture = std::make_shared<Texture2D>(8, 8, Color::White());
    struct Case {
        const char* name;
        std::shared_ptr<Sprite> sprite;
        ImageType type;
        float colourAlpha, groupAlpha;
        bool rotated;
        long opaque;
    };
    const Case cases[] = {
        {"plain colour", nullptr, ImageType::Simple, 1.0f, 1.0f, false, 1},
        {"plain colour, half alpha", nullptr, ImageType::Simple, 0.5f, 1.0f, false, 0},
        {"plain colour in a fading group", nullptr, ImageType::Simple, 1.0f, 0.99f, false, 0},
        {"plain colour, turned", nullptr, ImageType::Simple, 1.0f, 1.0f, true, 0},
        {"solid sprite", SpriteFactory::Solid(), ImageType::Simple, 1.0f, 1.0f, false, 1},
        {"rounded panel, sliced", SpriteFactory::RoundedRect(32, 32, 8), ImageType::Sliced, 1.0f, 1.0f, false, 1},
        {"rounded panel, stretched whole", SpriteFactory::RoundedRect(32, 32, 8), ImageType::Simple, 1.0f, 1.0f, false, 0},
        {"circle", SpriteFactory::Circle(32), ImageType::Simple, 1.0f, 1.0f, false, 0},
        {"any other picture", Sprite::Create("picture", texture), ImageType::Simple, 1.0f, 1.0f, false, 0},
    };
    for (const Case& c : cases) {
        image->sprite = c.sprite;
        image->type = c.type;
        image->color = Color{0.2f, 0.4f, 0.6f, c.colourAlpha};
        std::vector<UiQuad> quads;
        UiMeshBuilder builder(quads, ScreenHeight);
        builder.Begin(c.rotated ? glm::rotate(glm::mat4(1.0f), 0.3f, glm::vec3(0, 0, 1)) : glm::mat4(1.0f), c.groupAlpha);
        image->Populate(builder);
        EXPECT_EQ(opaqueCount(quads), c.opaque) << c.name;
    }
    // The sliced panel's opaque quad is its middle: inside the 8 pixel border all round.
    image->sprite = SpriteFactory::RoundedRect(32, 32, 8);
    image->type = ImageType::Sliced;
    image->color = Color::White();
    const auto quads = Draw();
    const auto middle = std::find_if(quads.begin(), quads.end(), [](const UiQuad& q) { return q.opaque; });
    ASSERT_NE(middle, quads.end());
    const PixelRect r = Bounds({*middle});
    EXPECT_EQ(r.x, 8.0f);
    EXPECT_EQ(r.width, 84.0f);
    EXPECT_EQ(r.height, 34.0f);
}

// Images trust a shape that says it is solid inside its border: every texel there must be.
TEST(SpriteFactoryTest, ShapesSaidSolidInsideAreOpaqueThere) {
    const std::shared_ptr<Sprite> sprites[] = {SpriteFactory::Solid(), SpriteFactory::RoundedRect(32, 32, 8),
                                               SpriteFactory::RoundedRect(40, 30, 9.5f), SpriteFactory::RoundedRect(16, 16, 0.4f),
                                               SpriteFactory::RoundedRect(24, 12, 100.0f)};
    for (const auto& sprite : sprites) {
        ASSERT_TRUE(sprite->solidInside) << sprite->name;
        const Texture2D& t = *sprite->texture;
        const glm::vec4 b = sprite->border;  // left, bottom, right, top; rows run down
        for (int y = static_cast<int>(b.w); y < t.Height() - static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(b.x); x < t.Width() - static_cast<int>(b.z); ++x)
                ASSERT_EQ(t.GetPixel(x, y).a, 1.0f) << sprite->name << " " << t.Width() << "x" << t.Height() << " at " << x
                                                   << "," << y;
    }
    EXPECT_FALSE(SpriteFactory::Circle(32)->solidInside);
}

TEST(SpriteFactoryTest, ShapesAreWhiteWithTransparentSurroundings) {
    auto circle = SpriteFactory::Circle(32);
    EXPECT_EQ(circle->texture->GetPixel(16, 16), Color::White());
    // The corner of the square lies outside the circle, so its alpha must be exactly 0.
    EXPECT_EQ(circle->texture->GetPixel(0, 0).a, 0.0f);
    auto check = SpriteFactory::CheckMark(32);
    // Counts the pixels that are more than half opaque. The bounds are loose on purpose of shape:
    // a mark must be there, yet fill less than half of the 1024 pixels.
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) opaque += check->texture->GetPixel(x, y).a > 0.5f;
    EXPECT_GT(opaque, 30);
    EXPECT_LT(opaque, 32 * 32 / 2);
    // 1 << 20 is 1048576 pixels a side, about a million million pixels in all if it were taken
    // literally.
    auto huge = SpriteFactory::Solid(1 << 20);  // clamped, not a gigantic allocation
    EXPECT_LE(huge->texture->Width(), 2048);
}

}  // namespace
}  // namespace engine::UI
