#pragma once
// Float to int conversions and int sums that never overflow: out-of-range values saturate and
// NaN becomes 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace MathUtility {

template <class Int = int>
Int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

inline int TruncateToInt(double value) { return SaturateToInt<int>(std::trunc(value)); }
inline int CeilToInt(double value) { return SaturateToInt<int>(std::ceil(value)); }
inline int FloorToInt(double value) { return SaturateToInt<int>(std::floor(value)); }
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int RoundToInt(double value) { return SaturateToInt<int>(std::nearbyint(value)); }
inline int64_t TruncateToInt64(double value) { return SaturateToInt<int64_t>(std::trunc(value)); }
// Sums and products of ints that stop at the int range instead of overflowing (exact in double).
inline int SaturatingAdd(int a, int b) { return SaturateToInt<int>(static_cast<double>(a) + static_cast<double>(b)); }
inline int SaturatingSubtract(int a, int b) { return SaturateToInt<int>(static_cast<double>(a) - static_cast<double>(b)); }
inline int SaturatingMultiply(int a, int b) { return SaturateToInt<int>(static_cast<double>(a) * static_cast<double>(b)); }

}  // namespace MathUtility
