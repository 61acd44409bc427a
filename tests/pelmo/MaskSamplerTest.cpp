#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Render/Texture2D.h"
#include "pelmo/PelmoDetailsAutoPainter/MaskSampler.h"

namespace {

using Korvane::Pelmo::MaskSampler;
using Channel = Korvane::Pelmo::PelmoDetailsAutoPainter::TextureChannelType;

// Rows top to bottom: red, green / blue, white. Its middle blends all four equally.
std::shared_ptr<engine::Texture2D> Quad(engine::WrapMode wrap) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::Color::Clear());
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->SetPixel(1, 1, {1, 1, 1, 1});
    texture->wrapMode = wrap;
    return texture;
}

TEST(MaskSampler, EachChannelOfOnePointIsTheBlendedColoursChannel) {
    const auto texture = Quad(engine::WrapMode::Clamp);
    const struct {
        Channel channel;
        float value;
    } cases[] = {{Channel::Red, 0.5f}, {Channel::Green, 0.5f}, {Channel::Blue, 0.5f}, {Channel::Alpha, 1}, {Channel::Black, -0.5f}};
    MaskSampler sampler;
    for (const auto& c : cases) EXPECT_FLOAT_EQ(sampler.Sample(*texture, {0.5f, 0.5f}, c.channel), c.value) << static_cast<int>(c.channel);
    EXPECT_THROW(sampler.Sample(*texture, {0.5f, 0.5f}, static_cast<Channel>(9)), std::out_of_range);
}

TEST(MaskSampler, AnotherTextureOrPointIsReadAfresh) {
    const auto quad = Quad(engine::WrapMode::Clamp);
    const auto grey = std::make_shared<engine::Texture2D>(2, 2, engine::Color{0.2f, 0.2f, 0.2f, 1});
    MaskSampler sampler;
    EXPECT_FLOAT_EQ(sampler.Sample(*quad, {0.5f, 0.5f}, Channel::Red), 0.5f);
    EXPECT_NEAR(sampler.Sample(*grey, {0.5f, 0.5f}, Channel::Red), 0.2f, 1.0f / 255);
    EXPECT_FLOAT_EQ(sampler.Sample(*quad, {0.25f, 0.75f}, Channel::Red), 1);  // the top left texel's centre
    EXPECT_FLOAT_EQ(sampler.Sample(*quad, {0.75f, 0.75f}, Channel::Red), 0);
}

TEST(MaskSampler, PointsOffTheTextureTileOrClampByItsWrapMode) {
    const auto tiled = Quad(engine::WrapMode::Repeat), clamped = Quad(engine::WrapMode::Clamp);
    MaskSampler sampler;
    for (const float u : {0.25f, 0.5f, 0.6f})
        for (const float v : {0.25f, 0.75f, 0.9f})
            EXPECT_FLOAT_EQ(sampler.Sample(*tiled, {u + 3, v - 2}, Channel::Green), sampler.Sample(*tiled, {u, v}, Channel::Green)) << u << "," << v;
    EXPECT_FLOAT_EQ(sampler.Sample(*tiled, {0, 0.75f}, Channel::Red), 0.5f);  // halfway to the far column
    EXPECT_FLOAT_EQ(sampler.Sample(*clamped, {0, 0.75f}, Channel::Red), 1);
    EXPECT_FLOAT_EQ(sampler.Sample(*clamped, {-40, 0.75f}, Channel::Red), 1);
    EXPECT_FLOAT_EQ(sampler.Sample(*clamped, {9, 0.75f}, Channel::Green), 1);
}

TEST(MaskSampler, AnEmptyTextureOrAPointThatIsNotFiniteReadsClear) {
    const auto quad = Quad(engine::WrapMode::Repeat);
    const auto empty = std::make_shared<engine::Texture2D>(0, 0, engine::Color::Clear());
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    MaskSampler sampler;
    EXPECT_EQ(sampler.Sample(*quad, {nan, 0.5f}, Channel::Alpha), 0);
    EXPECT_EQ(sampler.Sample(*quad, {0.5f, inf}, Channel::Black), 1);
    EXPECT_EQ(sampler.Sample(*empty, {0.5f, 0.5f}, Channel::Red), 0);
}

}  // namespace
