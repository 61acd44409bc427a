/*
 * Measures and draws one Text component with the default font and checks heights, quad counts,
 * positions and colours. The fixture builds a label of 400 by 100 units with its pivot at the
 * origin, so its corners are (0, 0) and (400, 100). Draw collects the quads afresh on every call,
 * so a test can change the text between two draws and compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {
namespace {

class TextTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject& o = SceneObject::Create<RectTransform>("Label");
        rt = o.GetTransform<RectTransform>();
        rt->pivot = {0, 0};
        rt->sizeDelta = {400, 100};
        text = &o.AddComponent<Text>();
        text->fontSize = 20;
        // A fatal failure in SetUp skips the test body, so no test measures text without a font.
        ASSERT_TRUE(Text::DefaultFont());
    }
    std::vector<UiQuad> Draw() const {
        std::vector<UiQuad> quads;
        UiMeshBuilder builder(quads, 100.0f);
        // The identity matrix and a scale of 1 leave the vertex positions in the rect's own units.
        builder.Begin(glm::mat4(1.0f), 1.0f);
        text->Populate(builder);
        return quads;
    }
    RectTransform* rt = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, PreferredHeightGrowsWhenTheWidthShrinks) {
    text->SetText("The quick brown fox jumps over the lazy dog");
    float oneLine = text->PreferredHeightAt(10000.0f);
    EXPECT_GT(oneLine, 0.0f);
    EXPECT_GT(text->PreferredHeightAt(100.0f), oneLine * 2.5f);
    EXPECT_EQ(text->preferredHeight(), text->PreferredHeightAt(400.0f));  // at the rect's width
    text->wrap = false;
    EXPECT_EQ(text->PreferredHeightAt(100.0f), oneLine);
    text->SetText("a\nb");
    // A newline still breaks the line with wrapping off, so two lines have to exceed 1.5 times the
    // height of one.
    EXPECT_GT(text->PreferredHeightAt(100.0f), oneLine * 1.5f);
}

TEST_F(TextTest, GlyphsSitInsideTheRectWithTagColours) {
    text->SetText("Hi <color=#ff0000>red</color>");
    text->color = Color::Black();
    auto quads = Draw();
    ASSERT_EQ(quads.size(), 5u);  // the space draws nothing
    for (const UiQuad& q : quads) {
        EXPECT_TRUE(q.isText);
        for (const UiVertex& v : q.corners) {
            EXPECT_GE(v.position.x, 0.0f);
            EXPECT_LE(v.position.x, 400.0f);
            EXPECT_GE(v.position.y, 0.0f);  // upper-left text starts at the top of the rect
            EXPECT_LE(v.position.y, 100.0f);
        }
    }
    EXPECT_EQ(quads[0].corners[0].color, Color::Black());
    // The tags give no quads, so "Hi red" leaves H, i, r, e, d and index 4 is the d inside the
    // colour tag.
    EXPECT_EQ(quads[4].corners[0].color, Color::Red());
}

TEST_F(TextTest, ChangesAfterADrawShowInTheNextDraw) {
    text->SetText("a");
    EXPECT_EQ(Draw().size(), 1u);
    text->SetText("ab");
    EXPECT_EQ(Draw().size(), 2u);
    text->color = Color::Green();
    EXPECT_EQ(Draw()[0].corners[0].color, Color::Green());
    text->alignment = TextAnchor::UpperRight;
    EXPECT_NEAR(Draw()[1].corners[1].position.x, 400.0f, 3.0f);  // the last glyph ends at the right edge
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(text->preferredWidth(), 0.0f);
}

}  // namespace
}  // namespace engine::UI
