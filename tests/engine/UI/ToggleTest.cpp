/*
 * Presses toggles, alone and in groups, and checks both their state and the notifications they
 * raise. Each toggle made by MakeToggle appends "name:on" or "name:off" to the fixture's log, so
 * one vector shows the order of changes across several toggles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

namespace engine::UI {
namespace {

class ToggleTest : public testing::Test {
protected:
    Toggle& MakeToggle(const std::string& name, ToggleGroup* group = nullptr, bool on = false) {
        SceneObject& o = SceneObject::Create<RectTransform>(name);
        Toggle& t = o.AddComponent<Toggle>();
        // The starting value and the group come before the listener, so the log holds only what
        // happens after setup. The value also has to precede SetGroup for a toggle to join while
        // on.
        t.SetIsOnWithoutNotify(on);
        if (group) t.SetGroup(group);
        t.AddListener([this, name](bool v) { log.push_back(name + (v ? ":on" : ":off")); });
        return t;
    }
    ToggleGroup& MakeGroup(bool allowSwitchOff) {
        auto& g = SceneObject::Create("Group").AddComponent<ToggleGroup>();
        g.allowSwitchOff = allowSwitchOff;
        return g;
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ToggleTest, WithoutGroupEveryPressFlips) {
    Toggle& t = MakeToggle("T");
    t.Press();
    t.Press();
    EXPECT_FALSE(t.isOn());
    EXPECT_EQ(log, (Log{"T:on", "T:off"}));
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    ToggleGroup& g = MakeGroup(false);
    Toggle& a = MakeToggle("A", &g, true);
    Toggle& b = MakeToggle("B", &g);
    Toggle& c = MakeToggle("C", &g);
    b.Press();
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(c.isOn());
    // The toggle that gives way reports before the pressed one, and C, which was off already,
    // reports nothing.
    EXPECT_EQ(log, (Log{"A:off", "B:on"}));
    log.clear();
    b.Press();  // the one that is on stays on
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(g.ActiveToggle(), &b);
}

TEST_F(ToggleTest, GroupThatAllowsSwitchOffCanBeEmpty) {
    ToggleGroup& g = MakeGroup(true);
    Toggle& a = MakeToggle("A", &g, true);
    a.Press();
    EXPECT_FALSE(a.isOn());
    EXPECT_FALSE(g.AnyTogglesOn());
}

TEST_F(ToggleTest, JoiningAGroupWithOneOnGivesWay) {
    ToggleGroup& g = MakeGroup(false);
    Toggle& a = MakeToggle("A", &g, true);
    // A is on when B joins, so the newcomer is switched off and the member already on keeps its
    // place.
    Toggle& b = MakeToggle("B", &g, true);
    EXPECT_TRUE(a.isOn());
    EXPECT_FALSE(b.isOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, SilentSetRaisesNothingAndShowsTheCheckMark) {
    Toggle& t = MakeToggle("T");
    auto& mark = SceneObject::Create<RectTransform>("Mark", &t.sceneObject()).AddComponent<Image>();
    t.graphic = &mark;
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    t.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.enabled());
    EXPECT_TRUE(log.empty());
    // The toggle is off here, so a press that still got through would turn it on and fail the last
    // check.
    t.SetInteractable(false);
    t.Press();
    EXPECT_FALSE(t.isOn());
}

TEST_F(ToggleTest, DestroyedMemberLeavesTheGroup) {
    ToggleGroup& g = MakeGroup(false);
    MakeToggle("A", &g, true);
    Toggle& b = MakeToggle("B", &g);
    // Immediate destruction lets the member count be read on the next line, without running a
    // frame; only A is left.
    World::DestroyImmediate(&b.sceneObject());
    EXPECT_EQ(g.Members().size(), 1u);
}

}  // namespace
}  // namespace engine::UI
