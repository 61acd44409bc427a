#pragma once
// AnimationTarget: what one tween definition animates. Flags combine; the gaps in the numbering
// are kept so stored values read the same.
#include <type_traits>

enum class AnimationTarget : int {
    None = 0,
    Move = 1,
    Scale = 4,
    Rotation = 8,
    AnchoredMove = 16,
    CanvasGroupAlpha = 1024,
    GraphicsAlpha = 2048,
};

constexpr AnimationTarget operator|(AnimationTarget a, AnimationTarget b) {
    using U = std::underlying_type_t<AnimationTarget>;
    return static_cast<AnimationTarget>(static_cast<U>(a) | static_cast<U>(b));
}
constexpr AnimationTarget operator&(AnimationTarget a, AnimationTarget b) {
    using U = std::underlying_type_t<AnimationTarget>;
    return static_cast<AnimationTarget>(static_cast<U>(a) & static_cast<U>(b));
}
constexpr bool HasFlag(AnimationTarget flags, AnimationTarget flag) { return (flags & flag) != AnimationTarget::None; }
