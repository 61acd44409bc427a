/*
 * Draws a texture region as a single quad over the object's rect, and reports when the texture or
 * region differs from the last one seen.
 */
#include "engine/UI/RawImage.h"

#include "engine/UI/RectTransform.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, static_cast<float>(texture->Width()));
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, static_cast<float>(texture->Height()));
}

bool RawImage::MeshInputsChanged() const {
    if (texture.get() == lastTexture && uvRect == lastUvRect) return false;
    // Answering true also records the new inputs, so the next call answers false unless something
    // changed again.
    lastTexture = texture.get();
    lastUvRect = uvRect;
    return true;
}

void RawImage::PopulateMesh(UiMeshBuilder& builder) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    builder.AddRect(r.min(), r.max(), uvRect.min(), uvRect.max(), DrawColor(), texture);
}

}  // namespace engine::UI
