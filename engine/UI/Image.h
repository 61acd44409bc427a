#pragma once
// Image: a sprite (or a plain colour without one) drawn in the rect.
//
// Simple stretches the sprite over the rect; Sliced keeps the sprite's border unstretched;
// Filled draws only the fillAmount part: a horizontal or vertical band from the fill origin, or a
// radial sweep around the centre (clockwise from the origin when fillClockwise).
#include <memory>

#include "engine/UI/Graphic.h"
#include "engine/UI/Sprite.h"

namespace engine::UI {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1, clamped when drawn
    int fillOrigin = 0;
    bool fillClockwise = true;

    void SetNativeSize();  // the rect takes the sprite's size (no sprite: unchanged)

protected:
    void PopulateMesh(UiMeshBuilder& builder) const override;
    bool MeshInputsChanged() const override;

private:
    struct Inputs {
        const Sprite* sprite = nullptr;
        const Texture* texture = nullptr;
        uint32_t textureVersion = 0;
        Rect spriteRect;
        glm::vec4 border{0.0f};
        float pixelsPerUnit = 0.0f;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        float fillAmount = 0.0f;
        int fillOrigin = 0;
        bool fillClockwise = true;
        bool operator==(const Inputs&) const = default;
    };
    mutable Inputs last;

    void PopulateSimple(UiMeshBuilder& builder, const Rect& r) const;
    void PopulateSliced(UiMeshBuilder& builder, const Rect& r) const;
    void PopulateFilled(UiMeshBuilder& builder, const Rect& r) const;
    void PopulateRadial(UiMeshBuilder& builder, const Rect& r, float amount) const;
};

}  // namespace engine::UI
