#pragma once
// Spline: an open chain of cubic Bézier segments through its knots (BezierKnot.h).
//
// Evaluation takes t, a fraction of the arc length in 0..1 (values outside are clamped, NaN
// reads as 0), so equal steps of t are equal distances along the curve whatever the handles.
// A lookup table of sampled lengths, rebuilt whenever the knots change, maps t to the curve.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Splines/BezierKnot.h"

namespace engine {

class Spline {
public:
    static constexpr int SamplesPerSegment = 64;

    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots);

    // --- Knots ------------------------------------------------------------------------------
    const std::vector<BezierKnot>& Knots() const { return knots; }
    size_t Count() const { return knots.size(); }
    void SetKnots(std::vector<BezierKnot> values);
    void Add(const BezierKnot& knot);
    void SetKnot(size_t index, const BezierKnot& knot);  // out of range: refused with an error
    void Clear();

    struct Segment {  // the four control points of one piece
        glm::vec3 p0, p1, p2, p3;
    };

    // --- Evaluation (the spline's own coordinates) --------------------------------------------
    float GetLength() const { return length; }
    glm::vec3 EvaluatePosition(float t) const;  // no knots: the origin; one knot: that knot
    glm::vec3 EvaluateTangent(float t) const;   // unit direction of travel; zero when there is none

private:
    struct Sample {
        float distance;  // arc length from the start
        float u;         // curve parameter: segment index + local parameter
    };
    void Rebuild();
    float ParameterAt(float t) const;                 // arc-length fraction -> curve parameter
    Segment SegmentAt(float u, float& local) const;  // the piece holding u, and u within it
    glm::vec3 PointAt(float u) const;                 // curve parameter -> point
    glm::vec3 DirectionAt(float u) const;             // unit direction of travel at u

    std::vector<BezierKnot> knots;
    std::vector<Sample> table;
    float length = 0.0f;
};

}  // namespace engine
