/*
 * Checks a pool that hands out copies of a row template and reuses them between refreshes. A
 * refresh resets the pool, takes one instance per row, and then deactivates those that were not
 * taken. The pool separates the instances it owns from those handed out since the last reset, and
 * the tests watch both numbers together with the active flags in the scene.
 */
#include "game/Utility/PrefabsPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene/World.h"

using engine::SceneObject;
using engine::Template;

namespace {
class Row : public engine::Component {};

// The factory attaches the component to the root object, which lets the tests get a Row pointer
// straight from instantiation.
Template RowTemplate() {
    return Template("Row", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Row", parent);
        root.AddComponent<Row>();
        return root;
    });
}

class Pool : public testing::Test {
protected:
    SceneObject& list = SceneObject::Create("List");
    Template rowTemplate = RowTemplate();
};
}  // namespace

TEST_F(Pool, TemplatePlacedInTheScreenIsHandedOutFirstWithoutACopy) {
    // This instance already sits under the list, so the pool takes it over as its first entry. The
    // child count therefore stays at 1 after the first row is taken.
    Row* placed = engine::Instantiate<Row>(rowTemplate, &list);
    PrefabsPool<Row> pool(rowTemplate, placed);
    EXPECT_FALSE(placed->sceneObject().activeSelf());  // the pool hides its template
    pool.Reset();
    Row* first = pool.Next(&list, true);
    EXPECT_EQ(first, placed);
    EXPECT_TRUE(placed->sceneObject().activeSelf());
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(list.childCount(), 1u);
}

TEST_F(Pool, AssetTemplateIsCopiedOnTheFirstNextUnderTheParent) {
    PrefabsPool<Row> pool(rowTemplate);
    // Nothing is owned yet, because a template that is not in the scene is copied on demand.
    EXPECT_EQ(pool.Owned(), 0);
    Row* first = pool.Next(&list, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject().parent(), &list);
    EXPECT_EQ(first->sceneObject().name(), "Row(Clone)");
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(Pool, ResetReusesInstancesAndLeavesTheRestActiveUntilDeactivateRest) {
    PrefabsPool<Row> pool(rowTemplate);
    Row* a = pool.Next(&list, true);
    Row* b = pool.Next(&list, true);
    Row* c = pool.Next(&list, true);
    // Passing false rewinds the position without touching active flags, so rows that stay in use
    // are not switched off and on again. The leftovers stay visible until the closing call hides
    // them.
    pool.Reset(false);
    EXPECT_EQ(pool.Next(&list, true), a);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_TRUE(b->sceneObject().activeSelf());
    EXPECT_TRUE(c->sceneObject().activeSelf());
    pool.DeactivateRest();
    EXPECT_TRUE(a->sceneObject().activeSelf());
    EXPECT_FALSE(b->sceneObject().activeSelf());
    EXPECT_FALSE(c->sceneObject().activeSelf());
    EXPECT_EQ(list.childCount(), 3u);
}

TEST_F(Pool, ResetWithDisableAllHidesEveryInstance) {
    PrefabsPool<Row> pool(rowTemplate);
    Row* a = pool.Next(&list, true);
    // The second argument is the active state the instance is given, so this one is handed out
    // hidden.
    Row* b = pool.Next(&list, false);
    EXPECT_FALSE(b->sceneObject().activeSelf());
    pool.Reset(true);
    EXPECT_FALSE(a->sceneObject().activeSelf());
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(Pool, ReusedInstanceKeepsItsParent) {
    auto& other = SceneObject::Create("Other");
    PrefabsPool<Row> pool(rowTemplate);
    Row* a = pool.Next(&list, true);
    pool.Reset();
    // The parent matters when a copy is made. A reused instance is not moved, so one pool should
    // serve one parent.
    EXPECT_EQ(pool.Next(&other, true), a);
    EXPECT_EQ(a->sceneObject().parent(), &list);
}

TEST_F(Pool, IterationYieldsOnlyHandedOutInstancesAndIndexerIsSafe) {
    PrefabsPool<Row> pool(rowTemplate);
    Row* a = pool.Next(&list, true);
    Row* b = pool.Next(&list, true);
    // A third instance is created and then left untaken after the reset, so the pool owns three
    // but iterates over two.
    pool.Next(&list, true);
    pool.Reset();
    pool.Next(&list, true);
    pool.Next(&list, true);
    std::vector<Row*> seen;
    for (Row* r : pool) seen.push_back(r);
    EXPECT_EQ(seen, (std::vector<Row*>{a, b}));
    EXPECT_NE(pool[2], nullptr);  // owned though not handed out
    EXPECT_EQ(pool[3], nullptr);
    EXPECT_EQ(pool[-1], nullptr);
}

TEST_F(Pool, AnInstanceDestroyedBehindThePoolsBackIsReplaced) {
    PrefabsPool<Row> pool(rowTemplate);
    Row* a = pool.Next(&list, true);
    // The pool still holds an entry for the destroyed row at this point. The later count of 1
    // owned shows that the dead entry is dropped and not kept beside its replacement.
    engine::World::DestroyImmediate(&a->sceneObject());
    pool.Reset();
    Row* again = pool.Next(&list, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Owned(), 1);
}

TEST_F(Pool, AddInstanceAppendsAFreeInstance) {
    PrefabsPool<Row> pool(rowTemplate);
    Row* own = engine::Instantiate<Row>(rowTemplate, &list);
    pool.AddInstance(own);
    // An added instance is owned but not yet handed out, so the count stays 0 until the next
    // request returns it.
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Next(&list, true), own);
}
