#pragma once
// RectTransform: the Transform of a UI object, a rectangle placed inside its parent's rectangle.
//
// UI space is y up. The anchors are fractions of the parent rect (0,0 its bottom-left, 1,1 its
// top-right); with equal anchors the rect has the size sizeDelta, with spread anchors it is the
// anchored span plus sizeDelta. The pivot (a fraction of this rect) sits at the anchor reference
// point plus anchoredPosition. localPosition.x/y are derived from these and ignored; z, rotation
// and scale still apply. A RectTransform with no RectTransform parent is placed in a zero rect
// at the origin (the Canvas sizes its own root).
#include <array>

#include <glm/vec2.hpp>

#include "engine/Scene/Transform.h"
#include "engine/UI/Rect.h"

namespace engine::UI {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // --- Geometry ---------------------------------------------------------------------------
    Rect rect() const;                 // in local space, the pivot at (0, 0)
    glm::vec2 size() const;            // rect().size()
    RectTransform* parentRect() const;  // null when the parent is not a UI rect
    std::array<glm::vec3, 4> GetLocalCorners() const;  // bottom-left, top-left, top-right, bottom-right
    std::array<glm::vec3, 4> GetWorldCorners() const;  // the same, in world (canvas screen) space
    Rect WorldRect() const;            // bounds of the world corners
    bool ContainsWorldPoint(glm::vec2 world) const;  // the point inside the (possibly rotated) rect

    // --- Editing ----------------------------------------------------------------------------
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);  // keeps anchors and pivot
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void Stretch();  // fill the parent: anchors 0..1, no offsets
    // Edges relative to the anchors: offsetMin the bottom-left corner, offsetMax the top-right.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsets(glm::vec2 min, glm::vec2 max);

    // Moving in world space (also re-parenting with worldPositionStays) moves anchoredPosition.
    void SetPosition(const glm::vec3& world) override;
    glm::mat4 LocalMatrix() const override;

    // The same geometry given the parent's rect (null: no UI parent), for walks from a root
    // down that know it already: each rect is then worked out once, not once per descendant.
    Rect RectIn(const Rect* parent) const;
    glm::mat4 LocalMatrixIn(const Rect* parent) const;

protected:
    bool LocalMatrixFromLocalValues() const override { return false; }

private:
    Rect RectIn(const Rect* parent, const Canvas* driving) const;
    const Rect* ParentRectInto(Rect& out) const;  // &out holding the parent's rect, or null
    glm::vec2 AnchorOrigin() const;  // where the pivot sits with no anchored offset, parent space
    glm::vec2 AnchorOrigin(const Rect* parent) const;
};

}  // namespace engine::UI
