#pragma once
// RawImage: any texture (a Texture2D or a camera's RenderTexture) drawn in the rect.
#include <memory>

#include "engine/Render/Texture.h"
#include "engine/UI/Graphic.h"

namespace engine::UI {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;  // null: a plain colour
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};     // the part of the texture shown, (x, y) its top-left

    void SetNativeSize();  // the rect takes the texture's pixel size

protected:
    void PopulateMesh(UiMeshBuilder& builder) const override;
    bool MeshInputsChanged() const override;

private:
    mutable const Texture* lastTexture = nullptr;
    mutable Rect lastUvRect;
};

}  // namespace engine::UI
