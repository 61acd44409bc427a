// The solid shapes the scenery and the vehicles are built from are closed, so the renderer can
// leave out their back faces; the flat ones are not.
#include <gtest/gtest.h>

#include "engine/Render/ClosedSurface.h"
#include "game/Scenes/Shapes.h"

namespace {

TEST(Shapes, SolidShapesAreClosedAndFlatOnesAreNot) {
    struct Case {
        const char* name;
        std::shared_ptr<engine::Mesh> mesh;
        bool closed;
    };
    const Case cases[] = {
        {"box", Shapes::BoxMesh(), true},
        {"tiled box", Shapes::TiledBoxMesh({4, 0.5f, 2}, 1.0f), true},
        {"cylinder", Shapes::CylinderMesh(), true},
        {"quad", Shapes::QuadMesh(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ClosedSurface::Test(*c.mesh, 0), c.closed) << c.name;
}

}  // namespace
