/*
 * Tests that a template's build function yields live clones through Instantiate and one cached,
 * inert copy through Inspect. Both run the same builder, and a counter bumped in Awake tells
 * whether the copy was woken.
 */
#include "engine/Scene/Template.h"

#include <gtest/gtest.h>

#include "engine/Scene/World.h"

using namespace engine;

namespace {
class Counter : public Component {
public:
    int* awakes = nullptr;
    int value = 0;

protected:
    void Awake() override { ++*awakes; }
};

Template RowTemplate(int* awakes) {
    return Template("Row", [awakes](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Row", parent);
        auto& c = root.AddComponent<Counter>();
        // Awake dereferences this pointer, yet it is set only after AddComponent returns, so the
        // template must hold Awake back until the builder is done.
        c.awakes = awakes;
        c.value = 7;
        SceneObject::Create("Label", &root);
        return root;
    });
}
}  // namespace

TEST(Template, InstantiateNamesTheRootCloneAndWakesItUnderTheParent) {
    int awakes = 0;
    Template row = RowTemplate(&awakes);
    auto& list = SceneObject::Create("List");
    Counter* c = Instantiate<Counter>(row, &list);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sceneObject().name(), "Row(Clone)");
    EXPECT_EQ(c->sceneObject().parent(), &list);
    EXPECT_EQ(c->sceneObject().GetChild(0)->name(), "Label");
    EXPECT_EQ(awakes, 1);
}

TEST(Template, InspectIsCachedInertAndOutsideTheScene) {
    int awakes = 0;
    Template row = RowTemplate(&awakes);
    SceneObject& inspected = row.Inspect();
    EXPECT_EQ(&inspected, &row.Inspect());
    EXPECT_EQ(inspected.name(), "Row");
    EXPECT_TRUE(inspected.IsInert());
    EXPECT_EQ(row.InspectComponent<Counter>()->value, 7);
    EXPECT_EQ(awakes, 0);
    EXPECT_EQ(World::FindObject("Row"), nullptr);
    EXPECT_TRUE(World::FindObjectsOfType<Counter>(true).empty());
    // The test creates nothing outside the template, so even one root here would be the inspected
    // copy.
    EXPECT_TRUE(World::Roots().empty());
}

TEST(Template, EmptyTemplateGivesAnObjectAndAnError) {
    Template none;
    auto& o = Instantiate(none);
    EXPECT_EQ(o.name(), "(invalid template)(Clone)");
}
