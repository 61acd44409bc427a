// The grass-wind shader's values: the renderer's block, then the material, then the globals,
// and a fade that can never divide by zero in the shader.
#include <gtest/gtest.h>

#include "engine/Backends/Sdl/GlGrassWindShader.h"
#include "engine/Render/Material.h"
#include "engine/Render/MaterialPropertyBlock.h"
#include "engine/Render/Shader.h"

using namespace engine;

TEST(GlGrassWindShader, TakesTheWindFromTheGlobalsAndTheFadeFromTheDraw) {
    Shader::SetGlobalVector("_WindStrength", {2, 0, 0, 0});
    Shader::SetGlobalFloat("_WindFlutterStrength", 0.5f);
    Shader::SetGlobalFloat("_WindFlutterSpeed", 1.5f);
    Material material(GlGrassWindShader::ShaderName);
    material.SetFloat("_FadeStart", 24);
    material.SetFloat("_FadeEnd", 40);
    GlGrassWindShader::Values v = GlGrassWindShader::Resolve(nullptr, &material);
    EXPECT_EQ(v.wind, glm::vec4(2, 0, 0, 0));
    EXPECT_FLOAT_EQ(v.flutterStrength, 0.5f);
    EXPECT_FLOAT_EQ(v.flutterSpeed, 1.5f);
    EXPECT_EQ(v.fade, glm::vec2(24, 40));

    MaterialPropertyBlock block;
    block.SetFloat("_FadeEnd", 10);
    v = GlGrassWindShader::Resolve(&block, &material);
    EXPECT_LT(v.fade.x, v.fade.y);  // a start past the end is held inside it
    EXPECT_FLOAT_EQ(v.fade.y, 10);

    struct Case {
        float start, end;
        glm::vec2 expected;
    };
    for (const Case& c : {Case{0, 0, {0, 0}}, Case{30, -5, {0, 0}}, Case{-3, 20, {0, 20}}}) {
        material.SetFloat("_FadeStart", c.start);
        material.SetFloat("_FadeEnd", c.end);
        EXPECT_EQ(GlGrassWindShader::Resolve(nullptr, &material).fade, c.expected) << c.start << " " << c.end;
    }
}
