// The control to press: markers listed as they are enabled, the copy over the mask that the
// player presses instead of the control, and the arrow at its corner.
#include <gtest/gtest.h>

#include "game/UI/ScreenStyle.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/Tutorial/TutorialFixture.h"
#include "game/UI/Controls/TwoImageToggle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UiBuilder.h"

namespace {

using engine::UI::UiBuilder;

// Builds marked controls on a screen canvas and checks how a push step leads the player to them. A
// marker lists its control while that is enabled; the step finds it by name and lays a copy over
// it on the mask. Pressing the copy must act on the original once and move the tutorial on. The
// click list and the toggle subscriptions record what reached the original, so a lost or doubled
// press shows.
class TutorialControls : public TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        screen = &ScreenStyle::ViewCanvas("Screen", 0, nullptr).object();
    }

    // A button of the given name at a point of the screen (reference units), marked.
    engine::UI::Button& Button(const std::string& name, glm::vec2 anchor, glm::vec2 position) {
        UiBuilder button = UiBuilder(*screen).Child(name);
        // The lambda copies the name, since the reference parameter is gone by the time the button
        // is pressed.
        button.At(anchor, position, {300, 100}).Image(engine::UI::SpriteFactory::Solid()).Button([this, name] { clicks.push_back(name); });
        TutorialButton::Mark(button.object());
        return button.Get<engine::UI::Button>();
    }
    TwoImageToggle& RowToggle() {
        UiBuilder mark = UiBuilder(*screen).Child("Toggle");
        mark.At({0.5f, 0.5f}, {0, 0}, {60, 60}).Image(engine::UI::SpriteFactory::CheckMark(64));
        auto& toggle = mark.Add<TwoImageToggle>();
        toggle.image = &mark.Get<engine::UI::Image>();
        // Starts on and is set directly, before a test subscribes, so the first recorded change is
        // the one a press causes.
        toggle.isOn = true;
        // The marker's name differs from the object's: a script asks for "Ins_Name", while the
        // copy is named after the object and becomes "Toggle(Clone)".
        TutorialButton::Mark(mark.object()).btnName = "Ins_Name";
        return toggle;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& marker : TutorialButton::activeButtons())
            if (marker) names.push_back(marker->btnName);
        return names;
    }
    static glm::vec2 CentreOnScreen(const engine::SceneObject& object) {
        return glm::vec2(object.GetTransform<engine::UI::RectTransform>()->WorldRect().center());
    }

    engine::SceneObject* screen = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(TutorialControls, MarkersAreListedInTheOrderTheyWereEnabled) {
    auto& first = Button("First", {0.5f, 0.5f}, {0, 0});
    Button("Second", {0.5f, 0.5f}, {0, 200});
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second"}));
    // Disabling takes the marker off the list and enabling appends it at the end, so the order
    // follows the latest enabling and not the creation.
    first.sceneObject().SetActive(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Second"}));
    first.sceneObject().SetActive(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Second", "First"}));
}

TEST_F(TutorialControls, TheCopyLiesOverTheControlCarriesNoMarkerAndOnePressReachesTheControlOnce) {
    auto& gate = Button("OpenGateButton", {0.5f, 0}, {0, 50});
    // The idle step after the push keeps the sequence from ending, so the manager can still be
    // inspected after the press.
    Script({{Push("OpenGateButton"), Idle()}});
    Started();
    ASSERT_TRUE(manager->buttonToPush);
    engine::SceneObject& copy = *manager->buttonToPush;
    EXPECT_EQ(copy.name(), "OpenGateButton(Clone)");
    EXPECT_EQ(copy.parent(), manager->mask.get());
    // A marker on the copy would put a second entry of the same name on the list, and a lookup by
    // name could then find the copy instead of the control.
    EXPECT_EQ(copy.GetComponentInChildren<TutorialButton>(true), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"OpenGateButton"}));
    const auto target = gate.sceneObject().GetTransform<engine::UI::RectTransform>()->WorldRect();
    const auto over = copy.GetTransform<engine::UI::RectTransform>()->WorldRect();
    EXPECT_NEAR(over.x, target.x, 0.5f);
    EXPECT_NEAR(over.y, target.y, 0.5f);
    EXPECT_NEAR(over.width, target.width, 0.5f);
    EXPECT_NEAR(over.height, target.height, 0.5f);

    ASSERT_TRUE(Press("OpenGateButton(Clone)"));
    // One entry is the point: a copy that kept the original's handler and also forwarded the press
    // would record two.
    EXPECT_EQ(clicks, (std::vector<std::string>{"OpenGateButton"}));
    EXPECT_EQ(manager->currentStepIndex, 1);
    // The link to the original is dropped within the press, while the copy itself is looked for
    // only after another frame.
    EXPECT_FALSE(manager->originalButton);
    Frames(1);
    EXPECT_EQ(engine::World::FindObject("OpenGateButton(Clone)"), nullptr);
}

