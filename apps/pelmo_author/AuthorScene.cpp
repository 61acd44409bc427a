/*
 * Builds one terrain object in memory from the two file records, paints or clears on it, and
 * copies the result back to a record. The constructor does the set-up in a fixed order: shared
 * textures, a template with its components, the live instance, then the data arrays and the file's
 * contents for them. The operations check their arguments and the splat cache where they need it,
 * and answer with a message instead of calling the painter or tool on bad input.
 */
#include "AuthorScene.h"

#include <map>

#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "pelmo/PelmoFoliageDefinition.h"

using namespace Korvane::Pelmo;

AuthorScene::AuthorScene(const TerrainFile& terrain, const PainterFile& painter) {
    std::map<std::string, std::shared_ptr<engine::Texture2D>> byName;
    // Makes one texture object per name and hands out the same pointer afterwards, so a terrain
    // layer and a painter slot with the same texture name share one object.
    auto texture = [&](const std::string& name) {
        auto& t = byName[name];
        if (!t) t = std::make_shared<engine::Texture2D>(1, 1);
        return t;
    };
    // One entry per terrain layer, in the file's order; two layers with the same texture name give
    // two equal pointers.
    for (const auto& layer : terrain.layers) m_Textures.push_back(texture(layer.texture));

    // Built as a template, so every component wakes with its settings in place.
    const engine::Template build("Terrain", [&](engine::SceneObject* parent) -> engine::SceneObject& {
        auto& object = engine::SceneObject::Create("Terrain", parent);
        object.AddComponent<engine::Terrain>().terrainData = terrain.ToTerrainData(m_Textures);
        auto& tool = object.AddComponent<PelmoTerrainTool>();
        for (const auto& slot : painter.slots) {
            auto layer = std::make_shared<PelmoTerrainLayer>();
            layer->Name = slot.texture;
            layer->ColorTexture = texture(slot.texture);
            slot.ApplyTo(*layer);
            tool.LayerSlots.emplace_back(layer);
        }
        auto& foliage = object.AddComponent<PelmoBatchedFoliage>();
        // Types are added in file order, since the position in the list is all that ties a type to
        // its place in the file.
        for (const std::string& name : terrain.foliageTypes) {
            FoliageType type;
            type.Definition = std::make_shared<PelmoFoliageDefinition>();
            type.Definition->name = name;
            foliage.Types.push_back(type);
        }
        auto& p = object.AddComponent<PelmoDetailsAutoPainter>();
        p.RandomSeed = painter.seed;
        p.GlobalDensityAdjust = painter.densityAdjust;
        p.SplatMaskScaleMultiplier = painter.splatMaskScaleMultiplier;
        p.splatMapUpdateDivider = painter.splatMapUpdateDivider;
        // Copied in order, so the index given to ClearLayer is the rule's position in the painter
        // file.
        p.Layers = painter.rules;
        return object;
    });
    engine::SceneObject& object = engine::Instantiate(build);
    // Taken from the instance, not from inside the template's function, so the operations work on
    // the live object.
    m_Terrain = object.GetComponent<engine::Terrain>();
    m_Tool = object.GetComponent<PelmoTerrainTool>();
    m_Foliage = object.GetComponent<PelmoBatchedFoliage>();
    m_Painter = object.GetComponent<PelmoDetailsAutoPainter>();
    m_Foliage->RecreateDataArrays(false);
    // The file's masks go in after the arrays are recreated, so they are what remains. Without
    // foliage types the holder is not touched.
    if (!terrain.foliageTypes.empty()) m_Foliage->DataHolder->Data = terrain.foliageMasks;
    m_Painter->UpdateMapsLaggFree();
    // Again after the call that updates the maps. An empty exclusion map in the file leaves the
    // painter's own data in place.
    if (!terrain.exclusion.empty()) m_Painter->DataHolder->Data = terrain.exclusion;
}

std::string AuthorScene::Paint(PatchRect rect) {
    if (m_Painter->cachedSplats.empty()) return "the auto-painter has no splat cache";
    m_Painter->PaintLaggFree(rect);
    return {};
}

std::string AuthorScene::ClearLayer(int index) {
    const auto& rules = m_Painter->Layers;
    // With 3 rules, 0 to 2 pass and 3 gives "rule 3 out of range: the painter has 3 rules".
    if (index < 0 || static_cast<size_t>(index) >= rules.size())
        return "rule " + std::to_string(index) + " out of range: the painter has " + std::to_string(rules.size()) + " rules";
    // A rule can be in the list and still point at a detail index the terrain lacks, so this is a
    // separate check with its own message.
    if (!m_Painter->LayerIsValid(rules[static_cast<size_t>(index)]))
        return "rule " + std::to_string(index) + " targets index " + std::to_string(rules[static_cast<size_t>(index)].PaintLayer.DetailIndex) +
               ", which the terrain does not have";
    m_Painter->ClearLayer(index);
    return {};
}

std::string AuthorScene::ClearSplatFoliage(int slot) {
    const auto* s = m_Tool->GetLayerSlot(slot);
    // Covers a slot number that finds nothing and a slot that holds no layer; both get the same
    // message.
    if (!s || !s->Layer)
        return "slot " + std::to_string(slot) + " out of range: the painter has " + std::to_string(m_Tool->LayerSlots.size()) + " slots";
    // A slot may name a texture that no terrain layer uses; a negative index marks that case.
    if (PelmoTerrainTool::GetPelmoLayerIndex(*s->Layer, *m_Terrain->terrainData) < 0)
        return "slot " + std::to_string(slot) + ": texture \"" + s->Layer->Name + "\" is on none of the terrain's layers";
    if (m_Painter->cachedSplats.empty()) return "the auto-painter has no splat cache";
    m_Tool->ClearSplatFoliage(*s->Layer);
    return {};
}

void AuthorScene::WriteBack(TerrainFile& file) const {
    file.TakePaint(*m_Terrain->terrainData);
    // The same condition as in the constructor: masks are copied only for a record that lists
    // foliage types, so pass the record the scene was built from.
    if (!file.foliageTypes.empty()) file.foliageMasks = m_Foliage->DataHolder->Data;
}
