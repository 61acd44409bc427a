#pragma once
// AutoPaint: one painting of a normalized rectangle by the auto-painter's rules. MoveNext paints
// cells up to and including the next one off the no-detail layers and returns true, reporting
// the progress; after the last cell it applies the targets to the terrain and returns false.
// The one-call painting reads the block cache and runs it to the end; the step-wise one reads
// the whole splat map of UpdateMaps and pauses per cell.
#include <memory>
#include <vector>

#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "pelmo/PelmoDetailsAutoPainter.h"

namespace Korvane::Pelmo {

class AutoPaint {
public:
    AutoPaint(PelmoDetailsAutoPainter& painter, PatchRect rect, bool useDividedData);

    bool MoveNext();
    float Progress() const { return m_Progress; }
    bool Empty() const { return m_Width <= 0 || m_Height <= 0; }  // nothing to paint
    int XStart() const { return m_XStart; }  // the painted cells
    int YStart() const { return m_YStart; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void RunToEnd();  // paints every cell left, then applies

    // Runs a painting on a component's routines, one cell a frame.
    static engine::Routine Run(std::unique_ptr<AutoPaint> paint);

private:
    // What a run of cells reads, resolved once per run: the cells are many.
    struct Step {
        const engine::TerrainData* data;
        std::vector<int> noDetailLayers;
        std::vector<const PelmoDetailsAutoPainter::LayerDefinition*> rules;  // per target; null: no valid target
        std::vector<int> sameTarget;  // per target: the last earlier one painting the same layer, or -1
    };

    bool Advance(bool toEnd);  // MoveNext, or every cell left when toEnd
    static Step Prepare(const PelmoDetailsAutoPainter& painter, const engine::TerrainData& data);
    bool PaintCell(const PelmoDetailsAutoPainter& painter, const Step& step, int ii, int jj);  // false on a no-detail layer
    void Apply(PelmoDetailsAutoPainter& painter);

    engine::Ref<PelmoDetailsAutoPainter> m_Painter;
    bool m_UseDivided;
    int m_XStart = 0, m_YStart = 0, m_Width = 0, m_Height = 0;
    int m_Cell = 0;  // ii * height + jj of the next cell
    bool m_Done = false;
    float m_Progress = 0;
    PelmoDetailsAutoPainter::TerrainSample m_Sample;
};

}  // namespace Korvane::Pelmo
