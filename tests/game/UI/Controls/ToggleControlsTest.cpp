// Two-image toggles alone and in groups, AnotherToggle, and MyLayout on real rects.
#include <gtest/gtest.h>

#include <vector>

#include "game/UI/Controls/AnotherToggle.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Controls/TwoImageToggle.h"
#include "game/UI/Controls/TwoImageToggleGroup.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Toggle.h"

using engine::SceneObject;
using engine::UI::RectTransform;

namespace {

// The entries are indexed alike: events[i] is the log of values for toggles[i]. The toggle
// pointers do not own anything; the components belong to their scene objects.
struct Toggles {
    std::vector<TwoImageToggle*> toggles;
    std::vector<std::vector<bool>> events;
    std::vector<engine::Subscription> subs;
};

// A group object with three toggles under it, built as one tree so the group wakes first.
Toggles MakeGroup(bool grouped) {
    Toggles t;
    // The builder runs inside Instantiate and fills t.toggles through the captured reference, so
    // the toggles can be used only after that call.
    engine::Template tree("Row", [&](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Row", parent);
        // The one difference between the two setups: without this component the same three toggles
        // act independently.
        if (grouped) root.AddComponent<TwoImageToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto& child = SceneObject::Create<RectTransform>("T" + std::to_string(i), &root);
            auto& toggle = child.AddComponent<TwoImageToggle>();
            // The image and both sprites are assigned while the tree is being built, so they are
            // in place before a test changes any state.
            toggle.image = &child.AddComponent<engine::UI::Image>();
            toggle.onSprite = engine::UI::SpriteFactory::CheckMark(8);
            toggle.offSprite = engine::UI::SpriteFactory::Cross(8);
            t.toggles.push_back(&toggle);
        }
        return root;
    });
    engine::Instantiate(tree);
    // The logs are sized before the subscriptions are made, since each handler writes to its log
    // by index.
    t.events.resize(3);
    for (int i = 0; i < 3; ++i)
        t.subs.push_back(t.toggles[i]->onValueChanged.Subscribe([&t, i](bool on) { t.events[i].push_back(on); }));
    return t;
}

// Both ways of switching are used here: SetState sets up the first toggle without raising its
// event, and Release plays the user's tap, which does raise one.
TEST(TwoImageToggle, InAGroupTappingOneTurnsTheOthersOffAndRaisesOnlyItsOwnEvent) {
    Toggles t = MakeGroup(true);
    t.toggles[0]->SetState(true);
    t.toggles[1]->Release();
    EXPECT_FALSE(t.toggles[0]->isOn);
    EXPECT_TRUE(t.toggles[1]->isOn);
    EXPECT_FALSE(t.toggles[2]->isOn);
    EXPECT_EQ(t.events[1], (std::vector<bool>{true}));
    // Still empty although this toggle went on by SetState and off again through the group:
    // neither change is announced.
    EXPECT_TRUE(t.events[0].empty());
    // The picture has to follow the silent change too, so the sprites are checked as well as the
    // flags.
    EXPECT_EQ(t.toggles[0]->image->sprite, t.toggles[0]->offSprite);
    EXPECT_EQ(t.toggles[1]->image->sprite, t.toggles[1]->onSprite);

    t.toggles[1]->Release();  // already on: nothing
    EXPECT_TRUE(t.toggles[1]->isOn);
    EXPECT_EQ(t.events[1].size(), 1u);
}

// A toggle starts off, so three releases give on, off, on; the release that would be ignored in a
// group switches it off here.
TEST(TwoImageToggle, AloneItFlipsOnEveryRelease) {
    Toggles t = MakeGroup(false);
    t.toggles[0]->Release();
    t.toggles[0]->Release();
    t.toggles[0]->Release();
    EXPECT_EQ(t.events[0], (std::vector<bool>{true, false, true}));
}

// Two separate toggles are used, so the refused release on the first cannot affect what the second
// one reports.
TEST(TwoImageToggle, NotInteractableIgnoresReleasesAndNoImageStillSwitches) {
    Toggles t = MakeGroup(false);
    t.toggles[0]->interactable = false;
    t.toggles[0]->Release();
    EXPECT_FALSE(t.toggles[0]->isOn);
    // Cleared after creation, so the missing image is met during the release itself; the state
    // change and its event must not depend on having a picture.
    t.toggles[1]->image = nullptr;
    t.toggles[1]->Release();
    EXPECT_EQ(t.events[1], (std::vector<bool>{true}));
}

