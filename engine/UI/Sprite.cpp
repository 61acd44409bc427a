#include "engine/UI/Sprite.h"

#include <cmath>

#include "engine/Render/TextureAtlas.h"

namespace engine::UI {

namespace {

std::shared_ptr<AtlasRegion> PackCopy(const Texture2D& t) {
    if (t.Format() == TextureFormat::Alpha8) return TextureAtlas::Shared().PackAlpha(t.Width(), t.Height(), t.Pixels().data());
    return TextureAtlas::Shared().Pack(t.Width(), t.Height(), t.Pixels().data());
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture2D> texture, glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    if (texture) sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->border = border;
    const Texture2D* t = sprite->texture.get();
    if (t && t->Width() <= MaxPackedSide && t->Height() <= MaxPackedSide)
        sprite->UsePacked(PackCopy(*t));
    return sprite;
}

void Sprite::UsePacked(std::shared_ptr<AtlasRegion> region) {
    packed = std::move(region);
    packedFrom = texture;
    // The region is taken to hold the texture's current pixels already, so nothing is written
    // until the version changes.
    if (packed && texture) packed->sourceVersion = texture->Version();
}

// The guard keeps NativeSize() from dividing by zero or NaN.
float Sprite::unitScale() const { return std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f; }

glm::vec2 Sprite::uvMin() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0.0f, 0.0f};
    return {rect.x / texture->Width(), rect.y / texture->Height()};
}

glm::vec2 Sprite::uvMax() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {1.0f, 1.0f};
    return {rect.xMax() / texture->Width(), rect.yMax() / texture->Height()};
}

bool Sprite::IsPacked() const {
    if (!packed || !texture) return false;
    // The atlas pages clamp and filter bilinearly.
    if (texture->wrapMode != WrapMode::Clamp || texture->filterMode != FilterMode::Bilinear) return false;
    // The same texture object it was packed from, not merely one at the same address.
    return !packedFrom.owner_before(texture) && !texture.owner_before(packedFrom);
}

void Sprite::FollowEdits() const {
    if (packed->sourceVersion == texture->Version()) return;
    const Texture2D& t = *texture;
    const AtlasRect r = packed->Rect();
    if (r.width != t.Width() || r.height != t.Height()) {
        packed = PackCopy(t);  // it grew: a region of its new size
    } else if (t.Format() == TextureFormat::Alpha8) {
        packed->WriteAlpha(t.Pixels().data());
    } else if (packed->GetTexture()->Format() == TextureFormat::Alpha8 &&
               !TextureAtlas::IsCoverage(t.Width(), t.Height(), t.Pixels().data())) {
        packed = PackCopy(t);  // it gained colour: an RGBA page holds it now
    } else {
        packed->Write(t.Pixels().data());
    }
    packed->sourceVersion = t.Version();
}

std::shared_ptr<const Texture> Sprite::DrawTexture() const {
    if (!IsPacked()) return texture;
    FollowEdits();
    return packed->GetTexture();
}

glm::vec2 Sprite::DrawUv(glm::vec2 pixel) const {
    if (IsPacked()) {
        FollowEdits();
        return packed->Uv(pixel);
    }
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0.0f, 0.0f};
    return {pixel.x / static_cast<float>(texture->Width()), pixel.y / static_cast<float>(texture->Height())};
}

}  // namespace engine::UI
