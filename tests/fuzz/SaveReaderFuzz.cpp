// Any bytes as a save file: the reader keeps what it can or refuses the file, never crashes, and
// whatever it keeps writes back as a file it reads again without a problem.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Utility/Save/SaveData.h"
#include "game/Utility/Save/SaveDataRanges.h"
#include "engine/Json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveData save;
    engine::JsonProblems problems;
    if (!engine::DeserializeLenient(text, save, problems)) return 0;
    SaveDataRanges::Check(save, problems);

    SaveData again;
    engine::JsonProblems none;
    if (!engine::DeserializeLenient(engine::Serialize(save, 2), again, none) || !none.empty()) std::abort();
    return 0;
}
