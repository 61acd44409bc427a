#include "game/Utility/DebugDrawHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/Core/Context.h"
#include "engine/Render/DebugLines.h"

using engine::Color;

namespace {

// Corners 0 to 3 run round one face and 4 to 7 round the opposite face in the same order, so
// corner i and corner i + 4 share an edge. BoxEdges and the frustum splits depend on this. The w
// of 1 lets a matrix translate the points.
struct Tables {
    // Depth runs from -1 to 1, the OpenGL clip range, so a projection built for another depth
    // range would not give its near plane for corners 0 to 3.
    std::array<glm::vec4, 8> ndcFrustum{{{-1, 1, -1, 1}, {1, 1, -1, 1}, {1, -1, -1, 1}, {-1, -1, -1, 1},
                                         {-1, 1, 1, 1}, {1, 1, 1, 1}, {1, -1, 1, 1}, {-1, -1, 1, 1}}};
    std::array<glm::vec4, 8> unitCube{{{-0.5f, 0.5f, -0.5f, 1}, {0.5f, 0.5f, -0.5f, 1}, {0.5f, -0.5f, -0.5f, 1},
                                       {-0.5f, -0.5f, -0.5f, 1}, {-0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1},
                                       {0.5f, -0.5f, 0.5f, 1}, {-0.5f, -0.5f, 0.5f, 1}}};
    std::vector<glm::vec4> unitSphere = DebugDrawHelper::MakeUnitSphere(16);
    std::array<glm::vec4, 4> unitSquare{{{-0.5f, 0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}, {0.5f, -0.5f, 0, 1}, {-0.5f, -0.5f, 0, 1}}};
};

const Tables& GetTables() { return engine::Context::Current().Get<Tables>(); }

void Line(glm::vec3 a, glm::vec3 b, Color color) { engine::DebugLines::Draw(a, b, color); }

glm::vec3 Xyz(const glm::vec4& v) { return {v.x, v.y, v.z}; }

// The eight corners of a frustum: each NDC corner through the inverse projection, divided by w.
std::array<glm::vec3, 8> FrustumCorners(const glm::mat4& projMatrix) {
    // Undoing the projection alone gives corners in view space; a combined view and projection
    // matrix gives them in world space.
    glm::mat4 inverse = glm::inverse(projMatrix);
    std::array<glm::vec3, 8> corners;
    for (size_t i = 0; i < 8; ++i) {
        glm::vec4 p = inverse * GetTables().ndcFrustum[i];
        // A perspective inverse leaves w different from 1, and only the division turns the result
        // into a position.
        corners[i] = Xyz(p) / p.w;
    }
    return corners;
}

void Rectangle(const std::array<glm::vec3, 4>& c, Color color) {
    // The modulo closes the outline: corner 3 is joined to corner 0.
    for (size_t i = 0; i < 4; ++i) Line(c[i], c[(i + 1) % 4], color);
}

// Box and frustum edges: both faces, then the four edges joining them.
void BoxEdges(const std::array<glm::vec3, 8>& c, Color first, Color edge, Color second) {
    for (size_t i = 0; i < 4; ++i) {
        Line(c[i], c[(i + 1) % 4], first);
        Line(c[4 + i], c[4 + (i + 1) % 4], second);
        Line(c[i], c[i + 4], edge);
    }
}

}  // namespace

const std::array<glm::vec4, 8>& DebugDrawHelper::UnitCube() { return GetTables().unitCube; }
const std::vector<glm::vec4>& DebugDrawHelper::UnitSphere() { return GetTables().unitSphere; }
const std::array<glm::vec4, 4>& DebugDrawHelper::UnitSquare() { return GetTables().unitSquare; }

std::vector<glm::vec4> DebugDrawHelper::MakeUnitSphere(int len) {
    // A negative len counts as zero and gives an empty table. The circles lie one after another:
    // XY from 0, YZ from len, ZX from 2 * len.
    std::vector<glm::vec4> points(static_cast<size_t>(std::max(len, 0)) * 3);
    for (int i = 0; i < len; ++i) {
        // With len 16, i = 4 gives a quarter turn, so the XY circle gets about (0, 1, 0). The
        // angle stops one step short of the full turn, so whoever draws the circle must close it.
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(len);
        float c = std::cos(a), s = std::sin(a);
        points[static_cast<size_t>(i)] = {c, s, 0, 1};
        points[static_cast<size_t>(len + i)] = {0, c, s, 1};
        points[static_cast<size_t>(2 * len + i)] = {s, 0, c, 1};
    }
    return points;
}

void DebugDrawHelper::DrawFrustum(const glm::mat4& projMatrix) {
    DrawFrustum(projMatrix, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 0, 1, 1});
}

void DebugDrawHelper::DrawFrustum(const glm::mat4& projMatrix, Color near, Color edge, Color far) {
    BoxEdges(FrustumCorners(projMatrix), near, edge, far);
}

void DebugDrawHelper::DrawFrustumSplits(const glm::mat4& projMatrix, float splitMaxPct, const glm::vec3& splitPct,
                                        int splitStart, int splitCount, Color color) {
    auto corners = FrustumCorners(projMatrix);
    std::array<glm::vec3, 4> maxRect;
    float maxT = std::clamp(splitMaxPct, 0.0f, 1.0f);
    // Moves from each near corner towards its far corner: maxT 0 is the near plane, 1 the far
    // plane.
    for (size_t i = 0; i < 4; ++i) maxRect[i] = corners[i] + (corners[i + 4] - corners[i]) * maxT;
    Rectangle(maxRect, {0, 0, 0, 1});
    // splitPct holds three splits; a larger count stops at the last of them.
    int count = std::min(splitCount, MaxFrustumSplits);
    // A negative start is raised to 0, since it would index splitPct before its first component.
    for (int s = std::max(splitStart, 0); s < count; ++s) {
        float t = std::clamp(splitPct[s], 0.0f, 1.0f);
        std::array<glm::vec3, 4> rect;
        // The fraction is measured up to maxRect, not to the far plane: splitMaxPct 0.5 with a
        // split of 0.5 lands at a quarter of the way from near to far.
        for (size_t i = 0; i < 4; ++i) rect[i] = corners[i] + (maxRect[i] - corners[i]) * t;
        Rectangle(rect, color);
    }
}

