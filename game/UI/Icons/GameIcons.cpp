/*
 * Draws 64 by 64 icons in code and keeps each one for the current context under its name.
 * GameIcons::Get looks in IconCache and on a miss calls Draw, which picks a drawing function by
 * exact name or prefix. That function paints shapes from back to front on a Painter, later ones
 * overwriting earlier ones, and ends with Done, which makes the sprite. Flags and maps vary by a
 * hash of the name, so a new country needs no new code here.
 */
#include "game/UI/Icons/GameIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/Core/Context.h"
#include "engine/Render/Texture2D.h"

using engine::Color;
using engine::Texture2D;
using engine::UI::Sprite;

namespace {

// Lives in the engine context and shares ownership of its sprites; nothing here removes an entry.
struct IconCache {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};

// Searching backwards from position 0 can only match at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A square of clear pixels with a few drawing operations; rows run top to bottom.
class Painter {
public:
    explicit Painter(int size, Color fill = Color::Clear()) : texture(std::make_shared<Texture2D>(size, size, fill)), size(size) {}

    // x1 and y1 are exclusive: 28 to 36 paints eight columns. Clipping to the square lets callers
    // pass edges beyond it.
    void Box(int x0, int y0, int x1, int y1, Color c) {
        for (int y = std::max(0, y0); y < std::min(size, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(size, x1); ++x) texture->SetPixel(x, y, c);
    }
    // Tests pixel centres, so a shape centred on 32 comes out symmetric: columns 31 and 32 are
    // tested at 31.5 and 32.5.
    void Where(const std::function<bool(float, float)>& inside, Color c) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) texture->SetPixel(x, y, c);
    }
    void Disc(float cx, float cy, float r, Color c) {
        Where([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }, c);
    }
    // The thickness goes inwards from r: radius 9 with thickness 3 paints distances between 6 and
    // 9.
    void Ring(float cx, float cy, float r, float thickness, Color c) {
        Where([=](float x, float y) {
            float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            return d < r && d > r - thickness;
        }, c);
    }
    // Call it last, once all shapes are painted. The border is the same on all four sides.
    std::shared_ptr<Sprite> Done(const std::string& name, float border = 0.0f) {
        texture->Apply();
        return Sprite::Create(name, texture, glm::vec4(border));
    }

private:
    std::shared_ptr<Texture2D> texture;
    int size;
};

constexpr int S = 64;

std::shared_ptr<Sprite> Contraband(const std::string& name) {
    Painter p(S);
    if (name == "icon_contraband_cash") {
        const Color note{0.35f, 0.68f, 0.35f, 1}, dark{0.16f, 0.4f, 0.18f, 1};
        p.Box(6, 18, 58, 46, dark);
        p.Box(8, 20, 56, 44, note);
        p.Ring(32, 32, 9, 3, dark);
        p.Box(12, 24, 16, 28, dark);
        p.Box(48, 36, 52, 40, dark);
    } else if (name == "icon_contraband_alcohol") {
        const Color glass{0.3f, 0.55f, 0.3f, 1}, label{0.95f, 0.9f, 0.75f, 1}, cap{0.7f, 0.2f, 0.15f, 1};
        p.Box(28, 4, 36, 10, cap);
        p.Box(28, 10, 36, 24, glass);
        // The half width grows from about 6.5 at the top row to 12 from row 30 on, which gives the
        // bottle its shoulders under the neck.
        p.Where([](float x, float y) { return y >= 24 && y < 60 && std::abs(x - 32) < 12 - std::max(0.0f, 30 - y); }, glass);
        p.Box(22, 36, 42, 48, label);
    } else if (name == "icon_contraband_tobacco") {
        const Color pack{0.85f, 0.75f, 0.55f, 1}, band{0.7f, 0.2f, 0.15f, 1}, tip{0.9f, 0.55f, 0.2f, 1};
        // The cigarettes reach down to row 22 and the pack starts at row 20, so the pack has to be
        // painted after them to hide their ends.
        p.Box(16, 8, 24, 22, Color::White());
        p.Box(16, 8, 24, 12, tip);
        p.Box(28, 4, 36, 22, Color::White());
        p.Box(28, 4, 36, 8, tip);
        p.Box(40, 8, 48, 22, Color::White());
        p.Box(40, 8, 48, 12, tip);
        p.Box(12, 20, 52, 60, pack);
        p.Box(12, 32, 52, 42, band);
    } else if (name == "icon_contraband_drugs") {
        const Color bag{0.92f, 0.92f, 0.96f, 1}, tie{0.8f, 0.2f, 0.6f, 1}, powder{0.8f, 0.8f, 0.86f, 1};
        // The bag widens from a half width of 8 at the tie to nearly 28 at the bottom. At row 46
        // it is already about 22, so the powder, 18 to either side, stays inside it.
        p.Where([](float x, float y) { return y > 14 && std::abs(x - 32) < 8 + (y - 14) * 0.45f && y < 58; }, bag);
        p.Box(14, 46, 50, 58, powder);
        p.Box(24, 10, 40, 16, tie);
    } else {
        const Color wood{0.7f, 0.5f, 0.28f, 1}, edge{0.4f, 0.27f, 0.14f, 1};
        p.Box(8, 8, 56, 56, edge);
        p.Box(13, 13, 51, 51, wood);
    }
    return p.Done(name);
}

