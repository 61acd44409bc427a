// A renderer's property block: read before its material and the shader globals, and handed to
// the renderer with every draw of that renderer.
#include <gtest/gtest.h>

#include "engine/Render/MaterialPropertyBlock.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Scene3D/SceneRenderer.h"
#include "engine/Scene3D/Camera.h"

using namespace engine;

// Each row switches on a different set of sources, and each source stores its own number, so the
// value returned names the source that was used.
TEST(MaterialPropertyBlock, BlockWinsOverMaterialWhichWinsOverGlobals) {
    struct Case {
        const char* what;
        bool inBlock, inMaterial, global;
        float expected;
    };
    const Case cases[] = {
        {"block first", true, true, true, 1},
        {"then the material", false, true, true, 2},
        {"then the global", false, false, true, 3},
        {"then the fallback", false, false, false, 9},
    };
    for (const Case& c : cases) {
        // Each row gets a property name of its own. With a shared name, the global 3 set by
        // earlier rows would turn up in the fallback row in place of 9.
        const std::string name = std::string("_Fade ") + c.what;  // globals stay for the context's life
        MaterialPropertyBlock block;
        Material material;
        if (c.inBlock) block.SetFloat(name, 1);
        if (c.inMaterial) material.SetFloat(name, 2);
        if (c.global) Shader::SetGlobalFloat(name, 3);
        EXPECT_FLOAT_EQ(MaterialPropertyBlock::ResolveFloat(&block, &material, name, 9), c.expected) << c.what;
    }
    // Both the block and the material may be null; the lookup then ends at the fallback.
    EXPECT_FLOAT_EQ(MaterialPropertyBlock::ResolveVector(nullptr, nullptr, "_Missing", glm::vec4(9)).x, 9);
    // Two textures of equal size, told apart by pointer, so the comparisons show which object was
    // chosen.
    auto grey = std::make_shared<Texture2D>(1, 1);
    auto other = std::make_shared<Texture2D>(1, 1);
    MaterialPropertyBlock block;
    Material material;
    material.SetTexture("_Tex", other);
    EXPECT_EQ(MaterialPropertyBlock::ResolveTexture(&block, &material, "_Tex"), other);
    block.SetTexture("_Tex", grey);
    EXPECT_EQ(MaterialPropertyBlock::ResolveTexture(&block, &material, "_Tex"), grey);
    block.SetVector("_Pos", {1, 2, 3, 0});
    EXPECT_EQ(MaterialPropertyBlock::ResolveVector(&block, &material, "_Pos"), glm::vec4(1, 2, 3, 0));
}

// Builds a whole scene, since the block has to travel from the renderer through SceneRenderer into
// the draw list.
TEST(MaterialPropertyBlock, ReachesEveryDrawOfItsRenderer) {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.AddComponent<Camera>();
    // Moved back along z so that the triangle at z = 0 lies in front of the camera.
    cameraObject.transform().SetPosition({0, 0, -5});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    auto& object = SceneObject::Create("Quad");
    object.AddComponent<MeshFilter>().mesh = mesh;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMaterial(std::make_shared<Material>());
    auto block = std::make_shared<MaterialPropertyBlock>();
    block->SetFloat("_Fade", 4);
    renderer.SetPropertyBlock(block);

    DrawList frame;
    SceneRenderer::Build(frame);
    // ASSERTs guard the indexing below: one camera gives one pass, and one renderer one mesh in
    // it.
    ASSERT_EQ(frame.passes.size(), 1u);
    ASSERT_EQ(frame.passes[0].meshes.size(), 1u);
    // Compares pointers: the draw refers to the very block that was set, not to a copy.
    EXPECT_EQ(frame.passes[0].meshes[0].properties, block);

    renderer.SetPropertyBlock(nullptr);
    // Builds into the same list again. The first entry must now be without a block, so Build
    // replaces the old contents and does not append to them.
    SceneRenderer::Build(frame);
    EXPECT_EQ(frame.passes[0].meshes[0].properties, nullptr);
}