void DebugDrawHelper::DrawBox(const glm::vec4& pos, const glm::vec3& size, Color color) {
    std::array<glm::vec3, 8> c;
    // The unit cube reaches 0.5 to each side, so size is the full edge length: a size of 2 extends
    // 1 either way from pos.
    for (size_t i = 0; i < 8; ++i) c[i] = Xyz(pos) + size * Xyz(UnitCube()[i]);
    BoxEdges(c, color, color, color);
}

void DebugDrawHelper::DrawBox(const glm::mat4& transform, Color color) {
    std::array<glm::vec3, 8> c;
    // Xyz drops w without dividing by it, so the transform has to be affine.
    for (size_t i = 0; i < 8; ++i) c[i] = Xyz(transform * UnitCube()[i]);
    BoxEdges(c, color, color, color);
}

void DebugDrawHelper::DrawSphere(const glm::vec4& pos, float radius, Color color) {
    const auto& points = UnitSphere();
    const size_t circle = points.size() / 3;
    for (size_t k = 0; k < 3; ++k) {
        for (size_t i = 0; i < circle; ++i) {
            glm::vec3 a = Xyz(pos) + radius * Xyz(points[k * circle + i]);
            // The modulo stays inside circle k, joining its last point to its own first one rather
            // than to the next circle.
            glm::vec3 b = Xyz(pos) + radius * Xyz(points[k * circle + (i + 1) % circle]);
            Line(a, b, color);
        }
    }
}

void DebugDrawHelper::DrawPoint(const glm::vec4& pos, float scale, Color color) {
    glm::vec3 p = Xyz(pos);
    // Here scale is the half length: each of the three strokes is 2 * scale long.
    Line(p + glm::vec3(scale, 0, 0), p - glm::vec3(scale, 0, 0), color);
    Line(p + glm::vec3(0, scale, 0), p - glm::vec3(0, scale, 0), color);
    Line(p + glm::vec3(0, 0, scale), p - glm::vec3(0, 0, scale), color);
}

void DebugDrawHelper::DrawAxes(const glm::vec4& pos, float scale) {
    glm::vec3 p = Xyz(pos);
    Line(p, p + glm::vec3(scale, 0, 0), {1, 0, 0, 1});
    Line(p, p + glm::vec3(0, scale, 0), {0, 1, 0, 1});
    Line(p, p + glm::vec3(0, 0, scale), {0, 0, 1, 1});
}

void DebugDrawHelper::DrawAxes(const glm::mat4& transform, float scale) {
    glm::vec3 origin = Xyz(transform * glm::vec4(0, 0, 0, 1));
    Line(origin, Xyz(transform * glm::vec4(scale, 0, 0, 1)), {1, 0, 0, 1});
    Line(origin, Xyz(transform * glm::vec4(0, scale, 0, 1)), {0, 1, 0, 1});
    Line(origin, Xyz(transform * glm::vec4(0, 0, scale, 1)), {0, 0, 1, 1});
}

void DebugDrawHelper::DrawQuad(const glm::mat4& transform, Color color) {
    std::array<glm::vec3, 4> c;
    for (size_t i = 0; i < 4; ++i) c[i] = Xyz(transform * UnitSquare()[i]);
    Rectangle(c, color);
}

void DebugDrawHelper::DrawPlane(const glm::vec3& normal, float distance, float scale, Color edgeColor,
                                float normalScale, Color normalColor) {
    DrawPlane(glm::vec4(normal, -distance), scale, edgeColor, normalScale, normalColor);
}

void DebugDrawHelper::DrawPlane(const glm::vec4& plane, float scale, Color edgeColor, float normalScale,
                                Color normalColor) {
    glm::vec3 n = Xyz(plane);
    float length = glm::length(n);
    // A normal of length 1e-5 or less becomes zero instead of being divided by almost nothing; the
    // square and the normal line then collapse to the origin.
    n = length > 1e-5f ? n / length : glm::vec3(0);
    glm::vec3 up{0, 1, 0};
    glm::vec3 d = n - up;
    // The cross product of n with itself is zero, so when n is up the x axis takes over: t1
    // becomes (0, 0, -1) and t2 (-1, 0, 0).
    glm::vec3 reference = glm::dot(d, d) < 9.9999994e-11f ? glm::vec3(1, 0, 0) : up;
    // Not normalized again, as drawn so far: the square shrinks as n tilts towards the reference.
    glm::vec3 t1 = glm::cross(n, reference);
    glm::vec3 t2 = glm::cross(n, t1);
    glm::vec3 centre = plane.w * n;
    std::array<glm::vec3, 4> c;
    for (size_t i = 0; i < 4; ++i)
        c[i] = centre + t1 * (UnitSquare()[i].x * scale) + t2 * (UnitSquare()[i].y * scale);
    Rectangle(c, edgeColor);
    Line(c[0], c[2], edgeColor);
    Line(c[1], c[3], edgeColor);
    Line(centre, (plane.w + normalScale) * n, normalColor);
}
