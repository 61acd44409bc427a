#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/UI/RectTransform.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// NaN and both infinities become 0, so a broken fill amount draws nothing.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Maps local points of the rect to the sprite's uv region (v runs down, local y up).
struct UvMap {
    Rect rect;
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};

    glm::vec2 operator()(glm::vec2 p) const {
        float fx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
        float fy = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
        // The v axis is flipped: with uvMin.y 0.2 and uvMax.y 0.6, the rect's bottom edge gets v
        // 0.6, its top edge 0.2, and a point a quarter of the way up 0.5.
        return {uvMin.x + (uvMax.x - uvMin.x) * fx, uvMax.y - (uvMax.y - uvMin.y) * fy};
    }
};

// The sprite's region as drawn: in its atlas page when packed, else in its texture.
glm::vec2 DrawUvMin(const Sprite* sprite) {
    return sprite && sprite->texture ? sprite->DrawUv({sprite->rect.x, sprite->rect.y}) : glm::vec2(0.0f);
}
glm::vec2 DrawUvMax(const Sprite* sprite) {
    return sprite && sprite->texture ? sprite->DrawUv({sprite->rect.xMax(), sprite->rect.yMax()}) : glm::vec2(1.0f);
}

UvMap MapFor(const Sprite* sprite, const Rect& r) { return UvMap{r, DrawUvMin(sprite), DrawUvMax(sprite)}; }

std::shared_ptr<const Texture> TextureOf(const Sprite* sprite) { return sprite ? sprite->DrawTexture() : nullptr; }

// A rect whose texels are all opaque may hide what is under it; the builder says whether it does.
void AddRect(UiMeshBuilder& builder, bool solid, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
             Color color, std::shared_ptr<const Texture> texture) {
    if (solid) {
        builder.AddSolidRect(min, max, uvMin, uvMax, color, std::move(texture));
    } else {
        builder.AddRect(min, max, uvMin, uvMax, color, std::move(texture));
    }
}

// Negative angles wrap upward: -pi/2 gives floor(-0.25) = -1, so the result is 3 pi/2.
float FloorAngle(float a) { return a - TwoPi * std::floor(a / TwoPi); }  // into [0, 2 pi)

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    glm::vec2 native = sprite->NativeSize();
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, native.x);
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, native.y);
}

bool Image::MeshInputsChanged() const {
    Inputs now;
    if (const Sprite* s = sprite.get()) {
        now.sprite = s;
        now.texture = s->texture.get();
        // The version is compared besides the address, so a new version of the same texture also
        // rebuilds the quads.
        now.textureVersion = s->texture ? s->texture->Version() : 0;
        now.spriteRect = s->rect;
        now.border = s->border;
        now.pixelsPerUnit = s->pixelsPerUnit;
    }
    now.type = type;
    now.fillMethod = fillMethod;
    now.fillAmount = fillAmount;
    now.fillOrigin = fillOrigin;
    now.fillClockwise = fillClockwise;
    // A NaN fill never equals itself; it draws nothing either way.
    if (now == last) return false;
    last = now;
    return true;
}

void Image::PopulateMesh(UiMeshBuilder& builder) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // An empty or inverted rect adds nothing, which also spares the code below from dividing by a
    // zero size.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    switch (type) {
        case ImageType::Simple: PopulateSimple(builder, r); break;
        case ImageType::Sliced: PopulateSliced(builder, r); break;
        case ImageType::Filled: PopulateFilled(builder, r); break;
    }
}

void Image::PopulateSimple(UiMeshBuilder& builder, const Rect& r) const {
    const Sprite* s = sprite.get();
    const bool solid = !s || !s->texture || (s->solidInside && s->border == glm::vec4(0.0f));
    AddRect(builder, solid, r.min(), r.max(), DrawUvMin(s), DrawUvMax(s), DrawColor(), TextureOf(s));
}

