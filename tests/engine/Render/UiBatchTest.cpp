#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Render/Texture2D.h"
#include "engine/Render/UiBatch.h"

namespace engine {
namespace {

struct Quads {
    std::shared_ptr<const Texture> coverage = std::make_shared<Texture2D>(4, 4, Color::White(), TextureFormat::Alpha8);
    std::shared_ptr<const Texture> otherCoverage = std::make_shared<Texture2D>(4, 4, Color::White(), TextureFormat::Alpha8);
    std::shared_ptr<const Texture> colour = std::make_shared<Texture2D>(4, 4);
    std::shared_ptr<const Texture> otherColour = std::make_shared<Texture2D>(4, 4);
    std::vector<UiQuad> quads;
    void Add(const std::shared_ptr<const Texture>& texture, bool clipped = false) {
        quads.push_back(UiQuad::Rect(PixelRect{0, 0, 10, 10}, Color::White(), texture));
        quads.back().clipped = clipped;
        quads.back().clip = PixelRect{0, 0, 50, 50};
    }
};

TEST(UiBatch, ABatchTakesOneCoverageAndOneOtherTexture) {
    struct Case {
        const char* name;
        std::vector<int> textures;  // 0 coverage, 1 other coverage, 2 colour, 3 other colour, 4 none, 5 coverage clipped
        size_t batches;
    };
    const Case cases[] = {
        {"text, icon, text", {0, 2, 0}, 1},
        {"plain colour between text", {0, 4, 0, 4}, 1},
        {"two colour images", {0, 2, 0, 3, 0}, 2},
        {"two coverage pages", {0, 2, 1}, 2},
        {"a clip apart", {0, 5, 0}, 3},
        {"colour then none", {2, 4}, 2},
    };
    for (const Case& c : cases) {
        Quads q;
        const std::shared_ptr<const Texture> textures[] = {q.coverage, q.otherCoverage, q.colour, q.otherColour, nullptr,
                                                           q.coverage};
        for (int t : c.textures) q.Add(textures[t], t == 5);
        std::vector<UiBatch> batches;
        SplitUiBatches(q.quads, batches);
        EXPECT_EQ(batches.size(), c.batches) << c.name;
        EXPECT_EQ(CountUiBatches(q.quads), c.batches) << c.name;
        // The batches cover the quads in order, and each names the textures its quads use.
        size_t next = 0;
        for (const UiBatch& b : batches) {
            EXPECT_EQ(b.first, next) << c.name;
            next += b.count;
            for (size_t i = b.first; i < b.first + b.count; ++i) {
                const size_t slot = IsCoverageQuad(q.quads[i]) ? b.coverage : b.colour;
                ASSERT_NE(slot, UiBatch::None) << c.name;
                EXPECT_EQ(q.quads[slot].texture, q.quads[i].texture) << c.name << " quad " << i;
            }
        }
        EXPECT_EQ(next, q.quads.size()) << c.name;
    }
}

}  // namespace
}  // namespace engine
