// The wind published to the shaders from its object's forward axis.
#include <gtest/gtest.h>

#include "engine/Render/Shader.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "pelmo/PelmoWind.h"

using Korvane::Pelmo::PelmoWind;

namespace {

TEST(Wind, PublishesTheForwardAxisTimesTheStrengthAndTheFlutter) {
    struct Case {
        float strength;
        glm::vec4 expected;
    };
    for (const Case& c : {Case{2, {2, 0, 0, 0}}, Case{0, {0, 0, 0, 0}}}) {
        auto& object = engine::SceneObject::Create("Wind");
        object.transform().SetLocalEulerAngles({0, 90, 0});  // facing along world x
        // The scale of 3 must not stretch the published vector: a strength of 2 still expects a
        // length of 2, not 6.
        object.transform().localScale = {3, 3, 3};
        auto& wind = object.AddComponent<PelmoWind>();
        wind.WindStrength = c.strength;
        wind.WaveStrength = 0.7f;
        wind.WaveFrequency = 1.5f;
        engine::World::RunPendingStarts();
        engine::World::RunUpdate();
        // The fallback of 9 matches no expected component, so a vector that was never published
        // fails instead of passing as zero.
        const glm::vec4 v = engine::Shader::GetGlobalVector(PelmoWind::StrengthName, glm::vec4(9));
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.expected[i], 1e-5f) << "strength " << c.strength << " axis " << i;
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(PelmoWind::FlutterStrengthName), 0.7f);
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(PelmoWind::FlutterSpeedName), 1.5f);
        // Each case builds its own object; removing this one keeps the first wind from updating
        // again while the second case is measured.
        engine::World::DestroyImmediate(&object);
    }
}

}  // namespace
