#pragma once
// AnimationDef: one target of a SimpleTween2 and the start and end values it is played between.
//
// The values are layout data filled by the builder that makes the owning component (or by
// Setup and PrepareAnim from the target's current state); at run time AnimationStep only
// interpolates between them. A flag whose reference is missing is skipped.
#include <glm/vec3.hpp>

#include "game/Tween/AnimationTarget.h"
#include "game/Tween/Easings.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

enum class MoveType : int { From = 0, To = 1 };
enum class TransformType : int { Local = 0, Global = 1 };

class AnimationDef {
public:
    AnimationTarget animationFlags = AnimationTarget::None;  // None: skipped by every step
    engine::Ref<engine::SceneObject> targetObject;
    Easings::Functions innerEase = Easings::Functions::Linear;  // on top of the tween's curve
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::UI::RectTransform> rectTransform;
    engine::Ref<engine::UI::CanvasGroup> canvasGroup;
    engine::Ref<engine::UI::Graphic> graphic;
    MoveType moveType = MoveType::From;
    TransformType transformType = TransformType::Local;  // Move: world position when Global
    bool moveRelative = false;
    bool rotationRelative = false;
    bool scaleRelative = false;
    bool alphaRelative = false;
    glm::vec3 moveValue{0.0f};  // AnchoredMove uses x and y
    glm::vec3 moveFrom{0.0f};
    glm::vec3 moveTo{0.0f};
    glm::vec3 eulerValue{0.0f};  // degrees
    glm::vec3 eulerFrom{0.0f};
    glm::vec3 eulerTo{0.0f};
    glm::vec3 scaleValue{0.0f};
    glm::vec3 scaleFrom{0.0f};
    glm::vec3 scaleTo{0.0f};
    float alphaValue = 0.0f;
    float alphaFrom = 0.0f;
    float alphaTo = 0.0f;

    // Applies progress p (after the tween's curve) to every flagged target, unclamped.
    void AnimationStep(float p);

    // Layout-time preparation: fill the references from targetObject, then capture the current
    // values as start values and derive the end values.
    void Setup();
    void PrepareAnim();

    // The field names, in declaration order, for tooling that edits definitions by name.
    struct Props {
        static constexpr const char* animationFlags = "animationFlags";
        static constexpr const char* targetObject = "targetObject";
        static constexpr const char* innerEase = "innerEase";
        static constexpr const char* transform = "transform";
        static constexpr const char* rectTransform = "rectTransform";
        static constexpr const char* canvasGroup = "canvasGroup";
        static constexpr const char* graphic = "graphic";
        static constexpr const char* moveType = "moveType";
        static constexpr const char* transformType = "transformType";
        static constexpr const char* moveRelative = "moveRelative";
        static constexpr const char* rotationRelative = "rotationRelative";
        static constexpr const char* scaleRelative = "scaleRelative";
        static constexpr const char* alphaRelative = "alphaRelative";
        static constexpr const char* moveValue = "moveValue";
        static constexpr const char* moveFrom = "moveFrom";
        static constexpr const char* moveTo = "moveTo";
        static constexpr const char* eulerValue = "eulerValue";
        static constexpr const char* eulerFrom = "eulerFrom";
        static constexpr const char* eulerTo = "eulerTo";
        static constexpr const char* scaleValue = "scaleValue";
        static constexpr const char* scaleFrom = "scaleFrom";
        static constexpr const char* scaleTo = "scaleTo";
        static constexpr const char* alphaValue = "alphaValue";
        static constexpr const char* alphaFrom = "alphaFrom";
        static constexpr const char* alphaTo = "alphaTo";
    };

private:
    bool Has(AnimationTarget flag) const { return HasFlag(animationFlags, flag); }
};