void Image::PopulateSliced(UiMeshBuilder& builder, const Rect& r) const {
    if (!sprite || sprite->border == glm::vec4(0.0f) || !sprite->texture) return PopulateSimple(builder, r);
    // Border in UI units, shrunk evenly when the rect is smaller than both borders together.
    glm::vec4 b = sprite->border / sprite->unitScale();  // left, bottom, right, top
    float sx = std::min(1.0f, r.width / std::max(b.x + b.z, 1e-6f));
    float sy = std::min(1.0f, r.height / std::max(b.y + b.w, 1e-6f));
    float xs[4] = {r.x, r.x + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
    float ys[4] = {r.y, r.y + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
    const Rect& s = sprite->rect;  // texture pixels, y down
    glm::vec2 lo = sprite->DrawUv({s.x + sprite->border.x, s.yMax() - sprite->border.y});
    glm::vec2 hi = sprite->DrawUv({s.xMax() - sprite->border.z, s.y + sprite->border.w});
    glm::vec2 outerLo = sprite->DrawUv({s.x, s.yMax()}), outerHi = sprite->DrawUv({s.xMax(), s.y});
    float us[4] = {outerLo.x, lo.x, hi.x, outerHi.x};
    float vs[4] = {outerLo.y, lo.y, hi.y, outerHi.y};
    auto texture = sprite->DrawTexture();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const bool middle = i == 1 && j == 1;  // the border holds the corners' curves
            AddRect(builder, middle && sprite->solidInside, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]},
                    {us[i + 1], vs[j]}, DrawColor(), texture);
        }
    }
}

void Image::PopulateFilled(UiMeshBuilder& builder, const Rect& r) const {
    float amount = Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) return PopulateRadial(builder, r, amount);
    glm::vec2 lo = r.min(), hi = r.max();
    if (fillMethod == FillMethod::Horizontal) {
        // Origin 1 keeps the right edge and moves the left: a rect 200 wide at 0.25 leaves the
        // last 50 units.
        if (fillOrigin == 1) lo.x = hi.x - r.width * amount;
        else hi.x = lo.x + r.width * amount;
    } else {
        if (fillOrigin == 1) lo.y = hi.y - r.height * amount;
        else hi.y = lo.y + r.height * amount;
    }
    // Mapped over the full rect r, not the cut band, so the visible part keeps its place in the
    // sprite.
    UvMap uv = MapFor(sprite.get(), r);
    builder.AddQuad({glm::vec2(lo.x, lo.y), glm::vec2(lo.x, hi.y), glm::vec2(hi.x, hi.y), glm::vec2(hi.x, lo.y)},
                    {uv({lo.x, lo.y}), uv({lo.x, hi.y}), uv({hi.x, hi.y}), uv({hi.x, lo.y})}, DrawColor(),
                    TextureOf(sprite.get()));
}

void Image::PopulateRadial(UiMeshBuilder& builder, const Rect& r, float amount) const {
    glm::vec2 c = r.center();
    glm::vec2 half = r.size() * 0.5f;
    // Origin directions: bottom, right, top, left.
    const float origins[4] = {-0.5f * std::numbers::pi_v<float>, 0.0f, 0.5f * std::numbers::pi_v<float>,
                              std::numbers::pi_v<float>};
    // An origin out of range takes the nearest valid one, so 7 acts as 3, left.
    float start = origins[std::clamp(fillOrigin, 0, 3)];
    // Local y points up, so growing angles turn counter-clockwise and a clockwise fill subtracts.
    float direction = fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * TwoPi;

    // Where a ray from the centre leaves the rect.
    auto edge = [&](float angle) {
        glm::vec2 d(std::cos(angle), std::sin(angle));
        // The ray leaves through whichever side it reaches first, hence the smaller distance. An
        // axis the ray barely moves along counts as infinitely far: for half sizes 50 by 25 at
        // angle 0, tx is 50 and the point lies 50 right of the centre.
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return c + d * std::min(tx, ty);
    };
    // The boundary is straight between corners, so the fan needs only the corners in the sweep.
    float a = std::atan2(half.y, half.x);
    std::vector<float> offsets{0.0f};
    for (float corner : {a, std::numbers::pi_v<float> - a, std::numbers::pi_v<float> + a, TwoPi - a}) {
        // Distance of the corner from the start, measured in the fill direction. For a square
        // filled clockwise from the bottom, the bottom left corner at 5 pi/4 has offset pi/4. At
        // amount 0.25 the sweep is pi/2, so only that corner is kept and the fan has two
        // triangles.
        float offset = FloorAngle(direction * (corner - start));
        if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
    }
    // The corners are listed counter-clockwise from angle 0, which is not the order in which the
    // sweep meets them.
    std::sort(offsets.begin(), offsets.end());
    // Every kept offset is below the sweep, so adding it last keeps the list sorted.
    offsets.push_back(sweep);

    UvMap uv = MapFor(sprite.get(), r);
    auto texture = TextureOf(sprite.get());
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        glm::vec2 p0 = edge(start + direction * offsets[i]);
        glm::vec2 p1 = edge(start + direction * offsets[i + 1]);
        builder.AddTriangle(c, p0, p1, uv(c), uv(p0), uv(p1), DrawColor(), texture);
    }
}

}  // namespace engine::UI
