#include "game/Scenes/CheckpointGrass.h"

#include "engine/Physics/LayerMask.h"
#include "engine/Platform/Application.h"
#include "pelmo/PelmoWind.h"

using Korvane::Pelmo::PelmoQualitySettings;

std::shared_ptr<engine::Material> CheckpointGrass::Material() {
    auto material = std::make_shared<engine::Material>(PelmoQualitySettings::GrassWindShader);
    material->name = "Grass";
    material->SetFloat(PelmoQualitySettings::FadeStartName, FadeStart);
    material->SetFloat(PelmoQualitySettings::FadeEndName, FadeEnd);
    return material;
}

std::vector<PelmoQualitySettings::QualityLevelData> CheckpointGrass::Levels() {
    // The fade ends 20 m inside the draw distance; the merged patches stream 20 m beyond it.
    return {
        {0, true, 40, 0.5f, true},    // low: the grass near the road only, half as thick
        {1, false, 50, 0.75f, true},  // medium
        {2, false, 60, 1.0f, false},  // high
    };
}

void CheckpointGrass::Build(engine::SceneObject* parent) {
    engine::LayerMask::SetLayerName(GrassLayer, "Grass");
    auto& quality = engine::SceneObject::Create("GrassQuality", parent).AddComponent<PelmoQualitySettings>();
    quality.Levels = Levels();
    quality.GrassLayers = 1u << GrassLayer;
    quality.ShowGui = engine::Application::isDevelopmentBuild();

    // A light breeze down the valley, across the road.
    auto& windObject = engine::SceneObject::Create("Wind", parent);
    windObject.transform().SetLocalEulerAngles({0, 60, 0});
    auto& wind = windObject.AddComponent<Korvane::Pelmo::PelmoWind>();
    wind.WindStrength = 1;
    wind.WaveStrength = 1;
    wind.WaveFrequency = 0.5f;
}
