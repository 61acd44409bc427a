#include "game/Tween/Easings.h"

#include <cmath>

namespace {
constexpr float ElasticTurns = 13.0f * Easings::HALFPI;  // formed in single precision
constexpr float Overshoot = 1.70158f;
float Pow2(float x) { return std::pow(2.0f, x); }
}  // namespace

float Easings::Interpolate(float p, Functions function) {
    switch (function) {
        case Functions::Linear: return Linear(p);
        case Functions::QuadraticEaseIn: return QuadraticEaseIn(p);
        case Functions::QuadraticEaseOut: return QuadraticEaseOut(p);
        case Functions::QuadraticEaseInOut: return QuadraticEaseInOut(p);
        case Functions::CubicEaseIn: return CubicEaseIn(p);
        case Functions::CubicEaseOut: return CubicEaseOut(p);
        case Functions::CubicEaseInOut: return CubicEaseInOut(p);
        case Functions::QuarticEaseIn: return QuarticEaseIn(p);
        case Functions::QuarticEaseOut: return QuarticEaseOut(p);
        case Functions::QuarticEaseInOut: return QuarticEaseInOut(p);
        case Functions::QuinticEaseIn: return QuinticEaseIn(p);
        case Functions::QuinticEaseOut: return QuinticEaseOut(p);
        case Functions::QuinticEaseInOut: return QuinticEaseInOut(p);
        case Functions::SineEaseIn: return SineEaseIn(p);
        case Functions::SineEaseOut: return SineEaseOut(p);
        case Functions::SineEaseInOut: return SineEaseInOut(p);
        case Functions::CircularEaseIn: return CircularEaseIn(p);
        case Functions::CircularEaseOut: return CircularEaseOut(p);
        case Functions::CircularEaseInOut: return CircularEaseInOut(p);
        case Functions::ExponentialEaseIn: return ExponentialEaseIn(p);
        case Functions::ExponentialEaseOut: return ExponentialEaseOut(p);
        case Functions::ExponentialEaseInOut: return ExponentialEaseInOut(p);
        case Functions::ElasticEaseIn: return ElasticEaseIn(p);
        case Functions::ElasticEaseOut: return ElasticEaseOut(p);
        case Functions::ElasticEaseInOut: return ElasticEaseInOut(p);
        case Functions::BackEaseIn: return BackEaseIn(p);
        case Functions::BackEaseOut: return BackEaseOut(p);
        case Functions::BackEaseInOut: return BackEaseInOut(p);
        case Functions::BounceEaseIn: return BounceEaseIn(p);
        case Functions::BounceEaseOut: return BounceEaseOut(p);
        case Functions::BounceEaseInOut: return BounceEaseInOut(p);
    }
    return p;  // a number read from data that names no curve
}

float Easings::Linear(float p) { return p; }

float Easings::QuadraticEaseIn(float p) { return p * p; }
float Easings::QuadraticEaseOut(float p) { return -(p * (p - 2.0f)); }
float Easings::QuadraticEaseInOut(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    return -2.0f * p * p + 4.0f * p - 1.0f;
}

float Easings::CubicEaseIn(float p) { return p * p * p; }
float Easings::CubicEaseOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float Easings::CubicEaseInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float Easings::QuarticEaseIn(float p) { return p * p * p * p; }
float Easings::QuarticEaseOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * (1.0f - p) + 1.0f;
}
float Easings::QuarticEaseInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float Easings::QuinticEaseIn(float p) { return p * p * p * p * p; }
float Easings::QuinticEaseOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float Easings::QuinticEaseInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float Easings::SineEaseIn(float p) { return std::sin((p - 1.0f) * HALFPI) + 1.0f; }
float Easings::SineEaseOut(float p) { return std::sin(p * HALFPI); }
float Easings::SineEaseInOut(float p) { return 0.5f * (1.0f - std::cos(p * PI)); }

float Easings::CircularEaseIn(float p) { return 1.0f - std::sqrt(1.0f - p * p); }
float Easings::CircularEaseOut(float p) { return std::sqrt((2.0f - p) * p); }
float Easings::CircularEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}

float Easings::ExponentialEaseIn(float p) { return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f)); }
float Easings::ExponentialEaseOut(float p) { return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p); }
float Easings::ExponentialEaseInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2(20.0f * p - 10.0f);
    return -0.5f * Pow2(-20.0f * p + 10.0f) + 1.0f;
}

float Easings::ElasticEaseIn(float p) { return std::sin(ElasticTurns * p) * Pow2(10.0f * (p - 1.0f)); }
float Easings::ElasticEaseOut(float p) {
    return std::sin(-ElasticTurns * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f;
}
float Easings::ElasticEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(ElasticTurns * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f * (std::sin(-ElasticTurns * ((2.0f * p - 1.0f) + 1.0f)) * Pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}

float Easings::BackEaseIn(float p) { return (Overshoot + 1.0f) * p * p * p - Overshoot * p * p; }
float Easings::BackEaseOut(float p) {
    const float f = p - 1.0f;
    return (Overshoot + 1.0f) * f * f * f + Overshoot * f * f + 1.0f;
}
float Easings::BackEaseInOut(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * std::sin(f * PI));
    }
    const float f = 1.0f - (2.0f * p - 1.0f);
    return 0.5f * (1.0f - (f * f * f - f * std::sin(f * PI))) + 0.5f;
}

float Easings::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }
float Easings::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f) return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}
float Easings::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}
