/*
 * Tests the values a material holds and the pixels of a texture. Properties are found by name and
 * kind together, with shortcuts for the main colour and texture that use the same store, and
 * textures are checked at and beyond their borders.
 */
#include <gtest/gtest.h>

#include "engine/Render/Material.h"
#include "engine/Render/Texture2D.h"

namespace engine {
namespace {

TEST(Material, PropertiesAreKeptByNameAndKind) {
    Material material(ShaderName::Unlit);
    material.SetFloat("_Glossiness", 0.25f);
    material.SetColor("_Color", Color::Red());
    material.SetVector("_Wind", {1, 2, 3, 4});
    auto texture = std::make_shared<Texture2D>(2, 2);
    material.SetMainTexture(texture);

    // 0.25 is exact in binary, so plain equality is fine here.
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.25f);
    // The shortcut reads the "_Color" property set by name above.
    EXPECT_EQ(material.color(), Color::Red());
    EXPECT_EQ(material.GetVector("_Wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material.mainTexture(), texture);
    EXPECT_TRUE(material.HasProperty("_Wind"));
    // A name set as one kind is not another kind.
    EXPECT_EQ(material.GetFloat("_Color", -1.0f), -1.0f);
    EXPECT_FALSE(material.HasProperty("_Missing"));
    EXPECT_EQ(material.GetColor("_Missing", Color::Blue()), Color::Blue());

    // Setting null removes the property altogether, so HasProperty turns false and no empty entry
    // stays behind.
    material.SetMainTexture(nullptr);
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_FALSE(material.HasProperty("_MainTex"));
}

TEST(Material, KeywordsToggle) {
    Material material;
    EXPECT_EQ(material.shader, ShaderName::Lit);
    material.EnableKeyword("_EMISSION");
    // Enabling twice keeps one entry, so a single disable is enough to switch it off.
    material.EnableKeyword("_EMISSION");
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material.Keywords().size(), 1u);
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
}

// Writes and reads treat the border differently: a write outside is dropped, while a read outside
// takes the nearest pixel. For this 4 by 2 texture (9, 9) becomes (3, 1), the red one.
TEST(Texture2D, PixelsRoundTripAndStayInside) {
    Texture2D texture(4, 2, Color::Black());
    auto version = texture.Version();
    texture.SetPixel(3, 1, Color::Red());
    texture.SetPixel(4, 0, Color::Red());   // outside: ignored
    texture.SetPixel(-1, 0, Color::Red());
    EXPECT_EQ(texture.GetPixel(3, 1), Color::Red());
    EXPECT_EQ(texture.GetPixel(9, 9), Color::Red());  // clamped to the corner
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Black());
    texture.Apply();
    // Users of the texture can compare versions to notice a change; the test asks only for a
    // higher number after Apply.
    EXPECT_GT(texture.Version(), version);
    // A negative width is taken as 0. With no pixel to clamp to, a read gives the clear colour.
    Texture2D empty(-3, 5);
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.GetPixel(0, 0), Color::Clear());
}

}  // namespace
}  // namespace engine
