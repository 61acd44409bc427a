// A texture made with a painter has its size at once and its pixels only when first read, painted
// once, exactly as the painter made them; replacing every pixel first skips the painting.
#include "engine/Render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

using engine::Color;
using engine::Texture2D;

namespace {

// A 2x2 painter counting its runs; `bytes` is what it answers.
struct CountingPainter {
    int runs = 0;
    std::vector<uint8_t> bytes = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    Texture2D::Painter Get() {
        return [this] {
            ++runs;
            return bytes;
        };
    }
};

TEST(Texture2DPainter, PaintsOnceWhenFirstReadWhicheverAccessorReads) {
    const std::vector<std::function<void(Texture2D&)>> reads = {
        [](Texture2D& t) { (void)t.Pixels(); },
        [](Texture2D& t) { (void)static_cast<const Texture2D&>(t).Pixels(); },
        [](Texture2D& t) { (void)t.GetPixel(1, 0); },
        [](Texture2D& t) { t.SetPixel(0, 0, Color::White()); },
    };
    for (size_t i = 0; i < reads.size(); ++i) {
        SCOPED_TRACE(i);
        CountingPainter painter;
        Texture2D texture(2, 2, painter.Get());
        EXPECT_EQ(texture.Width(), 2);
        EXPECT_EQ(texture.Height(), 2);
        EXPECT_FALSE(texture.IsPainted());
        const uint32_t version = texture.Version();
        EXPECT_EQ(painter.runs, 0);
        reads[i](texture);
        reads[i](texture);
        EXPECT_EQ(painter.runs, 1);
        EXPECT_TRUE(texture.IsPainted());
        EXPECT_EQ(texture.Version(), version);  // the content is the one the texture was made with
        // The painted pixels stay except the one SetPixel wrote.
        EXPECT_EQ(texture.GetPixel(1, 1), Color::FromBytes(100, 110, 120, 255));
        EXPECT_EQ(texture.GetPixel(1, 0), Color::FromBytes(40, 50, 60, 255));
    }
}

TEST(Texture2DPainter, AShortAnswerIsPaddedWithClearALongOneCut) {
    CountingPainter shortAnswer;
    shortAnswer.bytes.resize(6);
    Texture2D cut(2, 2, shortAnswer.Get());
    ASSERT_EQ(cut.Pixels().size(), 16u);
    EXPECT_EQ(cut.GetPixel(0, 0), Color::FromBytes(10, 20, 30, 255));
    EXPECT_EQ(cut.GetPixel(1, 0), Color::FromBytes(40, 50, 0, 0));
    EXPECT_EQ(cut.GetPixel(1, 1), Color::Clear());

    CountingPainter longAnswer;
    longAnswer.bytes.resize(40, 7);
    Texture2D padded(2, 2, longAnswer.Get());
    EXPECT_EQ(padded.Pixels().size(), 16u);
    EXPECT_EQ(padded.GetPixel(1, 1), Color::FromBytes(100, 110, 120, 255));
}

TEST(Texture2DPainter, FillingEveryPixelFirstSkipsThePainting) {
    CountingPainter painter;
    Texture2D texture(2, 2, painter.Get());
    const uint32_t version = texture.Version();
    texture.Fill(Color::Black());
    EXPECT_TRUE(texture.IsPainted());
    EXPECT_GT(texture.Version(), version);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::Black());
    EXPECT_EQ(painter.runs, 0);
}

TEST(Texture2DPainter, NoPainterMakesAClearTextureAndNoSizeNoPixels) {
    Texture2D clear(3, 1, Texture2D::Painter{});
    EXPECT_TRUE(clear.IsPainted());
    EXPECT_EQ(clear.Pixels(), std::vector<uint8_t>(12, 0));
    CountingPainter painter;
    Texture2D empty(-2, 5, painter.Get());
    EXPECT_TRUE(empty.Pixels().empty());
    EXPECT_EQ(empty.GetPixel(0, 0), Color::Clear());
}

}  // namespace