// A head and shoulders; behind bars when occupied, a faint outline when empty.
std::shared_ptr<Sprite> Inmate(const std::string& name, bool occupied) {
    Painter p(S, Color{0.22f, 0.24f, 0.28f, 1});
    const Color figure = occupied ? Color{0.95f, 0.6f, 0.2f, 1} : Color{0.4f, 0.43f, 0.5f, 1};
    p.Disc(32, 22, 10, figure);
    p.Where([](float x, float y) { return y > 36 && (x - 32) * (x - 32) + (y - 60) * (y - 60) < 22 * 22; }, figure);
    if (occupied)
        for (int x = 8; x < S; x += 12) p.Box(x, 0, x + 3, S, Color{0.1f, 0.1f, 0.12f, 1});
    return p.Done(name);
}

std::shared_ptr<Sprite> Lock(const std::string& name) {
    Painter p(S);
    const Color steel{0.7f, 0.72f, 0.78f, 1}, body{0.85f, 0.65f, 0.2f, 1};
    // A full ring; the body painted next covers everything from row 28 down and leaves only the
    // arch as the shackle.
    p.Ring(32, 26, 14, 5, steel);
    p.Box(14, 28, 50, 58, body);
    p.Disc(32, 40, 4, Color::Black());
    p.Box(30, 40, 34, 50, Color::Black());
    return p.Done(name);
}

// A slot's rounded plate; the selected one has a gold rim.
std::shared_ptr<Sprite> SlotPlate(const std::string& name, bool selected) {
    Painter p(S);
    const Color rim = selected ? Color{0.97f, 0.8f, 0.15f, 1} : Color{0.45f, 0.48f, 0.55f, 1};
    const float width = selected ? 7.0f : 3.0f;
    // Returns a test for Where. dx and dy measure how far a point lies beyond the corner centres
    // and are 0 along the straight sides, so only the corners are cut by the circle. With inset 0
    // the radius is 12: the corner pixel at (0.5, 0.5) has dx = dy = 11.5, and 264.5 is not below
    // 144, so it stays clear.
    auto rounded = [](float inset) {
        return [inset](float x, float y) {
            const float r = 12.0f - inset * 0.5f;
            float dx = std::max({inset + r - x, 0.0f, x - (S - inset - r)});
            float dy = std::max({inset + r - y, 0.0f, y - (S - inset - r)});
            return x > inset && y > inset && x < S - inset && y < S - inset && dx * dx + dy * dy < r * r;
        };
    };
    // The whole plate is painted in the rim colour first; the smaller face over it leaves a rim as
    // wide as the inset.
    p.Where(rounded(0), rim);
    p.Where(rounded(width), Color{0.9f, 0.9f, 0.92f, 1});
    // The 16 pixel border is wider than the 12 pixel corner radius, so each rounded corner lies
    // wholly within it.
    return p.Done(name, 16.0f);
}

std::shared_ptr<Sprite> Currency(const std::string& name) {
    Painter p(S);
    if (name == "currency_money") {
        p.Disc(32, 32, 28, Color{0.75f, 0.55f, 0.1f, 1});
        p.Disc(32, 32, 23, Color{0.97f, 0.8f, 0.15f, 1});
        p.Box(29, 16, 35, 48, Color{0.75f, 0.55f, 0.1f, 1});
        p.Box(22, 22, 42, 27, Color{0.75f, 0.55f, 0.1f, 1});
        p.Box(22, 37, 42, 42, Color{0.75f, 0.55f, 0.1f, 1});
    } else if (name == "currency_premium") {
        // Scaled distances that sum to less than 1 form a diamond, here 52 wide and 56 high; the
        // smaller one on top is its highlight.
        p.Where([](float x, float y) { return std::abs(x - 32) / 26 + std::abs(y - 32) / 28 < 1; }, Color{0.3f, 0.6f, 0.9f, 1});
        p.Where([](float x, float y) { return std::abs(x - 32) / 16 + std::abs(y - 30) / 18 < 1; }, Color{0.6f, 0.9f, 1, 1});
    } else {
        p.Where([](float x, float y) {
            float dx = x - 32, dy = y - 34;
            float angle = std::atan2(dy, dx);
            float r = std::sqrt(dx * dx + dy * dy);
            // |cos| peaks every 180 degrees and the angle is multiplied by 2.5, so a full turn
            // gives five points. The radius runs from 14 between them to 28 at the tips, and the
            // cube makes the tips narrower.
            return r < 14 + 14 * std::pow(std::abs(std::cos(angle * 2.5f + 1.5708f * 0.2f)), 3.0f);
        }, Color{0.45f, 0.85f, 0.4f, 1});
    }
    return p.Done(name);
}

uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a: the same picture for a name on every run
    // Reading bytes as unsigned keeps those above 127 from being sign-extended into the hash. The
    // multiplication wraps at 32 bits by design of the hash.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Takes three 4-bit groups of the hash, starting at bit shift, and maps 0..15 to 0.15..0.95, so no
// channel is fully dark or fully bright. The shift must not exceed 20, or the last group runs off
// the top of the hash.
Color Shade(uint32_t h, int shift) {
    auto channel = [&](int at) { return 0.15f + 0.8f * static_cast<float>((h >> (shift + at)) & 0xFu) / 15.0f; };
    return {channel(0), channel(4), channel(8), 1};
}

// Three bands in the country's own colours, a disc on the middle one.
std::shared_ptr<Sprite> Flag(const std::string& name) {
    const uint32_t h = Hash(name);
    Painter p(S);
    p.Box(0, 10, S, 25, Shade(h, 0));
    // Shifts 4 apart share bits, so this band's red equals the top band's green. The disc's bits,
    // from 16 up, are its own.
    p.Box(0, 25, S, 40, Shade(h, 4));
    p.Box(0, 40, S, 55, Shade(h, 8));
    p.Disc(32, 32, 5, Shade(h, 16));
    return p.Done(name);
}

// The country's outline: a wobbly blob on sea blue, with a dot for the border crossing.
std::shared_ptr<Sprite> Map(const std::string& name) {
    const uint32_t h = Hash(name);
    Painter p(S, Color{0.55f, 0.72f, 0.85f, 1});
    // a is 2, 3 or 4 and has to be a whole number: the angle jumps from pi to -pi on the left
    // side, and a fraction would leave a step in the coast there.
    const float a = 2.0f + static_cast<float>(h % 3u), b = static_cast<float>((h >> 3) % 7u);
    p.Where([=](float x, float y) {
        float dx = x - 32, dy = y - 32;
        float r = std::sqrt(dx * dx + dy * dy), angle = std::atan2(dy, dx);
        // The waves add at most 8 either way, so the radius stays between 14 and 30 and the land
        // fits the square.
        return r < 22 + 5 * std::sin(angle * a + b) + 3 * std::cos(angle * (a + 2));
    }, Color{0.55f, 0.75f, 0.45f, 1});
    p.Disc(48, 32, 4, Color{0.8f, 0.2f, 0.2f, 1});
    return p.Done(name);
}

// Wooden shelves for the warehouse, grey bricks for the prison.
std::shared_ptr<Sprite> Background(const std::string& name) {
    const bool prison = name == "bg_prison";
    Painter p(S, prison ? Color{0.3f, 0.31f, 0.34f, 1} : Color{0.36f, 0.27f, 0.18f, 1});
    const Color line = prison ? Color{0.22f, 0.23f, 0.26f, 1} : Color{0.28f, 0.2f, 0.13f, 1};
    for (int y = 0; y < S; y += 16) {
        p.Box(0, y, S, y + 2, line);
        // Odd rows shift by half a brick: row 0 has its joints at 0 and 32, the next at 16 and 48.
        const int shift = prison && (y / 16) % 2 ? 16 : 0;
        if (prison)
            for (int x = shift; x < S; x += 32) p.Box(x, y, x + 2, y + 16, line);
    }
    return p.Done(name);
}

// The names and prefixes don't overlap, so the order of the tests doesn't matter; a new prefix has
// to keep it that way.
std::shared_ptr<Sprite> Draw(const std::string& name) {
    if (StartsWith(name, "icon_contraband_")) return Contraband(name);
    if (name == "inmate_empty" || name == "inmate_occupied") return Inmate(name, name == "inmate_occupied");
    if (name == "slot_locked") return Lock(name);
    if (name == "slot_normal" || name == "slot_selected") return SlotPlate(name, name == "slot_selected");
    if (StartsWith(name, "currency_")) return Currency(name);
    if (StartsWith(name, "bg_")) return Background(name);
    if (StartsWith(name, "flag_")) return Flag(name);
    if (StartsWith(name, "map_")) return Map(name);
    return Contraband(name);  // an unknown name still shows something
}

}  // namespace

std::shared_ptr<const Sprite> GameIcons::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cache = engine::Context::Current().Get<IconCache>().sprites;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    std::shared_ptr<const Sprite> sprite = Draw(name);
    // Unknown names are stored too, each with its own crate, so they are drawn only once per
    // context.
    cache.emplace(name, sprite);
    return sprite;
}
