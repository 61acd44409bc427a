#pragma once
// PelmoTerrainTool: on a terrain object, gives the terrain a custom material made from one of the
// terrain shaders and builds its layer list from the tool's slots. Terrain layer 0 is the tool's
// white auto layer (its weight goes to the slots whose slope and height windows match); slot i
// is terrain layer i + 1, so splat layer k is terrain layer k. Runs at the first frame, and when
// an editor changes a value (OnValidate).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "pelmo/PelmoTerrainLayer.h"

namespace engine {
class Material;
class Terrain;
class TerrainData;
class TerrainLayer;
class Texture2D;
}  // namespace engine

namespace Korvane::Pelmo {

class PelmoTerrainTool : public engine::Component {
public:
    enum class ShaderType : int32_t { AdditiveWith3AutoLayers = 0, DisplacementWith3Layers = 1, DisplacementWith6Layers = 2 };

    struct ShaderTypeMetaData {
        std::string ShaderName;
        std::string Description;
        int MaxLayers = 0;
        bool HasAdditiveLayers = false;
        bool HasTesselation = false;
    };
    static const std::array<ShaderTypeMetaData, 3> MetaData;  // indexed by ShaderType

    struct LayerSlot {
        std::shared_ptr<PelmoTerrainLayer> Layer;
        LayerSlot() = default;
        explicit LayerSlot(std::shared_ptr<PelmoTerrainLayer> layer) : Layer(std::move(layer)) {}
        explicit LayerSlot(std::shared_ptr<engine::TerrainLayer> layer);  // new settings with the defaults
    };

    struct TessData {
        float RangeMin = 10;
        float RangeMax = 100;
        float Tesselation = 4;
        float FalloffPower = 1;
        float GlobalScale = 1;
    };

    // --- Settings --------------------------------------------------------------------------
    std::shared_ptr<engine::Texture2D> IconAuto;     // the white texture, set on every layer rebuild
    std::shared_ptr<engine::TerrainLayer> AutoLayer;  // a new white layer on every rebuild; layer 0
    ShaderType Shader = ShaderType::AdditiveWith3AutoLayers;
    std::vector<LayerSlot> LayerSlots;  // slot i becomes terrain layer i + 1
    std::shared_ptr<engine::Texture2D> ColorOverlay;  // colour-overlay noise
    float OverlayScaleMultiplier = 1;
    TessData Displacement;
    std::shared_ptr<engine::Texture2D> ColorPaintTexture;  // the colouring texture
    bool AutoDebugMode = false;
    float GlobalScale = 1;  // multiplies every layer's tiling
    std::vector<std::shared_ptr<engine::TerrainLayer>> oldtl{nullptr};  // the list last set on a layered terrain

    // --- Queries -----------------------------------------------------------------------------
    const LayerSlot* GetLayerSlot(int index) const;  // null when index >= count (or < 0)
    // Index of the first terrain layer whose diffuse texture is layer.ColorTexture (the same
    // object), or -1.
    static int GetPelmoLayerIndex(const PelmoTerrainLayer& layer, const engine::TerrainData& data);
    static std::shared_ptr<engine::Texture2D> GetGrayTexture();  // 1x1 (0.5, 0.5, 0.5, 1), shared
    engine::Terrain* Terrain();  // the terrain on the same object, or null
    const ShaderTypeMetaData& CurrentMetaData() const;  // an empty row for an unknown type
    const std::string& CurrentShader() const { return CurrentMetaData().ShaderName; }
    const std::shared_ptr<engine::Material>& MaterialInstance() const { return m_MaterialInstance; }

    // --- Operations --------------------------------------------------------------------------
    void ApplyMaterialProperties();  // material, layer list and every property
    void EnsureLayerCount();         // rebuilds the terrain's layer list from the slots
    void FlushTerrain();             // applies pending terrain changes
    engine::Routine FlushTerrainNextFrame();  // waits a frame, then flushes if there is a terrain
    void ClearSplatFoliage(const PelmoTerrainLayer& layer);  // details and trees off the layer's area
    void OnValidate();               // an editor changed a value: material and layer list
    void SetGrassShaderPropertiesGlobal();  // colouring texture, terrain position and size
    static bool TerrainLayersEquals(const std::vector<std::shared_ptr<engine::TerrainLayer>>& arrOne,
                                    const std::vector<std::shared_ptr<engine::TerrainLayer>>& arrTwo);
    static std::shared_ptr<engine::TerrainLayer> CreateTerrainLayerInstance(std::shared_ptr<engine::Texture2D> texture);
    static std::shared_ptr<PelmoTerrainLayer> CreatePelmoTerrainLayerInstance(std::shared_ptr<engine::Texture2D> texture);

    // The editor's progress display; nothing at run time.
    static void ShowProgressBar(const std::string& title, const std::string& info, float progress);
    static void HideProgressBar();

protected:
    void Start() override;

private:
    bool EnsureMaterialInstance();  // false when the selected shader is not found
    void ApplySlot(int slotIndex, int n, int layerCount);
    void ClearLayer(int n, bool withTextures);
    std::shared_ptr<engine::Texture2D> ControlFill(int size);

    std::shared_ptr<engine::Material> m_MaterialInstance;
    engine::Ref<engine::Terrain> m_Terrain;
    std::shared_ptr<engine::Texture2D> m_ControlFill;  // "_Control2" on terrains of four layers or fewer
};

}  // namespace Korvane::Pelmo
