#include "engine/Scene/Ref.h"

#include <gtest/gtest.h>

#include "engine/Core/Context.h"
#include "engine/Scene/World.h"

using namespace engine;

namespace {
class Marker : public Component {};
}  // namespace

TEST(Ref, DestroyedTargetReadsNullForObjectAndComponent) {
    auto& o = SceneObject::Create("o");
    auto& m = o.AddComponent<Marker>();
    Ref<SceneObject> object(&o);
    Ref<Marker> component(&m);
    Ref<Component> base = component;
    ASSERT_TRUE(object && component && base);
    EXPECT_EQ(component.get(), &m);
    World::DestroyImmediate(&o);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(base.get(), nullptr);
    EXPECT_TRUE(component == nullptr);
}

TEST(Ref, ReusedSlotDoesNotResurrectAnOldRef) {
    auto& first = SceneObject::Create("first");
    Ref<SceneObject> old(&first);
    World::DestroyImmediate(&first);
    auto& second = SceneObject::Create("second");  // takes the freed slot
    Ref<SceneObject> fresh(&second);
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh.get(), &second);
    EXPECT_FALSE(old == fresh);
}

TEST(Ref, EmptyRefIsNull) {
    Ref<SceneObject> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), nullptr);
}

// A Ref kept past its context (a static, a leaked test value) must not resolve to whatever the
// next context put in the same slot, nor reach into the table of a context inside it.
TEST(Ref, RefFromAnEarlierOrOuterContextReadsNull) {
    Ref<SceneObject> stale;
    {
        Context earlier;
        stale = &SceneObject::Create("earlier");
        ASSERT_TRUE(stale);
    }
    {
        Context later;
        auto& same = SceneObject::Create("later");  // the same slot and generation as the stale one
        Ref<SceneObject> fresh(&same);
        EXPECT_FALSE(stale);
        EXPECT_EQ(fresh.get(), &same);
    }
    auto& outer = SceneObject::Create("outer");
    Ref<SceneObject> outerRef(&outer);
    {
        Context inner;
        SceneObject::Create("inner");
        EXPECT_FALSE(outerRef);  // the inner context's table is not the outer one's
    }
    EXPECT_EQ(outerRef.get(), &outer);
}
