#pragma once
// PelmoEditorSettings: the editor tooling's own data asset (its icons and the auto layer), found
// by a fixed asset identifier. Nothing at run time reads it.
#include <memory>

#include "engine/Resources/ScriptableObject.h"
#include "engine/Terrain/TerrainData.h"

namespace engine {
class Texture2D;
}

namespace Korvane::Pelmo {

class PelmoEditorSettings : public engine::ScriptableObject {
public:
    static constexpr const char* GUID = "6f3e2a1c9b8d4e7fa05c3b2d1e0f9a8b";

    std::shared_ptr<engine::Texture2D> AutoLayerIcon;
    std::shared_ptr<engine::Texture2D> MultiBrushIcon;
    std::shared_ptr<engine::TerrainLayer> AutoLayer;

    // The settings of this engine context, made on first use and then marked loaded.
    static PelmoEditorSettings& Instance();
    static bool HasInstance();  // true once Instance() has made and loaded it

    void OnEnable() { m_Loaded = true; }  // the asset's creation step

    template <class V>
    void Visit(V&) {}

private:
    bool m_Loaded = false;
};

}  // namespace Korvane::Pelmo
