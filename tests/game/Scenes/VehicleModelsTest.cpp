// The vehicle models read as what they are: wheels on the ground with rims in them, windows
// framed by the cabin, head lights at the front and tail lights at the back.
#include <gtest/gtest.h>

#include <string>

#include "game/Scenes/VehicleTemplates.h"
#include "engine/Render/Bounds.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshRenderer.h"

using namespace engine;

namespace {

Bounds BoundsOf(const SceneObject& root, const std::string& child) {
    const SceneObject* part = root.FindChild(child);
    EXPECT_NE(part, nullptr) << child;
    const MeshRenderer* renderer = part ? part->GetComponent<MeshRenderer>() : nullptr;
    EXPECT_NE(renderer, nullptr) << child;
    return renderer ? renderer->bounds() : Bounds();
}

// The panes stand on the cabin's outline, the windscreen on the firewall just ahead of it.
bool Within(float value, float lo, float hi) { return value >= lo - 0.03f && value <= hi + 0.03f; }

}  // namespace

TEST(VehicleModels, WheelsStandOnTheGroundWithTheirRimsInside) {
    for (const Template& t : VehicleTemplates::All()) {
        const SceneObject& root = t.Inspect();
        for (const char* name : {"WheelFL", "WheelFR", "WheelBL", "WheelBR"}) {
            SCOPED_TRACE(t.name() + " " + name);
            const Bounds tyre = BoundsOf(root, name);
            EXPECT_NEAR(tyre.Min().y, 0.0f, 0.01f);  // touching, not floating or sunk
            const SceneObject* wheel = root.FindChild(name);
            ASSERT_NE(wheel, nullptr);
            const Bounds rim = BoundsOf(*wheel, "WheelRim");
            EXPECT_GT(rim.Min().y, tyre.Min().y + 0.05f);  // the tyre shows round the rim
            EXPECT_LT(rim.Max().z, tyre.Max().z - 0.05f);
            EXPECT_LT(rim.Min().x, tyre.Min().x);  // and the rim shows out of the tyre on both faces
            EXPECT_GT(rim.Max().x, tyre.Max().x);
        }
    }
}

TEST(VehicleModels, WindowsSitInTheCabinAndLightsAtTheEnds) {
    for (const Template& t : VehicleTemplates::All()) {
        SCOPED_TRACE(t.name());
        const SceneObject& root = t.Inspect();
        const Bounds roof = BoundsOf(root, "Roof"), floor = BoundsOf(root, "Floor");
        for (const char* name : {"Windscreen", "RearWindow", "WindowL", "WindowR"}) {
            SCOPED_TRACE(name);
            const Bounds pane = BoundsOf(root, name);
            EXPECT_TRUE(Within(pane.Min().x, roof.Min().x, roof.Max().x) && Within(pane.Max().x, roof.Min().x, roof.Max().x));
            EXPECT_TRUE(Within(pane.Min().z, roof.Min().z, roof.Max().z) && Within(pane.Max().z, roof.Min().z, roof.Max().z));
            EXPECT_TRUE(Within(pane.Max().y, floor.Max().y, roof.Min().y));
            EXPECT_GT(pane.Max().y - pane.Min().y, 0.3f);  // a window one can see through
        }
        for (const char* name : {"HeadlightL", "HeadlightR"}) EXPECT_GT(BoundsOf(root, name).Max().z, floor.Max().z) << name;
        for (const char* name : {"TaillightL", "TaillightR"}) EXPECT_LT(BoundsOf(root, name).Min().z, floor.Min().z) << name;
        EXPECT_LT(BoundsOf(root, "HeadlightL").Max().x, 0.0f);
        EXPECT_GT(BoundsOf(root, "TaillightR").Min().x, 0.0f);
    }
}
