/*
 * Keeps one level index in the current Context and maps indices to fixed names.
 */
#include "engine/Core/QualitySettings.h"

#include <algorithm>
#include <array>

#include "engine/Core/Context.h"

namespace engine {

namespace {
struct QualityState {
    int level = QualitySettings::DefaultLevel;
};
QualityState& State() { return Context::Current().Get<QualityState>(); }

constexpr std::array<const char*, QualitySettings::LevelCount> Names{"Low", "Medium", "High"};
}  // namespace

int QualitySettings::GetQualityLevel() { return State().level; }

// Requests outside the list land on the nearest level: 7 becomes 2 (High), -1 becomes 0 (Low). The
// stored level is therefore a valid index.
void QualitySettings::SetQualityLevel(int level) { State().level = std::clamp(level, 0, LevelCount - 1); }

std::string QualitySettings::LevelName(int level) {
    if (level < 0 || level >= LevelCount) return "";
    return Names[static_cast<size_t>(level)];
}

}  // namespace engine
