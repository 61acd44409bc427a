/*
 * Formats integers and floating values by a specifier, which is either a standard letter with an
 * optional precision or a custom pattern of digit places. Both entry points try ParseStandard
 * first and take whatever it rejects as a pattern. Apart from the general form, numbers are turned
 * into a Decimal, and rounding, padding and grouping then work on its digit text, so binary
 * arithmetic adds no error there. A standard letter that does not fit the value gives nullopt,
 * whereas a custom pattern always yields text.
 */
#include "game/Localization/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A non-negative decimal number as digit texts, with its sign apart.
struct Decimal {
    // Kept apart because the sign can be dropped only after rounding has shown whether any
    // non-zero digit is left.
    bool negative = false;
    std::string intDigits;   // no leading zeros; empty for 0
    std::string fracDigits;  // as many as known
};

void StripLeadingZeros(std::string& digits) {
    // Text made of zeros alone becomes empty, which is how the integer part of 0 is stored.
    size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

Decimal FromInteger(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Through unsigned so that the lowest int64 has a magnitude too.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.intDigits = std::to_string(magnitude);
    StripLeadingZeros(d.intDigits);
    return d;
}

// The exact value of a double: every double has a finite decimal expansion of at most 1074 places.
Decimal ExactDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    // The largest double has 309 integer digits; with the point and 1080 places that is 1390
    // characters, so the buffer holds any finite value.
    std::vector<char> buffer(1500);
    std::snprintf(buffer.data(), buffer.size(), "%.1080f", std::fabs(value));
    std::string text(buffer.data());
    const size_t point = text.find('.');
    d.intDigits = text.substr(0, point);
    d.fracDigits = point == std::string::npos ? "" : text.substr(point + 1);
    StripLeadingZeros(d.intDigits);
    return d;
}

// The value rounded to a number of significant digits first, as custom patterns do.
Decimal SignificantDecimal(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    // One digit stands before the point, hence the minus one. With 7 digits, 1234.5678 becomes
    // "1.234568e+03".
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    std::string text(buffer);
    const size_t e = text.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    // Exponent 3 gives 4 integer digits, so "1234568" splits below into "1234" and "568".
    const int intCount = exponent + 1;  // digits before the point
    if (intCount <= 0) {
        // For 0.00123 the exponent is -3 and intCount is -2, so two zeros go in front and the
        // fraction reads 00123 and so on.
        d.fracDigits = std::string(static_cast<size_t>(-intCount), '0') + digits;
    } else if (static_cast<size_t>(intCount) >= digits.size()) {
        // The number is longer than its known digits: 1e9 at 7 digits is filled up with three
        // zeros.
        d.intDigits = digits + std::string(static_cast<size_t>(intCount) - digits.size(), '0');
    } else {
        d.intDigits = digits.substr(0, static_cast<size_t>(intCount));
        d.fracDigits = digits.substr(static_cast<size_t>(intCount));
    }
    StripLeadingZeros(d.intDigits);
    return d;
}

// Keeps exactly `places` fraction digits, rounding a midpoint away from zero.
void RoundTo(Decimal& d, int places) {
    const size_t keep = static_cast<size_t>(places);
    // Has to be read before resize cuts the digit off. Looking at one digit is enough, because a
    // midpoint goes up as well: 0.125 at two places gives 0.13.
    const bool up = d.fracDigits.size() > keep && d.fracDigits[keep] >= '5';
    d.fracDigits.resize(keep, '0');
    if (!up) return;
    // The two parts are joined so that a carry can run from the fraction into the integer digits.
    std::string all = d.intDigits + d.fracDigits;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
    // All digits were nines, or there were none. 9.96 at one place goes from "99" to "00" and then
    // "100", which splits into 10 and 0; 0.7 at no places starts empty and becomes 1.
    if (i < 0) {
        all.insert(all.begin(), '1');
    } else {
        ++all[static_cast<size_t>(i)];
    }
    d.intDigits = all.substr(0, all.size() - keep);
    d.fracDigits = all.substr(all.size() - keep);
    StripLeadingZeros(d.intDigits);
}

bool IsZero(const std::string& intText, const std::string& fracText) {
    return intText.find_first_not_of('0') == std::string::npos && fracText.find_first_not_of('0') == std::string::npos;
}

