/*
 * Evaluates a path of cubic Bézier segments by fraction of its length. Every change of the knots
 * runs Rebuild, which samples the curve into a table of distance travelled against the parameter
 * u. ParameterAt looks a fraction up in that table, so equal steps of t cover nearly equal
 * distances. The whole part of u names the segment and the rest the place within it.
 */
#include "engine/Splines/Spline.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/Core/Log.h"

namespace engine {
namespace {

constexpr float TinyDerivative = 1e-6f;

using Segment = Spline::Segment;

glm::vec3 Bezier(const Segment& s, float u) {
    float v = 1.0f - u;
    return v * v * v * s.p0 + 3.0f * v * v * u * s.p1 + 3.0f * v * u * u * s.p2 + u * u * u * s.p3;
}

glm::vec3 BezierDerivative(const Segment& s, float u) {
    float v = 1.0f - u;
    return 3.0f * v * v * (s.p1 - s.p0) + 6.0f * v * u * (s.p2 - s.p1) + 3.0f * u * u * (s.p3 - s.p2);
}

// NaN is handled apart because std::clamp would return it unchanged.
float ClampFraction(float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); }

}  // namespace

Spline::Spline(std::vector<BezierKnot> values) : knots(std::move(values)) { Rebuild(); }

void Spline::SetKnots(std::vector<BezierKnot> values) {
    knots = std::move(values);
    Rebuild();
}

// Each call resamples the whole curve, so many knots are cheaper to set at once through SetKnots.
void Spline::Add(const BezierKnot& knot) {
    knots.push_back(knot);
    Rebuild();
}

void Spline::SetKnot(size_t index, const BezierKnot& knot) {
    if (index >= knots.size()) {
        Log::Error("SPLINE: knot " + std::to_string(index) + " does not exist (the spline has " +
                   std::to_string(knots.size()) + "); use Add for a new knot");
        return;
    }
    knots[index] = knot;
    Rebuild();
}

void Spline::Clear() {
    knots.clear();
    Rebuild();
}

void Spline::Rebuild() {
    table.clear();
    length = 0.0f;
    if (knots.size() < 2) return;
    size_t segments = knots.size() - 1;
    table.reserve(segments * SamplesPerSegment + 1);
    table.push_back({0.0f, 0.0f});
    glm::vec3 previous = knots.front().position;
    for (size_t i = 0; i < segments; ++i) {
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            // Halfway through segment 2, u is 2.5. The last sample of a segment has the same u as
            // the start of the next, where both give the shared knot.
            float u = static_cast<float>(i) + static_cast<float>(k) / SamplesPerSegment;
            glm::vec3 p = PointAt(u);
            length += glm::distance(previous, p);
            table.push_back({length, u});
            previous = p;
        }
    }
}

float Spline::ParameterAt(float t) const {
    float target = ClampFraction(t) * length;
    auto after = std::lower_bound(table.begin(), table.end(), target,
                                  [](const Sample& s, float d) { return s.distance < d; });
    // Covers t = 0 and also an empty table, so the code below can rely on a sample before this
    // one.
    if (after == table.begin()) return 0.0f;
    if (after == table.end()) return table.back().u;
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    float span = b.distance - a.distance;
    // Between samples at distances 4 and 6, a target of 5 gives f = 0.5 and the u midway between
    // theirs.
    float f = span > 0.0f ? (target - a.distance) / span : 0.0f;
    return a.u + (b.u - a.u) * f;
}

Spline::Segment Spline::SegmentAt(float u, float& local) const {
    // Needs at least two knots, or the unsigned subtraction wraps round; the callers check this.
    size_t last = knots.size() - 2;  // index of the last segment
    // With three knots the last segment is 1, so u = 2 gives segment 1 with local = 1, the end of
    // the curve. Negative u is raised to 0 before the unsigned cast.
    size_t i = std::min(static_cast<size_t>(std::max(u, 0.0f)), last);
    const BezierKnot& a = knots[i];
    const BezierKnot& b = knots[i + 1];
    local = std::clamp(u - static_cast<float>(i), 0.0f, 1.0f);
    return {a.position, a.position + a.tangentOut, b.position + b.tangentIn, b.position};
}

glm::vec3 Spline::PointAt(float u) const {
    float local = 0.0f;
    Segment s = SegmentAt(u, local);
    return Bezier(s, local);
}

glm::vec3 Spline::DirectionAt(float u) const {
    float local = 0.0f;
    Segment s = SegmentAt(u, local);
    glm::vec3 d = BezierDerivative(s, local);
    if (glm::length(d) > TinyDerivative) return glm::normalize(d);
    // Zero handles stop the derivative at a knot; the curve still leaves towards the nearest
    // control point that differs from the knot.
    const glm::vec3 fromStart[] = {s.p1 - s.p0, s.p2 - s.p0, s.p3 - s.p0};
    const glm::vec3 intoEnd[] = {s.p3 - s.p2, s.p3 - s.p1, s.p3 - s.p0};
    // Each list runs from the nearest control point to the farthest. If p1 lies on p0, the
    // direction from p0 to p2 is used.
    for (const glm::vec3& v : local < 0.5f ? fromStart : intoEnd)
        if (glm::length(v) > TinyDerivative) return glm::normalize(v);
    // Reached when the control points practically coincide, so callers must expect a zero
    // direction.
    return glm::vec3(0.0f);
}

glm::vec3 Spline::EvaluatePosition(float t) const {
    if (knots.empty()) return glm::vec3(0.0f);
    if (knots.size() == 1) return knots.front().position;
    return PointAt(ParameterAt(t));
}

glm::vec3 Spline::EvaluateTangent(float t) const {
    // A zero length means the sampled points all coincide, which leaves no direction to give.
    if (knots.size() < 2 || length <= 0.0f) return glm::vec3(0.0f);
    return DirectionAt(ParameterAt(t));
}

}  // namespace engine