TEST_F(TutorialControls, PressingTheCopyOfATwoImageToggleFlipsItsTargetOnceAndGoesOn) {
    TwoImageToggle& toggle = RowToggle();
    std::vector<bool> changes;
    auto listen = toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Script({{Push("Ins_Name"), Idle()}});
    Started();
    ASSERT_TRUE(Press("Toggle(Clone)"));
    EXPECT_FALSE(toggle.isOn);
    // A single change to false: two flips would record false and true and leave the toggle on.
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_EQ(manager->currentStepIndex, 1);
    EXPECT_FALSE(manager->toggleHandler);
}

TEST_F(TutorialControls, PressingTheCopyOfAToggleSwitchesTheTargetOnce) {
    UiBuilder builder = UiBuilder(*screen).Child("FlashlightToggle");
    int changes = 0;
    // Starts off, so one switch leaves it on with one change; a double switch would leave it off
    // with two.
    builder.At({1, 0}, {-20, 150}, {150, 150}).Image(engine::UI::SpriteFactory::Circle(64)).Toggle(false, [&](bool) { ++changes; });
    TutorialButton::Mark(builder.object());
    Script({{Push("FlashlightToggle"), Idle()}});
    Started();
    ASSERT_TRUE(Press("FlashlightToggle(Clone)"));
    EXPECT_TRUE(builder.Get<engine::UI::Toggle>().isOn());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->currentStepIndex, 1);
}

TEST_F(TutorialControls, AControlEnabledLaterIsPickedUpOnItsFirstFrame) {
    Script({{Push("StartInspectionButton")}});
    Started();
    EXPECT_FALSE(manager->buttonToPush);
    // The step keeps looking on each frame, so a missing control delays the tutorial and does not
    // fail it.
    Frames(3);  // waits for ever while there is none
    EXPECT_FALSE(manager->buttonToPush);
    Button("StartInspectionButton", {0.5f, 0}, {0, 50});
    Frames(1);
    EXPECT_TRUE(manager->buttonToPush);
}

// The arrow's tip sits at the middle of the copy's edge that faces the middle of the screen (in
// halves of the screen), its shaft straight out from that edge: a tip on a corner seems to point
// at the control next to it.
TEST_F(TutorialControls, TheArrowPointsAtTheMiddleOfTheEdgeFacingTheMiddle) {
    struct Case {
        glm::vec2 anchor, position;
        glm::vec2 outward;  // from the control towards the arrow's shaft
    };
    for (const Case c : {Case{{0.5f, 0}, {0, 50}, {0, 1}}, Case{{1, 1}, {-20, -20}, {0, -1}},
                         Case{{0, 1}, {200, -200}, {1, 0}}, Case{{1, 0.5f}, {-20, 0}, {-1, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.anchor.x << "," << c.anchor.y);
        engine::UI::Button& target = Button("Target", c.anchor, c.position);
        Script({{Push("Target")}});
        Started();
        Frames(1);
        ASSERT_TRUE(manager->arrow->sceneObject().activeSelf());
        const auto rect = manager->buttonToPush->GetTransform<engine::UI::RectTransform>()->WorldRect();
        const glm::vec2 tip = glm::vec2(manager->arrow->position());
        const glm::vec2 edge = rect.center() + c.outward * glm::vec2(rect.width, rect.height) * 0.5f;
        EXPECT_LT(glm::length(tip - edge), 60.0f);  // within the bobbing distance of that edge's middle
        EXPECT_LT(std::abs(glm::dot(tip - edge, glm::vec2(c.outward.y, -c.outward.x))), 1.0f);  // on its normal
        const glm::vec2 up = glm::vec2(manager->arrow->up());
        EXPECT_GT(glm::dot(up, c.outward), 0.99f);
        engine::World::DestroyImmediate(&manager->sceneObject());
        engine::World::DestroyImmediate(&target.sceneObject());
        GameState::Reset();
    }
}

}  // namespace
