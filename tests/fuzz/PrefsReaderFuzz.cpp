// Any bytes as a preferences file: read or refused with a reason, never a crash; every value
// reads as its kind or the default, and what was read writes back as a file that reads the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Platform/PrefsValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PrefsValues values;
    std::string error;
    if (!values.Read(std::string_view(reinterpret_cast<const char*>(data), size), &error)) {
        if (error.empty() || values.Has("AudioSystem.MusicVolume")) std::abort();
        return 0;
    }
    for (const char* key : {"AudioSystem.MusicVolume", "AudioSystem.SoundVolume", "", "a"}) {
        values.GetInt(key, 1);
        if (!std::isfinite(values.GetFloat(key, 1.0f))) std::abort();
        values.GetString(key, "x");
    }
    engine::PrefsValues again;
    if (!again.Read(values.Text()) || again.Text() != values.Text()) std::abort();
    return 0;
}
