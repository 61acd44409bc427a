#include "engine/Render/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// A camera at the origin looking down -z (the renderer's view space), 90 degrees, near 1, far 100.
TEST(Frustum, KeepsWhatTouchesTheViewVolumeAndDropsWhatLiesWhollyOutside) {
    const Frustum frustum(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    struct Case {
        const char* what;
        Bounds box;
        bool kept;
    };
    const Case cases[] = {
        {"straight ahead", {{0, 0, -10}, {1, 1, 1}}, true},
        {"behind the eye", {{0, 0, 10}, {1, 1, 1}}, false},
        {"left of the view", {{-30, 0, -10}, {1, 1, 1}}, false},
        {"above the view", {{0, 30, -10}, {1, 1, 1}}, false},
        {"beyond the far plane", {{0, 0, -150}, {1, 1, 1}}, false},
        {"astride the far plane", {{0, 0, -100}, {1, 1, 1}}, true},
        {"astride the near plane", {{0, 0, 0}, {2, 2, 2}}, true},
        {"astride a side plane", {{-10.5f, 0, -10}, {1, 1, 1}}, true},
        {"holding the whole view", {{0, 0, 0}, {500, 500, 500}}, true},
        {"a point inside", {{0, 0, -50}, {0, 0, 0}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(frustum.Intersects(c.box), c.kept) << c.what;
}

}  // namespace
}  // namespace engine
