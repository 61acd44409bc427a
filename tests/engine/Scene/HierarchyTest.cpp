#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "engine/Scene/World.h"

using namespace engine;

namespace {
// Gives an object an id that shows up in look-up results.
class Tag : public Component {
public:
    explicit Tag(std::string id) : id(std::move(id)) {}
    std::string id;
};

std::vector<std::string> Ids(const std::vector<Tag*>& tags) {
    std::vector<std::string> out;
    for (auto* t : tags) out.push_back(t->id);
    return out;
}

// root(r) -> a(a) -> a1(a1) ; root -> b(inactive, b) -> b1(b1) ; root -> c(c)
class Tree : public testing::Test {
protected:
    void SetUp() override {
        root.AddComponent<Tag>("r");
        a.AddComponent<Tag>("a");
        a1.AddComponent<Tag>("a1");
        b.AddComponent<Tag>("b");
        b1.AddComponent<Tag>("b1");
        c.AddComponent<Tag>("c");
        b.SetActive(false);
    }
    // Members are initialised in the order declared, so a parent must stand above its children.
    // The same order makes a, b and c siblings in that sequence.
    SceneObject& root = SceneObject::Create("root");
    SceneObject& a = SceneObject::Create("a", &root);
    SceneObject& a1 = SceneObject::Create("a1", &a);
    SceneObject& b = SceneObject::Create("b", &root);
    SceneObject& b1 = SceneObject::Create("b1", &b);
    SceneObject& c = SceneObject::Create("c", &root);
};
}  // namespace

TEST_F(Tree, ChildrenLookUpsAreDepthFirstInSiblingOrder) {
    // Skipping b also skips b1, which is active itself but sits under an inactive parent; the walk
    // then goes on to c.
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Tag>()), (std::vector<std::string>{"r", "a", "a1", "c"}));
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Tag>(true)), (std::vector<std::string>{"r", "a", "a1", "b", "b1", "c"}));
    EXPECT_EQ(Ids(World::FindObjectsOfType<Tag>()), (std::vector<std::string>{"r", "a", "a1", "c"}));
}

TEST_F(Tree, IncludeInactiveDecidesWhetherAnInactiveBranchIsSeen) {
    EXPECT_EQ(b.GetComponentInChildren<Tag>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Tag>(true)->id, "b");
    EXPECT_EQ(b1.GetComponentInParent<Tag>()->id, "r");  // b1 and b are skipped
    EXPECT_EQ(b1.GetComponentInParent<Tag>(true)->id, "b1");
    EXPECT_EQ(a1.GetComponentInParent<Tag>()->id, "a1");
}

TEST_F(Tree, SiblingIndexReordersLookUps) {
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Tag>()), (std::vector<std::string>{"r", "c", "a", "a1"}));
    // The siblings are now c, b, a. The index is 2 because the inactive b still holds a place.
    a.SetAsLastSibling();
    EXPECT_EQ(a.GetSiblingIndex(), 2u);
}

TEST_F(Tree, FindObjectFindsOnlyActiveObjects) {
    EXPECT_EQ(World::FindObject("a1"), &a1);
    EXPECT_EQ(World::FindObject("b1"), nullptr);
}

TEST_F(Tree, ReparentingUnderItsOwnDescendantIsRefused) {
    a.SetParent(&a1);
    // Parenting a under its own child would cut both off in a loop, so the old parent stays.
    EXPECT_EQ(a.parent(), &root);
}

TEST_F(Tree, ReparentingIntoAnInactiveBranchDisablesAndKeepsWorldPosition) {
    a.transform().localPosition = {1, 2, 3};
    root.transform().localPosition = {10, 0, 0};
    // Read after the root has moved, so it includes the root's offset: (11, 2, 3).
    glm::vec3 before = a.transform().position();
    a.SetParent(&b);
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_FALSE(a.GetComponent<Tag>()->isActiveAndEnabled());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a.transform().position(), before, 1e-5f)));
}

TEST(Transform, WorldMatrixComposesParentRotationAndScale) {
    auto& parent = SceneObject::Create("p");
    auto& child = SceneObject::Create("c", &parent);
    parent.transform().localPosition = {0, 0, 5};
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().localScale = glm::vec3(2.0f);
    child.transform().localPosition = {0, 0, 1};
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // then moved by (0, 0, 5), giving (2, 0, 5). Another order of these steps would end elsewhere.
    glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 5.0f, 1e-5f);
    glm::vec3 back = parent.transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.z, 1.0f, 1e-5f);
}

// World values are kept between calls: every change up the chain must still reach them.
TEST(Transform, KeptWorldValuesFollowEveryChangeUpTheChain) {
    auto& grand = SceneObject::Create("g");
    auto& parent = SceneObject::Create("p", &grand);
    auto& child = SceneObject::Create("c", &parent);
    auto& other = SceneObject::Create("o");
    child.transform().localPosition = {0, 0, 1};
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); };
    ASSERT_TRUE(near(child.transform().position(), {0, 0, 1}));

    grand.transform().localPosition = {10, 0, 0};
    EXPECT_TRUE(near(child.transform().position(), {10, 0, 1}));
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(near(child.transform().position(), {11, 0, 0}));
    EXPECT_TRUE(near(child.transform().forward(), {1, 0, 0}));
    grand.transform().localScale = glm::vec3(3.0f);
    EXPECT_TRUE(near(child.transform().position(), {13, 0, 0}));
    // Changed and changed back between two reads: the old value is right again.
    grand.transform().localPosition = {20, 0, 0};
    grand.transform().localPosition = {10, 0, 0};
    EXPECT_TRUE(near(child.transform().position(), {13, 0, 0}));

    other.transform().localPosition = {0, 5, 0};
    child.transform().SetParent(&other.transform(), false);
    EXPECT_TRUE(near(child.transform().position(), {0, 5, 1}));
    child.transform().SetParent(nullptr, false);
    EXPECT_TRUE(near(child.transform().position(), {0, 0, 1}));

    // A new parent in the old one's place (same slot, new generation) is a different parent.
    child.transform().SetParent(&parent.transform(), false);
    ASSERT_TRUE(near(child.transform().position(), {13, 0, 0}));
    auto& moved = SceneObject::Create("m");
    child.transform().SetParent(&moved.transform(), false);
    World::DestroyImmediate(&grand);
    auto& fresh = SceneObject::Create("f");
    fresh.transform().localPosition = {0, 0, 7};
    child.transform().SetParent(&fresh.transform(), false);
    EXPECT_TRUE(near(child.transform().position(), {0, 0, 8}));
}

TEST(SceneObject, LayerOutsideRangeIsRefused) {
    auto& o = SceneObject::Create("o");
    o.SetLayer(5);
    o.SetLayer(32);
    o.SetLayer(-1);
    // Both refused calls leave the last accepted layer in place instead of clamping to the nearest
    // one.
    EXPECT_EQ(o.layer(), 5);
}
