#include "engine/UI/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/Core/Context.h"
#include "engine/Render/TextureAtlas.h"

namespace engine::UI {

namespace {

constexpr int MaxSide = 2048;

// A zero or negative size still gives a 1 pixel side.
int Side(int v) { return std::clamp(v, 1, MaxSide); }

// Fills a texture from a signed distance (pixels, negative inside) at each pixel centre.
std::shared_ptr<Texture2D> Paint(int width, int height, const std::function<float(glm::vec2)>& distance) {
    auto texture = std::make_shared<Texture2D>(width, height, Color::Clear());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float d = distance(glm::vec2(x + 0.5f, y + 0.5f));
            // Spreads the edge over one pixel: a distance of -0.5 or less gives 1, 0 gives 0.5,
            // and 0.5 or more gives 0.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color{1.0f, 1.0f, 1.0f, coverage});
        }
    }
    texture->Apply();
    return texture;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // Clamping t gives strokes round ends; the floor on the divisor covers a and b being equal,
    // where t becomes 0.
    float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Takes p relative to the box centre. The box is shrunk by the radius, and the radius is taken off
// the distance at the end: half size 10, radius 4 and p (10, 0) give q = (4, -6) and 4 + 0 - 4 =
// 0, on the edge.
float RoundedBoxDistance(glm::vec2 p, glm::vec2 halfSize, float radius) {
    glm::vec2 q = glm::abs(p) - halfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Shapes drawn so far in this context, by shape and size: drawing is slow, and one atlas copy
// of each shape serves every image that shows it.
struct ShapeKey {
    // The cached key keeps this view, so it must point to text that outlives the cache, such as
    // the literals used below.
    std::string_view shape;
    int width, height;
    float parameter;
    bool operator<(const ShapeKey& o) const {
        // parameter must not be NaN, which would break the map's ordering; the callers replace
        // non-finite values first.
        return std::tie(shape, width, height, parameter) < std::tie(o.shape, o.width, o.height, o.parameter);
    }
};

struct DrawnShape {
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<AtlasRegion> region;
};

struct ShapeCache {
    std::map<ShapeKey, DrawnShape> shapes;
};

// A new sprite each call (callers may change its fields), sharing the drawn shape.
std::shared_ptr<Sprite> Shape(const ShapeKey& key, glm::vec4 border, const std::function<std::shared_ptr<Texture2D>()>& draw) {
    auto& shapes = Context::Current().Get<ShapeCache>().shapes;
    auto found = shapes.find(key);
    if (found == shapes.end()) {
        auto texture = draw();
        auto region = TextureAtlas::Shared().Pack(texture->Width(), texture->Height(), texture->Pixels().data());
        found = shapes.emplace(key, DrawnShape{std::move(texture), std::move(region)}).first;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(key.shape);
    // The texture is shared with the cache, so editing its pixels affects the other sprites of
    // this shape and size.
    sprite->texture = found->second.texture;
    sprite->rect = {0.0f, 0.0f, static_cast<float>(sprite->texture->Width()), static_cast<float>(sprite->texture->Height())};
    sprite->border = border;
    sprite->UsePacked(found->second.region);
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> SpriteFactory::Solid(int size) {
    int s = Side(size);
    auto sprite =
        Shape({"Solid", s, s, 0.0f}, glm::vec4(0.0f), [&] { return std::make_shared<Texture2D>(s, s, Color::White()); });
    sprite->solidInside = true;
    return sprite;
}

std::shared_ptr<Sprite> SpriteFactory::RoundedRect(int width, int height, float radius) {
    int w = Side(width), h = Side(height);
    float r = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min(w, h) * 0.5f);
    glm::vec2 half(w * 0.5f, h * 0.5f);
    float b = std::ceil(r);
    auto sprite = Shape({"RoundedRect", w, h, r}, glm::vec4(b, b, b, b),
                        [&] { return Paint(w, h, [&](glm::vec2 p) { return RoundedBoxDistance(p - half, half, r); }); });
    sprite->solidInside = true;  // the corners' curves lie wholly in the border
    return sprite;
}

std::shared_ptr<Sprite> SpriteFactory::Circle(int diameter) {
    int d = Side(diameter);
    float radius = d * 0.5f;
    return Shape({"Circle", d, d, 0.0f}, glm::vec4(0.0f),
                 [&] { return Paint(d, d, [&](glm::vec2 p) { return glm::length(p - glm::vec2(radius)) - radius; }); });
}

std::shared_ptr<Sprite> SpriteFactory::Ring(int diameter, float thickness) {
    int d = Side(diameter);
    float radius = d * 0.5f;
    float t = std::clamp(std::isfinite(thickness) ? thickness : 1.0f, 1.0f, radius);
    return Shape({"Ring", d, d, t}, glm::vec4(0.0f), [&] {
        return Paint(d, d, [&](glm::vec2 p) {
            // Distance to the middle line of the band, less half its width: diameter 20 and
            // thickness 4 put that line at 8, so the ring covers 6 to 10 from the centre.
            return std::abs(glm::length(p - glm::vec2(radius)) - (radius - t * 0.5f)) - t * 0.5f;
        });
    });
}

std::shared_ptr<Sprite> SpriteFactory::CheckMark(int size) {
    int s = Side(size);
    float f = static_cast<float>(s);
    // The floor keeps strokes at least 1.5 pixels wide: size 8 would give 0.56, so 0.75 is used.
    float half = std::max(f * 0.07f, 0.75f);
    // Texture rows go down: the short stroke ends low, the long one rises to the top right.
    glm::vec2 a(f * 0.18f, f * 0.52f), b(f * 0.42f, f * 0.76f), c(f * 0.84f, f * 0.24f);
    return Shape({"CheckMark", s, s, 0.0f}, glm::vec4(0.0f), [&] {
        return Paint(s, s, [&](glm::vec2 p) { return std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c)) - half; });
    });
}

std::shared_ptr<Sprite> SpriteFactory::Cross(int size) {
    int s = Side(size);
    float f = static_cast<float>(s);
    float half = std::max(f * 0.07f, 0.75f);
    glm::vec2 a(f * 0.2f), b(f * 0.8f), c(f * 0.2f, f * 0.8f), d(f * 0.8f, f * 0.2f);
    return Shape({"Cross", s, s, 0.0f}, glm::vec4(0.0f), [&] {
        // Taking the smaller distance merges the two diagonals into one shape, with no seam where
        // they meet.
        return Paint(s, s, [&](glm::vec2 p) { return std::min(SegmentDistance(p, a, b), SegmentDistance(p, c, d)) - half; });
    });
}

std::shared_ptr<Sprite> SpriteFactory::Triangle(int size) {
    int s = Side(size);
    float f = static_cast<float>(s);
    glm::vec2 a(f * 0.2f, f * 0.1f), b(f * 0.9f, f * 0.5f), c(f * 0.2f, f * 0.9f);
    return Shape({"Triangle", s, s, 0.0f}, glm::vec4(0.0f), [&] {
        return Paint(s, s, [&](glm::vec2 p) {
            // Inside when on the inner side of all three edges; the distance is to the nearest edge.
            auto side = [&](glm::vec2 e0, glm::vec2 e1) {
                glm::vec2 e = e1 - e0;
                // Signed distance from the edge line, positive on the inner side only while a, b
                // and c keep this order; reversing them would swap inside and outside.
                return (e.x * (p.y - e0.y) - e.y * (p.x - e0.x)) / glm::length(e);
            };
            return -std::min({side(a, b), side(b, c), side(c, a)});
        });
    });
}

}  // namespace engine::UI
