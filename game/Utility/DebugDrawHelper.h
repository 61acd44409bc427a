#pragma once
// DebugDrawHelper: wireframe shapes drawn as one-frame debug lines (frusta, boxes, spheres,
// points, axes, quads, planes), for developers. Colours are RGBA floats.
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Color.h"

class DebugDrawHelper {
public:
    static constexpr int MaxFrustumSplits = 3;  // splitPct has three components

    static std::vector<glm::vec4> MakeUnitSphere(int len);  // three circles of len points

    static void DrawFrustum(const glm::mat4& projMatrix);
    static void DrawFrustum(const glm::mat4& projMatrix, engine::Color near, engine::Color edge, engine::Color far);
    static void DrawFrustumSplits(const glm::mat4& projMatrix, float splitMaxPct, const glm::vec3& splitPct,
                                  int splitStart, int splitCount, engine::Color color);
    static void DrawBox(const glm::vec4& pos, const glm::vec3& size, engine::Color color);
    static void DrawBox(const glm::mat4& transform, engine::Color color);
    static void DrawSphere(const glm::vec4& pos, float radius, engine::Color color);
    static void DrawPoint(const glm::vec4& pos, float scale, engine::Color color);
    static void DrawAxes(const glm::vec4& pos, float scale = 1.0f);
    static void DrawAxes(const glm::mat4& transform, float scale = 1.0f);
    static void DrawQuad(const glm::mat4& transform, engine::Color color);
    static void DrawPlane(const glm::vec3& normal, float distance, float scale, engine::Color edgeColor,
                          float normalScale, engine::Color normalColor);
    static void DrawPlane(const glm::vec4& plane, float scale, engine::Color edgeColor, float normalScale,
                          engine::Color normalColor);

    // The shared point tables, built on first use.
    static const std::array<glm::vec4, 8>& UnitCube();
    static const std::vector<glm::vec4>& UnitSphere();
    static const std::array<glm::vec4, 4>& UnitSquare();
};
