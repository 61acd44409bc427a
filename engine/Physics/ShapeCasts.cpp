#include "engine/Physics/ShapeCasts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine::ShapeCasts {
namespace {

constexpr float Parallel = 1e-12f;
constexpr float Inf = std::numeric_limits<float>::infinity();

// Slab test against an axis-aligned box; entry distance and the axis of the entered face.
bool Slabs(const glm::vec3& o, const glm::vec3& d, const glm::vec3& half, float& tEnter, int& axis) {
    float tmin = -Inf;
    float tmax = Inf;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < Parallel) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    tEnter = tmin;
    return axis >= 0 && tmin >= 0.0f;  // a negative entry means the origin is inside
}

// Entry into a sphere of the given radius around centre; false when starting inside.
bool SphereEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& centre, float radius, float& t) {
    glm::vec3 p = o - centre;
    float b = glm::dot(p, d);
    float c = glm::dot(p, p) - radius * radius;
    if (c < 0.0f) return false;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

// Entry into the lateral surface of the cylinder of one box edge (along `axis`).
bool EdgeEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& half, float radius, int axis, float sb,
               float sc, float& t) {
    int b = (axis + 1) % 3;
    int c = (axis + 2) % 3;
    float px = o[b] - sb * half[b];
    float py = o[c] - sc * half[c];
    float vx = d[b];
    float vy = d[c];
    float a = vx * vx + vy * vy;
    if (a < Parallel) return false;
    float bb = px * vx + py * vy;
    float cc = px * px + py * py - radius * radius;
    float disc = bb * bb - a * cc;
    if (disc < 0.0f) return false;
    t = (-bb - std::sqrt(disc)) / a;
    return t >= 0.0f && std::abs(o[axis] + t * d[axis]) <= half[axis];
}

}  // namespace

bool RayBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& half, Contact& out) {
    float t = 0.0f;
    int axis = -1;
    if (!Slabs(origin, dir, half, t, axis)) return false;
    out.t = t;
    out.point = origin + dir * t;
    out.normal = glm::vec3(0.0f);
    out.normal[axis] = dir[axis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

bool RaySphere(const glm::vec3& origin, const glm::vec3& dir, float radius, Contact& out) {
    float t = 0.0f;
    if (!SphereEntry(origin, dir, glm::vec3(0.0f), radius, t)) return false;
    out.t = t;
    out.point = origin + dir * t;
    out.normal = radius > 0.0f ? out.point / radius : -dir;
    return true;
}

// The swept sphere first touches the box where its centre enters the box grown by the radius
// (a rounded box). That shape is the union of three grown cuboids, twelve edge cylinders and
// eight corner spheres, so its entry is the earliest entry into any of them.
bool SphereBox(const glm::vec3& origin, const glm::vec3& dir, float radius, const glm::vec3& half, Contact& out) {
    glm::vec3 nearest = glm::clamp(origin, -half, half);
    glm::vec3 gap = origin - nearest;
    if (glm::dot(gap, gap) <= radius * radius) return false;  // overlapping at the start

    float best = Inf;
    float t = 0.0f;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        glm::vec3 grown = half;
        grown[i] += radius;
        if (Slabs(origin, dir, grown, t, axis)) best = std::min(best, t);
    }
    for (int i = 0; i < 3; ++i)
        for (float sb : {-1.0f, 1.0f})
            for (float sc : {-1.0f, 1.0f})
                if (EdgeEntry(origin, dir, half, radius, i, sb, sc, t)) best = std::min(best, t);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                if (SphereEntry(origin, dir, half * glm::vec3(sx, sy, sz), radius, t)) best = std::min(best, t);
    if (best == Inf) return false;

    glm::vec3 centre = origin + dir * best;
    out.t = best;
    out.point = glm::clamp(centre, -half, half);
    glm::vec3 away = centre - out.point;
    float len = glm::length(away);
    out.normal = len > 0.0f ? away / len : -dir;
    return true;
}

bool SphereSphere(const glm::vec3& origin, const glm::vec3& dir, float radius, float targetRadius, Contact& out) {
    float t = 0.0f;
    if (!SphereEntry(origin, dir, glm::vec3(0.0f), radius + targetRadius, t)) return false;
    glm::vec3 centre = origin + dir * t;
    float len = glm::length(centre);
    out.t = t;
    out.normal = len > 0.0f ? centre / len : -dir;
    out.point = out.normal * targetRadius;
    return true;
}

}  // namespace engine::ShapeCasts
