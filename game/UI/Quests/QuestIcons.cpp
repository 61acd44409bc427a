#include "game/UI/Quests/QuestIcons.h"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/Core/Context.h"
#include "engine/Render/Texture2D.h"

using engine::Color;
using engine::UI::Sprite;

namespace {

// Held by the engine context, so sprites are shared by all callers within that context.
struct IconCache {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};

constexpr int S = 96;
constexpr float C = S * 0.5f;

// Pixel tests in a centred frame: x to the right, y up, both in -1 .. 1.
using Shape = std::function<bool(float x, float y)>;

bool Disc(float x, float y, float r) { return x * x + y * y <= r * r; }
bool Box(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
// Finds the point of the line a-b nearest to (x, y) and compares its distance with width. Clamping
// t to 0 .. 1 rounds the ends. Width is the radius, so 0.12 draws a stroke 0.24 thick.
bool Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float dx = bx - ax, dy = by - ay;
    float t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    const float px = ax + t * dx - x, py = ay + t * dy - y;
    return px * px + py * py <= width * width;
}
// The edge radius swings with five times the angle, giving five points, the first straight up
// (1.5708 is a quarter turn). It runs from r at the tips to 0.24 r in the notches: 0.62 and about
// 0.15 for the glyph below.
bool Star(float x, float y, float r) {
    const float angle = std::atan2(y, x), radius = std::sqrt(x * x + y * y);
    const float edge = r * (0.62f + 0.38f * std::cos(5.0f * (angle - 1.5708f)));
    return radius <= edge;
}

Shape Glyph(const std::string& name) {
    if (name == "quest_perfect") return [](float x, float y) { return Star(x, y, 0.62f); };
    if (name == "quest_letin")  // a raised barrier
        return [](float x, float y) {
            return Box(x, y, -0.5f, -0.5f, 0.5f, -0.4f) || Box(x, y, -0.44f, -0.45f, -0.28f, 0.15f) ||
                   Segment(x, y, -0.36f, 0.05f, 0.4f, 0.55f, 0.09f);
        };
    if (name == "quest_good")
        return [](float x, float y) { return Segment(x, y, -0.45f, 0.0f, -0.12f, -0.35f, 0.12f) || Segment(x, y, -0.12f, -0.35f, 0.5f, 0.38f, 0.12f); };
    if (name == "quest_inspect")  // a document with lines
        return [](float x, float y) {
            return Box(x, y, -0.4f, -0.5f, 0.4f, 0.5f) && !(Box(x, y, -0.25f, -0.35f, 0.25f, 0.35f) && std::fmod(y + 2.0f, 0.22f) < 0.1f);
        };
    if (name == "quest_find")  // a magnifier
        return [](float x, float y) {
            const float r = std::sqrt((x + 0.12f) * (x + 0.12f) + (y - 0.12f) * (y - 0.12f));
            return (r <= 0.38f && r >= 0.24f) || Segment(x, y, 0.15f, -0.15f, 0.5f, -0.5f, 0.1f);
        };
    if (name == "quest_remove")  // a crowbar, for the covers broken open
        return [](float x, float y) {
            return Segment(x, y, -0.42f, -0.45f, 0.22f, 0.38f, 0.09f) || Segment(x, y, 0.22f, 0.38f, 0.46f, 0.3f, 0.09f) ||
                   Segment(x, y, 0.46f, 0.3f, 0.46f, 0.12f, 0.08f);
        };
    if (name == "quest_turnback")  // a U-turn arrow
        return [](float x, float y) {
            const float r = std::sqrt(x * x + (y - 0.05f) * (y - 0.05f));
            const bool arc = y >= 0.05f && r >= 0.2f && r <= 0.38f;
            const bool legs = Box(x, y, 0.2f, -0.4f, 0.38f, 0.05f) || Box(x, y, -0.38f, -0.2f, -0.2f, 0.05f);
            const bool head = y >= -0.58f && y <= -0.2f && std::fabs(x + 0.29f) <= (y + 0.58f) * 0.75f;
            return arc || legs || head;
        };
    if (name == "quest_cargo")  // a crate
        return [](float x, float y) {
            return (Box(x, y, -0.48f, -0.42f, 0.48f, 0.42f) && !Box(x, y, -0.36f, -0.3f, 0.36f, 0.3f)) ||
                   Segment(x, y, -0.4f, -0.35f, 0.4f, 0.35f, 0.08f);
        };
    if (name == "quest_arrest")  // handcuffs
        return [](float x, float y) {
            const float left = std::sqrt((x + 0.26f) * (x + 0.26f) + (y + 0.1f) * (y + 0.1f));
            const float right = std::sqrt((x - 0.26f) * (x - 0.26f) + (y + 0.1f) * (y + 0.1f));
            return (left >= 0.17f && left <= 0.27f) || (right >= 0.17f && right <= 0.27f) ||
                   Segment(x, y, -0.12f, 0.25f, 0.12f, 0.25f, 0.06f) || Segment(x, y, -0.2f, 0.12f, -0.12f, 0.25f, 0.05f) ||
                   Segment(x, y, 0.2f, 0.12f, 0.12f, 0.25f, 0.05f);
        };
    if (name == "quest_prison")  // bars
        return [](float x, float y) {
            const bool frame = Box(x, y, -0.5f, -0.5f, 0.5f, 0.5f) && !Box(x, y, -0.4f, -0.4f, 0.4f, 0.4f);
            return frame || (Box(x, y, -0.5f, -0.5f, 0.5f, 0.5f) && std::fmod(x + 2.0f, 0.27f) < 0.09f);
        };
    if (name == "quest_sell")  // a coin
        return [](float x, float y) { return Disc(x, y, 0.55f) && !(Disc(x, y, 0.4f) && !Disc(x, y, 0.3f)); };
    if (name == "quest_level" || name.rfind("level_", 0) == 0)  // an arrow up
        return [](float x, float y) { return Box(x, y, -0.16f, -0.5f, 0.16f, 0.1f) || (y >= 0.0f && y <= 0.55f && std::fabs(x) <= 0.55f - y); };
    if (name == "quest_building")  // a house
        return [](float x, float y) { return Box(x, y, -0.38f, -0.5f, 0.38f, 0.05f) || (y >= 0.05f && y <= 0.55f && std::fabs(x) <= 0.55f - y) ; };
    if (name == "quest_tool")  // a hammer
        return [](float x, float y) { return Segment(x, y, -0.35f, -0.45f, 0.2f, 0.25f, 0.09f) || Segment(x, y, -0.05f, 0.5f, 0.5f, 0.05f, 0.16f); };
    return [](float x, float y) { return Disc(x, y, 0.3f); };
}

// Chosen separately from the glyph, so names that share a shape may differ in colour; an unlisted
// name is blue.
Color Badge(const std::string& name) {
    if (name == "quest_sell") return {0.85f, 0.65f, 0.1f, 1};
    if (name == "quest_arrest" || name == "quest_remove" || name == "quest_turnback" || name == "quest_prison")
        return {0.75f, 0.25f, 0.22f, 1};
    if (name == "quest_level" || name.rfind("level_", 0) == 0) return {0.3f, 0.6f, 0.3f, 1};
    if (name == "quest_building" || name == "quest_tool") return {0.5f, 0.4f, 0.3f, 1};
    return {0.25f, 0.45f, 0.7f, 1};
}

// A round badge in the name's colour with its glyph in white.
std::shared_ptr<const Sprite> Draw(const std::string& name) {
    const Shape glyph = Glyph(name);
    const Color badge = Badge(name);
    auto texture = std::make_shared<engine::Texture2D>(S, S, Color::Clear());
    for (int py = 0; py < S; ++py)
        for (int px = 0; px < S; ++px) {
            // Samples pixel centres: px = 0 gives x of about -0.99 and px = 95 about 0.99. The y
            // axis is flipped, so row 0 has the highest y.
            const float x = (px + 0.5f - C) / C, y = (C - py - 0.5f) / C;
            if (!Disc(x, y, 0.98f)) continue;
            const bool rim = !Disc(x, y, 0.88f);
            // Scaling the point up by 1.25 shrinks the glyph to 0.8 of its size: an edge at 0.5
            // lands at 0.4 of the badge radius. The glyph is tested first and would cover the rim.
            texture->SetPixel(px, py, glyph(x * 1.25f, y * 1.25f) ? Color::White() : rim ? Color{0.1f, 0.1f, 0.12f, 1} : badge);
        }
    texture->Apply();
    return Sprite::Create(name, texture);
}

}  // namespace

std::shared_ptr<const Sprite> QuestIcons::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cache = engine::Context::Current().Get<IconCache>().sprites;
    // A hit avoids testing all 96 x 96 pixels again and keeps the sprite the same for a name.
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    auto sprite = Draw(name);
    cache.emplace(name, sprite);
    return sprite;
}