std::string Group(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one with
        // six left and one with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// "0" for no integer digits, the sign only when a non-zero digit is shown.
std::string Fixed(Decimal d, int places, bool grouped) {
    RoundTo(d, places);
    std::string intText = d.intDigits.empty() ? "0" : d.intDigits;
    if (grouped) intText = Group(intText);
    // The test uses the rounded digits, so -0.004 at two places shows as "0.00".
    std::string text = (d.negative && !IsZero(d.intDigits, d.fracDigits)) ? "-" : "";
    text += intText;
    if (places > 0) text += "." + d.fracDigits;
    return text;
}

struct Standard {
    char letter = 'G';
    int precision = -1;  // -1 when the specifier gives none
};

// A letter followed by at most two digits; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view specifier) {
    // No specifier means the general form without a precision.
    if (specifier.empty()) return Standard{};
    const char c = specifier[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || specifier.size() > 3) return std::nullopt;
    // Clearing bit 0x20 makes an ASCII letter upper case, so "d2" and "D2" are the same.
    Standard standard{static_cast<char>(c & ~0x20), -1};
    if (specifier.size() == 1) return standard;
    int precision = 0;
    for (char digit : specifier.substr(1)) {
        // A letter followed by something other than digits is no standard form, so the caller
        // reads the whole text as a pattern.
        if (digit < '0' || digit > '9') return std::nullopt;
        precision = precision * 10 + (digit - '0');
    }
    standard.precision = precision;
    return standard;
}

// Shortest text that reads back to the same value; exponent form for very large or small values.
std::string General(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // The cast back to float matters: 0.1f seen as a double would need many more digits than "0.1"
    // to read back. Scientific form gives digits and exponent in one fixed layout to take apart.
    auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                         std::chars_format::scientific)
                         : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t e = text.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // A negative zero loses its sign here.
    std::string out = negative && digits != "0" ? "-" : "";
    // For a float, 1e7 gives "1E+07" and one power less is written out. On the small side 0.00001
    // is still plain, while 0.000001 becomes "1E-06".
    if (exponent >= (single ? 7 : 15) || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    // For 0.05 the exponent is -2, so one zero stands between the point and the 5.
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t intCount = static_cast<size_t>(exponent) + 1;
    // 1200 has the digits "12" and four integer places, so two zeros are appended.
    if (digits.size() <= intCount) return out + digits + std::string(intCount - digits.size(), '0');
    return out + digits.substr(0, intCount) + "." + digits.substr(intCount);
}

// A custom pattern such as "0.#", "00", "#,##0.00" or "0%".
struct Pattern {
    struct Token {
        enum Kind { Literal, IntDigit, Point, FracDigit, Percent } kind;
        std::string text;
    };
    std::vector<Token> tokens;
    // Counts both '0' and '#' places, while minInt counts the places from the first '0' on:
    // "#,##0" has four places and a minimum of one digit.
    int intPlaces = 0;
    int minInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
    bool grouped = false;
    bool percent = false;
};

