/*
 * Builds a ready terrain in memory, so that painter rules can be tested without asset files. The
 * Scene constructor fills the terrain data first, then attaches the terrain tool with its slots
 * and finally the painter, and ends with a Refresh. A test sets the ground with Splat, adds rules
 * with Add, and reads back with Sample or DetailAt. Splat refreshes the painter's maps itself,
 * while a test that writes to the terrain data directly has to call Refresh.
 */
#pragma once
// A small painted terrain for the auto-painter tests: 16 x 16 splat texels (4 x 4 blocks of 4),
// 16 x 16 detail cells, the white auto layer and two slot layers, a terrain tool, a batched
// foliage component with six types, two tree prototypes and the painter.
#include <memory>
#include <string>
#include <vector>

#include "FoliageFixture.h"
#include "engine/Core/Log.h"
#include "engine/Render/Texture2D.h"
#include "pelmo/PelmoDetailsAutoPainter.h"
#include "pelmo/PelmoDetailsAutoPainter/AutoPaint.h"
#include "pelmo/PelmoTerrainTool.h"

namespace AutoPainterFixture {

using namespace Korvane::Pelmo;
using Painter = PelmoDetailsAutoPainter;
using Rule = Painter::LayerDefinition;
using Kind = PelmoMultiPaintLayer::LayerType;

// The members are initialised in declaration order, so base has to stay above data, which is a
// reference into base's terrain.
struct Scene {
    explicit Scene(int splat = 16, int detail = 16, int divider = 4) {
        data.SetDetailResolution(detail, detail, 2);
        data.treePrototypes.resize(2);
        for (int i = 0; i < 3; ++i) {
            auto layer = std::make_shared<engine::TerrainLayer>();
            layer->name = "layer " + std::to_string(i);
            layer->diffuseTexture = std::make_shared<engine::Texture2D>(1, 1);
            data.terrainLayers.push_back(layer);
        }
        data.SetAlphamapResolution(splat);
        tool = &base.terrainObject.AddComponent<PelmoTerrainTool>();
        // Starts at 1 because terrain layer 0 is the auto layer and gets no slot. Slot i therefore
        // belongs to terrain layer i + 1.
        for (int i = 1; i < 3; ++i) {
            auto slot = std::make_shared<PelmoTerrainLayer>(data.terrainLayers[static_cast<size_t>(i)]);
            slot->UseAuto = false;
            tool->LayerSlots.emplace_back(slot);
        }
        painter = &base.terrainObject.AddComponent<Painter>();
        // With the default 16 texels and a divider of 4, each side has 16 / 4 = 4 blocks.
        painter->splatMapUpdateDivider = divider;
        painter->RandomSeed = 3;
        Refresh();
    }
    // Every texel: auto, slot 0 and slot 1 weights.
    void Splat(float a, float s0, float s1) {
        for (int y = 0; y < data.alphamapResolution(); ++y)
            for (int x = 0; x < data.alphamapResolution(); ++x) {
                // The weights are stored as given, without being scaled to a sum of one, so a test
                // can also set totals other than one.
                data.SetAlphamap(x, y, 0, a);
                data.SetAlphamap(x, y, 1, s0);
                data.SetAlphamap(x, y, 2, s1);
            }
        Refresh();
    }
    void Refresh() { painter->UpdateMapsLaggFree(); }
    PelmoTerrainLayer& Slot(int i) { return *tool->LayerSlots[static_cast<size_t>(i)].Layer; }
    // Stores a copy of the rule and returns a reference to the stored one, so a test can set
    // further fields. Finish with that reference before the next Add, because growing the list may
    // move its elements. Names count from "rule 0".
    Rule& Add(Kind kind, int index, std::vector<float> weights, float density = 1) {
        Rule rule;
        rule.Name = "rule " + std::to_string(painter->Layers.size());
        rule.PaintLayer.Type = kind;
        rule.PaintLayer.DetailIndex = index;
        rule.TextureLayerWeights = std::move(weights);
        rule.Density = density;
        painter->Layers.push_back(rule);
        return painter->Layers.back();
    }
    // Reads a block of one cell, so the only element is the count at x, y.
    int DetailAt(int layer, int x, int y) const { return data.GetDetailLayer(x, y, 1, 1, layer)[0]; }
    Painter::TerrainSample Sample(float u = 0.5f, float v = 0.5f) const {
        Painter::TerrainSample sample;
        // Sized before the call, with one weight for each of the two slot layers.
        sample.LayerWeights.assign(2, 0.0f);
        painter->SampleTerrainData(u, v, sample, true);
        return sample;
    }

    // The six types, A to F, have the indices 0 to 5, which is what a rule's DetailIndex and
    // DetailAt refer to.
    FoliageFixture::Scene base{16, 16, 2,
                               {FoliageFixture::Definition("A", PatchType::DynamicPatch, 2), FoliageFixture::Definition("B", PatchType::DynamicPatch, 2),
                                FoliageFixture::Definition("C", PatchType::DynamicPatch, 2), FoliageFixture::Definition("D", PatchType::DynamicPatch, 2),
                                FoliageFixture::Definition("E", PatchType::DynamicPatch, 2), FoliageFixture::Definition("F", PatchType::DynamicPatch, 2)},
                               false};
    engine::TerrainData& data = *base.terrain.terrainData;
    PelmoTerrainTool* tool = nullptr;
    Painter* painter = nullptr;
};

}  // namespace AutoPainterFixture
