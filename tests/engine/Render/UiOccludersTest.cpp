#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Render/UiOccluders.h"

namespace engine {
namespace {

UiQuad Opaque(PixelRect rect, std::optional<PixelRect> clip = std::nullopt) {
    UiQuad quad = UiQuad::Rect(rect, Color::White());
    quad.opaque = true;
    if (clip) {
        quad.clipped = true;
        quad.clip = *clip;
    }
    return quad;
}

bool Same(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(UiOccluders, OpaqueQuadsHideThePixelsTheyCoverWholly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        UiQuad quad;
        std::optional<PixelRect> hidden;
    };
    UiQuad translucent = UiQuad::Rect({0, 0, 10, 10}, Color{1, 1, 1, 0.5f});
    const Case cases[] = {
        {"on whole pixels", Opaque({2, 3, 10, 20}), PixelRect{2, 3, 10, 20}},
        {"edge pixels partly covered are left out", Opaque({2.5f, 3.2f, 10, 20}), PixelRect{3, 4, 9, 19}},
        {"cut to its clip", Opaque({0, 0, 100, 100}, PixelRect{10, 20, 30, 40}), PixelRect{10, 20, 30, 40}},
        {"clip beside it", Opaque({0, 0, 10, 10}, PixelRect{50, 50, 10, 10}), std::nullopt},
        {"thinner than a pixel", Opaque({4.2f, 0, 0.7f, 10}), std::nullopt},
        {"not opaque", translucent, std::nullopt},
        {"not a number", Opaque({nan, 0, 10, 10}), std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<PixelRect> out{PixelRect{1, 1, 1, 1}};  // cleared first
        FindUiOccluders({c.quad}, out);
        if (!c.hidden) {
            EXPECT_TRUE(out.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_TRUE(Same(out[0], *c.hidden)) << c.name << ": " << out[0].x << "," << out[0].y << " " << out[0].width << "x"
                                             << out[0].height;
    }
}

}  // namespace
}  // namespace engine
