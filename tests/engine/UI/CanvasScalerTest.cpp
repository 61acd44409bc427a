/*
 * Checks the factor that a CanvasScaler gives for a screen size, once relative to a reference
 * resolution and once as a constant. ScaleFactorFor takes the size as an argument, so the scaler's
 * fields and that argument are all the tests need to set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/CanvasScaler.h"

namespace engine::UI {
namespace {

TEST(CanvasScalerTest, ScaleWithScreenSizeBlendsWidthAndHeight) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    // The factor is (width ratio)^(1 - match) * (height ratio)^match. For 1440 x 1080 the ratios
    // are 0.75 and 1, so a match of 0.5 gives sqrt(0.75), about 0.866, where a plain average would
    // give 0.875.
    const Case cases[] = {
        {{1920, 1080}, 0.0f, 1.0f},
        {{960, 540}, 0.0f, 0.5f},
        {{960, 540}, 1.0f, 0.5f},
        {{1280, 720}, 0.5f, 2.0f / 3.0f},
        {{1440, 1080}, 0.0f, 0.75f},                   // 4:3 by width
        {{1440, 1080}, 1.0f, 1.0f},                    // 4:3 by height
        {{1440, 1080}, 0.5f, std::sqrt(0.75f)},        // halfway in log space
        {{2560, 1080}, 0.5f, std::sqrt(4.0f / 3.0f)},  // wider than the reference
        {{1440, 1080}, 7.0f, 1.0f},                    // match clamped to 1
        {{1440, 1080}, -1.0f, 0.75f},                  // and to 0
    };
    CanvasScaler& scaler = SceneObject::Create("Canvas").AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1920, 1080};
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y << " match "
                                                                         << c.match;
    }
}

TEST(CanvasScalerTest, DegenerateSizesKeepTheScaleAtOne) {
    CanvasScaler& scaler = SceneObject::Create("Canvas").AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // A zero reference width has no usable ratio, so the factor falls back to 1.
    scaler.referenceResolution = {0, 1080};
    EXPECT_EQ(scaler.ScaleFactorFor({1920, 1080}), 1.0f);
    scaler.referenceResolution = {1920, 1080};
    EXPECT_EQ(scaler.ScaleFactorFor({0, 0}), 1.0f);  // a minimised window
    // NaN would spread through the blend to the whole canvas. Both ratios are 0.5 here, so the
    // factor must be 0.5.
    scaler.matchWidthOrHeight = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(scaler.ScaleFactorFor({960, 540}), 0.5f);  // a broken match reads as 0

    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_EQ(scaler.ScaleFactorFor({960, 540}), 2.0f);
    scaler.scaleFactor = 0.0f;
    // A zero constant would shrink the canvas to nothing; it reads as 1.
    EXPECT_EQ(scaler.ScaleFactorFor({960, 540}), 1.0f);
}

}  // namespace
}  // namespace engine::UI
