/*
 * Builds game dates from UTC ticks by moving only the year, with the game year read from a
 * function kept in the engine context at each Now() call.
 */
#include "game/Utility/Date.h"

#include <cstdint>

#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"

namespace {
struct DateState {
    std::function<int()> gameYear;
};
}  // namespace

Date Date::Now() {
    // Calling an empty std::function throws, so it is tested first and DefaultGameYear stands in.
    const auto& source = engine::Context::Current().Get<DateState>().gameYear;
    return FromTicks(engine::Clock::UtcNow(), source ? source() : DefaultGameYear);
}

Date Date::FromTicks(int64_t utcTicks, int gameYear) {
    const engine::CivilDate civil = engine::Clock::ToCivilDate(utcTicks);
    // With gameYear 1981, a civil year of 2025 gives 2025 + 1981 - 2024 = 1982.
    return Date(civil.year + gameYear - RealBaseYear, civil.month, civil.day);
}

void Date::SetGameYearSource(std::function<int()> source) {
    engine::Context::Current().Get<DateState>().gameYear = std::move(source);
}

bool Date::Equals(const Date& other) const {
    return years == other.years && months == other.months && days == other.days;
}

int Date::GetHashCode() const {
    // Unsigned so that the mixing wraps instead of overflowing.
    uint32_t hash = static_cast<uint32_t>(years);
    hash = hash * 397u ^ static_cast<uint32_t>(months);
    hash = hash * 397u ^ static_cast<uint32_t>(days);
    return static_cast<int>(hash);
}

std::string Date::ToString() const {
    return std::to_string(days) + "-" + std::to_string(months) + "-" + std::to_string(years);
}
