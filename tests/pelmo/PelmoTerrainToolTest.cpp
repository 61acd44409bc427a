// Terrain tool: the layer list and the material properties it writes, per shader and slot count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/PelmoTerrainTool.h"

using Korvane::Pelmo::PelmoTerrainLayer;
using Korvane::Pelmo::PelmoTerrainTool;
using ShaderType = PelmoTerrainTool::ShaderType;
using LayerList = std::vector<std::shared_ptr<engine::TerrainLayer>>;

namespace {

// A 4 x 4 splat map with `layers` terrain layers and a tool with `slots` slots of their own.
class TerrainToolFixture : public testing::Test {
protected:
    // Sets up a new terrain object and tool, and can be called repeatedly within one test: the
    // pointers then move on to the latest object. The terrain data must exist before the first use
    // of data(), which dereferences it.
    void Build(ShaderType shader, int slots, int layers) {
        auto& object = engine::SceneObject::Create("Terrain");
        terrain = &object.AddComponent<engine::Terrain>();
        terrain->terrainData = std::make_shared<engine::TerrainData>();
        data().size = {100, 600, 100};
        data().SetHeightmapResolution(3);
        for (int i = 0; i < layers; ++i) data().terrainLayers.push_back(PelmoTerrainTool::CreateTerrainLayerInstance(Texture()));
        data().SetAlphamapResolution(4);
        tool = &object.AddComponent<PelmoTerrainTool>();
        tool->Shader = shader;
        tool->Terrain();  // found, as at the first frame
        // Each slot gets a texture of its own, so a mixed-up slot shows as a different pointer.
        for (int i = 0; i < slots; ++i) tool->LayerSlots.emplace_back(PelmoTerrainTool::CreatePelmoTerrainLayerInstance(Texture()));
        // Collects warnings and errors but drops plain information, so tests can compare the exact
        // list. The handler writes to this fixture's messages, and the subscription is kept as a
        // member beside them.
        log = engine::Log::OnMessage().Subscribe([this](engine::LogType type, const std::string& line) {
            if (type != engine::LogType::Info) messages.push_back(line);
        });
    }
    static std::shared_ptr<engine::Texture2D> Texture() { return std::make_shared<engine::Texture2D>(2, 2); }
    engine::TerrainData& data() { return *terrain->terrainData; }
    // Usable only once the tool has made a material, since the instance is dereferenced.
    engine::Material& material() { return *tool->MaterialInstance(); }
    // Counts slots from 0, while terrain layers and shader indices count them from 1 because the
    // auto layer takes index 0.
    std::shared_ptr<engine::TerrainLayer> slotLayer(int i) { return tool->LayerSlots[static_cast<size_t>(i)].Layer->terrainLayer; }

