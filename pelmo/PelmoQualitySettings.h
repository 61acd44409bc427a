#pragma once
// PelmoQualitySettings: ties the grass to a short list of quality levels. At the first frame it
// applies, with force, the level nearest to the engine's quality level; a debug panel lets the
// player switch by hand. Applying a level sets the engine's level, the grass density, shadows
// and draw distance of every batched foliage component, the main camera's cull distance of the
// grass layers, the fade of the grass-wind materials and the terrain's tessellation keyword.
//
// The list of grass-wind materials belongs to the class (the engine context holds it): it is
// refilled by each level application and read every frame by RefreshGrassSettings.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"

namespace Korvane::Pelmo {

class PelmoBatchedFoliage;

class PelmoQualitySettings : public engine::Component {
public:
    static constexpr const char* GrassWindShader = "Pelmo/Foliage/GrassWind";
    static constexpr const char* DisableTesselationKeyword = "Pelmo_DISABLE_TESSELATION";
    static constexpr const char* FadeStartName = "_FadeStart";
    static constexpr const char* FadeEndName = "_FadeEnd";
    static constexpr float FadeMargin = 20;  // the fade ends this far inside the rebuild distance
    static constexpr int FrameTimeCount = 10;

    struct QualityLevelData {
        int QualityLevel = 0;  // the engine's level this one stands for
        bool DisableGrassShadows = false;
        float GrassDrawDistance = 0;  // world units
        float GrassDensityMultiplier = 0;
        bool DisableTerrainTesselation = false;
    };

    std::vector<QualityLevelData> Levels;
    uint32_t GrassLayers = 0;  // object layers holding grass, bit per layer
    bool ShowGui = false;      // the debug panel

    int CurrentLevel() const { return m_CurrentLevel; }  // index of the level applied last
    int GetMatchingLevel(int engineQualityLevel) const;  // -1 without levels
    void SetLevel(int index);  // applies it without force; nothing outside the list

    // Every frame from the batched foliage: fade ends FadeMargin inside its rebuild distance.
    static void RefreshGrassSettings(float GrassDrawDistance);
    static const std::vector<std::shared_ptr<engine::Material>>& GrassFadingMaterials();

    const std::array<float, FrameTimeCount>& FrameTimes() const { return m_Times; }
    bool GuiVisible() const { return m_GuiVisible; }

protected:
    void Start() override;
    void Update() override;      // the frame-time ring
    void LateUpdate() override;  // the debug panel's GUI pass

private:
    const QualityLevelData* Current() const;  // null when CurrentLevel is outside the list
    void SetLevel(const QualityLevelData& levelData, bool force);
    void ApplyGrassSettings(PelmoBatchedFoliage& foliage, const QualityLevelData& levelData, bool force);
    void ApplyCameraDistances(float distance) const;
    void OnGUI();

    int m_CurrentLevel = 0;
    bool m_GuiVisible = true;
    std::array<float, FrameTimeCount> m_Times{};
};

}  // namespace Korvane::Pelmo