// Both toggles sit under the group and differ only in being active, so a count of one means that
// the inactive one was left out.
TEST(TwoImageToggleGroup, OnlyTogglesActiveAtCreationJoin) {
    engine::Template tree("Row", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Row", parent);
        root.AddComponent<TwoImageToggleGroup>();
        SceneObject::Create("A", &root).AddComponent<TwoImageToggle>();
        auto& hidden = SceneObject::Create("B", &root);
        hidden.AddComponent<TwoImageToggle>();
        // Deactivated inside the builder, before Instantiate returns; switching it off afterwards
        // would test a different moment.
        hidden.SetActive(false);
        return root;
    });
    auto& row = engine::Instantiate(tree);
    EXPECT_EQ(row.GetComponent<TwoImageToggleGroup>()->Toggles().size(), 1u);
}

// No frame is run between creating the tree and the first checks, so the right object must already
// be showing when Instantiate returns.
TEST(AnotherToggle, ShowsTheRightObjectAtOnceAndFollowsChanges) {
    engine::Template tree("Switch", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create<RectTransform>(std::string("Switch"), parent);
        // Set without a notification, so the follower has to read the starting state itself and
        // cannot rely on a change event for it.
        root.AddComponent<engine::UI::Toggle>().SetIsOnWithoutNotify(true);
        auto& follower = root.AddComponent<AnotherToggle>();
        follower.onObj = &SceneObject::Create("On", &root);
        follower.offObj = &SceneObject::Create("Off", &root);
        return root;
    });
    auto& root = engine::Instantiate(tree);
    auto* follower = root.GetComponent<AnotherToggle>();
    EXPECT_TRUE(follower->onObj->activeSelf());
    EXPECT_FALSE(follower->offObj->activeSelf());
    // Unlike the setup call, this one notifies, and that is how the follower learns of the change.
    root.GetComponent<engine::UI::Toggle>()->SetIsOn(false);
    EXPECT_FALSE(follower->onObj->activeSelf());
    EXPECT_TRUE(follower->offObj->activeSelf());
}

// The alignments are left at their defaults, and the expected centres are those of a left, top
// column with paddings of 10 in a 200 x 100 rect: A at (60, 80), B at (50, 50).
TEST(MyLayout, PlacesActiveChildrenAndSkipsInactiveOnes) {
    auto& root = SceneObject::Create<RectTransform>(std::string("Column"));
    root.GetTransform<RectTransform>()->sizeDelta = {200, 100};
    auto& layout = root.AddComponent<MyLayout>();
    layout.layoutDirection = LayoutDirection::Vertical;
    layout.paddingLeft = layout.paddingRight = layout.paddingTop = layout.paddingBottom = 10;
    layout.spacing = {0, 5};
    auto add = [&](const char* name, glm::vec2 size) -> RectTransform& {
        auto& child = SceneObject::Create<RectTransform>(std::string(name), &root);
        auto* rect = child.GetTransform<RectTransform>();
        rect->sizeDelta = size;
        return *rect;
    };
    RectTransform& a = add("A", {100, 20});
    RectTransform& hidden = add("Hidden", {50, 50});
    // A marker position that the layout would not produce, so the last check can tell that the
    // hidden child was not touched.
    hidden.anchoredPosition = {3, 3};
    hidden.sceneObject().SetActive(false);
    // Added after the hidden child on purpose: if that one took up space, B would sit lower by its
    // height and a gap, 50 + 5, at y = -5 instead of 50.
    RectTransform& b = add("B", {80, 30});
    layout.RefreshLayout();
    EXPECT_EQ(a.anchoredPosition, glm::vec2(60, 80));
    EXPECT_EQ(b.anchoredPosition, glm::vec2(50, 50));
    // The layout also moves the child's anchor to the parent's bottom left corner, which is the
    // point the planned positions are measured from.
    EXPECT_EQ(a.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(hidden.anchoredPosition, glm::vec2(3, 3));
}

}  // namespace