    engine::Terrain* terrain = nullptr;
    PelmoTerrainTool* tool = nullptr;
    std::vector<std::string> messages;
    engine::Subscription log;
};

// One combination of shader, slots and existing layers, with the expected outcome. Indices up to
// applied carry slot textures, those up to cleared are reset, and the one after that must not be
// written at all.
struct SlotCase {
    const char* name;
    ShaderType shader;
    int slots, layersBefore;
    int layersAfter;  // auto layer included
    int applied;      // indices 1..applied carry a slot's textures
    int cleared;      // indices applied+1..cleared are cleared with their textures
    std::vector<std::string> warnings;
};

TEST_F(TerrainToolFixture, BuildsTheLayerListAndWritesEachIndexPerShaderAndSlots) {
    const std::vector<SlotCase> cases = {
        {"six-layer shader, three slots", ShaderType::DisplacementWith6Layers, 3, 4, 4, 3, 4, {}},
        {"three-layer shader, three slots", ShaderType::DisplacementWith3Layers, 3, 4, 4, 3, 4, {}},
        {"additive, five slots on seven layers", ShaderType::AdditiveWith3AutoLayers, 5, 7, 7, 5, 7, {}},
        {"fourth slot beyond a three-layer shader", ShaderType::DisplacementWith3Layers, 4, 4, 4, 3, 3,
         {"Cannot apply layer 4: only 4 layers in terrain"}},
        {"empty terrain gets only the auto layer", ShaderType::DisplacementWith3Layers, 2, 0, 1, 0, 0,
         {"Cannot apply layer 1: only 1 layers in terrain"}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.shader, c.slots, c.layersBefore);
        const LayerList before = data().terrainLayers;
        tool->ApplyMaterialProperties();
        EXPECT_EQ(messages, c.warnings);
        ASSERT_EQ(static_cast<int>(data().terrainLayers.size()), c.layersAfter);
        EXPECT_EQ(data().terrainLayers[0], tool->AutoLayer);
        EXPECT_EQ(tool->AutoLayer->diffuseTexture, tool->IconAuto);
        for (int n = 1; n < c.layersAfter; ++n) {
            const auto& expected = n - 1 < c.slots ? slotLayer(n - 1) : before[static_cast<size_t>(n)];
            EXPECT_EQ(data().terrainLayers[static_cast<size_t>(n)], expected) << "terrain layer " << n;
        }
        for (int n = 1; n <= c.applied; ++n) {
            const std::string i = std::to_string(n);
            EXPECT_EQ(material().GetTexture("_Splat" + i), tool->LayerSlots[static_cast<size_t>(n - 1)].Layer->ColorTexture);
            EXPECT_FLOAT_EQ(material().GetFloat("_L" + i + "Scale"), 15);
            EXPECT_FLOAT_EQ(material().GetFloat("_L" + i + "AngleMax"), 120);
            EXPECT_FLOAT_EQ(material().GetFloat("_L" + i + "HeightmaskScale"),
                            c.shader == ShaderType::AdditiveWith3AutoLayers ? 1.0f : 0.1f);
        }
        for (int n = c.applied + 1; n <= c.cleared; ++n) {
            const std::string i = std::to_string(n);
            EXPECT_FALSE(material().HasProperty("_Splat" + i)) << n;
            EXPECT_FLOAT_EQ(material().GetFloat("_L" + i + "AngleMin"), -1) << n;
            EXPECT_FLOAT_EQ(material().GetFloat("_L" + i + "MixAmount"), 0.001f) << n;
        }
        const std::string next = std::to_string(c.cleared + 1);
        EXPECT_FALSE(material().HasProperty("_L" + next + "AngleMin")) << "index " << next << " is left alone";
        EXPECT_EQ(material().GetTexture("_Control"), data().GetAlphamapTexture(0));
        EXPECT_EQ(terrain->materialTemplate, tool->MaterialInstance());
        EXPECT_TRUE(terrain->customMaterial);
        messages.clear();
    }
}

TEST_F(TerrainToolFixture, ScalesBleedAndSmoothingFollowTheLayerSettings) {
    Build(ShaderType::AdditiveWith3AutoLayers, 3, 4);
    PelmoTerrainLayer& first = *tool->LayerSlots[0].Layer;
    first.UseTriplanarProjection = true;  // on a terrain 600 high
    // Zero is chosen to reach the lower limit checked below.
    first.TextureBleed = 0;
    first.Angle = {10, 40, 0};
    first.Height.Smoothing = 2;
    PelmoTerrainLayer& second = *tool->LayerSlots[1].Layer;
    // Turns automatic painting off for this layer only, so the two slots can be compared.
    second.UseAuto = false;
    second.OverlayScale = 5;
    tool->OverlayScaleMultiplier = 2;
    tool->ApplyMaterialProperties();
    // With triplanar projection the scale is divided by the terrain's height: 15 / 600 = 0.025.
    EXPECT_FLOAT_EQ(material().GetFloat("_L1Scale"), 0.025f);
    EXPECT_FLOAT_EQ(material().GetFloat("_L1TriPlanar"), 1);
    // A bleed of 0 is raised to 0.001 and never reaches the shader as zero.
    EXPECT_FLOAT_EQ(material().GetFloat("_L1MixAmount"), 0.001f);
    EXPECT_FLOAT_EQ(material().GetFloat("_L1AngleMin"), 10);
    // The angle's smoothing of 0 is raised to 0.1, while the height's smoothing of 2 below passes
    // unchanged.
    EXPECT_FLOAT_EQ(material().GetFloat("_L1AngleSmooth"), 0.1f);
    EXPECT_FLOAT_EQ(material().GetFloat("_L1HeightSmooth"), 2);
    // Without triplanar projection the scale is written as it is set.
    EXPECT_FLOAT_EQ(material().GetFloat("_L2Scale"), 15);
    EXPECT_FLOAT_EQ(material().GetFloat("_L2AngleMin"), -1);  // no auto painting
    EXPECT_FLOAT_EQ(material().GetFloat("_L2HeightMax"), -1);
    EXPECT_FLOAT_EQ(material().GetFloat("_L2MixAmount"), 0.1f);
    EXPECT_FLOAT_EQ(material().GetFloat("_L2NoiseScale"), 0.1f);
    // A layer without automatic painting still needs its texture, because it can be painted by
    // hand through the splat map.
    EXPECT_NE(material().GetTexture("_Splat2"), nullptr);
}

TEST_F(TerrainToolFixture, SecondControlTextureIsBlackUpToFourLayersAndTheSplatsBeyond) {
    // Three slots and the auto layer make four layers, which fit the four channels of one control
    // texture.
    Build(ShaderType::DisplacementWith6Layers, 3, 4);
    tool->ApplyMaterialProperties();
    // The material hands out a more general texture type, so a cast is needed to read the pixels.
    // A null result would also mean that a different kind of texture was bound.
    auto fill = std::dynamic_pointer_cast<const engine::Texture2D>(material().GetTexture("_Control2"));
    ASSERT_NE(fill, nullptr);
    // The fill has the side of the splat map, 4.
    EXPECT_EQ(fill->Width(), 4);
    EXPECT_EQ(fill->GetPixel(3, 3), (engine::Color{0, 0, 0, 1}));
    // The fourth slot brings the list to five layers. The fifth, index 4, no longer fits the first
    // control texture, so the second splat texture must be bound in place of the black fill.
    tool->LayerSlots.emplace_back(PelmoTerrainTool::CreatePelmoTerrainLayerInstance(Texture()));
    tool->ApplyMaterialProperties();
    EXPECT_EQ(data().terrainLayers.size(), 5u);
    EXPECT_EQ(material().GetTexture("_Control2"), data().GetAlphamapTexture(1));
    EXPECT_NE(material().GetTexture("_Splat4"), nullptr);
}

TEST_F(TerrainToolFixture, AMissingShaderKeepsTheOldMaterialAndWritesNothing) {
    Build(ShaderType::DisplacementWith3Layers, 2, 3);
    // The first run gives a valid material whose values can later be compared.
    tool->ApplyMaterialProperties();
    const auto old = tool->MaterialInstance();
    tool->Shader = static_cast<ShaderType>(7);  // no such shader
    // A changed setting that must not reach the old material: its scale is still 15 at the end.
    tool->LayerSlots[0].Layer->Scale = 99;
    // Holding the old auto layer keeps it alive, so the new one cannot reuse its address and look
    // equal by chance.
    const auto autoBefore = tool->AutoLayer;
    tool->ApplyMaterialProperties();
    // The shader name in the message is empty, hence the two spaces.
    EXPECT_EQ(messages, std::vector<std::string>{"Shader  not found"});
    EXPECT_EQ(tool->MaterialInstance(), old);
    EXPECT_EQ(terrain->materialTemplate, old);
    EXPECT_NE(data().terrainLayers[0], autoBefore);  // the list is still rebuilt
    EXPECT_FLOAT_EQ(old->GetFloat("_L1Scale"), 15);
}

TEST_F(TerrainToolFixture, ChangingTheShaderReplacesTheMaterial) {
    Build(ShaderType::DisplacementWith3Layers, 2, 3);
    tool->ApplyMaterialProperties();
    const auto old = tool->MaterialInstance();
    // Applying again with the same shader must keep the material, so anyone holding it goes on
    // seeing the current values.
    tool->ApplyMaterialProperties();
    EXPECT_EQ(tool->MaterialInstance(), old);
    tool->Shader = ShaderType::AdditiveWith3AutoLayers;
    tool->ApplyMaterialProperties();
    // The old material is still held above, so a different pointer really means a new object.
    EXPECT_NE(tool->MaterialInstance(), old);
    EXPECT_EQ(tool->MaterialInstance()->shader, "Pelmo/Terrain/L3_Additive");
    // The terrain must be switched over as well, or it would go on drawing with the replaced
    // material.
    EXPECT_EQ(terrain->materialTemplate, tool->MaterialInstance());
}

TEST_F(TerrainToolFixture, EditingWithoutTerrainDataIsAnError) {
    Build(ShaderType::DisplacementWith3Layers, 1, 2);
    // Validation with terrain data present applies the settings, which is why a material exists
    // afterwards, and logs no problem.
    tool->OnValidate();
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(tool->MaterialInstance(), nullptr);
    // The terrain component stays and only its data goes, which alone must be enough to log the
    // error.
    terrain->terrainData.reset();
    tool->OnValidate();
    EXPECT_EQ(messages, std::vector<std::string>{"PelmoTerrainTool must be attached to valid terrain object"});
}

TEST_F(TerrainToolFixture, PublishesTheColouringTexturePositionAndSize) {
    // No slots are needed: the global values come from the tool and the terrain, not from the
    // layers.
    Build(ShaderType::AdditiveWith3AutoLayers, 0, 1);
    tool->transform().localPosition = {5, 1, -3};
    tool->SetGrassShaderPropertiesGlobal();
    // Without a painted colour texture the shared grey one is published, so the grass shaders have
    // a texture to read.
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Pelmo_ColoringLayer"), PelmoTerrainTool::GetGrayTexture());
    // Position and size are widened to four components, with the last one 0.
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Pelmo_TerrainWorldPosition"), glm::vec4(5, 1, -3, 0));
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Pelmo_TerrainSize"), glm::vec4(100, 600, 100, 0));
    // The globals are not updated by this assignment; they follow only with the next call.
    tool->ColorPaintTexture = Texture();
    tool->SetGrassShaderPropertiesGlobal();
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Pelmo_ColoringLayer"), tool->ColorPaintTexture);
}

TEST(PelmoTerrainTool, TerrainLayersEqualsComparesPositionByPosition) {
    // Shared by most layers below, since textures are compared by object: two separate textures of
    // equal size count as different.
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    auto a = PelmoTerrainTool::CreateTerrainLayerInstance(texture);
    auto same = PelmoTerrainTool::CreateTerrainLayerInstance(texture);
    auto nearSize = PelmoTerrainTool::CreateTerrainLayerInstance(texture);
    nearSize->tileSize += glm::vec2(1e-6f);
    auto otherSize = PelmoTerrainTool::CreateTerrainLayerInstance(texture);
    // Only one axis changes, so both must be compared.
    otherSize->tileSize.x += 0.01f;
    auto otherTexture = PelmoTerrainTool::CreateTerrainLayerInstance(std::make_shared<engine::Texture2D>(1, 1));
    auto otherMetal = PelmoTerrainTool::CreateTerrainLayerInstance(texture);
    otherMetal->metallic = 0.5f;
    struct Case {
        const char* name;
        LayerList one, two;
        bool equal;
    };
    // Lists match when they have the same length and each pair matches. Two empty entries count as
    // a match, but one empty entry against a layer does not. In the last row the comparison must
    // go on past the empty pair to find the different tile size behind it.
    const Case cases[] = {
        {"two empty lists", {}, {}, true},
        {"other lengths", {a}, {a, a}, false},
        {"equal settings", {a, nullptr}, {same, nullptr}, true},
        {"tile sizes within rounding", {a}, {nearSize}, true},
        {"other tile size", {a}, {otherSize}, false},
        {"other texture object", {a}, {otherTexture}, false},
        {"other metallic", {a}, {otherMetal}, false},
        {"one empty entry", {a, nullptr}, {a, same}, false},
        {"differ after a position both leave empty", {nullptr, a}, {nullptr, otherSize}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PelmoTerrainTool::TerrainLayersEquals(c.one, c.two), c.equal) << c.name;
}

TEST(PelmoTerrainTool, MetaDataNamesTheThreeShaders) {
    // Stops the test on a wrong size, since the lines below index up to entry 2.
    ASSERT_EQ(PelmoTerrainTool::MetaData.size(), 3u);
    EXPECT_EQ(PelmoTerrainTool::MetaData[0].ShaderName, "Pelmo/Terrain/L3_Additive");
    EXPECT_EQ(PelmoTerrainTool::MetaData[2].MaxLayers, 6);
    EXPECT_TRUE(PelmoTerrainTool::MetaData[0].HasAdditiveLayers);
    EXPECT_TRUE(PelmoTerrainTool::MetaData[1].HasTesselation);
    // A name unknown to the engine would make the tool fail when it looks for that shader, so each
    // row is checked.
    for (const auto& row : PelmoTerrainTool::MetaData) EXPECT_TRUE(engine::ShaderName::IsKnown(row.ShaderName));
}

}  // namespace