Pattern ParsePattern(std::string_view specifier) {
    Pattern p;
    bool inFraction = false;
    bool seenZero = false;
    bool pendingComma = false;
    for (size_t i = 0; i < specifier.size(); ++i) {
        const char c = specifier[i];
        if (c == '0' || c == '#') {
            if (inFraction) {
                ++p.maxFrac;
                // A '0' makes the optional places before it required too, so "0.#0" always shows
                // two.
                if (c == '0') p.minFrac = p.maxFrac;
                p.tokens.push_back({Pattern::Token::FracDigit, ""});
            } else {
                // A comma groups only when it has digit places on both sides; one at either end of
                // the integer part is dropped.
                if (pendingComma && p.intPlaces > 0) p.grouped = true;
                pendingComma = false;
                ++p.intPlaces;
                if (c == '0') seenZero = true;
                if (seenZero) ++p.minInt;
                p.tokens.push_back({Pattern::Token::IntDigit, ""});
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            p.tokens.push_back({Pattern::Token::Point, ""});
        } else if (c == ',' && !inFraction) {
            pendingComma = true;
        } else if (c == '%') {
            p.percent = true;
            p.tokens.push_back({Pattern::Token::Percent, "%"});
        } else if (c == '\\' && i + 1 < specifier.size()) {
            p.tokens.push_back({Pattern::Token::Literal, std::string(1, specifier[++i])});
        } else if (c == '\'' || c == '"') {
            const size_t end = specifier.find(c, i + 1);
            // An unclosed quote takes the rest of the specifier as literal text.
            const size_t stop = end == std::string_view::npos ? specifier.size() : end;
            p.tokens.push_back({Pattern::Token::Literal, std::string(specifier.substr(i + 1, stop - i - 1))});
            i = stop;
        } else {
            p.tokens.push_back({Pattern::Token::Literal, std::string(1, c)});
        }
    }
    return p;
}

std::string ApplyPattern(Decimal d, const Pattern& p) {
    // Rounding comes before padding and trimming, since a carry can add an integer digit or leave
    // zeros at the end of the fraction.
    RoundTo(d, p.maxFrac);
    // Stays empty for 0 unless the pattern has a '0' place, so 0.5 in "#.##" gives ".5".
    std::string intText = d.intDigits;
    if (intText.size() < static_cast<size_t>(p.minInt))
        intText.insert(0, static_cast<size_t>(p.minInt) - intText.size(), '0');
    std::string fracText = d.fracDigits;
    while (fracText.size() > static_cast<size_t>(p.minFrac) && fracText.back() == '0') fracText.pop_back();
    if (p.grouped) intText = Group(intText);

    std::string out = (d.negative && !IsZero(intText, fracText)) ? "-" : "";
    bool intWritten = false;
    size_t fracIndex = 0;
    for (const auto& token : p.tokens) {
        switch (token.kind) {
            case Pattern::Token::IntDigit:
                if (!intWritten) out += intText;  // every integer digit goes where the places begin
                intWritten = true;
                break;
            case Pattern::Token::Point:
                // Covers a pattern that begins with the point, such as ".00", where the integer
                // digits would otherwise be lost.
                if (!intWritten) out += intText;
                intWritten = true;
                // When trimming has emptied the fraction the point goes too: 2 in "0.#" is "2".
                if (!fracText.empty()) out += '.';
                break;
            case Pattern::Token::FracDigit:
                // Places beyond the trimmed digits write nothing, but literals between them still
                // appear.
                if (fracIndex < fracText.size()) out += fracText[fracIndex];
                ++fracIndex;
                break;
            case Pattern::Token::Literal:
            case Pattern::Token::Percent:
                out += token.text;
                break;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> NumberFormat::Integer(int64_t value, std::string_view specifier) {
    if (auto standard = ParseStandard(specifier)) {
        const int precision = standard->precision;
        switch (standard->letter) {
            // A precision after G is accepted here and has no effect.
            case 'G': return std::to_string(value);
            case 'D': {
                Decimal d = FromInteger(value);
                std::string digits = d.intDigits.empty() ? "0" : d.intDigits;
                if (digits.size() < static_cast<size_t>(precision))
                    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
                return (d.negative ? "-" : "") + digits;
            }
            case 'F': return Fixed(FromInteger(value), precision < 0 ? 2 : precision, false);
            case 'N': return Fixed(FromInteger(value), precision < 0 ? 2 : precision, true);
            default: return std::nullopt;
        }
    }
    const Pattern pattern = ParsePattern(specifier);
    // The scaling is done as a double, because a large int64 times 100 could overflow.
    if (pattern.percent) return ApplyPattern(ExactDecimal(static_cast<double>(value) * 100.0), pattern);
    return ApplyPattern(FromInteger(value), pattern);
}

std::optional<std::string> NumberFormat::Floating(double value, bool single, std::string_view specifier) {
    if (auto standard = ParseStandard(specifier)) {
        const int precision = standard->precision;
        if (standard->letter == 'G' && precision < 0) return General(value, single);
        // Infinity and NaN have no digits for the Decimal builders to take apart, so they leave as
        // words, whatever the letter.
        if (!std::isfinite(value)) return General(value, single);
        switch (standard->letter) {
            // Rounds the exact binary value: 2.675 is stored slightly below that number, so two
            // places give 2.67.
            case 'F': return Fixed(ExactDecimal(value), precision < 0 ? 2 : precision, false);
            case 'N': return Fixed(ExactDecimal(value), precision < 0 ? 2 : precision, true);
            default: return std::nullopt;  // D is for integers only
        }
    }
    if (!std::isfinite(value)) return General(value, single);
    const Pattern pattern = ParsePattern(specifier);
    // Scaled before rounding, so the pattern's places apply to the percentage: 0.1234 in "0.#%"
    // gives "12.3%".
    const double scaled = pattern.percent ? value * 100.0 : value;
    // Cutting to 7 or 15 digits removes binary noise first: 0.30000000000000004 is treated as 0.3
    // however many places the pattern has.
    return ApplyPattern(SignificantDecimal(scaled, single ? 7 : 15), pattern);
}
