/*
 * Feeds keyboard frames to Input, runs the world's updates and checks what an InputField makes of
 * them: its text, label, focus and end-of-edit event. Press gives the field focus, each Tap then
 * plays one key press and its release, and the fixture collects the ended edits in a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace engine::UI {
namespace {

class InputFieldTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject& o = SceneObject::Create<RectTransform>("Field");
        field = &o.AddComponent<InputField>();
        label = &SceneObject::Create<RectTransform>("Label", &o).AddComponent<Text>();
        field->textComponent = label;
        subscription = field->onEndEdit.Subscribe([this](const std::string& s) { ended.push_back(s); });
    }
    // One frame with these keys held, then one with none, as a key tap.
    void Tap(std::vector<std::string> keys) {
        InputRecord down;
        down.keysHeld = std::move(keys);
        Input::SetFrame(down);
        field->Press();  // keeps focus; typing happens in the update below
        Tick();
        // The empty frame releases the keys, so the same key in a later Tap counts as a new press.
        Input::SetFrame(InputRecord{});
        Tick();
    }
    static void Tick() {
        // Starts run before the update, so components added in SetUp have started by their first
        // frame.
        World::RunPendingStarts();
        World::RunUpdate();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ended;
    Subscription subscription;
};

TEST_F(InputFieldTest, TypingEditsAndEnterEndsTheEdit) {
    field->Press();
    EXPECT_TRUE(field->isFocused());
    Tap({"h"});
    Tap({"left shift", "i"});
    Tap({"space"});
    Tap({"7"});
    EXPECT_EQ(field->text(), "hI 7");
    EXPECT_EQ(label->text(), "hI 7");
    Tap({"backspace"});
    Tap({"return"});
    EXPECT_FALSE(field->isFocused());
    // Backspace took the 7 but not the space before it, and the event fires once with that final
    // text.
    EXPECT_EQ(ended, (std::vector<std::string>{"hI "}));
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacterAndTheLimitHolds) {
    field->SetText("ab\xC3\xBC");  // a, b, u-umlaut (two bytes)
    // The limit counts characters, not bytes: the text is 3 characters in 4 bytes. Backspace must
    // remove both bytes of the last one, then c brings the count back to 3 and d is refused.
    field->characterLimit = 3;
    field->Press();
    Tap({"backspace"});
    EXPECT_EQ(field->text(), "ab");
    Tap({"c"});
    Tap({"d"});  // over the limit
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, NotInteractableDoesNotFocus) {
    field->SetInteractable(false);
    field->Press();
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace engine::UI
