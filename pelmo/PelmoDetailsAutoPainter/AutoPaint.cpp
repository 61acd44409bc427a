#include "pelmo/PelmoDetailsAutoPainter/AutoPaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Terrain/Terrain.h"
#include "pelmo/PelmoDetailsAutoPainter/MaskSampler.h"

namespace Korvane::Pelmo {

namespace {

// [floor(from * size), ceil(to * size)) clamped to the map: a rectangle of no width still holds
// the column it starts inside. Empty for a negative extent or one off the map.
std::pair<int, int> CellRange(float from, float extent, int size) {
    if (!std::isfinite(from) || !std::isfinite(extent) || !(extent >= 0) || size <= 0) return {0, 0};
    const double s = static_cast<double>(size);
    const double lo = std::clamp(std::floor(static_cast<double>(from) * s), 0.0, s);
    const double hi = std::clamp(std::ceil((static_cast<double>(from) + static_cast<double>(extent)) * s), 0.0, s);
    return {static_cast<int>(lo), static_cast<int>(std::max(lo, hi))};
}

}  // namespace

// Without a terrain or its data the size stays 0, so the first MoveNext returns false and applies
// nothing.
AutoPaint::AutoPaint(PelmoDetailsAutoPainter& painter, PatchRect rect, bool useDividedData)
    : m_Painter(&painter), m_UseDivided(useDividedData) {
    engine::Terrain* terrain = painter.terrain();
    if (!terrain || !terrain->terrainData) return;
    const engine::TerrainData& data = *terrain->terrainData;
    const auto [xs, xe] = CellRange(rect.x, rect.width, data.detailWidth());
    const auto [ys, ye] = CellRange(rect.y, rect.height, data.detailHeight());
    m_XStart = xs;
    m_YStart = ys;
    m_Width = xe - xs;
    m_Height = ye - ys;

    painter.m_PaintLayers.clear();
    painter.m_PaintRules.clear();
    for (size_t r = 0; r < painter.Layers.size(); ++r) {
        auto& rule = painter.Layers[r];
        if (rule.SkipRepaint) continue;
        rule.PaintLayer.InitData(std::max(0, m_Width), std::max(0, m_Height));
        painter.m_PaintLayers.push_back(&rule.PaintLayer);
        // Both lists share one index: with rule 1 of three skipped, the rule list is 0, 2.
        painter.m_PaintRules.push_back(static_cast<int>(r));
    }
    // The auto layer has no weight. The empty case is split off because an unsigned 0 - 1 would
    // wrap.
    m_Sample.LayerWeights.assign(data.terrainLayers.empty() ? 0 : data.terrainLayers.size() - 1, 0.0f);
}

bool AutoPaint::MoveNext() { return Advance(false); }

void AutoPaint::RunToEnd() { Advance(true); }

bool AutoPaint::Advance(bool toEnd) {
    PelmoDetailsAutoPainter* painter = m_Painter.get();
    if (m_Done || !painter) return false;
    const engine::Terrain* terrain = painter->terrain();
    const int cells = Empty() ? 0 : m_Width * m_Height;
    if (!terrain || !terrain->terrainData) {  // the terrain went while painting step by step
        m_Done = true;
        return false;
    }
    if (m_Cell < cells) {
        const Step step = Prepare(*painter, *terrain->terrainData);
        while (m_Cell < cells) {
            const int ii = m_Cell / m_Height, jj = m_Cell % m_Height;
            ++m_Cell;
            if (PaintCell(*painter, step, ii, jj)) {
                m_Progress = static_cast<float>(jj + ii * m_Height) / static_cast<float>(cells);
                if (!toEnd) return true;
            }
        }
    }
    m_Done = true;
    if (!Empty()) Apply(*painter);
    return false;
}

AutoPaint::Step AutoPaint::Prepare(const PelmoDetailsAutoPainter& painter, const engine::TerrainData& data) {
    Step step{&data, painter.NoDetailLayers(), {}, {}};
    const auto& targets = painter.m_PaintLayers;
    for (size_t t = 0; t < targets.size(); ++t) {
        const auto index = static_cast<size_t>(painter.m_PaintRules[t]);
        const auto* rule = index < painter.Layers.size() ? &painter.Layers[index] : nullptr;
        step.rules.push_back(rule && painter.LayerIsValid(*rule) ? rule : nullptr);
        int same = -1;  // rules sharing a target add up in its last one
        for (size_t e = t; e-- > 0 && same < 0;)
            if (targets[e]->IsSameAs(*targets[t])) same = static_cast<int>(e);
        step.sameTarget.push_back(same);
    }
    return step;
}

bool AutoPaint::PaintCell(const PelmoDetailsAutoPainter& painter, const Step& step, int ii, int jj) {
    const engine::TerrainData& data = *step.data;
    const int x = m_XStart + ii, y = m_YStart + jj;
    const float u = static_cast<float>(x) / static_cast<float>(data.detailWidth());
    const float v = static_cast<float>(y) / static_cast<float>(data.detailHeight());
    if (!painter.IsSplatPaintable(u, v, step.noDetailLayers)) return false;  // the terrain keeps its values

    auto& targets = painter.m_PaintLayers;
    const auto cell = [&](size_t t) -> int& { return targets[t]->Data[static_cast<size_t>(jj)][static_cast<size_t>(ii)]; };
    const auto* holder = painter.DataHolder.get();
    const size_t flag = PelmoDetailsAutoPainter_LayerDataHolder::CellIndex(x, y, data.detailHeight());
    if (holder && flag < holder->Data.size() && holder->Data[flag] != 0) {
        for (size_t t = 0; t < targets.size(); ++t) cell(t) = 0;
        return true;
    }
    painter.SampleTerrainData(u, v, m_Sample, m_UseDivided);
    float sum = 0;
    MaskSampler masks;
    for (size_t t = 0; t < targets.size(); ++t) {
        const auto* rule = step.rules[t];
        cell(t) = rule ? painter.PaintValidSample(*rule, painter.m_PaintRules[t], ii, jj, m_Sample, masks, sum) : 0;
        if (step.sameTarget[t] >= 0) cell(t) += cell(static_cast<size_t>(step.sameTarget[t]));
    }
    return true;
}

void AutoPaint::Apply(PelmoDetailsAutoPainter& painter) {  // the terrain is there: Advance checked
    int64_t touched = 0;
    const int seed = static_cast<int>(static_cast<uint32_t>(painter.RandomSeed) + 326457u);
    PelmoMultiPaintLayer::ApplyLayers(painter.m_PaintLayers, m_XStart, m_YStart, *painter.terrain(), seed, touched);
    painter.FlushTerrain();
}

// The routine owns the painting through its by-value parameter, which keeps it alive between
// frames.
engine::Routine AutoPaint::Run(std::unique_ptr<AutoPaint> paint) {
    while (paint->MoveNext()) co_await engine::NextFrame{};
}

}  // namespace Korvane::Pelmo
