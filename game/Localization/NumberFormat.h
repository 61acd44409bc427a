#pragma once
// NumberFormat: culture-invariant number texts for the format specifiers of composite formats.
//
// Standard specifiers: D[n] (integers only), F[n], N[n] (grouped with ','), G (shortest text that
// reads back). Custom patterns: '0' and '#' digit places, '.', ',' grouping, '%', quoted and
// backslash-escaped literals. Midpoints round away from zero. An unusable specifier gives nullopt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NumberFormat {
public:
    static std::optional<std::string> Integer(int64_t value, std::string_view specifier);
    static std::optional<std::string> Floating(double value, bool single, std::string_view specifier);
};
