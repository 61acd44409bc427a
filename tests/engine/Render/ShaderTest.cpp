/*
 * Exercises the static Shader calls for global values and keywords. The last value set wins, an
 * unset global yields the caller's fallback, and a null texture takes the entry away. Keywords
 * belong to the current Context, so they do not show in one created later.
 */
#include "engine/Render/Shader.h"

#include <gtest/gtest.h>

#include "engine/Core/Context.h"
#include "engine/Render/Texture2D.h"

using engine::Shader;

TEST(ShaderTest, GlobalsKeepTheirLastValueAndFallBackWhenUnset) {
    // Reading with a fallback must not create the global, which the next check confirms.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WindFlutterSpeed", 7.0f), 7.0f);
    EXPECT_FALSE(Shader::HasGlobal("_WindFlutterSpeed"));

    Shader::SetGlobalFloat("_WindFlutterSpeed", 0.5f);
    Shader::SetGlobalFloat("_WindFlutterSpeed", 0.25f);
    Shader::SetGlobalVector("_WindStrength", {2, 0, 0, 0});
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WindFlutterSpeed"), 0.25f);
    EXPECT_EQ(Shader::GetGlobalVector("_WindStrength"), glm::vec4(2, 0, 0, 0));
    EXPECT_TRUE(Shader::HasGlobal("_WindStrength"));
}

TEST(ShaderTest, SettingNoTextureRemovesTheGlobal) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    Shader::SetGlobalTexture("_Pelmo_ColoringLayer", texture);
    EXPECT_EQ(Shader::GetGlobalTexture("_Pelmo_ColoringLayer"), texture);
    Shader::SetGlobalTexture("_Pelmo_ColoringLayer", nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture("_Pelmo_ColoringLayer"), nullptr);
    EXPECT_FALSE(Shader::HasGlobal("_Pelmo_ColoringLayer"));
}

TEST(ShaderTest, KeywordsAreOnOrOffAndEachContextStartsClean) {
    Shader::EnableKeyword("Pelmo_DISABLE_TESSELATION");
    EXPECT_TRUE(Shader::IsKeywordEnabled("Pelmo_DISABLE_TESSELATION"));
    {
        // The new context is the current one until this scope closes, so the keyword enabled
        // outside is not seen here.
        engine::Context inner;
        EXPECT_FALSE(Shader::IsKeywordEnabled("Pelmo_DISABLE_TESSELATION"));
    }
    Shader::DisableKeyword("Pelmo_DISABLE_TESSELATION");
    EXPECT_FALSE(Shader::IsKeywordEnabled("Pelmo_DISABLE_TESSELATION"));
}
